// SPDX-License-Identifier: MIT
// Result records of a calculation run, one per selected standard, and the stresses every run needs.
// Arrays hold one entry per calculation point (the tests of the document, in their order); entries
// beyond the test count carry no meaning. A point that is not judged has its not-a-target flag 1 and
// FL 2.0 in every FL array of its record. Only the calculation writes these records; lists, figures
// and exports read them. Stresses are in the display unit system.
#pragma once

#include <string>

#include "document/boringrecord.h"
#include "document/figurekind.h"

constexpr int kMaxPoints = 100;

// One earthquake level of a road-family standard.
struct LevelResult {
  double PL = 0;
  double settlement = 0;  // m
  double FL[kMaxPoints] = {};
  double L[kMaxPoints] = {};
  double R[kMaxPoints] = {};
  double DE[kMaxPoints] = {};  // reduction factor of the soil constants
};

// Result of one road-family standard (road H8, H14, H24, H29, high-pressure gas, manufacturing).
// Slots (index 0-2 = slot 1-3): road H8 and H14 hold 2 and 3 (level 2 types I and II); H24 and H29
// all three (level 1, level 2 type I, type II); gas and manufacturing 1 and 3 (levels 1 and 2).
struct RoadResultTable {
  double N1[kMaxPoints] = {};
  double c1[kMaxPoints] = {};  // for road H29 the fines factor cFC
  double c2[kMaxPoints] = {};
  double Na[kMaxPoints] = {};
  double RL[kMaxPoints] = {};
  int rlGiven[kMaxPoints] = {};  // 1 when RL is the test's laboratory value
  int lGiven[kMaxPoints] = {};   // 1 when L came from the given L or τmax
  int allLGiven = 0;             // 1 when some point is a target and every target has lGiven
  int notTarget[kMaxPoints] = {};
  LevelResult* level[3] = {};    // owned; null when absent

  // Allocates a zeroed LevelResult into slot 1, 2, 3 for every non-zero argument (a level that
  // cannot be allocated stays null).
  RoadResultTable(int first, int second, int third);
  ~RoadResultTable();
  RoadResultTable(const RoadResultTable&) = delete;
  RoadResultTable& operator=(const RoadResultTable&) = delete;

  // The level shown by a road-family FigureKind and curve (1 or 2); null for any other kind, curve
  // or an absent slot.
  LevelResult* GetLevelResult(FigureKind kind, int curve) const;
  // Values of the picked level; -1 when GetLevelResult gives null. i is a point index.
  double GetPL(FigureKind kind, int curve) const;
  double GetSettlement(FigureKind kind, int curve) const;
  double GetFL(FigureKind kind, int curve, int i) const;
  double GetL(FigureKind kind, int curve, int i) const;
  double GetR(FigureKind kind, int curve, int i) const;
  double GetDE(FigureKind kind, int curve, int i) const;
};

// Older road-bridge specifications.
struct RoadOldResult {
  double PL = 0;
  double FL[kMaxPoints] = {};
  double L[kMaxPoints] = {};
  double R[kMaxPoints] = {};
  int rlGiven[kMaxPoints] = {};
  double R1[kMaxPoints] = {};  // the three terms of R
  double R2[kMaxPoints] = {};
  double R3[kMaxPoints] = {};
  double DE[kMaxPoints] = {};
  int notTarget[kMaxPoints] = {};
};

// Fire-service law, new standard.
struct FireNewResult {
  double PL = 0;
  double FL[kMaxPoints] = {};
  double L[kMaxPoints] = {};
  double R[kMaxPoints] = {};
  double R1[kMaxPoints] = {};
  double R2[kMaxPoints] = {};
  double R3[kMaxPoints] = {};
  double DE[kMaxPoints] = {};
  int notTarget[kMaxPoints] = {};
  double N1[kMaxPoints] = {};  // written by the client-site variant only
  int rlGiven[kMaxPoints] = {};
  int lGiven[kMaxPoints] = {};
  int allLGiven = 0;
};

// Building foundation guideline: one record for 1988 and 2001 together, a second one for 2019.
struct BuildResult {
  double Dcy = 0;                    // ground displacement, m
  double gammaCy[kMaxPoints] = {};   // cyclic shear strain, percent
  double PL = 0;
  double FL[kMaxPoints] = {};
  double L[kMaxPoints] = {};
  double R[kMaxPoints] = {};
  int rlGiven[kMaxPoints] = {};
  int lGiven[kMaxPoints] = {};
  int allLGiven = 0;
  double Na[kMaxPoints] = {};
  double beta1988[kMaxPoints] = {};  // tabulated reduction factor of the 1988 method
  double beta[kMaxPoints] = {};      // reduction factor from Na (2001, 2019)
  int notApplicable[kMaxPoints] = {};
};

