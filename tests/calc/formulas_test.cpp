// SPDX-License-Identifier: MIT
// Per-point formulas of every standard against values worked out by hand from the published
// formulas (tolerance 5e-5 unless a case says otherwise: the hand values carry 4-5 digits).
#include <gtest/gtest.h>

#include <cmath>

#include "calc/buildingformulas.h"
#include "calc/oldroadformulas.h"
#include "calc/portformulas.h"
#include "calc/portzone.h"
#include "calc/roadformulas.h"
#include "platform/messagebox.h"

namespace {

constexpr double kTol = 5e-5;

TEST(RoadFormulas, NormalisedNBySystemAndStandard) {
  // The first three calls each give back N unchanged. The last fits 1.7·N/(σ'/100 + 0.7): 17 /
  // 1.7952 = 9.4697, so a larger stress lowers the value.
  EXPECT_NEAR(roadfl::NormalisedN(10, 100, kRoadFamilyH24, 0), 10.0, 1e-12);
  EXPECT_NEAR(roadfl::NormalisedN(10, 98, kRoadFamilyGas, 0), 10.0, 1e-12);  // 1.7·10/(1+0.7)
  EXPECT_NEAR(roadfl::NormalisedN(10, 10, kRoadFamilyH29, 1), 10.0, 1e-12);  // CGS tf/m2
  EXPECT_NEAR(roadfl::NormalisedN(10, 109.52, kRoadFamilyH24, 0), 9.4697, kTol);
}

TEST(RoadFormulas, FinesCoefficientsAtBoundaries) {
  struct Case {
    double fc, c1, c2;
  } cases[] = {{5, 1, 0},          {10, 1, 0}, {35, 1.5, 25.0 / 18}, {60, 2, 50.0 / 18},
               {80, 3, 70.0 / 18}, {-1, 1, 0}};  // a missing Fc is clean sand, not the Fc >= 60 row
  // In the 35, 60 and 80 rows c2 equals (Fc − 10)/18. Fc 5 and 10 share the clean-sand pair (1,
  // 0).
  for (const Case& c : cases) {
    auto k = roadfl::SandFinesCoefficients(c.fc);
    EXPECT_NEAR(k.c1, c.c1, 1e-12) << "Fc " << c.fc;
    EXPECT_NEAR(k.c2, c.c2, 1e-12) << "Fc " << c.fc;
  }
  EXPECT_NEAR(roadfl::H29FinesFactor(40), 2.0, 1e-12);
  // The H29 factor rises linearly from 1 at Fc 10 to 2 at Fc 40: 1 + 29.9/30 = 1.99667 at 39.9. Fc
  // 9.99 and a missing Fc stay at 1.
  EXPECT_NEAR(roadfl::H29FinesFactor(39.9), 1.99667, kTol);
  EXPECT_NEAR(roadfl::H29FinesFactor(9.99), 1.0, 1e-12);
  EXPECT_NEAR(roadfl::H29FinesFactor(-1), 1.0, 1e-12);
  EXPECT_NEAR(roadfl::H29CorrectedN(10, 1.0), 10.0, 1e-12);
}

TEST(RoadFormulas, StrengthCurves) {
  MessageBoxHook hook;
  // The 0.2139 at Na 10 is 0.0882·sqrt(10/1.7) alone. At Na 20 the root gives 0.3025, and the
  // other 0.0051 comes from the (Na−14)^4.5 term.
  EXPECT_NEAR(roadfl::RoadRL(10), 0.2139, kTol);
  EXPECT_NEAR(roadfl::RoadRL(20), 0.3076, kTol);
  // H29 parts from the older curve at Na 10 (0.2202 against 0.2139) but gives the same value at Na
  // 20.
  EXPECT_NEAR(roadfl::H29RL(10), 0.2202, kTol);
  EXPECT_NEAR(roadfl::RoadRL(14), 0.0882 * std::sqrt(14 / 1.7), 1e-12);  // (Na-14)^4.5 term is 0
  EXPECT_NEAR(roadfl::H29RL(20), roadfl::RoadRL(20), 1e-12);
  EXPECT_TRUE(hook.boxes().empty());
  // A negative Na makes the root invalid: the numeric-error box, and the root counts as 1.0.
  EXPECT_NEAR(roadfl::RoadRL(-3), 0.0882, 1e-12);
  // Exactly one box: the negative root is reported once for the call, and the call still returns a
  // number.
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "数値演算エラー");
}

