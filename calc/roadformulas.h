// SPDX-License-Identifier: MIT
// Per-point formulas of the road-type standards (road bridge H8, H14, H24, H29, high-pressure gas,
// manufacturing facilities). Pure functions; invalid roots and powers go through checked math
// (a "数値演算エラー" box and 1.0).
#pragma once

// Selects the coefficient tables of the road-type FL routine.
enum RoadFamilyStandard : int {
  kRoadFamilyH8 = 0,
  kRoadFamilyH14 = 1,
  kRoadFamilyH24 = 2,
  kRoadFamilyH29 = 3,
  kRoadFamilyGas = 4,
  kRoadFamilyPlant = 5,
};

namespace roadfl {

// N1 from N and the stored effective overburden stress sigmaEff (kN/m2 when displayUnit is 0 SI,
// tf/m2 otherwise).
double NormalisedN(double n, double sigmaEff, int standard, int displayUnit);

// Sand of every standard but H29: Na = c1·N1 + c2. A missing Fc (below 0) counts as clean sand.
struct FinesCoefficients {
  double c1;
  double c2;
};
FinesCoefficients SandFinesCoefficients(double fc);

// H29 sand: Na = cFC·(N1 + 2.47) − 2.47. A missing Fc (below 0) counts as clean sand.
double H29FinesFactor(double fc);
double H29CorrectedN(double n1, double cfc);

// Gravel: Na = (1 − 0.36·log10(D50/2))·N1, D50 in mm.
double GravelCorrectedN(double n1, double d50);

// Whether a test counts as gravel: H29 by D50 >= 2 mm only, the others also by formula kind 1.
bool IsGravel(int standard, int formulaKind, double d50);

// Triaxial strength ratio from Na: the road curve, or the H29 curve below Na 14.
double RoadRL(double na);
double H29RL(double na);
double StrengthRatioRL(int standard, double na);

// Level 2 type II correction cw of R = cw·RL.
double TypeIICorrection(double rl);

// Reduction factor DE of the soil constants. r is the level's R (level 1: RL); deepAllowed says
// whether the column for depths outside 0-10 m (calc/depthbands.h: a depth on 10 m lies in it)
// applies (depth within the judgement limit, or for level 2 the whole-depth switch). z is the
// reported depth in metres.
double ReductionFactor(double fl, double r, double z, bool deepAllowed);

}  // namespace roadfl
