// SPDX-License-Identifier: MIT
// The two text readers: borehole-log text and ground-map text.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "document/import/boringlogtext.h"
#include "document/import/groundmaptext.h"
#include "platform/textinput.h"
#include "importtestutil.h"
#include "platform/messagebox.h"

using importtest::ImportTest;
using importtest::Sjis;
using importtest::WriteCp932;

namespace {

constexpr double kTol = 1e-9;

SoilCodeLookup TestLookup() {
  return [](const std::string& name, std::int32_t* code) {
    if (name == Sjis("砂")) *code = 11000;
  };
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* l : lines) text += std::string(l) + "\r\n";
  return text;
}

// Lines 1-21 of a log text; 20 holds the groundwater level.
std::string LogHeader(const char* water = "9999") {
  return Lines({"LOG", "調査名Ａ", "", "x", "x", "B-12", "x", "x", "x", "x", "x", "x", "x", "x", "標高 12.34",
                "x", "x", "x", "x"}) +
         water + "\r\n" + "x\r\n";
}

class TextImportTest : public ImportTest {};

TEST_F(TextImportTest, BoringLogTextBlocks) {
  WriteCp932(Path("b.db"),
             LogHeader() + Lines({"2.5 砂 extra", "a line inside the layer", "-1", "5.0\t粘土", "-1", "-1",
                                  "3.15 3.45 3 10 4 10 5 10", "4.15 4.45 -1 10 4 10 5 10",
                                  "9999 0 1 1 1 1 1 1", "-1", "  HTJ 1 2", "3001 7 7", "3001 1.0 2.0",
                                  "3001 1.5 @", "3001 9 9", "3001 1.8 @", "30012 5 5"}));
  MessageBoxHook hook;
  ASSERT_EQ(ImportBoringLogText(Path("b.db"), TestLookup()), 1);
  EXPECT_TRUE(hook.boxes().empty());
  const BoreholeImportRecord& r = *g_BoreholeImport;
  EXPECT_EQ(r.surveyName, Sjis("調査名Ａ"));  // line 3 empty keeps it
  EXPECT_EQ(r.boringName, "B-12");
  EXPECT_NEAR(r.elevation, 12.34, kTol);
  EXPECT_NEAR(r.waterLevel, 9999.0, kTol);
  ASSERT_EQ(r.layerList.size(), 2u);
  EXPECT_NEAR(r.layerList[0].bottom, 2.5, kTol);
  EXPECT_EQ(r.layerList[0].soilName, Sjis("砂"));
  EXPECT_EQ(r.layerList[0].soilCode, 11000);
  EXPECT_EQ(r.layerList[1].soilName, Sjis("粘土"));
  EXPECT_EQ(r.layerList[1].soilCode, -1);
  ASSERT_EQ(r.sptList.size(), 2u);  // the test at 9999 is passed over
  EXPECT_NEAR(r.sptList[0].top, 3.15, kTol);
  EXPECT_NEAR(r.sptList[0].bottom, 3.45, kTol);
  EXPECT_EQ(r.sptList[0].blows, 12);
  EXPECT_EQ(r.sptList[0].penetration, 30);
  EXPECT_EQ(r.sptList[1].blows, 9);  // a stage with -1 blows adds nothing
  EXPECT_EQ(r.sptList[1].penetration, 30);
  ASSERT_EQ(r.labTestList.size(), 2u);
  EXPECT_NEAR(r.labTestList[0].sampleTop, 1.0, kTol);
  EXPECT_NEAR(r.labTestList[1].sampleTop, 2.0, kTol);
  EXPECT_NEAR(r.labTestList[0].sampleBottom, 1.5, kTol);
  EXPECT_NEAR(r.labTestList[1].sampleBottom, 0.0, kTol);  // "@" gives 0 for a depth
  EXPECT_NEAR(r.labTestList[0].wetDensity, 1.8, kTol);
  EXPECT_NEAR(r.labTestList[1].wetDensity, -1.0, kTol);  // "@" gives "not given"
  EXPECT_NEAR(r.labTestList[0].silt, -1.0, kTol);        // no such property line
  EXPECT_NEAR(r.labTestList[0].gravel, -1.0, kTol);
}