TEST(RoadFormulas, GravelRules) {
  EXPECT_NEAR(roadfl::GravelCorrectedN(10, 0.5), 12.1674, kTol);  // uses log10(0.25)
  EXPECT_TRUE(roadfl::IsGravel(kRoadFamilyH24, 1, 0.5));
  EXPECT_FALSE(roadfl::IsGravel(kRoadFamilyH29, 1, 0.5));  // H29: by D50 only
  EXPECT_TRUE(roadfl::IsGravel(kRoadFamilyH29, 0, 2.0));
  EXPECT_FALSE(roadfl::IsGravel(kRoadFamilyH24, 1, 0.0));  // no D50 measured: no grain-size formula
  EXPECT_FALSE(roadfl::IsGravel(kRoadFamilyH24, 1, -1.0));
}

TEST(RoadFormulas, TypeIICorrection) {
  EXPECT_NEAR(roadfl::TypeIICorrection(0.1), 1.0, 1e-12);
  // The rows fit 3.3·RL + 0.67 between 0.1 and 0.4, so 0.2082 gives 1.357. Past 0.4 the value
  // steps from 1.99 to a flat 2.0.
  EXPECT_NEAR(roadfl::TypeIICorrection(0.4), 1.99, 1e-12);
  EXPECT_NEAR(roadfl::TypeIICorrection(0.41), 2.0, 1e-12);
  EXPECT_NEAR(roadfl::TypeIICorrection(0.2082), 1.357, 1e-4);
}

TEST(RoadFormulas, ReductionFactorTable) {
  struct Case {
    double fl, r, z;
    bool deep;
    double de;
  } cases[] = {
      {1.0 / 3.0, 0.2, 5, false, 0.0}, {1.0 / 3.0, 0.31, 5, false, 1.0 / 6},
      {0.5, 0.2, 5, false, 1.0 / 3},   {2.0 / 3.0, 0.31, 5, false, 2.0 / 3},
      {0.9, 0.2, 5, false, 2.0 / 3},   {1.0, 0.31, 5, false, 1.0},
      {1.01, 0.2, 5, false, 1.0},      {0.2, 0.2, 15, true, 1.0 / 3},
      {0.5, 0.2, 15, true, 2.0 / 3},   {0.9, 0.2, 15, true, 1.0},
      {0.2, 0.2, 25, false, 1.0},      {0.2, 0.2, 25, true, 1.0 / 3},
  };
  // R above 0.3 lifts the low FL rows: FL 1/3 gives 0 at R 0.2 but 1/6 at 0.31. At 25 m the factor
  // is 1.0 unless the deep flag keeps the 10-20 m band (FL 0.2 gives 1/3 as at 15 m).
  for (const Case& c : cases)
    EXPECT_NEAR(roadfl::ReductionFactor(c.fl, c.r, c.z, c.deep), c.de, 1e-12)
        << "FL " << c.fl << " R " << c.r << " z " << c.z;
}

TEST(OldRoadFormulas, StrengthTerms) {
  MessageBoxHook hook;
  // With g 9.81, 98.1 under unit flag 0 and 10 under flag 1 both come out as 1.0. Later terms use
  // this common kgf/cm² stress.
  const double sk = oldroad::StressKgfPerCm2(98.1, 0, 9.81);
  EXPECT_NEAR(sk, 1.0, 1e-12);
  EXPECT_NEAR(oldroad::StressKgfPerCm2(10.0, 1, 9.81), 1.0, 1e-12);
  // At a stress of 1 the R1 term equals RoadRL(10), 0.2139.
  EXPECT_NEAR(oldroad::StrengthR1(10, sk), 0.2139, kTol);
  // D50 0.3 and 0.6 follow 0.225·log10(0.35/D50), giving 0.0151 and −0.0527. 0.05 and 0.61 land on
  // the flat ends, 0.19 and −0.05, which are checked exactly.
  EXPECT_NEAR(oldroad::StrengthR2(0.3), 0.0151, kTol);
  EXPECT_NEAR(oldroad::StrengthR2(0.05), 0.19, 1e-12);
  EXPECT_NEAR(oldroad::StrengthR2(0.6), -0.0527, kTol);
  EXPECT_NEAR(oldroad::StrengthR2(0.61), -0.05, 1e-12);
  // R3 fits 0.004·Fc − 0.16 from Fc 40 (0) to 50 (0.04), and a missing Fc gives 0.
  EXPECT_NEAR(oldroad::StrengthR3(40), 0.0, 1e-12);
  EXPECT_NEAR(oldroad::StrengthR3(50), 0.04, 1e-12);
  EXPECT_NEAR(oldroad::StrengthR3(-1), 0.0, 1e-12);
  EXPECT_NEAR(oldroad::EffectiveSeismicCoef(0.2, 0.00009), 0.2, 1e-12);
  EXPECT_NEAR(oldroad::EffectiveSeismicCoef(0.2, -0.2), -0.2, 1e-12);
  EXPECT_TRUE(hook.boxes().empty());
}

