// SPDX-License-Identifier: MIT
// Per-point formulas of the building foundation guideline (1988, 2001, 2019). Pure functions.
#pragma once

namespace building {

constexpr int kKind2001 = 2;   // 1988 and 2001 formulas (13 is treated the same)
constexpr int kKind2019 = 23;  // 2019 formulas

// The slope of the depth reduction rd = 1 − 0.015·z (z in metres) of every edition's seismic load.
constexpr double kGammaDSlope = 0.015;

// Fines correction ΔNf from Fc (%), linear between (0,0) (5,0) (10,6) (20,8) (50,11) (100,11);
// 0 for a missing Fc (below 0), 11 above 100.
double FinesCorrection(double fc);

// Normalising factor CN from the stored effective stress (kN/m2 in SI, tf/m2 otherwise); sigmaEff
// must not be 0.
double StressCorrection(double sigmaEff, int kind, int displayUnit, double convertRate);

// Shear strength ratio R (τl/σ'z) from Na.
double ResistanceRatio(double na);

// Tabulated reduction factor of the 1988 method for a judged point; `stays` is returned for a depth
// outside both bands (0-10 m, 10-20 m; a depth on 10 m lies in the first, calc/depthbands.h, and
// one on 20 m, numlib/layermembership.h, in the second).
double Beta1988(double fl, double z, double na, double stays);

// Reduction factor β from Na of the 2001 and 2019 methods: one polynomial above 10 m, another from
// 10 m down (a depth on 10 m, numlib/layermembership.h, takes the deeper one); depthLimit is the
// judgement limit (a depth on it is within, as the FL judgement takes it).
double BetaFromNa(double fl, double z, double na, int kind, double depthLimit);

// Cyclic shear strain γcy (%) of a point with FL < 1 from L and Na; 0 at FL >= 1.
constexpr double kLargestCyclicStrain = 8.0;  // the last strain curve (%)
double CyclicShearStrain(double fl, double l, double na);

}  // namespace building
