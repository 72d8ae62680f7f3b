// SPDX-License-Identifier: MIT
// Soil parameter tables, range file, geology units, the ground coefficient and the groundwater check.
#include "document/import/referencetables.h"

#include <gtest/gtest.h>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/filedb.h"
#include "importtestutil.h"
#include "platform/inifile.h"
#include "platform/textinput.h"

using importtest::ImportTest;
using importtest::Sjis;
using importtest::WriteCp932;

namespace {

constexpr double kTol = 1e-9;

class ReferenceTablesTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    FreeSoilParamList();
    g_SoilClassRanges.clear();
    m_unit = g_DisplayUnit;
  }
  void TearDown() override {
    FreeSoilParamList();
    g_SoilClassRanges.clear();
    g_DisplayUnit = m_unit;
    ImportTest::TearDown();
  }
  int m_unit = 0;
};

TEST_F(ReferenceTablesTest, ParameterTableLayoutsAndRanges) {
  // Older layout: γt, γsat, D50, Fc, flag, D10, Ip; the comment line does not decide the layout.
  WriteCp932(Path("VrnPrm2.Tbl"),
             "; comment (DATATYPE=2)\r\n  * star comment\r\n\r\n"
             "\"S\" \"砂\" 18, 19, 0.25, 12.5, 0, 0.1, 10\r\n"
             "\"CLAYKEYLONG\" \"粘土\" 16 17 0.01\r\n");
  // The SI table uses the newer layout: γt, γsat, Fc, Pc, Ip, D50, D10, flag.
  WriteCp932(Path("VrnPrm2SI.Tbl"), "(DATATYPE=2)\r\n\"S\" \"砂\" 176.6 186.4 12.5 3 10 0.25 0.1 1\r\n");
  WriteCp932(Path("VrnPrm1.Mtl"), "2\r\n\"S\" 11000 11999\r\n\"CLAYKEY\" 30000 39999\r\n\"X\" 1 2\r\n");
  g_DisplayUnit = 1;  // CGS
  ASSERT_EQ(ReadReferenceTables(), 1);
  ASSERT_EQ(g_SoilParamList.size(), 2u);
  const SoilParamNode& s = g_SoilParamList[0];
  EXPECT_EQ(s.key, "S");
  EXPECT_EQ(s.name, Sjis("砂"));
  EXPECT_NEAR(s.gammaT, 18, kTol);
  EXPECT_NEAR(s.gammaSat, 19, kTol);
  EXPECT_NEAR(s.d50, 0.25, kTol);
  EXPECT_NEAR(s.fc, 12.5, kTol);
  EXPECT_EQ(s.flag, 0);
  EXPECT_NEAR(s.d10, 0.1, kTol);
  EXPECT_NEAR(s.ip, 10, kTol);
  EXPECT_EQ(g_SoilParamList[1].key, "CLAYKEY");   // cut to 7 bytes
  EXPECT_NEAR(g_SoilParamList[1].fc, 0.0, kTol);  // values missing at the end are 0
  ASSERT_EQ(g_SoilClassRanges.size(), 2u);        // the range count limits the lines read
  EXPECT_EQ(ReferenceRecordForCode(11500), &g_SoilParamList[0]);
  EXPECT_EQ(ReferenceRecordForCode(31000), &g_SoilParamList[1]);
  EXPECT_EQ(ReferenceRecordForCode(20000), nullptr);

  // The list is read only while empty; the display unit picks the table.
  FreeSoilParamList();
  g_DisplayUnit = 0;
  ASSERT_EQ(ReadReferenceTables(), 1);
  ASSERT_EQ(g_SoilParamList.size(), 2u);
  EXPECT_EQ(g_SoilParamList[0].key, "");  // the marker line is a record of its own
  EXPECT_NEAR(g_SoilParamList[0].gammaT, 0.0, kTol);
  EXPECT_NEAR(g_SoilParamList[1].gammaT, 176.6, kTol);
  EXPECT_NEAR(g_SoilParamList[1].fc, 12.5, kTol);
  EXPECT_NEAR(g_SoilParamList[1].pc, 3, kTol);
  EXPECT_NEAR(g_SoilParamList[1].d50, 0.25, kTol);
  EXPECT_EQ(g_SoilParamList[1].flag, 1);

  WriteCp932(Path("VrnPrm1.Mtl"), "0\r\n\"S\" 11000 11999\r\n");
  ASSERT_EQ(ReadReferenceTables(), 1);
  EXPECT_TRUE(g_SoilClassRanges.empty());
  EXPECT_EQ(ReferenceRecordForCode(11500), nullptr);
  std::filesystem::remove(Path("VrnPrm1.Mtl"));
  EXPECT_EQ(ReadReferenceTables(), 0);
}