TEST(OldRoadFormulas, ReductionFactorTable) {
  struct Case {
    double fl, z, de;
  } cases[] = {{0.6, 5, 0},       {0.6, 15, 1.0 / 3}, {0.7, 5, 1.0 / 3}, {0.8, 15, 2.0 / 3},
               {1.0, 5, 2.0 / 3}, {1.0, 15, 1.0},     {1.2, 5, 1.0},     {0.5, 21, 1.0}};
  // The third argument is the depth limit, so 21 m gives 1.0 for any FL. Within it the 15 m rows
  // sit a third above the 5 m rows of the same FL band.
  for (const Case& c : cases)
    EXPECT_NEAR(oldroad::ReductionFactor(c.fl, c.z, 20.0), c.de, 1e-12) << c.fl << " " << c.z;
}

TEST(BuildingFormulas, FinesCorrectionTable) {
  struct Case {
    double fc, dn;
  } cases[] = {{-1, 0}, {0, 0}, {5, 0}, {7.5, 3}, {10, 6}, {35, 9.5}, {50, 11}, {80, 11}, {120, 11}};
  // ΔN is 0 up to Fc 5 and rises 1.2 per percent to 6 at Fc 10 (7.5 gives 3). It holds at 11 from
  // Fc 50 on; a missing Fc gives 0.
  for (const Case& c : cases) EXPECT_NEAR(building::FinesCorrection(c.fc), c.dn, 1e-12) << c.fc;
}

TEST(BuildingFormulas, ResistanceAndStressCorrection) {
  EXPECT_NEAR(building::ResistanceRatio(10), 0.1302, kTol);
  // 2001 takes 98 as its reference stress and 2019 takes 100; the tf/m² calls use 10 and 100/9.81.
  // The 109.52 row is sqrt(98/109.52) = 0.9459.
  EXPECT_NEAR(building::StressCorrection(98, building::kKind2001, 0, 9.81), 1.0, 1e-12);
  EXPECT_NEAR(building::StressCorrection(10, building::kKind2001, 1, 9.81), 1.0, 1e-12);
  EXPECT_NEAR(building::StressCorrection(100, building::kKind2019, 0, 9.81), 1.0, 1e-12);
  EXPECT_NEAR(building::StressCorrection(100 / 9.81, building::kKind2019, 1, 9.81), 1.0, 1e-12);
  EXPECT_NEAR(building::StressCorrection(109.52, building::kKind2001, 0, 9.81), 0.9459, kTol);
}

TEST(BuildingFormulas, Beta1988Table) {
  struct Case {
    double fl, z, na, beta;
  } cases[] = {{0.5, 5, 8, 0},     {0.5, 5, 15, 0.05}, {0.5, 15, 9, 0.05}, {0.7, 5, 21, 0.2},
               {0.7, 15, 21, 0.5}, {1.0, 5, 14, 0.1},  {1.0, 15, 20, 0.5}, {1.0, 15, 21, 1.0},
               {1.01, 25, 5, 1.0}, {0.7, 25, 5, -7.0}};  // below 20 m: left as it was
  // The last argument comes back where a row leaves β alone, so −7.0 marks the 25 m row at FL 0.7.
  // At FL 1.01 β is 1.0 even at 25 m.
  for (const Case& c : cases)
    EXPECT_NEAR(building::Beta1988(c.fl, c.z, c.na, -7.0), c.beta, 1e-12) << c.fl << " " << c.z;
}

