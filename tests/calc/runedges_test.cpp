// SPDX-License-Identifier: MIT
// The edges of what a run judges, through the preparation, the run and its notices as 計算実行 makes
// them, in both unit systems: the depth where γd = 1 − c·z reaches 0, a test on an excavation's
// bottom, the last layer deepened to every test a selected standard judges, an excavation below the
// last layer. Rows named "control" pin what stays as it was; every other row failed before these
// edges were mended.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calc/roadfamilyruns.h"
#include "calc/runnotices.h"
#include "calctestdoc.h"

namespace {

using namespace calcmode;

// A test from `start` with `penetration` cm, as the test page takes it: N 10 of clean sand.
void Test(BoringRecord& d, double start, double penetration = 0.0, double tauMax = 0.0) {
  const int i = d.testCount++;
  d.sptStart[i] = start;
  d.penetration[i] = penetration;
  d.calcDepth[i] = start + penetration / 200.0;
  d.nValue[i] = 10;
  d.fc[i] = 5;
  d.d50[i] = 0.3;
  d.d10[i] = -1;
  d.ip[i] = -1;
  d.gradingClass[i] = 1;
  d.tauMax[i] = tauMax;
  d.nef[i] = 5;
}

void Layer(BoringRecord& d, double bottom, double gammaT, double gammaSat) {
  const int j = d.layerCount++;
  d.layerBottom[j] = bottom;
  d.gammaT[j] = gammaT;
  d.gammaSat[j] = gammaSat;
}

void Fill(BoringRecord& d, double thickness, double unitWeight, bool topIsSurface) {
  d.fillThickness = thickness;
  d.fillUnitWeight = unitWeight;
  d.fillTopIsSurface = topIsSurface ? 1 : 0;
}

// Sand to 80 m, the water at 1 m, the whole-depth switch on and γd = 1 − slope·z.
void Deep(BoringRecord& d, double slope) {
  Layer(d, 80.0, 18.0, 19.0);
  d.groundwaterDepth = 1.0;
  d.wholeDepth = 1;
  g_GammaDSlope = slope;
}

// Sand to 18 m under the water at 1.5 m, tests from 15.15, 19.15, 20.15, 21.15 and 22.15 m, 30 cm
// each: the road standards judge the shallower ones to 20 m.
void BelowTheLayers(BoringRecord& d) {
  Layer(d, 18.0, 18.0, 19.0);
  d.groundwaterDepth = 1.5;
  for (const double start : {15.15, 19.15, 20.15, 21.15, 22.15}) Test(d, start, 30);
}

// Three sands under the water at 1.2 m, excavated to 5.30 m; tests 1 cm above that bottom, on it
// (5.15 + 0.15 is 5.300000000000001) and 1 cm below it, with what the port needs.
void OnTheBottom(BoringRecord& d, bool topIsSurface) {
  Layer(d, 1.5, 16.0, 17.0);
  Layer(d, 6.8, 18.0, 19.0);
  Layer(d, 12.0, 17.0, 18.0);
  d.groundwaterDepth = 1.2;
  Fill(d, -5.3, 18.0, topIsSurface);
  for (const double start : {5.14, 5.15, 5.16}) Test(d, start, 30, 30.0);
}

// Sand to 18 m under the water at 1.5 m, dug to 18.10 m; tests from 3.15, 10.15 and 15.15 m.
void DugBelowTheLayers(BoringRecord& d, double unitWeight, bool topIsSurface) {
  Layer(d, 18.0, 18.0, 19.0);
  d.groundwaterDepth = 1.5;
  Fill(d, -18.1, unitWeight, topIsSurface);
  for (const double start : {3.15, 10.15, 15.15}) Test(d, start, 30, 30.0);
}

std::string GammaDNotice(const char* lines, const char* slope, const char* depth) {
  return std::string("地層データの") + lines + "：低減係数γd（1.0 - " + slope + "Ｘ）が0以下となる深さ（" +
         depth + "m以深）のため判定の対象外としました。";
}
std::string Deepened(const char* from, const char* to) {
  return std::string("地盤データの深度が不足しています。\n\n地盤データの最下端の深度（") + from +
         "m）を\n地層データの最下端の計算深度（" + to + "m）に変更しました\n";
}

struct EdgeRun {
  const char* name;
  std::uint32_t mask;
  void (*borehole)(BoringRecord&);  // in SI; the gravitational run converts it
  // Per test in depth order: '.' judged, 'x' left out (FL 2.0); nullptr: not selected.
  const char* road;
  const char* building2019;
  const char* port;                // 'a' an acceleration, '-' none
  std::vector<std::string> boxes;  // every box of the preparation, the run and its notices
  double lastBottom;               // the last layer's bottom after the preparation (m)
  int onTheBottom = -1;            // a test whose stresses at the time of the earthquake are exactly 0
};
void PrintTo(const EdgeRun& c, std::ostream* os) { *os << c.name; }

const EdgeRun kRuns[] = {
    // γd = 1 − c·z, the road standards with the whole-depth switch: judged above 1/c, left out on it
    // and below it (an FL below 0 read as liquefied; exactly on it, a division box).
    {"control above, left out below 1/0.015 = 66.67 m",
     kRoadH24,
     [](BoringRecord& d) { Deep(d, 0.015), Test(d, 66.60), Test(d, 66.70); },
     ".x",
     nullptr,
     nullptr,
     {GammaDNotice("2行目", "0.015", "66.67")},
     80.0},
    {"control above, left out below 1/0.017 = 58.82 m",
     kRoadH29,
     [](BoringRecord& d) { Deep(d, 0.017), Test(d, 58.80), Test(d, 58.85); },
     ".x",
     nullptr,
     nullptr,
     {GammaDNotice("2行目", "0.017", "58.82")},
     80.0},
    {"control above, left out below 1/0.027 = 37.04 m, road H14",
     kRoadH14,
     [](BoringRecord& d) { Deep(d, 0.027), Test(d, 37.00), Test(d, 37.05), Test(d, 68.15, 30); },
     ".xx",
     nullptr,
     nullptr,
     {GammaDNotice("2、3行目", "0.027", "37.04")},
     80.0},
    {"γd exactly 0 at 50.00 m",
     kRoadH24,
     [](BoringRecord& d) { Deep(d, 0.02), Test(d, 49.99), Test(d, 50.0); },
     ".x",
     nullptr,
     nullptr,
     {GammaDNotice("2行目", "0.02", "50.00")},
     80.0},
    // 49.55 + 0.15 + 0.3 is 49.99999999999999: γd 1.1e-16, which would give an FL of 1e15.
    {"γd 0 at 50.00 m below a 0.3 m fill's top (a)",
     kRoadH24,
     [](BoringRecord& d) { Deep(d, 0.02), Fill(d, 0.3, 18.0, true), Test(d, 49.54, 30), Test(d, 49.55, 30); },
     ".x",
     nullptr,
     nullptr,
     {GammaDNotice("2行目", "0.02", "盛土上面から50.00")},
     80.0},
    {"building 2019: control above, left out below 1/0.015 = 66.67 m",
     kBuild2019,
     [](BoringRecord& d) { Deep(d, 0.027), Test(d, 66.60), Test(d, 68.15, 30); },
     nullptr,
     ".x",
     nullptr,
     {GammaDNotice("2行目", "0.015", "66.67")},
     80.0},
    {"road and building 2019 at their own slopes: one clause each",
     kRoadH24 | kBuild2019,
     [](BoringRecord& d) { Deep(d, 0.027), Test(d, 30.0), Test(d, 40.0), Test(d, 68.15, 30); },
     ".xx",
     "..x",
     nullptr,
     {GammaDNotice("2、3行目", "0.027", "37.04") + "\n" + GammaDNotice("3行目", "0.015", "66.67")},
     80.0},
    // τmax gives L without γd; where the building's γd is exactly 0 (66.5 m + 33.3333333333333 cm / 2
    // is 66.66666666666667 m, and 1 − 0.015 × that is 0) it took τd as 0 and stopped the run.
    {"τmax given: judged at every depth, also where γd is exactly 0",
     kRoadH24 | kBuild2019,
     [](BoringRecord& d) {
       Deep(d, 0.027);
       Test(d, 40.0, 0, 30.0);
       Test(d, 66.5, 33.3333333333333, 30.0);
       Test(d, 68.15, 30, 30.0);
     },
     "...",
     "...",
     nullptr,
     {},
     80.0},

    // A test on an excavation's bottom keeps no stress at the time of the earthquake, not a rounding
    // error's worth of it (road FL 2.5e-16, a port acceleration of 8e17 gal).
    {"on the excavation's bottom (a), controls 1 cm either side",
     kRoadH24 | kPort,
     [](BoringRecord& d) { OnTheBottom(d, true); },
     "xx.",
     nullptr,
     "--a",
     {},
     12.0,
     1},
    {"on the excavation's bottom (b), controls 1 cm either side",
     kRoadH24 | kPort,
     [](BoringRecord& d) { OnTheBottom(d, false); },
     "xx.",
     nullptr,
     "--a",
     {},
     12.0,
     1},

    // The last layer reaches every test a selected standard judges, measured as it measures.
    {"4 m excavated (a): deepened to the test 18.30 m below the new surface",
     kRoadH24,
     [](BoringRecord& d) { BelowTheLayers(d), Fill(d, -4.0, 18.0, true); },
     ".....",
     nullptr,
     nullptr,
     {Deepened("18.00", "22.45")},
     22.45},
    // A layer of γsat 9 at 10.0-10.5 m stopped the run at 20.30 m, a test below the last layer.
    {"4 m excavated (a) over a thin light layer",
     kRoadH24,
     [](BoringRecord& d) {
       Layer(d, 10.0, 18.0, 19.0);
       Layer(d, 10.5, 18.0, 9.0);
       BelowTheLayers(d);
       Fill(d, -4.0, 18.0, true);
     },
     ".....",
     nullptr,
     nullptr,
     {Deepened("18.00", "22.45")},
     22.45},
    {"control: no fill, deepened to the test within 20 m",
     kRoadH24,
     [](BoringRecord& d) { BelowTheLayers(d); },
     "..xxx",
     nullptr,
     nullptr,
     {Deepened("18.00", "19.45")},
     19.45},
    {"control: a 2 m fill (a), deepened by the stored depths",
     kRoadH24,
     [](BoringRecord& d) { BelowTheLayers(d), Fill(d, 2.0, 18.0, true); },
     ".xxxx",
     nullptr,
     nullptr,
     {Deepened("18.00", "19.45")},
     19.45},
    {"a test calculated at 19.95 m reaching 20.10 m",
     kRoadH24,
     [](BoringRecord& d) {
       Layer(d, 18.0, 18.0, 19.0);
       d.groundwaterDepth = 1.5;
       Test(d, 15.15, 30);
       Test(d, 19.80, 30);
     },
     "..",
     nullptr,
     nullptr,
     {Deepened("18.00", "20.10")},
     20.10},

    // Dug below the last layer: everything is taken away, whatever weight the excavation was given.
    {"dug 10 cm below the last layer, weight 0 (a)",
     kRoadH24 | kPort,
     [](BoringRecord& d) { DugBelowTheLayers(d, 0.0, true); },
     "xxx",
     nullptr,
     "---",
     {},
     18.0},
    {"dug 10 cm below the last layer, weight 0 (b)",
     kRoadH24 | kPort,
     [](BoringRecord& d) { DugBelowTheLayers(d, 0.0, false); },
     "xxx",
     nullptr,
     "---",
     {},
     18.0},
    {"control: dug 10 cm below the last layer, weight 18 (b)",
     kRoadH24 | kPort,
     [](BoringRecord& d) { DugBelowTheLayers(d, 18.0, false); },
     "xxx",
     nullptr,
     "---",
     {},
     18.0},
};

class RunEdges : public CalcDocTest, public ::testing::WithParamInterface<EdgeRun> {
 protected:
  // The case's borehole prepared, calculated and told about as 計算実行 does, in the unit system.
  void Calculate(int unit) {
    const EdgeRun& c = GetParam();
    TearDown();
    SetUp();
    m_hook.clear();
    c.borehole(Doc());
    if (unit != 0) {
      CAsciiDB().ConvertUnits(1);
      Doc().unitSystem = 1;
      g_DisplayUnit = 1;
    }
    ASSERT_EQ(Prepare(c.mask), PreparationOutcome::kReady) << LastBox();
    ASSERT_EQ(Run(c.mask), 1) << LastBox();
    ShowRunNotices(nullptr);
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : m_hook.boxes()) texts.push_back(box.text);
    return texts;
  }
  std::string LastBox() const { return m_hook.boxes().empty() ? "" : m_hook.boxes().back().text; }

