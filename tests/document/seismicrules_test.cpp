// SPDX-License-Identifier: MIT
// The coefficient rules against the published tables, worked out here in exact decimal arithmetic
// and rounded half-up, for every combination the pages can select.
#include "document/seismicrules.h"

#include <gtest/gtest.h>

#include "tests/tables/decimalhalfup.h"
#include "tests/tables/publishedtables.h"

namespace {

using namespace seismicrule;
using namespace decimaltest;
using namespace published;

TEST(SeismicRules, RoadKhgOfEveryAreaRegionGroundAndLevelIsTheDecimalHalfUpProduct) {
  for (int ground = 0; ground < 3; ++ground) {
    for (int level = 0; level < 3; ++level) {
      for (int area = 0; area < 5; ++area) {
        const Decimal factor = D(kAreaFactors[area][level]);
        EXPECT_STREQ(RoadH24AreaFactorText(area, level), kAreaFactors[area][level]);
        EXPECT_NEAR(RoadH24Khg(Value(factor), level, ground), HalfUp2(factor * D(kH24Khg0[level][ground])),
                    1e-12)
            << "area " << area << " level " << level << " ground " << ground;
      }
      for (int region = 0; region < 3; ++region) {
        const Decimal cz = D(kRegionFactors[region]);
        EXPECT_NEAR(RoadH14Khg(Value(cz), level, ground), HalfUp2(cz * D(kH14Khg0[level][ground])), 1e-12)
            << "region " << region << " level " << level << " ground " << ground;
      }
    }
  }
  // The worked examples: C/Ⅲ, B2/Ⅱ level 1, 2002 region C and B with ground Ⅱ type I.
  EXPECT_DOUBLE_EQ(RoadH24Khg(0.7, 0, 2), 0.13);
  EXPECT_DOUBLE_EQ(RoadH24Khg(0.8, 1, 2), 0.32);
  EXPECT_DOUBLE_EQ(RoadH24Khg(0.7, 2, 2), 0.42);
  EXPECT_DOUBLE_EQ(RoadH24Khg(0.85, 0, 1), 0.13);
  EXPECT_DOUBLE_EQ(RoadH14Khg(0.7, 1, 1), 0.25);
  EXPECT_DOUBLE_EQ(RoadH14Khg(0.85, 1, 1), 0.30);
  // Why the 2002 table keeps 0.3500000000001: plain 0.35 rounds 0.7 · 0.35 down.
  EXPECT_DOUBLE_EQ(Round2(0.7 * 0.35), 0.24);
  EXPECT_DOUBLE_EQ(RoadH14Khg0(3, 0) + RoadH24Khg0(0, 3) + RoadH24Khg0(0, -1), 0.0);
}

TEST(SeismicRules, RegionsAreasAndFactorTexts) {
  struct Case {
    double cz;
    int region;
  } cases[] = {{1.0, 0}, {0.9, 0}, {0.86, 0}, {0.855, 1}, {0.85, 1}, {0.71, 1}, {0.705, 2}, {0.7, 2}};
  for (const Case& c : cases) EXPECT_EQ(RegionOfFactor(c.cz), c.region) << c.cz;
  const int regions[5] = {0, 0, 1, 1, 2};
  for (int area = 0; area < 5; ++area) EXPECT_EQ(RoadH24AreaRegion(area), regions[area]);
  EXPECT_EQ(RoadH24FirstAreaOf(0), 0);
  EXPECT_EQ(RoadH24FirstAreaOf(1), 2);
  EXPECT_EQ(RoadH24FirstAreaOf(2), 4);
  for (int region = 0; region < 3; ++region) EXPECT_STREQ(RegionFactorText(region), kRegionFactors[region]);
}

TEST(SeismicRules, OldRoadAndFireKsOfEveryListCombination) {
  const char* const cg[] = {"0.8", "1.0", "1.2"};
  const char* const ci[] = {"0.8", "1.0", "1.1"};
  const char* const nu1[] = {"0.7", "0.85", "1.0"};
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      for (int c = 0; c < 3; ++c) {
        const Decimal oldKs = D(kRegionFactors[a]) * D(cg[b]) * D(ci[c]) * D("0.15");
        EXPECT_NEAR(RoadH02Ks(Value(D(kRegionFactors[a])), Value(D(cg[b])), Value(D(ci[c]))), HalfUp2(oldKs),
                    1e-12);
        const Decimal fireKs = D(nu1[a]) * D(cg[b]) * D(ci[c]) * D("0.15");
        EXPECT_NEAR(FireKs(FireNu1OfIndex(a), Value(D(cg[b])), Value(D(ci[c]))), HalfUp2(fireKs), 1e-12);
      }
    }
  }
  EXPECT_DOUBLE_EQ(FireKs(0.85, 1.2, 1.0), 0.15);
  EXPECT_DOUBLE_EQ(FireKs(1.0, 1.2, 1.1), 0.2);
  EXPECT_EQ(FireNu1Index(0.8), 1);
  EXPECT_EQ(FireNu1Index(0.7), 0);
  EXPECT_EQ(FireNu1Index(0.9), 2);
  EXPECT_DOUBLE_EQ(FireNu1OfIndex(-1), 1.0);
}

