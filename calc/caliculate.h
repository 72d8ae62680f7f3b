// SPDX-License-Identifier: MIT
// The liquefaction calculation of one borehole: overburden stresses, FL, R and L of every selected
// standard, then PL, Dcy and settlement through libostracalc. The main frame owns one CCaliculate
// and forwards its calculation members here; nothing here needs a window.
//
// Works on the current document and its beside-values (g_Document, g_StandardParams, g_DisplayUnit,
// g_ConvertRate, g_GammaDSlope), CalcModeMask and the result store g_ResultStore, which the caller
// has allocated for the selection (AllocResultStore). Stresses are read in the display unit system
// (kN/m2 in SI, tf/m2 otherwise); depths in metres. Boxes are raised through ShowMessageBox with no
// owner.
#pragma once

#include <cstdint>

class CAsciiDB;
struct BuildResult;
struct FireNewResult;
struct LevelResult;
struct PortResult;
struct ReclaimResult;
struct RoadOldResult;
struct RoadResultTable;

class CCaliculate {
 public:
  // asciiDb applies the Fc setting to the document at the start of each run; it must outlive this.
  explicit CCaliculate(CAsciiDB* asciiDb) : m_asciiDb(asciiDb) {}

  // Checks the per-test inputs the port and reclaimed-land standards cannot do without (the document
  // as typed has passed CalcInputStop in the preparation). 1 when the run may go on, 0 after at
  // least one box.
  int CheckCalcParameters() const;

  // Computes every result of the current borehole. 1 when every phase ran and every result is a
  // number; 0 after a "計算エラー" box (the records then hold a partial calculation, or values that
  // are no numbers, and must not be shown). The γt box names the first layer with γt <= 0 by its
  // row number and name; the box of layers below the water that leave a judged test no effective
  // stress names the first of them by its row and γsat. Writes back into the document: a negative
  // groundwater depth becomes 0, the reclaimed-land estimated acceleration is filled in when not
  // entered, the Fc setting is applied to every test's Fc; into g_StandardParams: a building M of 0
  // becomes 8 and an αmax of 0 becomes 200.
  int RunCalculation();

  // 1 when the last run found a test with a τmax other than 0.
  int TauMaxGiven() const { return m_tauMaxGiven; }

  // L, R, FL and DE of up to three levels of one road-type standard (RoadFamilyStandard 0-5) into
  // `table`. kh1, kh2, kh3: design seismic coefficients of level 1, level 2 type I, level 2 type II
  // (a level whose LevelResult is absent, or that the level flags do not select, is skipped).
  // wholeDepth: the document's whole-depth switch for H14, H24, H29, else 0. 1 when every point was
  // handled; 0, without a box, when a judged point has L = 0 or the standard is outside 0-5 (the
  // points after it keep their values).
  int CalcRoadFL(RoadResultTable* table, double kh1, double kh2, double kh3, int standard, int wholeDepth);

  // 1 when at least one of `count` points has notTargetFlags 0 and every such point has its given
  // flag set; 0 otherwise (also for count 0).
  static int CheckTargetFlags(const int* givenFlags, const int* notTargetFlags, int count);

  // Building FL, L, R, Na, β and γcy: kind 2 (or 13) for the 1988/2001 formulas, 23 for 2019.
  // 1 when done; 0 when a judged point without a given L has a seismic load of 0 (M = 1, say):
  // the caller stops the run with the division box.
  int CalcBuildingFL(BuildResult* record, int kind);

  // Building PL and Dcy with PLSUB then DCYSUB on the driver's work arrays (deep 1 for the 2019
  // record, which lets Dcy reach below 20 m). The document's own arrays are never passed.
  void CalcBuildingPLDcy(BuildResult* record, int dim, double* calcTop, double* calcBottom,
                         std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth,
                         double* workValue, double* workWeight, std::int32_t* calcFirst, int deep);

  // PL and settlement of one road-family level on depths shifted by the surcharge fill.
  void CalcRoadPLSettlement(LevelResult* level, int dim, double* calcTop, double* calcBottom,
                            std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth,
                            double* workValue, double* workWeight, std::int32_t* calcFirst,
                            double* pointSigma, double* workN, double* workSigma, double* workStrain);

  // Zone 0-3 of the port chart (see portzone.h).
  static int GetPortZone(double acceleration, double nValue);

 private:
  int BuildStresses();
  int CalcRoadOldFL(RoadOldResult* record);
  int CalcFireNewFL(FireNewResult* record);
  int CalcFireNewSiteVariant(FireNewResult* record);
  void CalcPort(PortResult* record);
  void CalcReclaim(ReclaimResult* record);
  int RunLibraryIntegration();

  CAsciiDB* m_asciiDb;
  int m_tauMaxGiven = 0;
};