TEST_F(ReferenceTablesTest, SettingPathsResolveAgainstTheProgramFolder) {
  ini::WriteString("REF_TABLE2", "PATH", ".\\tables\\Params.Tbl", Path("VRN24.INI"));
  ini::WriteString("REF_TABLE1", "PATH", "", Path("VRN24.INI"));  // empty: the default
  LoadImportSettings(m_dir, "VRN24.INI");
  EXPECT_EQ(GetImportSettings().iniPath, Path("VRN24.INI"));
  EXPECT_EQ(GetImportSettings().paramTablePath, Path("tables/Params.Tbl"));
  EXPECT_EQ(GetImportSettings().paramTableSiPath, Path("VrnPrm2SI.Tbl"));
  EXPECT_EQ(GetImportSettings().rangeFilePath, Path("VrnPrm1.Mtl"));
  // Read from another working folder: the tables are still found.
  WriteCp932(Path("tables/Params.Tbl"), "\"S\" \"砂\" 18 19 0.25 12.5 0 0.1 10\r\n");
  WriteCp932(Path("VrnPrm1.Mtl"), "1\r\n\"S\" 11000 11999\r\n");
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  g_DisplayUnit = 1;
  int read = ReadReferenceTables();
  std::filesystem::current_path(before);
  EXPECT_EQ(read, 1);
  EXPECT_EQ(g_SoilParamList.size(), 1u);
}

// The shipped soil class table gives the layer names of real borehole logs a code, and every code
// of it lies in a range whose soil kind has typical values in both shipped parameter tables, so a
// converted layer gets unit weights. Names of public boreholes and of the engineering
// classification, with the soil kind they must get.
TEST_F(ReferenceTablesTest, ShippedSoilClassTableCoversRealNamesWithReferenceValues) {
  const std::string samples = VRN_SOURCE_DIR "/samples";
  LoadImportSettings(samples, "VRN24.INI");
  CAsciiDB db;
  CFileDB(db, samples, "SoilClass.Tbl").ReadSoilClassTable();
  ASSERT_GT(db.SoilClasses().size(), 500u);

  const std::pair<const char*, std::vector<const char*>> kinds[] = {
      {"S", {"砂", "細砂", "中砂", "礫混じり砂", "礫混り砂", "礫質砂"}},
      {"SF",
       {"シルト混り砂", "シルト質砂", "粘土質砂", "細粒分まじり砂", "礫混じりシルト質砂", "砂質土",
        "礫混り砂質土"}},
      {"M", {"シルト", "砂混じりシルト", "砂混りシルト", "砂質シルト", "礫混りシルト"}},
      {"C", {"粘土", "砂質粘土", "粘性土", "シルト質粘性土", "ローム", "火山灰質粘土", "粘土・礫混じり"}},
      {"G",
       {"礫", "砂礫", "礫質土", "粘土質礫質土", "玉石混じり砂礫", "玉石混り砂礫", "シルト混じり砂礫",
        "シルト質砂礫", "粘土質砂礫", "転石"}},
      {"O", {"有機質土", "有機質粘土"}},
      {"Pt", {"腐植土", "泥炭"}},
      {"F",
       {"表土", "盛土", "埋土", "盛土(砂礫)", "盛土（粘土質砂）", "盛土・シルト混じり砂",
        "盛土(粘土混り砂礫)", "埋土・砂"}},
      {"FC", {"盛土・砂質シルト", "盛土(礫混りシルト)"}},
      {"R",
       {"砂岩", "頁岩", "粘板岩", "風化粘板岩", "砂岩頁岩互層", "凝灰角礫岩", "強風化花崗岩", "花崗岩風化帯",
        "花崗閃緑岩", "珪質泥岩", "かんらん岩"}},
  };
  for (int unit : {0, 1}) {
    SCOPED_TRACE(unit == 0 ? "SI" : "CGS");
    g_DisplayUnit = unit;
    FreeSoilParamList();
    ASSERT_EQ(ReadReferenceTables(), 1);
    for (const auto& [kind, names] : kinds) {
      for (const char* name : names) {
        int code = kSoilCodeNotFound;
        db.SoilCodeFromName(Sjis(name), &code);
        const SoilParamNode* record = ReferenceRecordForCode(code);
        ASSERT_NE(record, nullptr) << name << " " << code;
        EXPECT_EQ(record->key, kind) << name << " " << code;
      }
    }
    for (const SoilClassEntry& entry : db.SoilClasses()) {
      const SoilParamNode* record = ReferenceRecordForCode(entry.code);
      ASSERT_NE(record, nullptr) << cp932::ToUtf8(entry.name) << " " << entry.code;
      EXPECT_GT(record->gammaT, 0.0) << cp932::ToUtf8(entry.name);
    }
  }
  // The names the table has always had keep their codes.
  const std::pair<const char*, int> first[] = {
      {"礫", 100},           {"砂礫", 200},         {"礫混じり砂", 320}, {"砂", 300},
      {"細砂", 301},         {"中砂", 302},         {"粗砂", 304},       {"シルト混じり砂", 350},
      {"シルト", 500},       {"粘土質シルト", 530}, {"粘土", 600},       {"シルト質粘土", 650},
      {"有機質土", 700},     {"腐植土", 701},       {"盛土", 800},       {"埋土", 802},
      {"砂質シルト", 10500}, {"砂質粘土", 10600},   {"粘土質砂", 20300}, {"礫質砂", 10100},
  };
  for (std::size_t i = 0; i < std::size(first); ++i) {
    EXPECT_EQ(db.SoilClasses()[i].name, Sjis(first[i].first)) << i;
    EXPECT_EQ(db.SoilClasses()[i].code, first[i].second) << first[i].first;
  }
  // The layer-name list offers names of the table.
  const auto lines = ReadTextLines(samples + "/土質区分.name");
  ASSERT_TRUE(lines && lines->size() >= 40);
  for (const std::string& line : *lines) {
    int code = kSoilCodeNotFound;
    db.SoilCodeFromName(line, &code);
    EXPECT_NE(code, kSoilCodeNotFound) << cp932::ToUtf8(line);
  }
}

