// SPDX-License-Identifier: MIT
// A calculation point on a layer boundary, through the whole calculation of every standard that
// integrates PL, Dcy or settlement: the point belongs to the layer the FL judgement places it in (the
// one above the boundary), so a point judged liquefying always counts, and moving a bottom by 1 cm
// past no point changes an integral by no more than that slice can carry.
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calctestdoc.h"

namespace {

using namespace calcmode;

constexpr std::uint32_t kIntegratingStandards = kRoadOld | kBuild1988 | kBuild2001 | kBuild2019 | kFireNew |
                                                kRoadH8 | kRoadH14 | kRoadH24 | kRoadH29 | kGas | kPlant;

// The most one metre of ground can add to each integral: PL (10 - 0.5 z)(1 - FL) at most 10,
// Dcy γcy / 100 at most 0.08, settlement εv / 100 at most 0.05462.
constexpr double kPlPerMetre = 10.0;
constexpr double kDcyPerMetre = 0.08;
constexpr double kSettlementPerMetre = 0.05462;
constexpr double kSlice = 0.01;  // m

struct Integral {
  double value = 0.0;
  double perMetre = 0.0;
  // A point whose slice the integral weighs above 0 was judged (FL < 1 above 20 m for PL, γcy > 0
  // for Dcy); the integral must then be above 0.
  bool weighsAPoint = false;
};
using Integrals = std::map<std::string, Integral>;

bool AnyLiquefiesAbove20m(const double* fl, const int* notTarget) {
  for (int i = 0; i < g_Document->testCount; ++i)
    if (!notTarget[i] && fl[i] < 1.0 && g_Document->GetCalcDepth(i) < 20.0) return true;
  return false;
}

// Every PL, Dcy and settlement of the result store, by standard and level.
Integrals CollectIntegrals() {
  Integrals out;
  const ResultStore& s = g_ResultStore;
  auto road = [&](const char* name, const RoadResultTable* t) {
    if (!t) return;
    for (int k = 0; k < 3; ++k) {
      const LevelResult* level = t->level[k];
      if (!level) continue;
      const std::string base = std::string(name) + ".level" + std::to_string(k);
      out[base + ".PL"] = {level->PL, kPlPerMetre, AnyLiquefiesAbove20m(level->FL, t->notTarget)};
      out[base + ".settlement"] = {level->settlement, kSettlementPerMetre, false};
    }
  };
  road("roadH8", s.roadH8);
  road("roadH14", s.roadH14);
  road("roadH24", s.roadH24);
  road("roadH29", s.roadH29);
  road("gas", s.gas);
  road("plant", s.plant);
  auto building = [&](const char* name, const BuildResult* r) {
    if (!r) return;
    bool strained = false;
    for (int i = 0; i < g_Document->testCount; ++i) strained = strained || r->gammaCy[i] > 0.0;
    out[std::string(name) + ".PL"] = {r->PL, kPlPerMetre, AnyLiquefiesAbove20m(r->FL, r->notApplicable)};
    out[std::string(name) + ".Dcy"] = {r->Dcy, kDcyPerMetre, strained};
  };
  building("build", s.build);
  building("build2019", s.build2019);
  if (s.roadOld)
    out["roadOld.PL"] = {s.roadOld->PL, kPlPerMetre,
                         AnyLiquefiesAbove20m(s.roadOld->FL, s.roadOld->notTarget)};
  if (s.fireNew)
    out["fireNew.PL"] = {s.fireNew->PL, kPlPerMetre,
                         AnyLiquefiesAbove20m(s.fireNew->FL, s.fireNew->notTarget)};
  return out;
}

struct Layer {
  double bottom;
  int nonLiquefiable;
};
struct Point {
  double depth;
  double n;  // Fc 5 %, D50 0.3 mm
};
struct BoundaryCase {
  const char* name;
  std::vector<Layer> layers;
  double groundwater;
  std::vector<Point> points;
  int moved;        // the layer whose bottom a point sits on
  double boundary;  // that bottom, in the position with the point on it
  int wholeDepth = 0;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

const BoundaryCase kCases[] = {
    {"sand over clay, the sand's only point on its bottom",
     {{10.3, 0}, {25.0, 1}},
     2.0,
     {{10.3, 4}, {15.3, 6}},
     0,
     10.3},
    {"clay over sand, a point on the clay's bottom",
     {{6.3, 1}, {25.0, 0}},
     1.0,
     {{3.3, 3}, {6.3, 3}, {9.3, 5}, {12.3, 8}},
     0,
     6.3},
    {"sand over sand", {{8.3, 0}, {25.0, 0}}, 1.5, {{5.3, 4}, {8.3, 6}, {11.3, 10}, {14.3, 12}}, 0, 8.3},
    {"the last layer's bottom", {{5.0, 0}, {12.3, 0}}, 1.0, {{3.3, 5}, {7.3, 6}, {12.3, 4}}, 1, 12.3},
    // The point at the groundwater closes the first layer: it stands for nothing below the water.
    {"the first layer's top: the groundwater on a bottom with a point there",
     {{3.0, 0}, {25.0, 0}},
     3.0,
     {{3.0, 3}, {8.0, 5}, {11.0, 6}},
     0,
     3.0},
    // The depth of a test is start + penetration / 200: 7.15 + 0.15 is 7.300000000000001.
    {"a calculation depth a hair below the bottom",
     {{7.3, 0}, {25.0, 1}},
     1.5,
     {{3.3, 6}, {7.15 + 0.15, 5}, {10.3, 8}},
     0,
     7.3},
    // The 2019 building Dcy and the road settlement over the whole depth end at the bottom the
    // deepest point is on.
    {"below 20 m, the deep limits",
     {{12.0, 0}, {22.3, 0}, {30.0, 1}},
     2.0,
     {{6.3, 6}, {16.3, 8}, {22.3, 6}, {25.3, 8}},
     1,
     22.3,
     1},
};

class PointOnABoundary : public CalcDocTest, public ::testing::WithParamInterface<BoundaryCase> {
 protected:
  // The case calculated with the moved bottom at boundary + offset (metres).
  Integrals Calculate(double offset) {
    const BoundaryCase& c = GetParam();
    TearDown();
    SetUp();
    for (std::size_t j = 0; j < c.layers.size(); ++j) {
      const double bottom = static_cast<int>(j) == c.moved ? c.boundary + offset : c.layers[j].bottom;
      AddLayer(bottom, 18.0, 19.0, c.layers[j].nonLiquefiable);  // one unit weight: the stresses stay put
    }
    Doc().groundwaterDepth = c.groundwater;
    Doc().wholeDepth = c.wholeDepth;
    for (const Point& p : c.points) AddTest(p.depth, p.n);
    EXPECT_EQ(Run(kIntegratingStandards), 1);
    EXPECT_TRUE(m_hook.boxes().empty());
    return CollectIntegrals();
  }
};

TEST_P(PointOnABoundary, CountsWithTheLayerAboveAndMovesWithTheSliceOnly) {
  // The point lies 1 cm below the bottom, 2 cm below, on it and 1 cm above it.
  const Integrals below = Calculate(-kSlice);
  const Integrals further = Calculate(-2 * kSlice);
  const Integrals on = Calculate(0.0);
  const Integrals above = Calculate(kSlice);
  ASSERT_FALSE(on.empty());
  for (const auto& [name, value] : on) {
    SCOPED_TRACE(name);
    // Past no point: the point stays in its layer, so only the slice between the two bottoms moves.
    const double slice = 2 * kSlice * value.perMetre + 1e-12;
    EXPECT_NEAR(value.value, above.at(name).value, slice) << "bottom on the point vs 1 cm below it";
    EXPECT_NEAR(below.at(name).value, further.at(name).value, slice) << "bottom 1 and 2 cm above the point";
    for (const Integrals* run : {&further, &below, &on, &above}) {
      if (run->at(name).weighsAPoint) {
        EXPECT_GT(run->at(name).value, 0.0) << "a liquefying point left out";
      }
    }
  }
  // Every case judges some point liquefying, so the check above is never vacuous.
  bool judged = false;
  for (const auto& [name, value] : on) judged = judged || value.weighsAPoint;
  EXPECT_TRUE(judged);
}

INSTANTIATE_TEST_SUITE_P(Boreholes, PointOnABoundary, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

class SurfacePoint : public CalcDocTest {};

TEST_F(SurfacePoint, BelongsToTheFirstLayer) {
  // Water at the surface, a non-liquefiable first layer and a test at 0 m (σv' 0): the point lies in
  // that layer, so no standard judges it and nothing is integrated.
  AddLayer(3.0, 18.0, 19.0, 1);
  AddLayer(25.0, 18.0, 19.0, 0);
  Doc().groundwaterDepth = 0.0;
  AddTest(0.0, 5);
  ASSERT_EQ(Run(kIntegratingStandards), 1);
  EXPECT_EQ(Store().stress->notTarget[0], 1);
  EXPECT_EQ(Store().build->notApplicable[0], 1);
  EXPECT_EQ(Store().build->FL[0], 2.0);
  for (const auto& [name, value] : CollectIntegrals()) EXPECT_EQ(value.value, 0.0) << name;
}

// A point on the groundwater level or on the 20 m judgement limit, in binary floating point a hair
// on either side of it: every standard judges it as a point exactly on it (on the water: judged; on
// 20 m: within), and every integral that starts at the water counts the point it judges.
struct LevelCase {
  const char* name;
  double groundwater;
  double depth;
  bool judged;     // by every standard (by the depth-limited ones for the limit cases)
  bool limitCase;  // the point meets the 20 m limit, not the water
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

const LevelCase kLevelCases[] = {
    {"on the water, a hair above it (1.15 + 0.15, water 1.30)", 1.30, 1.15 + 0.15, true, false},
    {"on the water, a hair below it (4.15 + 0.15, water 4.30)", 4.30, 4.15 + 0.15, true, false},
    {"on the water exactly", 2.0, 2.0, true, false},
    {"1 cm above the water", 1.30, 1.29, false, false},
    {"1 cm below the water", 1.30, 1.31, true, false},
    {"on 20 m, a hair below it", 2.0, std::nextafter(20.0, 0.0), true, true},
    {"on 20 m, a hair beyond it", 2.0, std::nextafter(20.0, 21.0), true, true},
    {"1 cm beyond 20 m", 2.0, 20.01, false, true},
};

class PointOnALevel : public CalcDocTest, public ::testing::WithParamInterface<LevelCase> {
 protected:
  void Borehole() {
    const LevelCase& c = GetParam();
    AddLayer(25.0, 18.0, 19.0);
    Doc().groundwaterDepth = c.groundwater;
    AddTest(c.depth, 2);  // loose sand: FL below 1 where it is judged
    Doc().tauMax[0] = 40;
    Doc().nef[0] = 5;
  }
};

TEST_P(PointOnALevel, IsJudgedAsAPointOnItAndCountedWhereJudged) {
  const LevelCase& c = GetParam();
  Borehole();
  ASSERT_EQ(Run(kIntegratingStandards | kPort | kReclaim), 1);
  ASSERT_TRUE(m_hook.boxes().empty()) << m_hook.boxes()[0].text;
  const ResultStore& s = Store();
  for (const void* record : {static_cast<const void*>(s.roadH29), static_cast<const void*>(s.roadH14),
                             static_cast<const void*>(s.gas), static_cast<const void*>(s.roadOld),
                             static_cast<const void*>(s.fireNew), static_cast<const void*>(s.build),
                             static_cast<const void*>(s.build2019), static_cast<const void*>(s.port),
                             static_cast<const void*>(s.reclaim)})
    ASSERT_NE(record, nullptr);
  // Every standard that compares the point with the level it meets.
  std::map<std::string, bool> judged = {
      {"road H29", s.roadH29->notTarget[0] == 0}, {"road H14", s.roadH14->notTarget[0] == 0},
      {"gas", s.gas->notTarget[0] == 0},          {"older road", s.roadOld->notTarget[0] == 0},
      {"fire new", s.fireNew->notTarget[0] == 0}, {"building", s.build->notApplicable[0] == 0},
  };
  if (c.limitCase) {
    judged["reclaimed land"] = s.reclaim->notTarget[0] == 0;
  } else {
    judged["building 2019"] = s.build2019->notApplicable[0] == 0;
    judged["port"] = s.port->nEq1[0] != -1.0;
  }
  for (const auto& [name, value] : judged) EXPECT_EQ(value, c.judged) << name;
  if (c.limitCase) return;
  // A judged liquefying point is integrated from the water down, one left out is not.
  const Integrals integrals = CollectIntegrals();
  for (const char* name : {"roadH29.level0.PL", "roadOld.PL", "fireNew.PL", "build.PL", "build2019.PL"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(integrals.at(name).weighsAPoint, c.judged);
    EXPECT_EQ(integrals.at(name).value > 0.0, c.judged);
  }
}

INSTANTIATE_TEST_SUITE_P(Boreholes, PointOnALevel, ::testing::ValuesIn(kLevelCases),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
