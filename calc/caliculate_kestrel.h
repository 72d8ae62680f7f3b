// SPDX-License-Identifier: MIT
// The fire-service new standard as computed for one client site: R = A·√N1 + B for points with
// Fc <= 20 and 7 <= N1 <= 25, the standard three-term R elsewhere. Used instead of the standard
// block when the site's parameter file is present. Stresses are those of the StressTable as stored
// (display unit system); the judgement limit is a fixed 20 m.
#pragma once

struct BoringRecord;
struct FireNewResult;
struct StressTable;

class CCaliculate_Kestrel {
 public:
  CCaliculate_Kestrel(double parameterA, double parameterB, BoringRecord* boring, StressTable* stressTable,
                      FireNewResult* result);
  virtual ~CCaliculate_Kestrel();

  void SetSiteParameters(double parameterA, double parameterB);
  void SetBoring(BoringRecord* boring) { m_boring = boring; }
  void SetResult(FireNewResult* result) { m_result = result; }
  void SetStressTable(StressTable* stressTable) { m_stressTable = stressTable; }

  // Every point in order into the result record. 1 when done; 0 after the two "計算エラー" boxes of
  // a judged point with L = 0 (the points after it keep their values).
  int Calculate();

  // Per point; each stores its value in the result record where it has a field.
  double CalcN1(int index);
  double CalcL(int index);
  double CalcSiteR(int index);
  double CalcStandardR(int index);
  double CalcReductionFactor(int index);

 private:
  StressTable* m_stressTable = nullptr;
  BoringRecord* m_boring = nullptr;
  FireNewResult* m_result = nullptr;
  double m_parameterA = 0.0;
  double m_parameterB = 0.0;
};