// Organic and highly organic soils, cohesive fill and rock of the shipped soil class table reach the
// reference values of their own class through the shipped range file and parameter tables: the
// names real logs use, each with the class it must get, its unit weight (kN/m3; the CGS table holds
// a tenth in tf/m3, γsat equal to γt) and whether it is left out as not liquefiable.
TEST_F(ReferenceTablesTest, ShippedTablesGiveOrganicSoilsPeatCohesiveFillAndRockTheirOwnValues) {
  const std::string samples = VRN_SOURCE_DIR "/samples";
  LoadImportSettings(samples, "VRN24.INI");
  CAsciiDB db;
  CFileDB(db, samples, "SoilClass.Tbl").ReadSoilClassTable();
  struct Case {
    const char* name;
    const char* kind;
    double gammaSi;
    int notLiquefiable;
  };
  const Case cases[] = {
      // Organic soils, not silt or clay.
      {"有機質土", "O", 14, 1},
      {"有機質シルト", "O", 14, 1},
      {"有機質粘土", "O", 14, 1},
      {"有機質粘性土", "O", 14, 1},
      {"砂混り有機質シルト", "O", 14, 1},
      {"砂利・礫混り有機質粘土", "O", 14, 1},
      {"有機質粘土(高液性限界)", "O", 14, 1},
      // Highly organic soils weigh less than soft clay.
      {"泥炭", "Pt", 11, 1},
      {"腐植土", "Pt", 11, 1},
      {"黒泥", "Pt", 11, 1},
      {"高有機質土", "Pt", 11, 1},
      {"高有機質土(腐植土)", "Pt", 11, 1},
      {"高有機質土（腐植土）", "Pt", 11, 1},
      {"粘土質高有機質土(腐植土)", "Pt", 11, 1},
      {"砂利・礫混り有機質高有機質土(腐植土)", "Pt", 11, 1},
      // Fill of cohesive soil takes cohesive values; fill of sand, gravel or of no named soil does not.
      {"盛土（粘土）", "FC", 18, 1},
      {"盛土・粘土", "FC", 18, 1},
      {"埋土・粘性土", "FC", 18, 1},
      {"盛土(砂質シルト)", "FC", 18, 1},
      {"盛土（礫混り粘土）", "FC", 18, 1},
      {"表土（シルト）", "FC", 18, 1},
      {"砂混じりシルト（埋土）", "FC", 18, 1},
      {"盛土（シルト質砂）", "F", 19, 0},
      {"砂礫・盛土", "F", 19, 0},
      {"盛土", "F", 19, 0},
      {"表土", "F", 19, 0},
      {"廃棄物", "F", 19, 0},
      // Rock and weathered rock, by class and by kind.
      {"岩盤", "R", 20, 1},
      {"軟岩・風化岩", "R", 20, 1},
      {"中硬岩", "R", 20, 1},
      {"強風化岩", "R", 20, 1},
      {"凝灰質砂岩", "R", 20, 1},
      // Natural soils next to them keep their class.
      {"シルト", "M", 14, 0},
      {"有機質土混りシルト", "M", 14, 0},
      {"粘土", "C", 14, 1},
      {"砂利・礫混り砂", "S", 18, 0},
      {"崖錐堆積物", "G", 18, 0},
  };
  for (int unit : {0, 1}) {
    SCOPED_TRACE(unit == 0 ? "SI" : "CGS");
    g_DisplayUnit = unit;
    FreeSoilParamList();
    ASSERT_EQ(ReadReferenceTables(), 1);
    const double scale = unit == 0 ? 1.0 : 0.1;
    for (const Case& c : cases) {
      int code = kSoilCodeNotFound;
      db.SoilCodeFromName(Sjis(c.name), &code);
      const SoilParamNode* record = ReferenceRecordForCode(code);
      EXPECT_NE(record, nullptr) << c.name << " " << code;
      if (record == nullptr) continue;
      EXPECT_EQ(record->key, c.kind) << c.name << " " << code;
      EXPECT_NEAR(record->gammaT, c.gammaSi * scale, kTol) << c.name;
      EXPECT_NEAR(record->gammaSat, c.gammaSi * scale, kTol) << c.name;
      EXPECT_EQ(record->flag, c.notLiquefiable) << c.name;
    }
  }
}