TEST_F(TextImportTest, BoringLogTextFormatErrorsAndShortFiles) {
  WriteCp932(Path("bad.db"),
             LogHeader() + Lines({"2.5 砂", "-1", "-1", "3.15 3.45 3 10 4 10 5 10", "", "-1"}));
  MessageBoxHook hook;
  EXPECT_EQ(ImportBoringLogText(Path("bad.db"), TestLookup()), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "データファイルエラー");
  EXPECT_EQ(hook.boxes()[0].text, "データベースファイルが不正です:" + Path("bad.db") + " 行数:26d");
  EXPECT_EQ(g_BoreholeImport->sptList.size(), 1u);  // what was read stays

  // A file ending inside the layer block gives its layers and no tests.
  hook.clear();
  WriteCp932(Path("short.db"), LogHeader("1.5") + Lines({"2.5 砂", "more"}));
  EXPECT_EQ(ImportBoringLogText(Path("short.db"), TestLookup()), 1);
  EXPECT_EQ(g_BoreholeImport->layerList.size(), 1u);
  EXPECT_TRUE(g_BoreholeImport->sptList.empty());
  EXPECT_NEAR(g_BoreholeImport->waterLevel, 1.5, kTol);
  EXPECT_TRUE(hook.boxes().empty());

  // Shorter than 20 lines: no groundwater level, so it counts as undefined rather than 0 m.
  WriteCp932(Path("tiny.db"), Lines({"LOG", "名前"}));
  EXPECT_EQ(ImportBoringLogText(Path("tiny.db"), TestLookup()), 1);
  EXPECT_GE(g_BoreholeImport->waterLevel, 9999.0);
  EXPECT_EQ(ImportBoringLogText(Path("none.db"), TestLookup()), 0);
  EXPECT_TRUE(hook.boxes().empty());
}

TEST_F(TextImportTest, GroundMapRows) {
  WriteCp932(Path("map.txt"), Lines({"ID 地点Ａ", "x", "x", "標高 5.5", "水位 1.2", "x", "x", "x",
                                     "砂, 0.00,1.50,12.7", "粘土 ,1.50,3.00,4", "", "   "}));
  ASSERT_EQ(ImportGroundMapText(Path("map.txt"), TestLookup()), 1);
  const BoreholeImportRecord& r = *g_BoreholeImport;
  EXPECT_EQ(r.surveyName, Sjis("地点Ａ"));
  EXPECT_EQ(r.boringName, Sjis("地点Ａ"));
  EXPECT_NEAR(r.elevation, 5.5, kTol);
  EXPECT_NEAR(r.waterLevel, 1.2, kTol);
  ASSERT_EQ(r.layerList.size(), 2u);  // the blank rows at the end add nothing
  EXPECT_EQ(r.layerList[0].soilName, Sjis("砂"));
  EXPECT_EQ(r.layerList[0].soilCode, 11000);
  EXPECT_NEAR(r.layerList[0].bottom, 1.5, kTol);
  EXPECT_NEAR(r.layerList[1].bottom, 3.0, kTol);
  ASSERT_EQ(r.sptList.size(), 2u);
  EXPECT_NEAR(r.sptList[0].top, 0.0, kTol);
  EXPECT_NEAR(r.sptList[0].bottom, 1.5, kTol);
  EXPECT_EQ(r.sptList[0].blows, 12);  // 12.7 cut to 12
  EXPECT_EQ(r.sptList[0].penetration, 30);
  EXPECT_NEAR(r.sptList[1].top, 1.5, kTol);
  EXPECT_EQ(r.sptList[1].blows, 4);

  WriteCp932(Path("eight.txt"), Lines({"ID A", "x", "x", "標高 5.5", "", "x", "x", "x"}));
  ASSERT_EQ(ImportGroundMapText(Path("eight.txt"), TestLookup()), 1);
  EXPECT_TRUE(g_BoreholeImport->layerList.empty());
  EXPECT_TRUE(g_BoreholeImport->sptList.empty());
  EXPECT_GE(g_BoreholeImport->waterLevel, 9999.0);  // no level given: undefined
  EXPECT_EQ(ImportGroundMapText(Path("none.txt"), TestLookup()), 0);
}