// Port facility standard H30.
struct PortResult {
  double alphaEq[kMaxPoints] = {};  // equivalent acceleration, gal; -1 when not computed
  double nEq1[kMaxPoints] = {};     // N65 or N65 / fines factor; -1 when not computed
  double nEq2[kMaxPoints] = {};     // N plus the plasticity correction; -1 when not computed
  int rank[kMaxPoints] = {};        // 0-3 on the zone chart; first the grain-range flag
  int rankCase[kMaxPoints] = {};    // 1, 2 or 3: which equivalent N-value decided the rank
  double Dr[kMaxPoints] = {};
  double d1[kMaxPoints] = {};
  double cAlpha[kMaxPoints] = {};   // wave-count correction
  int notTarget[kMaxPoints] = {};
};

// Reclaimed-land handbook; the first index is the VariantKind (0 τmax … 3 arbitrary factor).
struct ReclaimResult {
  double alphaEq[4][kMaxPoints] = {};  // gal
  double nEq[kMaxPoints] = {};
  int rank[4][kMaxPoints] = {};        // 0-3; variant 0 first holds the grain-range flag
  int notTarget[kMaxPoints] = {};
};

// Overburden stresses of every point, without the surcharge of the fill, which the two terms add on
// reading.
struct StressTable {
  double sigmaV[kMaxPoints] = {};   // total
  double sigmaVe[kMaxPoints] = {};  // effective
  int notTarget[kMaxPoints] = {};   // 1 in a layer marked non-liquefiable
  int fillLayer[kMaxPoints] = {};   // 1 in a layer marked as fill
  double surchargeV = 0;
  double surchargeE = 0;

  double GetTotalStress(int i) const { return sigmaV[i] + surchargeV; }
  double GetEffectiveStress(int i) const { return sigmaVe[i] + surchargeE; }
  // Both terms := thickness · unitWeight.
  void SetSurcharge(double thickness, double unitWeight);
  void SetOffsets(double termV, double termE);
};

// Stresses at the ground surface, each layer bottom and the groundwater level: room for the
// surface and the water level beside 100 layer bottoms.
constexpr int kMaxProfileEntries = kMaxLayers + 2;
struct OverburdenProfile {
  int count = 0;
  double depth[kMaxProfileEntries] = {};
  double sigmaV[kMaxProfileEntries] = {};
  double sigmaVe[kMaxProfileEntries] = {};
};

// The records of the last run; every pointer is null until a store allocation, and a result
// pointer stays null when its standard was not selected (or could not be allocated).
struct ResultStore {
  StressTable* stress = nullptr;
  OverburdenProfile* overburden = nullptr;
  RoadResultTable* roadH8 = nullptr;    // 0x100
  RoadResultTable* roadH14 = nullptr;   // 0x400
  RoadResultTable* roadH24 = nullptr;   // 0x800
  RoadResultTable* roadH29 = nullptr;   // 0x4000
  RoadResultTable* gas = nullptr;       // 0x80
  RoadResultTable* plant = nullptr;     // 0x10000
  RoadOldResult* roadOld = nullptr;     // 0x2
  BuildResult* build = nullptr;         // 0x1000 or 0x2000
  BuildResult* build2019 = nullptr;     // 0x8000
  PortResult* port = nullptr;           // 0x20
  FireNewResult* fireNew = nullptr;     // 0x40
  ReclaimResult* reclaim = nullptr;     // 0x200
};

extern ResultStore g_ResultStore;

// Frees every record and allocates, zeroed, the stress table (with the surcharge of g_Document's
// fill, whatever fillTopIsSurface says), the overburden profile and the record of every standard
// selected in CalcModeMask. The main frame's AllocResultStore forwards here.
void AllocResultStore();
// Frees every record and nulls every pointer (exit).
void FreeResultStore();

// Whether every value that the records of `store` hold for the first `points` points (clamped to
// kMaxPoints), every PL, settlement and Dcy, the surcharge terms and the overburden profile are
// finite numbers; a record that is not allocated holds none.
bool ResultsAreNumbers(const ResultStore& store, int points);

// Dcy, PL and every per-point value and flag := 0.
void ClearBuildResult(BuildResult* result);

// Sheet title of a road-family kind as cp932 text; empty for every other kind.
std::string GetResultTitle(FigureKind kind);