TEST_F(ReferenceTablesTest, FindReferenceRecordByTheLayerAtMidDepth) {
  WriteCp932(Path("VrnPrm2.Tbl"), "\"S\" \"砂\" 18 19 0.25 12.5 0 0.1 10\r\n");
  WriteCp932(Path("VrnPrm1.Mtl"), "1\r\n\"S\" 11000 11999\r\n");
  g_DisplayUnit = 1;
  ASSERT_EQ(ReadReferenceTables(), 1);
  BoreholeImportRecord r;
  r.layerList = {{2.0, 31000, "clay", ""}, {6.0, 11000, "sand", ""}};
  ImportSptNode test{3.15, 3.45, 10, 30};
  EXPECT_EQ(FindReferenceRecord(r, test), &g_SoilParamList[0]);
  ImportSptNode upper{1.15, 1.45, 10, 30};
  EXPECT_EQ(FindReferenceRecord(r, upper), nullptr);  // clay has no range
  ImportSptNode below{7.15, 7.45, 10, 30};
  EXPECT_EQ(FindReferenceRecord(r, below), &g_SoilParamList[0]);  // below every layer: the last one
  g_UseRefTables = 0;
  EXPECT_EQ(FindReferenceRecord(r, test), nullptr);
}

// A test whose mid-depth lies on a layer bottom, in binary a hair on either side of it, takes the
// values of the layer above the bottom, where the calculation judges it.
TEST_F(ReferenceTablesTest, AMidDepthOnALayerBottomTakesTheLayerAbove) {
  WriteCp932(Path("VrnPrm2.Tbl"),
             "\"S\" \"砂\" 18 19 0.25 8 0 0.08 0\r\n\"C\" \"粘土\" 14 14 0.003 95 1 0.0005 30\r\n");
  WriteCp932(Path("VrnPrm1.Mtl"), "2\r\n\"S\" 300 349\r\n\"C\" 600 699\r\n");
  g_DisplayUnit = 1;
  ASSERT_EQ(ReadReferenceTables(), 1);
  const SoilParamNode* sand = &g_SoilParamList[0];
  const SoilParamNode* clay = &g_SoilParamList[1];
  BoreholeImportRecord r;
  r.layerList = {{1.3, 300, "sand", ""}, {4.3, 600, "clay", ""}, {6.0, 300, "sand", ""}};
  const struct {
    ImportSptNode test;
    const SoilParamNode* record;
  } cases[] = {
      {{1.15, 1.45, 10, 30}, sand},  // mid-depth 1.2999999999999998: on the sand's bottom
      {{4.15, 4.45, 10, 30}, clay},  // 4.300000000000001: on the clay's bottom
      {{4.16, 4.46, 10, 30}, sand},  // 1 cm below it
      {{4.14, 4.44, 10, 30}, clay},  // 1 cm above it
      {{0.0, 0.3, 10, 30}, sand},
  };
  for (const auto& c : cases) EXPECT_EQ(FindReferenceRecord(r, c.test), c.record) << c.test.MidDepth();
}