// A row from line 9 on that cannot be a layer row refuses the file, with the file and the line,
// rather than being read as garbage: fewer than three fields after the name, or text that is no
// number where a number stands. So does a file of another kind chosen by mistake.
TEST_F(TextImportTest, GroundMapRowsWithoutTheirNumbersRefuseTheFile) {
  const char* rows[] = {"<標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>",
                        "砂, 0.00,1.50",
                        "砂, 0.00,1.50,inf",
                        "砂, top,1.50,12",
                        "砂",
                        "12",
                        "砂 0.00 1.50",
                        "砂 混じり 0.00 1.50",
                        "砂, 0.00 1.50",
                        "砂, 0.00,1.50m,12",
                        "砂, 0.00,1.50,１２",
                        "砂, 1.2.3,1.50,12",
                        "砂, 0x10,1.50,12",
                        "砂, 0.00,1.50,nan",
                        "砂, 0.00,1.50,12abc"};
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    WriteCp932(Path("other.txt"),
               Lines({"ID A", "x", "x", "標高 5.5", "水位 1", "x", "x", "x", "砂, 0,1,3"}) + row + "\r\n");
    MessageBoxHook hook;
    EXPECT_EQ(ImportGroundMapText(Path("other.txt"), TestLookup()), 0);
    ASSERT_EQ(hook.boxes().size(), 1u);
    EXPECT_EQ(hook.boxes()[0].caption, "データファイルエラー");
    EXPECT_EQ(hook.boxes()[0].text,
              "電子地盤図の地盤モデル出力ファイルではありません。\nファイル: " + Path("other.txt") +
                  "\n10行目が「土質名, 上端深度, 下端深度, Ｎ値」の行ではありません。");
  }

  const std::string files[] = {importtest::FixturePath("sjis_v400_shiga.xml"),
                               importtest::FixturePath("published_v300_fukui.xml"),
                               std::string(VRN_SOURCE_DIR) + "/samples/sand_si.dat",
                               std::string(VRN_SOURCE_DIR) + "/samples/port_tau.dat"};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    MessageBoxHook hook;
    EXPECT_EQ(ImportGroundMapText(file, TestLookup()), 0);
    ASSERT_EQ(hook.boxes().size(), 1u);
    EXPECT_NE(hook.boxes()[0].text.find("\n9行目が"), std::string::npos) << hook.boxes()[0].text;
  }
}