  // The level-1 result of the case's road standard (type I of level 2 for H14).
  const LevelResult* RoadLevel() {
    for (const RoadFamilyRun& run : RoadFamilyRuns(Doc(), Store()))
      if ((GetParam().mask & run.bit) && run.table) return run.table->level[run.table->level[0] ? 0 : 1];
    return nullptr;
  }
  const RoadResultTable* RoadTable() {
    for (const RoadFamilyRun& run : RoadFamilyRuns(Doc(), Store()))
      if ((GetParam().mask & run.bit) && run.table) return run.table;
    return nullptr;
  }
};

TEST_P(RunEdges, JudgedOrLeftOutAsTheStandardMeasuresAndSaidSo) {
  const EdgeRun& c = GetParam();
  for (const int unit : {0, 1}) {
    SCOPED_TRACE(unit == 0 ? "SI" : "gravitational");
    ASSERT_NO_FATAL_FAILURE(Calculate(unit));
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_NEAR(Doc().layerBottom[Doc().layerCount - 1], c.lastBottom, 1e-9);
    for (int i = 0; i < Doc().testCount; ++i) {
      SCOPED_TRACE(testing::Message() << "test " << i + 1 << " at " << Doc().calcDepth[i] << " m");
      if (c.road) {
        ASSERT_NE(RoadTable(), nullptr);
        const bool out = c.road[i] == 'x';
        EXPECT_EQ(RoadTable()->notTarget[i], out ? 1 : 0) << "road";
        if (out)
          EXPECT_EQ(RoadLevel()->FL[i], 2.0) << "road";
        else
          EXPECT_GT(RoadLevel()->FL[i], 0.0) << "road";
      }
      if (c.building2019) {
        const BuildResult& b = *Store().build2019;
        const bool out = c.building2019[i] == 'x';
        EXPECT_EQ(b.notApplicable[i], out ? 1 : 0) << "building 2019";
        if (out)
          EXPECT_EQ(b.FL[i], 2.0) << "building 2019";
        else
          EXPECT_GT(b.FL[i], 0.0) << "building 2019";
      }
      if (c.port) {
        const double accel = Store().port->alphaEq[i];
        if (c.port[i] == 'a')
          EXPECT_GT(accel, 0.0) << "port";
        else
          EXPECT_EQ(accel, -1.0) << "port";
      }
    }
    if (c.onTheBottom >= 0) {
      EXPECT_EQ(Store().stress->GetTotalStress(c.onTheBottom), 0.0);
      EXPECT_EQ(Store().stress->GetEffectiveStress(c.onTheBottom), 0.0);
    }
    EXPECT_TRUE(ResultsAreNumbers(Store(), Doc().testCount));
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, RunEdges, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<EdgeRun>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