TEST_F(ReferenceTablesTest, GeologyUnitsAndGroundCoefficient) {
  std::vector<ImportLayerNode> layers = {{2.0, -1, "", ""}, {5.0, -1, "", ""}, {15.0, -1, "", ""}};
  std::string depths = "4011";
  for (int i = 1; i <= 90; ++i) depths += " " + std::to_string(100 + i);
  WriteCp932(Path("g.Lay"), "4011 3.5 12.0\r\n\r\n4012 A1 D1\r\n9999 x\r\n");
  std::vector<std::pair<double, std::string>> units;
  ASSERT_EQ(ReadGeologyUnits(Path("g.Lay"), layers, &units), 1);
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(layers[0].geologyUnit, "");
  EXPECT_EQ(layers[1].geologyUnit, "A1");
  EXPECT_EQ(layers[2].geologyUnit, "D1");
  WriteCp932(Path("many.Lay"), depths + "\r\n");
  ASSERT_EQ(ReadGeologyUnits(Path("many.Lay"), layers, &units), 1);
  EXPECT_EQ(units.size(), 80u);
  EXPECT_EQ(ReadGeologyUnits(Path("none.Lay"), layers, &units), 0);

  struct Case {
    std::vector<std::pair<double, std::string>> units;
    double cg;
  };
  const Case cases[] = {
      {{{12, "A1"}, {30, "D1"}}, 1.0},  // D thicker than 10 m below the A unit
      {{{26, "A1"}, {30, "D1"}}, 1.2},  // A to 25 m or deeper
      {{{4, "A1"}, {5, "D1"}}, 0.8},
      {{{8, "A1"}}, 1.0},
      {{{12, "B2"}, {15, "D1"}}, 1.0},
      {{{5, "D1"}}, 1.0},  // no A or B unit: the thickness test is skipped
      {{}, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(GroundCoefficientFromUnits(c.units), c.cg, kTol);

  // The geology file beside the borehole, by the file name's extension only, in any letter case.
  BoreholeImportRecord r;
  r.cg = 1.2;
  r.layerList = layers;
  std::filesystem::create_directories(Path("dir.v2"));
  WriteCp932(Path("dir.v2/B-1.LAY"), "4011 4\r\n4012 A1\r\n4011 5\r\n4012 A1 D1\r\n");
  ComputeGroundCoefficient(r, Path("dir.v2/B-1.xml"));
  EXPECT_NEAR(r.cg, 0.8, kTol);
  r.cg = 1.2;
  ComputeGroundCoefficient(r, Path("dir.v2/boring"));  // would be "dir.Lay" if the folder's dot counted
  EXPECT_NEAR(r.cg, 1.2, kTol);
  WriteCp932(Path("empty.Lay"), "\r\n");
  ComputeGroundCoefficient(r, Path("empty.xml"));
  EXPECT_NEAR(r.cg, 1.0, kTol);  // a file without boundaries
}

TEST_F(ReferenceTablesTest, GroundwaterCheckAsksForAnUndefinedLevel) {
  int asked = 0;
  double answer = 1.5;
  SetImportPrompts({[&] {
                      ++asked;
                      if (answer >= 0) {
                        g_AssumedWaterLevel = answer;
                        g_AssumedWaterLevelSet = 1;
                      }
                    },
                    {}});
  BoreholeImportRecord r;
  r.waterLevel = 9999;
  EXPECT_EQ(CheckGroundwaterLevel(r), 0);  // no tests: nothing is asked
  EXPECT_EQ(asked, 0);
  r.sptList.push_back({1.15, 1.45, 3, 30});
  EXPECT_EQ(CheckGroundwaterLevel(r), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_NEAR(r.waterLevel, 1.5, kTol);

  // No groundwater record in an XML file: asked as well, never taken as the surface.
  g_AssumedWaterLevelSet = 0;
  answer = -1;  // the user cancels
  r.waterLevel = kNoWaterRecord;
  EXPECT_EQ(CheckGroundwaterLevel(r), 0);
  EXPECT_EQ(asked, 2);
  // A measured level above the surface is a level.
  r.waterLevel = -0.5;
  EXPECT_EQ(CheckGroundwaterLevel(r), 1);
  EXPECT_EQ(asked, 2);
}

}  // namespace