// Every row the format allows reads: fields separated by a comma, blanks or blanks around one
// comma, each form anywhere in the row; a name that holds a blank; the number after a lone comma
// read whole. A value left out ("@" or an empty field) is never read as 0: without its bottom depth
// a row is no layer, without its top depth or N-value it has no test, and the record keeps the row
// for the conversion's notice.
TEST_F(TextImportTest, GroundMapRowsInEveryFormTheFormatAllows) {
  constexpr auto kTaken = std::nullopt;
  struct Case {
    const char* row;
    const char* name;  // UTF-8; "" when left out
    double top;
    double bottom;
    int blows;
    std::optional<SkippedMapRow::What> left;  // none: a layer with its test
  } cases[] = {
      {"砂, 0.00,1.50,12", "砂", 0.0, 1.5, 12, kTaken},
      {"砂,3.50,6.20,12", "砂", 3.5, 6.2, 12, kTaken},
      {"砂,5,10,12", "砂", 5.0, 10.0, 12, kTaken},
      {"砂 ,3.50 ,6.20 ,12", "砂", 3.5, 6.2, 12, kTaken},
      {"砂 , 3.50 , 6.20 , 12 ", "砂", 3.5, 6.2, 12, kTaken},
      {"砂 3.50 6.20 12", "砂", 3.5, 6.2, 12, kTaken},
      {"砂\t3.50\t6.20\t12", "砂", 3.5, 6.2, 12, kTaken},
      {"  砂, 3.50 6.20,12", "砂", 3.5, 6.2, 12, kTaken},
      // A blank after the name and commas between the numbers, and other mixes.
      {"砂 0.80,3.50,8", "砂", 0.8, 3.5, 8, kTaken},
      {"砂 0.80, 3.50 8", "砂", 0.8, 3.5, 8, kTaken},
      {"砂\t0.80 ,3.50\t8", "砂", 0.8, 3.5, 8, kTaken},
      {"砂 ,0.80 3.50 , 8", "砂", 0.8, 3.5, 8, kTaken},
      {"砂 混じり 0.80,3.50,8", "砂 混じり", 0.8, 3.5, 8, kTaken},
      {"砂 混じり, 0.00,1.50,12", "砂 混じり", 0.0, 1.5, 12, kTaken},
      {"砂 混じり 0.00 1.50 12", "砂 混じり", 0.0, 1.5, 12, kTaken},
      {"砂　シルト互層 0.00 1.50 12", "砂　シルト互層", 0.0, 1.5, 12,
       kTaken},  // a full-width blank's 2nd byte is "@"
      {"砂, -0.5e0,+1.50,12.7", "砂", -0.5, 1.5, 12, kTaken},
      {"砂, .5,1.,12", "砂", 0.5, 1.0, 12, kTaken},
      {"砂, 0.00,1.50,12,99", "砂", 0.0, 1.5, 12, kTaken},  // what follows the N-value is not read
      {"@, 0.00,1.50,12", "", 0.0, 1.5, 12, kTaken},
      {"@ 0.00 1.50 12", "", 0.0, 1.5, 12, kTaken},
      {", 0.00,1.50,12", "", 0.0, 1.5, 12, kTaken},
      // Values left out.
      {"砂, 0.00,1.50,@", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoBlows},
      {"砂, 0.00,1.50,", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoBlows},
      {"砂, 0.00,1.50, @ ", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoBlows},
      {"砂 0.80,3.50,@", "砂", 0.0, 3.5, 0, SkippedMapRow::kNoBlows},
      {"砂, @,1.50,12", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoTop},
      {"砂,,1.50,12", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoTop},
      {"砂, ,1.50,12", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoTop},
      {"砂 @ 1.50 12", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoTop},
      {"砂, @,1.50,@", "砂", 0.0, 1.5, 0, SkippedMapRow::kNoBlows},
      {"砂, 0.00,@,12", "砂", 0.0, 0.0, 0, SkippedMapRow::kNoBottom},
      {"砂, 0.00,,12", "砂", 0.0, 0.0, 0, SkippedMapRow::kNoBottom},
      {"砂 0.00 @ @", "砂", 0.0, 0.0, 0, SkippedMapRow::kNoBottom},
      {"@ @ @ @", "", 0.0, 0.0, 0, SkippedMapRow::kNoBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    WriteCp932(Path("rows.txt"),
               Lines({"ID A", "x", "x", "標高 5.5", "水位 1", "x", "x", "x"}) + c.row + "\r\n");
    MessageBoxHook hook;
    ASSERT_EQ(ImportGroundMapText(Path("rows.txt"), TestLookup()), 1);
    EXPECT_TRUE(hook.boxes().empty());
    const BoreholeImportRecord& r = *g_BoreholeImport;
    const bool layer = c.left != SkippedMapRow::kNoBottom;
    const bool test = !c.left;
    if (c.left) {
      ASSERT_EQ(r.leftOut.rows.size(), 1u);
      EXPECT_EQ(r.leftOut.rows[0].line, 9);
      EXPECT_EQ(r.leftOut.rows[0].name, Sjis(c.name));
      EXPECT_EQ(r.leftOut.rows[0].what, *c.left);
    } else {
      EXPECT_TRUE(r.leftOut.rows.empty());
    }
    ASSERT_EQ(r.layerList.size(), layer ? 1u : 0u);
    ASSERT_EQ(r.sptList.size(), test ? 1u : 0u);
    if (layer) {
      EXPECT_EQ(r.layerList[0].soilName, Sjis(c.name));
      EXPECT_EQ(r.layerList[0].soilCode, std::string(c.name) == "砂" ? 11000 : -1);
      EXPECT_NEAR(r.layerList[0].bottom, c.bottom, kTol);
    }
    if (test) {
      EXPECT_NEAR(r.sptList[0].top, c.top, kTol);
      EXPECT_NEAR(r.sptList[0].bottom, c.bottom, kTol);
      EXPECT_EQ(r.sptList[0].blows, c.blows);
      EXPECT_EQ(r.sptList[0].penetration, 30);
    }
  }
}

// A text file above the size the readers take is named with the reason where the reader speaks to
// the user; a file that is not there stays silent. Nothing is read from either.
TEST_F(TextImportTest, TextFilesTooLargeToReadAreNamed) {
  struct Case {
    const char* file;
    int (*read)(const std::string&, const SoilCodeLookup&);
  } cases[] = {{"big.db", ImportBoringLogText}, {"big.txt", ImportGroundMapText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteCp932(Path(c.file), LogHeader("1.5"));
    std::filesystem::resize_file(Path(c.file), kMaxInputFileBytes + 1);
    MessageBoxHook hook;
    EXPECT_EQ(c.read(Path(c.file), TestLookup()), 0);
    ASSERT_EQ(hook.boxes().size(), 1u);
    EXPECT_EQ(hook.boxes()[0].caption, "データファイルエラー");
    EXPECT_EQ(hook.boxes()[0].text, FileReadErrorText(FileReadError::kTooLarge, Path(c.file)));
    hook.clear();
    EXPECT_EQ(c.read(Path("missing.txt"), TestLookup()), 0);
    EXPECT_TRUE(hook.boxes().empty());
  }
}

// Numbers that do not fit a 32-bit count are refused like a field that is not a number: they
// read as 0 and add nothing, where the sums and casts used to overflow.
TEST_F(TextImportTest, CountsThatDoNotFitAreRefused) {
  WriteCp932(Path("big.db"),
             LogHeader() + Lines({"2.5 砂", "-1", "-1", "1.15 1.45 3 10 2147483647 10 4 10",
                                  "2.15 2.45 99999999999 10 5 2147483647 6 2147483647", "-1"}));
  ASSERT_EQ(ImportBoringLogText(Path("big.db"), TestLookup()), 1);
  const BoreholeImportRecord& log = *g_BoreholeImport;
  ASSERT_EQ(log.sptList.size(), 2u);
  EXPECT_EQ(log.sptList[0].blows, 7);  // 2147483647 does not fit the sum 3 + 2147483647
  EXPECT_EQ(log.sptList[0].penetration, 30);
  EXPECT_EQ(log.sptList[1].blows, 11);  // 99999999999 is no int
  EXPECT_EQ(log.sptList[1].penetration, 10);

  struct Case {
    const char* n;
    int blows;
  } cases[] = {{"1e308", 0}, {"2.2e9", 0}, {"-2.2e9", 0}, {"2147483647.9", 2147483647}, {"-7.9", -7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    WriteCp932(Path("big.txt"), Lines({"ID A", "x", "x", "標高 5.5", "水位 1", "x", "x", "x"}) +
                                    "砂, 0.00,1.50," + c.n + "\r\n");
    ASSERT_EQ(ImportGroundMapText(Path("big.txt"), TestLookup()), 1);
    ASSERT_EQ(g_BoreholeImport->sptList.size(), 1u);
    EXPECT_EQ(g_BoreholeImport->sptList[0].blows, c.blows);
  }
  // Beyond the range of a double it is no number at all: not a row of this format.
  MessageBoxHook boxes;
  WriteCp932(Path("big.txt"),
             Lines({"ID A", "x", "x", "標高 5.5", "水位 1", "x", "x", "x"}) + "砂, 0.00,1.50,1e999\r\n");
  EXPECT_EQ(ImportGroundMapText(Path("big.txt"), TestLookup()), 0);
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

}  // namespace