TEST(BuildingFormulas, BetaPolynomials) {
  using building::BetaFromNa;
  EXPECT_NEAR(BetaFromNa(1.0, 5, 10, 2, 20), 1.0, 1e-12);
  EXPECT_NEAR(BetaFromNa(0.5, 5, 26, 2, 20), 1.0, 1e-12);
  // Shallow polynomial at Na 25 (worked out term by term): 0.8833, then 1.0 above 25.
  EXPECT_NEAR(BetaFromNa(0.5, 5, 25, 2, 20), 0.8833, 1e-4);
  EXPECT_NEAR(BetaFromNa(0.5, 25, 10, 2, 20), 1.0, 1e-12);  // 2001 below the limit
  // The deep polynomial has no constant term. Its five powers of Na 10 are summed here as the
  // expected value.
  const double deep = 0.0186121927 * 10 - 0.00420356773 * 100 + 0.000901193865 * 1000 - 6.28715867e-5 * 1e4 +
                      1.60966185e-6 * 1e5;
  EXPECT_NEAR(BetaFromNa(0.5, 25, 10, 23, 20), deep, 1e-12);  // 2019 has no depth limit
  EXPECT_NEAR(BetaFromNa(0.5, 15, 21, 2, 20), 1.0, 1e-12);
}

// The surface closes the 0-10 m band of every reduction factor: a depth a hair above it (an
// excavation's 1.15 + 0.15 - 1.30 m is -2.2e-16) lies on it and takes the band as 0 m does; 1 cm
// above it lies outside.
TEST(ReductionFactors, ADepthOnTheSurfaceTakesTheShallowBand) {
  struct Case {
    const char* name;
    double (*factor)(double z);
    // aboveSurface is what 1 cm above the surface yields. For β 1988 it is the −7.0 passed in,
    // showing that such a depth leaves β as it was.
    double onSurface, aboveSurface;
  } cases[] = {
      {"road DE", [](double z) { return roadfl::ReductionFactor(0.5, 0.2, z, false); }, 1.0 / 3, 1.0},
      {"older road DE", [](double z) { return oldroad::ReductionFactor(0.5, z, 20.0); }, 0.0, 1.0 / 3},
      {"β 1988", [](double z) { return building::Beta1988(0.5, z, 15, -7.0); }, 0.05, -7.0},
      {"β 2001", [](double z) { return building::BetaFromNa(0.5, z, 10, building::kKind2001, 20); }, 0.0912,
       1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.factor(0.0), c.onSurface, 1e-4);
    EXPECT_NEAR(c.factor(1.15 + 0.15 - 1.30), c.onSurface, 1e-4);
    EXPECT_NEAR(c.factor(-0.01), c.aboveSurface, 1e-4);
  }
}

TEST(BuildingFormulas, CyclicShearStrain) {
  auto curve = [](int k, double t) {
    static const double c[5][6] = {{-2161.0, 2782.2, -969.64, -177.34, 186.51, -8.7004},
                                   {-3071.7, 3963.9, -1445.7, -113.55, 172.98, -8.2093},
                                   {2555.5, -4502.8, 3233.4, -1232.7, 261.81, -10.337},
                                   {4211.1, -7063.5, 4676.0, -1545.2, 259.78, -9.5875},
                                   {5011.4, -8102.7, 5070.9, -1537.1, 226.96, -8.0018}};
    double v = 0;
    // Horner's scheme puts the first coefficient of a row on t^5, so each row lists the highest
    // degree first. curve(k, t) is the Na on curve k.
    for (double x : c[k]) v = v * t + x;
    return v;
  };
  const double t = 0.3;
  const double n1 = curve(1, t), n2 = curve(2, t), n0 = curve(0, t);
  // Na midway between the 1 % and 2 % curves gives 1.5 %.
  EXPECT_NEAR(building::CyclicShearStrain(0.5, t, (n1 + n2) / 2), 1.5, 1e-9);
  // Between the 0.5 % and 1 % curves.
  EXPECT_NEAR(building::CyclicShearStrain(0.5, t, (n0 + n1) / 2), 0.75, 1e-9);
  // Far above the 0.5 % curve the extension goes negative and is cut at 0.
  EXPECT_NEAR(building::CyclicShearStrain(0.5, t, n0 + 10 * (n0 - n1)), 0.0, 1e-12);
  // Below every curve: 8 %.
  EXPECT_NEAR(building::CyclicShearStrain(0.5, t, 0.0), 8.0, 1e-12);
  // L above 0.5 is evaluated at 0.5; FL 1 gives 0.
  EXPECT_NEAR(building::CyclicShearStrain(0.5, 0.9, curve(3, 0.5)),
              building::CyclicShearStrain(0.5, 0.5, curve(3, 0.5)), 1e-12);
  EXPECT_NEAR(building::CyclicShearStrain(1.0, t, 5), 0.0, 1e-12);
}

