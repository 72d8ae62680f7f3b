// SPDX-License-Identifier: MIT
// A borehole whose last test lies below its last logged layer, in the running program: the
// conversion command gives the test the values of that layer (from a laboratory sample holding it
// first, else the reference table of the layer's soil) and names it in its notice, and 計算実行
// judges it as it judges the same test in a log that reaches it. A test on the layer's bottom, in
// binary a hair off it, belongs to the layer without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/commandids.h"
#include "app/dialogs/calcmodeboxes.h"
#include "document/boringrecord.h"
#include "document/import/boreholeimport.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "tests/app/convertingprogram.h"
#include "tests/app/dialogs/calcmodedriver.h"

namespace {

namespace fs = std::filesystem;

// A borehole-log text with 砂 down to 1.00 m and シルト below it down to `siltBottom`, the water at
// 1.0 m, and one test from `start` over 30 cm (mid-depth start + 0.15 m). `sample`: a laboratory
// sample from the start over 30 cm with D50 0.1, silt 25 % and D10 0.01, without clay and Ip.
// `below`: the mid-depth lies below the silt's bottom.
struct BelowCase {
  const char* name;
  const char* siltBottom;
  const char* start;
  bool sample;
  bool below;
};
void PrintTo(const BelowCase& c, std::ostream* os) { *os << c.name; }

const BelowCase kCases[] = {
    {"inside the last layer", "10.00", "9.50", false, false},
    {"on its bottom exactly (5.85 + 0.15 = 6.0)", "6.00", "5.85", false, false},
    {"on its bottom, a hair below it in binary (4.300000000000001)", "4.30", "4.15", false, false},
    {"on its bottom, a hair above it in binary (1.2999999999999998)", "1.30", "1.15", false, false},
    {"1 cm below its bottom", "4.30", "4.16", false, true},
    {"below it, starting at its bottom", "10.00", "10.00", false, true},
    {"below it, inside a laboratory sample", "10.00", "10.15", true, true},
};

std::string BoreholeLog(const BelowCase& c, const char* siltBottom) {
  const double start = cnum::ParseDouble(c.start).value_or(0.0);
  const std::string from = c.start, to = cnum::Format("%.2f", start + 0.30);
  std::string log = "LOG\n下端\n\n\n\nS-1\n";
  for (int line = 7; line <= 21; ++line) log += line == 20 ? "1.0\n" : "x\n";
  log += "1.00 砂\n-1\n" + std::string(siltBottom) + " シルト\n-1\n-1\n";
  log += from + " " + to + " 2 10 2 10 1 10\n-1\n";
  if (!c.sample) return log;
  // One value per property line "3001": 2 top, 3 bottom, 13 silt, 14 clay, 19 D50, 22 Ip, 60 D10.
  log += "HTJ 1 1\n";
  for (int k = 1; k <= 60; ++k) {
    const std::string value = k == 2    ? from
                              : k == 3  ? to
                              : k == 13 ? "25"
                              : k == 19 ? "0.1"
                              : k == 60 ? "0.01"
                                        : "@";
    log += "3001 " + value + "\n";
  }
  return log;
}

// What the calculation made of the test: FL of road H24 level 1, level 2 types I and II, and of the
// building guideline 2001, with whether the building guideline judged it.
struct Judgement {
  double fl[4] = {};
  int buildingLeftOut = -1;
};

class TestBelowTheLog : public apptest::ConvertingProgram, public ::testing::WithParamInterface<BelowCase> {
 protected:
  // 計算実行 with road H24 (both levels) and the building guideline 2001. The only box it may show
  // is the one telling that the last layer was deepened to hold the test.
  void Calculate(Judgement& out) {
    m_boxes.clear();
    DriveCalcModeDialog(
        {calcbox::kRoadH24, calcbox::kBuild2001, calcbox::kRoadH24Level1, calcbox::kRoadH24Level2});
    ASSERT_TRUE(Choose(cmd::kCalculate));
    for (const MessageBoxRequest& box : m_boxes.boxes())
      EXPECT_EQ(box.text.rfind("地盤データの深度が不足しています。", 0), 0u) << box.text;
    ASSERT_NE(g_ResultStore.roadH24, nullptr);
    ASSERT_NE(g_ResultStore.build, nullptr);
    for (int k = 0; k < 3; ++k) {
      ASSERT_NE(g_ResultStore.roadH24->level[k], nullptr);
      out.fl[k] = g_ResultStore.roadH24->level[k]->FL[0];
    }
    out.fl[3] = g_ResultStore.build->FL[0];
    out.buildingLeftOut = g_ResultStore.build->notApplicable[0];
  }

  void Write(const fs::path& path, const std::string& utf8) {
    std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
  }

  MessageBoxHook m_boxes;
};

TEST_P(TestBelowTheLog, TheTestTakesTheLastLayersValuesAndIsJudgedWithThem) {
  const BelowCase& c = GetParam();
  Write(m_folder / "log.db", BoreholeLog(c, c.siltBottom));
  ASSERT_NO_FATAL_FAILURE(Convert(cmd::kConvertBoringData, m_folder / "log.db"));
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->layerCount, 2);
  ASSERT_EQ(g_Document->testCount, 1);
  // The shipped table's シルト: D50 0.02, Fc 90, Ip 10, D10 0.002; the sample's own values first.
  EXPECT_DOUBLE_EQ(g_Document->d50[0], c.sample ? 0.1 : 0.02);
  EXPECT_DOUBLE_EQ(g_Document->silt[0], c.sample ? 25 : 90);
  EXPECT_DOUBLE_EQ(g_Document->ip[0], 10);
  EXPECT_DOUBLE_EQ(g_Document->d10[0], c.sample ? 0.01 : 0.002);
  std::vector<std::string> notices;
  for (const MessageBoxRequest& box : m_boxes.boxes()) notices.push_back(box.caption + ": " + box.text);
  std::vector<std::string> expected;
  if (c.below)
    expected.push_back(
        "データ変換: 次の試験は地盤データの最下端より深いため、\n"
        "最下層（地層 2：シルト）の値で設定しました。確かめて下さい。\n  深度 " +
        cnum::Format("%.2f", g_Document->sptStart[0]) + "m");
  EXPECT_EQ(notices, expected);
  Judgement converted;
  ASSERT_NO_FATAL_FAILURE(Calculate(converted));

  // The same borehole logged in シルト down to 20 m.
  m_boxes.clear();
  Write(m_folder / "logged.db", BoreholeLog(c, "20.00"));
  ASSERT_NO_FATAL_FAILURE(Convert(cmd::kConvertBoringData, m_folder / "logged.db"));
  ASSERT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
  Judgement logged;
  ASSERT_NO_FATAL_FAILURE(Calculate(logged));
  const char* const kWhat[] = {"road H24 level 1", "road H24 level 2 type I", "road H24 level 2 type II",
                               "building 2001"};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(converted.fl[k], logged.fl[k], 1e-9) << kWhat[k];
  EXPECT_EQ(converted.buildingLeftOut, logged.buildingLeftOut);
  // Silt (Fc 90 %) is no sand for the building guideline; the sample's silty sand (Fc 25 %) is.
  EXPECT_EQ(converted.buildingLeftOut, c.sample ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boreholes, TestBelowTheLog, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BelowCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
