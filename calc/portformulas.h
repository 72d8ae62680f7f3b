// SPDX-License-Identifier: MIT
// Per-point formulas of the port facility standard and the reclaimed-land handbook. Pure
// functions; stresses in kN/m2 unless a name says otherwise.
#pragma once

namespace port {

// Equivalent N-value at 65 kN/m2, never below 0.
double EquivalentN65(double n, double sigmaKn);

// Soil class 0-3 by Fc and Ip.
int SoilClass(double fc, double ip);

// Fines factor Cn of classes 1 and 2.
double FinesFactor(double fc);

// N + ΔN with ΔN = 8 + 0.4·(Ip − 10).
double PlasticityCorrectedN(double n, double ip);

// Relative density Dr = 0.16·√(170·N/(σ' + 70)).
double RelativeDensity(double n, double sigmaKn);

// Exponent d1 of the wave-count correction; clamps dr at 1 for classes 0 and 1 when it is used.
double WaveCountExponent(int soilClass, double* dr);

// Wave-count correction cα = (nef / 5)^d1.
double WaveCountCorrection(double nef, double d1);

// Rank and case of a class-2 point from its zones a (first equivalent N) and b (second).
struct RankCase {
  int rank;
  int caseNo;
};
RankCase Class2RankCase(int zoneFirst, int zoneSecond, double nFirst, double nSecond);

}  // namespace port

namespace reclaim {

// Estimated surface acceleration (gal) from natural frequency f (Hz), base acceleration (gal, 200
// and 250 matched exactly, any other value takes the 300 lines) and the input wave (0 = "S-252 NS
// Base", other = "S-1210 E41S"); seismicrule::EstimatedAcceleration, 0 below 0.5 Hz (which the
// parameter check refuses before a run).
double EstimatedAcceleration(double f, double baseAcceleration, int waveKind);

// Depth factor c = 1 − 0.019·z for wave 0, 1 − 0.026·z otherwise.
double DepthFactor(double z, int waveKind);

// N' from N and σ' in kgf/cm2.
double EquivalentN(double n, double sigmaKgf);

// The equivalent N-value used for the chart, never below 0; *retest is set for the class
// (Fc >= 15, 10 <= Ip < 20) whose zone 3 or 0 is tested again with N'/0.5.
double ChartN(double n, double nPrime, double fc, double ip, bool* retest);

}  // namespace reclaim