TEST(SeismicRules, GasKhOfEveryLevelAndSelection) {
  for (int level = 1; level <= 2; ++level) {
    for (const char* b1 : kBeta1) {
      for (const char* b2 : kRegional[level - 1]) {
        for (const char* b3 : kGround) {
          const Decimal importance = D(b1) * D(b2);
          const Decimal kh = importance <= D("0.33") ? D(level == 1 ? "0.0495" : "0.099") * D(b3)
                                                     : D(level == 1 ? "0.15" : "0.3") * importance * D(b3);
          EXPECT_NEAR(GasKh(level, Value(D(b1)), Value(D(b2)), Value(D(b3))), HalfUp2(kh), 1e-12)
              << level << " " << b1 << " " << b2 << " " << b3;
        }
      }
    }
  }
  EXPECT_DOUBLE_EQ(GasKh(1, 0.65, 0.6, 2.0), 0.12);
  EXPECT_DOUBLE_EQ(GasKh(1, 0.5, 0.6, 2.0), 0.1);
  EXPECT_DOUBLE_EQ(GasKh(2, 0.5, 0.7, 2.0), 0.21);
  EXPECT_DOUBLE_EQ(GasKh(1, 1.0, 1.0, 0.0), 0.0);  // a ground class without an item
}

TEST(SeismicRules, ManufacturingKhOfEverySelectionAtTheListedAlpha0) {
  for (const char* alpha0 : {"1.0", "2.0"}) {
    for (int level = 0; level < 2; ++level) {
      for (const char* a1a : kProduction) {
        for (const char* a1b : kHazard) {
          for (const char* a2 : kRegional[level]) {
            for (const char* a3 : kGround) {
              const Decimal m = D(a1b) <= D(a1a) ? D(a1a) : D(a1b);
              const Decimal importance = D(a2) * m;
              const Decimal kh = importance <= D("0.33") ? D("0.15") * D(alpha0) * D("0.33") * D(a3)
                                                         : D("0.15") * D(alpha0) * m * D(a2) * D(a3);
              EXPECT_NEAR(PlantKh(Value(D(alpha0)), Value(D(a1a)), Value(D(a1b)), Value(D(a2)), Value(D(a3))),
                          HalfUp2(kh), 1e-12)
                  << alpha0 << " " << a1a << " " << a1b << " " << a2 << " " << a3;
            }
          }
        }
      }
    }
  }
  EXPECT_DOUBLE_EQ(PlantKh(1.0, 0.65, 0.5, 0.6, 1.4), 0.08);
  EXPECT_DOUBLE_EQ(PlantKh(2.0, 0.35, 0.35, 0.4, 2.0), 0.2);
}

TEST(SeismicRules, EstimatedAccelerationAtTheKnees) {
  struct Case {
    double f, base;
    int wave;
    double alpha;
  } cases[] = {{0.4, 200, 0, 0},   {0.4, 300, 1, 0},     {1.3, 200, 0, 230.1}, {1.31, 200, 0, 230},
               {1.5, 250, 0, 300}, {1.7, 300, 0, 320},   {4.0, 250, 1, 349.9}, {4.01, 250, 1, 350},
               {1.0, 300, 1, 190}, {2.0, 300, 1, 242.5}, {6.0, 300, 1, 400},   {3.0, 200, 1, 245},
               {5.5, 200, 1, 300}};
  for (const Case& c : cases)
    EXPECT_NEAR(EstimatedAcceleration(c.f, c.base, c.wave), c.alpha, 1e-9)
        << c.f << " " << c.base << " " << c.wave;
  EXPECT_EQ(BaseAccelerationItem(220), 250);
  EXPECT_EQ(BaseAccelerationItem(260), 300);
  EXPECT_EQ(BaseAccelerationItem(200), 200);
  EXPECT_EQ(BaseAccelerationItem(170), 200);
}

}  // namespace