TEST(PortFormulas, EquivalentNAndClasses) {
  EXPECT_NEAR(port::EquivalentN65(10, 100), 8.1635, kTol);
  EXPECT_NEAR(port::EquivalentN65(0, 300), 0.0, 1e-12);
  struct Case {
    double fc, ip;
    int cls;
  } cases[] = {{5, 30, 0}, {5.1, 30, 1}, {15, 9.9, 1}, {15, 10, 2}, {15, 20, 3}, {-1, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(port::SoilClass(c.fc, c.ip), c.cls) << c.fc << " " << c.ip;
  // Between Fc 10 and 15 the factor falls 0.05 per percent. PlasticityCorrectedN(10, 15) = 20
  // matches 10 / 0.5.
  EXPECT_NEAR(port::FinesFactor(10), 0.75, 1e-12);
  EXPECT_NEAR(port::FinesFactor(15), 0.5, 1e-12);
  EXPECT_NEAR(port::PlasticityCorrectedN(10, 15), 20.0, 1e-12);
}

TEST(PortFormulas, WaveCountCorrection) {
  MessageBoxHook hook;
  double dr = 2.0 / 7.0;
  // The pointer is in and out. Kind 1 returns −0.5 and caps the 1.3 it points at to 1.0, while
  // kind 2 returns −0.3 and leaves it alone.
  EXPECT_NEAR(port::WaveCountExponent(0, &dr), 0.0, 1e-12);
  dr = 1.3;
  EXPECT_NEAR(port::WaveCountExponent(1, &dr), -0.5, 1e-12);
  EXPECT_NEAR(dr, 1.0, 1e-12);
  dr = 1.3;
  EXPECT_NEAR(port::WaveCountExponent(2, &dr), -0.3, 1e-12);
  EXPECT_NEAR(dr, 1.3, 1e-12);
  // These fit (n/5)^exponent: n 5 gives 1 for any exponent, and n 10 gives 2^−0.3.
  EXPECT_NEAR(port::WaveCountCorrection(5, -0.4), 1.0, 1e-12);
  EXPECT_NEAR(port::WaveCountCorrection(10, -0.3), std::pow(2.0, -0.3), 1e-12);
  EXPECT_TRUE(hook.boxes().empty());
}

TEST(PortFormulas, Class2Decisions) {
  struct Case {
    int a, b;
    double n1, n2;
    int rank, caseNo;
  } cases[] = {{1, 1, 10, 9, 1, 2}, {1, 1, 10, 11, 1, 1}, {3, 1, 0, 0, 1, 2}, {0, 2, 0, 0, 2, 2},
               {0, 3, 0, 0, 0, 1},  {2, 3, 0, 0, 3, 2},   {3, 0, 0, 0, 3, 1}, {1, 0, 0, 0, 3, 3}};
  for (const Case& c : cases) {
    // n1 and n2 change the outcome only in the rows with a = b = 1: n2 9 gives case 2 and n2 11
    // gives case 1.
    auto rc = port::Class2RankCase(c.a, c.b, c.n1, c.n2);
    EXPECT_EQ(rc.rank, c.rank) << c.a << "," << c.b;
    EXPECT_EQ(rc.caseNo, c.caseNo) << c.a << "," << c.b;
  }
}

TEST(PortZone, ChartCases) {
  struct Case {
    double a, n;
    int zone;
  } cases[] = {{600, 16, 1},  {600, 25, 3}, {600, 26, 0}, {599.9, 20, 3}, {500, 20, 3}, {300, 3, 1},
               {200, 9.5, 2}, {300, 16, 2}, {100, 20, 0}, {-1, 5, 0},     {0, 0, 1},    {150, 7, 1},
               {100, 7, 2},   {66, 7, 3},   {450, 16, 1}, {200, 16, 3},   {250, 6, 1}};
  // Rows sit on and beside chart corners: at 600, N 25 is zone 3 and 26 zone 0, and 599.9 is zone
  // 3. A negative first value is zone 0, while (0, 0) counts as zone 1.
  for (const Case& c : cases) EXPECT_EQ(GetPortZone(c.a, c.n), c.zone) << c.a << ", " << c.n;
}

TEST(PortZone, SegmentRules) {
  // Vertical side: start included, far end excluded.
  EXPECT_EQ(SegmentsIntersect(0, 0, 10, 0, 5, 0, 5, 4), 1);
  EXPECT_EQ(SegmentsIntersect(0, 4, 10, 4, 5, 0, 5, 4), 0);
  // Horizontal side on the test line.
  EXPECT_EQ(SegmentsIntersect(0, 2, 10, 2, 3, 2, 20, 2), 1);
  // A side lying along the test line counts only where the two overlap. Starting at 11, it lies
  // past the test line's end at 10.
  EXPECT_EQ(SegmentsIntersect(0, 2, 10, 2, 11, 2, 20, 2), 0);
  // Sloped side crossing and missing.
  EXPECT_EQ(SegmentsIntersect(0, 2, 10, 2, 0, 0, 8, 4), 1);
  EXPECT_EQ(SegmentsIntersect(0, 2, 3, 2, 0, 0, 8, 4), 0);
}

TEST(ReclaimFormulas, EstimatedAccelerationTable) {
  struct Case {
    double f, base;
    int wave;
    double a;
  } cases[] = {{1.3, 200, 0, 230.1}, {1.31, 200, 0, 230}, {1.5, 250, 0, 300}, {1.6, 210, 0, 320},
               {1.7, 170, 0, 320},   {0.9, 200, 1, 171},  {2, 200, 1, 217.5}, {5.1, 200, 1, 300},
               {4, 250, 1, 349.9},   {4.01, 250, 1, 350}, {3, 210, 1, 295},   {6, 170, 1, 400}};
  // Paired rows straddle breakpoints to fix which side takes the edge. For wave 0, 1.3 gives 230.1
  // and 1.31 gives 230. For wave 1 at base 250, 4 gives 349.9 and 4.01 gives 350.
  for (const Case& c : cases)
    EXPECT_NEAR(reclaim::EstimatedAcceleration(c.f, c.base, c.wave), c.a, 1e-9)
        << c.f << " " << c.base << " " << c.wave;
}

TEST(ReclaimFormulas, EquivalentNRules) {
  EXPECT_NEAR(reclaim::DepthFactor(10, 0), 0.81, 1e-12);
  EXPECT_NEAR(reclaim::DepthFactor(10, 1), 0.74, 1e-12);
  // At 0.66 the correction term is zero and N passes through. At 1.0 the offset is 0.34, as the
  // expected expression shows.
  EXPECT_NEAR(reclaim::EquivalentN(10, 0.66), 10.0, 1e-12);
  EXPECT_NEAR(reclaim::EquivalentN(10, 1.0), (10 - 1.828 * 0.34) / (0.399 * 0.34 + 1), 1e-12);
  bool retest = false;
  // Every ChartN call shown writes the flag: Fc 15 sets it, and Fc 14.9 clears it and divides the
  // second argument by 0.505 instead.
  EXPECT_NEAR(reclaim::ChartN(10, 8, 15, 15, &retest), 20.0, 1e-12);
  EXPECT_TRUE(retest);
  EXPECT_NEAR(reclaim::ChartN(10, 8, 14.9, 15, &retest), 8 / 0.505, 1e-9);
  EXPECT_FALSE(retest);
  EXPECT_NEAR(reclaim::ChartN(10, 8, 3, 0, &retest), 8.0, 1e-12);
  EXPECT_NEAR(reclaim::ChartN(10, 8, 20, 25, &retest), 24.0, 1e-12);
  EXPECT_NEAR(reclaim::ChartN(10, 8, 20, 5, &retest), 16.0, 1e-12);
  // A negative N is returned as 0 rather than scaled.
  EXPECT_NEAR(reclaim::ChartN(10, -8, 3, 0, &retest), 0.0, 1e-12);
  EXPECT_NEAR(reclaim::ChartN(10, 8, -1, -1, &retest), 8.0, 1e-12);  // missing Fc: clean sand
}

}  // namespace
