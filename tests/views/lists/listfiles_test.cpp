// SPDX-License-Identifier: MIT
// The list files of every kind compared byte for byte with golden files (cp932, CR LF) that were
// checked by hand against the fixture of listfixture.h; then the rules a golden file does not show.
// VRN_WRITE_GOLDEN=1 rewrites the golden files instead of comparing (review them before a commit).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "document/seismiccoef.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/listexport.h"

namespace {

using listtest::Borehole;

// The golden files live in the source tree, so a run with VRN_WRITE_GOLDEN set rewrites the files
// that are committed, not copies in the build folder.
const std::string kGoldenFolder = VRN_SOURCE_DIR "/tests/views/lists/golden/";

// Reads in binary mode so the CR LF ends reach the comparison unchanged; a golden file that is
// missing reads as an empty string, so its case fails and shows the path instead of stopping the
// run.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The name is both the test's suffix and the golden file's base name, so it must be unique and
// hold only letters, digits and underscores; change is optional and adjusts the fixture before the
// file is built.
struct GoldenCase {
  const char* name;
  FigureKind kind;
  VariantKind variant;
  std::function<void(Borehole&, lists::ListInputs&)> change;
};

// g_ShowRoadSettlement is a global that outlives a test: every case starts with it at 1, and
// TearDown puts back the value from before, so a case that clears it (NoSink) cannot change the
// cases after it.
class ListFileGolden : public testing::TestWithParam<GoldenCase> {
 protected:
  void SetUp() override {
    m_sink = g_ShowRoadSettlement;
    g_ShowRoadSettlement = 1;
  }
  void TearDown() override { g_ShowRoadSettlement = m_sink; }
  int m_sink = 0;
};

TEST_P(ListFileGolden, MatchesItsGoldenFile) {
  const GoldenCase& c = GetParam();
  Borehole b;
  lists::ListInputs in = b.Inputs();
  // change runs after Inputs(), so in is already filled: edits to b.doc are still seen because
  // in.document points at b's record, while input fields must be changed through the second
  // parameter.
  if (c.change) c.change(b, in);
  const std::optional<std::string> bytes = lists::BuildListFile(c.kind, c.variant, in);
  ASSERT_TRUE(bytes.has_value());
  const std::string path = kGoldenFolder + c.name + ".lst";
  // Only the variable's presence is checked, so any value, "0" included, switches the run to
  // writing.
  if (std::getenv("VRN_WRITE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << *bytes;
    // GTEST_SKIP leaves the test body here, so nothing is compared in writing mode.
    GTEST_SKIP() << "written " << path;
  }
  EXPECT_EQ(*bytes, ReadBytes(path)) << path;
}

void WholeDepth(Borehole& b, lists::ListInputs&) { b.doc->wholeDepth = 1; }
void NoH8Types(Borehole&, lists::ListInputs& in) { in.h8TypeFlags = 0; }
void NoSink(Borehole&, lists::ListInputs&) { g_ShowRoadSettlement = 0; }
// Both the unit the inputs display and the record's unit system are switched, so the cgs golden
// files show the two taken together.
void Cgs(Borehole& b, lists::ListInputs& in) {
  in.displayUnit = 1;
  b.doc->unitSystem = 1;
}
void SiltSetting(Borehole& b, lists::ListInputs&) { b.doc->fcSetting = 2; }

// Variant 0 and 1 of kReclaim get separate golden files, and the H29 case reads the fixture's H24
// table, because store.roadH29 points at it.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ListFileGolden,
    testing::Values(GoldenCase{"road_h8", figure::kRoadH8, 0, NoH8Types},
                    GoldenCase{"road_h14", figure::kRoadH14Level2, 0, NoH8Types},
                    GoldenCase{"road_h24_level1", figure::kRoadH24Level1, 0, {}},
                    GoldenCase{"road_h24_level2", figure::kRoadH24Level2, 0, {}},
                    GoldenCase{"road_h24_level2_whole", figure::kRoadH24Level2, 0, WholeDepth},
                    GoldenCase{"road_h29_level1_cgs", figure::kRoadH29Level1, 0, Cgs},
                    GoldenCase{"gas_both", figure::kGasBoth, 0, NoSink},
                    GoldenCase{"gas_level2", figure::kGasLevel2, 0, {}},
                    GoldenCase{"plant_both", figure::kPlantBoth, 0, {}},
                    GoldenCase{"plant_level1", figure::kPlantLevel1, 0, WholeDepth},
                    GoldenCase{"road_old", figure::kRoadOld, 0, {}},
                    GoldenCase{"fire_new", figure::kFireNew, 0, {}},
                    GoldenCase{"build1988", figure::kBuild1988, 0, {}},
                    GoldenCase{"build2001_silt", figure::kBuild2001, 0, SiltSetting},
                    GoldenCase{"build2019", figure::kBuild2019, 0, {}},
                    GoldenCase{"port", figure::kPort, 0, {}},
                    GoldenCase{"port_cgs", figure::kPort, 0, Cgs},
                    GoldenCase{"reclaim_taumax", figure::kReclaim, 0, {}},
                    GoldenCase{"reclaim_lower", figure::kReclaim, 1, {}}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// The extension is swapped for .lst only when the last path component holds a dot that is not its
// first character: "/data/a.b.dat" becomes "/data/a.b.lst", while dots in folder names and a
// leading dot as in ".hidden" leave the path as it is; a backslash also ends a folder name.
TEST(ListFile, DefaultNameLooksAtTheFileNameOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"/data/B-1.dat", "/data/B-1.lst"},
      {"/data.old/boring", "/data.old/boring"},
      {"/home/u/.cache/b1", "/home/u/.cache/b1"},
      {"/data/.hidden", "/data/.hidden"},
      {"/data/a.b.dat", "/data/a.b.lst"},
      {"B-1.dat", "B-1.lst"},
      {"C:\\data\\B-1.dat", "C:\\data\\B-1.lst"},
      {"", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(lists::DefaultListFileName(path), expected) << path;
}

TEST(ListFile, NothingToWriteWithoutTheRecordsOrForAKindWithoutAList) {
  Borehole b;
  lists::ListInputs in = b.Inputs();
  for (FigureKind kind : {figure::kPortChart, figure::kBlankA3, figure::kBuildCompact, -1, 27})
    EXPECT_FALSE(lists::BuildListFile(kind, 0, in).has_value()) << kind;
  // in.store points at b.store, so clearing a record here is seen by the inputs built before it.
  b.store.roadH24 = nullptr;
  b.store.port = nullptr;
  EXPECT_FALSE(lists::BuildListFile(figure::kRoadH24Level1, 0, in).has_value());
  EXPECT_FALSE(lists::BuildListFile(figure::kPort, 0, in).has_value());
  in.stress = nullptr;
  EXPECT_FALSE(lists::BuildListFile(figure::kRoadH8, 0, in).has_value());
  EXPECT_FALSE(lists::BuildListFile(figure::kBuild2019, 0, in).has_value());
  in = b.Inputs();
  in.document = nullptr;
  EXPECT_FALSE(lists::BuildListFile(figure::kRoadOld, 0, in).has_value());
}

// The number of lines of a file (CR LF ends).
int LineCount(const std::string& bytes) {
  int lines = 0;
  // Each search resumes two bytes after the last end found; a last line without CR LF is not
  // counted.
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  return lines;
}

TEST(ListFile, DepthLimitCountsTheSecondTestAtTwentyMetres) {
  Borehole b;
  const lists::ListInputs in = b.Inputs();
  // Tests at 18.3 … 22.3 m: rows end with 21.3 m (the second at 20 m or deeper) but for 2019 and port.
  const std::pair<FigureKind, int> rows[] = {{figure::kRoadOld, 4}, {figure::kFireNew, 4}, {figure::kBuild1988, 4},
                                             {figure::kBuild2001, 4}, {figure::kReclaim, 4}, {figure::kBuild2019, 5},
                                             {figure::kPort, 5}};
  // A file holds one line more than its test rows, hence 1 + count.
  for (const auto& [kind, count] : rows)
    EXPECT_EQ(LineCount(*lists::BuildListFile(kind, 0, in)), 1 + count) << kind;
  // A test at exactly 20.0 m counts and keeps its building values.
  b.doc->calcDepth[1] = 20.0;
  // With tests at 18.3, 20.0 and 20.0 m, the second test at 20 m or deeper is index 2, so the rows
  // end there: 3 rows.
  b.doc->calcDepth[2] = 20.0;
  const std::string bytes = *lists::BuildListFile(figure::kBuild1988, 0, in);
  EXPECT_EQ(LineCount(bytes), 1 + 3);
  // This is test 1's row from the fixture (N 12, σv 310, σv' 205, R 0.21, L 0.3, FL 0.70), so a
  // depth of exactly 20 m still gets its building values.
  EXPECT_NE(bytes.find("20.00, 12,310.00,205.00, 12.5,  5.0,, 13.2,0.210,0.300,0.700\r\n"), std::string::npos) << bytes;
  // In binary a hair off 20 m on either side: the same as exactly on it, as the calculation judges them.
  b.doc->calcDepth[1] = std::nextafter(20.0, 0.0);
  // One representable double below and one above 20 m; both still format as 20.00 and give the
  // same 3 rows as exact depths.
  b.doc->calcDepth[2] = std::nextafter(20.0, 21.0);
  const std::string hair = *lists::BuildListFile(figure::kBuild1988, 0, in);
  EXPECT_EQ(LineCount(hair), 1 + 3);
  EXPECT_NE(hair.find("20.00, 12,310.00,205.00, 12.5,  5.0,, 13.2,0.210,0.300,0.700\r\n"), std::string::npos)
      << hair;
}

}  // namespace
