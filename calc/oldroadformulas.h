// SPDX-License-Identifier: MIT
// Per-point formulas of the three-term strength scheme R = R1 + R2 + R3 shared by the older road
// bridge specifications and the fire-service new standard. Pure functions.
#pragma once

namespace oldroad {

// Effective overburden stress in kgf/cm2 from the stored value (kN/m2 in SI, tf/m2 otherwise).
double StressKgfPerCm2(double sigmaEff, int displayUnit, double convertRate);

// R1 = 0.0882·√(N / (σ'k + 0.7)), σ'k in kgf/cm2.
double StrengthR1(double n, double sigmaKgf);
// R2 from D50 in mm.
double StrengthR2(double d50);
// R3 from Fc in percent (0 for Fc up to 40, and for a missing Fc).
double StrengthR3(double fc);

// Seismic load L = rd·ks·σv/σv' with rd = 1 − 0.015·z, z the stored depth in metres; sigmaEff must
// not be 0.
double SeismicLoad(double z, double ks, double sigmaV, double sigmaEff);

// The seismic coefficient to use: the direct value when it is in force (seismicrule::DirectKsInForce).
double EffectiveSeismicCoef(double computed, double direct);

// Reduction factor DE by FL and the stored depth z (m): one column for 0-10 m (calc/depthbands.h: a
// depth on 10 m lies in it), one below it down to depthLimit, the judgement depth limit (a depth on
// it is within, as the FL judgement takes it).
double ReductionFactor(double fl, double z, double depthLimit);

}  // namespace oldroad
