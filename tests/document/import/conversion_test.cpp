// SPDX-License-Identifier: MIT
// The converted project file, the conversion steps around it, the real boreholes converted, opened
// and calculated, and the results CSV of a linked start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/filedb.h"
#include "document/import/boreholeconversion.h"
#include "document/import/conversionnotice.h"
#include "document/import/convertedproject.h"
#include "document/import/referencetables.h"
#include "document/import/resultcsv.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "importtestutil.h"
#include "platform/cnumber.h"
#include "platform/inifile.h"
#include "platform/messagebox.h"

using importtest::ImportTest;
using importtest::ReadBytes;
using importtest::Sjis;
using importtest::WriteCp932;

namespace {

constexpr double kTol = 1e-6;

class ConversionTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    FreeSoilParamList();
    g_SoilClassRanges.clear();
    g_DisplayUnit = 0;
    g_ConvertRate = 9.81;
  }
  void TearDown() override {
    FreeSoilParamList();
    g_SoilClassRanges.clear();
    FreeResultStore();
    FreeDocument();
    g_DisplayUnit = 0;
    ImportTest::TearDown();
  }

  // Reference tables: sand by its range, everything else (unknown names included) by a catch-all.
  void WriteReferenceTables() {
    WriteCp932(Path("VrnPrm2SI.Tbl"),
               "(DATATYPE=2)\r\n\"S\" \"砂\" 18 19 12 4 -1 0.3 0.05 0\r\n"
               "\"C\" \"粘土\" 16 17 80 40 30 0.01 0.001 1\r\n");
    WriteCp932(Path("VrnPrm2.Tbl"), "\"S\" \"砂\" 1.8 1.9 0.3 12 0 0.05 -1\r\n");
    WriteCp932(Path("VrnPrm1.Mtl"), "3\r\n\"S\" 300 399\r\n\"C\" 500 699\r\n\"S\" -1 99999\r\n");
  }
};

// A hand-built borehole covering the selection by depth and the value rules.
BoreholeImportRecord HandBuilt() {
  BoreholeImportRecord r;
  r.surveyName = Sjis("調査");
  r.boringName = "B-1";
  r.elevation = 3.5;
  r.waterLevel = 1.2;
  r.cz = 1.0;
  r.cg = 1.0;
  r.ci = 1.1;
  r.layerList = {{5, 300, Sjis("砂"), ""},
                 {12, 600, Sjis("粘土"), "D1"},
                 {18, 300, Sjis("砂"), ""},
                 {25, 300, Sjis("砂"), ""},
                 {30, 300, Sjis("砂"), ""}};
  r.sptList = {
      {19.15, 19.45, 10, 30}, {19.85, 20.15, 11, 30}, {21.15, 21.45, 12, 30}, {22.15, 22.45, 13, 30}};
  ImportLabTestNode a, b, grain;
  a.sampleTop = 1;
  a.sampleBottom = 2;
  a.wetDensity = 1.8;
  b.sampleTop = 3;
  b.sampleBottom = 4;
  b.wetDensity = 1.9;
  grain.sampleTop = 19;
  grain.sampleBottom = 20.5;
  grain.gravel = 10;
  grain.sand = 60;
  grain.d50 = 0.2;
  r.labTestList = {a, b, grain};
  return r;
}

TEST_F(ConversionTest, ConvertedFileInTheOlderLayout) {
  WriteReferenceTables();
  g_DisplayUnit = 1;  // CGS
  ASSERT_EQ(ReadReferenceTables(), 1);
  InitNewDocument();
  SetNewDocumentUnit(*g_Document, 1);
  int asked = 0;
  SetImportPrompts({{}, [&] { ++asked; }});
  BoreholeImportRecord r = HandBuilt();
  std::string expected = Sjis(
      "\"調査\"\r\n\"B-1\"\r\n\"道24L1 道24L2 \"\r\n"
      "\"補正係数\"\r\n1,1.2,1.1,1,1,1.1,0.2,0,1\r\n"
      "\"道路橋係数(H08)\"\r\n0,2,1,0.24,0.4,0.6\r\n"
      "\"道路橋係数(H24)\"\r\n0,2,0,0.18,0.48,0.6\r\n"
      "\"高圧ガス係数\"\r\n0,0,0,0,0.21\r\n0,0,0,0,0.42\r\n"
      "\"上載盛土\"\r\n0,1.8,1\r\n"
      "\"Ｍ，αmax，αB,αmaxKa\"\r\n8,200,170,0\r\n"
      "\"標高、地下水位\"\r\n3.5,1.2\r\n"
      "\"基盤深度\"\r\n0\r\n"
      "\"地層数、貫入試験数\"\r\n4,3\r\n"
      "\"地層データ\"\r\n"
      "5,1.85,1.85,0,300,\"砂\"\r\n"  // mean of the two samples
      "12,0,0,1,600,\"粘土\"\r\n"     // no table record for 600 in CGS; D unit with CG 1.0
      "18,1.8,1.9,0,300,\"砂\"\r\n"   // from the table
      "25,1.8,1.9,0,300,\"砂\"\r\n"   // the first layer below 20 m
      "\"Ｎ値データ\"\r\n"
      "19.15,10,30\r\n0.2,1,30,0,-1\r\n0,0,0.05\r\n"    // silt from gravel and sand
      "19.85,11,30\r\n0.2,1,30,0,-1\r\n0,0,0.05\r\n"    // mid-depth 20.0 still counts
      "21.15,12,30\r\n0.3,1,12,0,-1\r\n0,0,0.05\r\n");  // the first test below 20 m, from the table
  EXPECT_EQ(FormatConvertedProject(r), expected);
  EXPECT_EQ(asked, 1);  // asked once, at the first value from the table

  // SI: densities times the conversion factor; with clay given, silt comes from the table.
  g_DisplayUnit = 0;
  SetNewDocumentUnit(*g_Document, 0);
  FreeSoilParamList();
  ASSERT_EQ(ReadReferenceTables(), 1);
  r.labTestList[2].clay = 15;
  g_AskUseRefTables = 1;
  std::string si = FormatConvertedProject(r);
  EXPECT_EQ(si.rfind("(UNIT=SI)\r\n", 0), 0u);
  EXPECT_NE(si.find("5,18.1485,18.1485,0,300,"), std::string::npos);
  EXPECT_NE(si.find("19.15,10,30\r\n0.2,1,12,15,-1\r\n"), std::string::npos) << si;

  // The question answered with the box cleared: nothing from the table.
  g_AskUseRefTables = 1;
  SetImportPrompts({{}, [] { g_UseRefTables = 0; }});
  std::string none = FormatConvertedProject(r);
  EXPECT_NE(none.find("18,0,0,0,300,"), std::string::npos);
  EXPECT_NE(none.find("21.15,12,30\r\n0,1,0,0,0\r\n0,0,0\r\n"), std::string::npos) << none;

  // [ZENTRIX] MODE 1 selects the building 2001 line and M 7.5.
  ini::WriteString("ZENTRIX", "MODE", "1", GetImportSettings().iniPath);
  std::string zentrix = FormatConvertedProject(r);
  EXPECT_NE(zentrix.find(Sjis("\"建2001 \"\r\n")), std::string::npos);
  EXPECT_NE(zentrix.find("7.5,200,170,0\r\n"), std::string::npos);
}

// The second line of every test in a converted file ("D50,1,silt,clay,Ip"), in the file's order.
std::vector<std::string> GrainLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t at = file.find(Sjis("\"Ｎ値データ\"\r\n"));
  if (at == std::string::npos) return lines;
  at = file.find("\r\n", at) + 2;
  for (int k = 0; at < file.size(); ++k) {
    const std::size_t end = file.find("\r\n", at);
    if (k % 3 == 1) lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// A test below the last logged layer (typically one starting at the log's bottom) takes the values
// of the layer the calculation deepens to hold it, from a sample holding it first, and is told by
// that layer; one on the bottom, in binary a hair off it, belongs to the layer as a test inside does.
// Below 20 m, the layer deepened is the last one written, not the last one logged.
TEST_F(ConversionTest, ATestBelowTheLoggedLayersTakesTheValuesOfTheLastLayerWritten) {
  WriteReferenceTables();
  ASSERT_EQ(ReadReferenceTables(), 1);
  InitNewDocument();
  SetNewDocumentUnit(*g_Document, 0);
  const std::string clay = "0.01,1,80,0,30", sand = "0.3,1,12,0,-1";

  BoreholeImportRecord r;
  r.layerList = {{5, 300, Sjis("砂"), ""}, {10, 600, Sjis("粘土"), ""}};
  ImportLabTestNode sample;  // below the log, with its D50 alone
  sample.sampleTop = 10.9;
  sample.sampleBottom = 11.2;
  sample.d50 = 0.5;
  r.labTestList = {sample};
  r.sptList = {{8.85, 9.15, 5, 30},          {10, 10, 5, 0},        {10 + 1e-9, 10 + 1e-9, 5, 0},
               {10 - 1e-9, 10 - 1e-9, 5, 0}, {10.15, 10.45, 5, 30}, {10.85, 11.15, 5, 30}};
  std::vector<ConvertedLayer> layers;
  std::string file = FormatConvertedProject(r, &layers);
  EXPECT_EQ(GrainLines(file), (std::vector<std::string>{clay, clay, clay, clay, clay, "0.5,1,80,0,30"}));
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_TRUE(layers[0].testsBelowLog.empty());
  EXPECT_EQ(layers[1].testsBelowLog, (std::vector<double>{10.15, 10.85}));

  // Logged below 20 m: the first test below 20 m lies under the 30 m layer, which is not written;
  // the calculation deepens the 25 m layer, the last written.
  r.layerList = {{5, 300, Sjis("砂"), ""}, {25, 600, Sjis("粘土"), ""}, {30, 300, Sjis("砂"), ""}};
  r.labTestList.clear();
  r.sptList = {{18.85, 19.15, 5, 30}, {30.85, 31.15, 5, 30}};
  file = FormatConvertedProject(r, &layers);
  EXPECT_EQ(GrainLines(file), (std::vector<std::string>{clay, clay}));
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[1].testsBelowLog, std::vector<double>{30.85});
  r.sptList = {{18.85, 19.15, 5, 30}, {26.85, 27.15, 5, 30}};  // inside the 30 m layer: its values
  EXPECT_EQ(GrainLines(FormatConvertedProject(r, &layers)), (std::vector<std::string>{clay, sand}));
  EXPECT_TRUE(layers[1].testsBelowLog.empty());

  // The notice names them by their start depth, as many as it names of any kind.
  r.layerList = {{5, 300, Sjis("砂"), ""}, {10, 600, Sjis("粘土"), ""}};
  r.sptList.clear();
  for (int k = 0; k < kNoticeNamedLayers + 2; ++k)
    r.sptList.push_back({10.0 + 0.5 * k, 10.3 + 0.5 * k, 5, 30});
  FormatConvertedProject(r, &layers);
  std::string named;
  for (int k = 0; k < kNoticeNamedLayers; ++k) named += cnum::Format("\n  深度 %.2fm", 10.0 + 0.5 * k);
  EXPECT_EQ(ConversionNotice(layers, {}),
            "次の試験は地盤データの最下端より深いため、\n最下層（地層 "
            "2：粘土）の値で設定しました。確かめて下さい。" +
                named + "\n  …ほか 2 件");

  // A last layer without values: the test below is told with it for its missing grain values too.
  r.layerList = {{5, 300, Sjis("砂"), ""}, {10, kSoilCodeNotFound, Sjis("謎の土"), ""}};
  g_SoilClassRanges.clear();  // no soil has reference values
  r.sptList = {{10.15, 10.45, 5, 30}};
  FormatConvertedProject(r, &layers);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_FALSE(layers[0].grainValuesMissing);
  EXPECT_TRUE(layers[1].grainValuesMissing);
  EXPECT_EQ(layers[1].testsBelowLog, std::vector<double>{10.15});
}

// The edges of laboratory samples by the calculation's rule: a test's mid-depth within 1 µm of a
// sample's top or bottom lies on it; on the boundary between two samples it takes the sample above,
// on the top or bottom of a lone sample that sample, in either order of the list. The samples whose
// wet densities give a layer its unit weight end on the layer's edges the same way.
TEST_F(ConversionTest, TestsAndSamplesOnAnEdgeLieOnItByTheCalculationsRule) {
  WriteReferenceTables();
  ASSERT_EQ(ReadReferenceTables(), 1);
  InitNewDocument();
  SetNewDocumentUnit(*g_Document, 0);
  BoreholeImportRecord r;
  r.layerList = {{10, 300, Sjis("砂"), ""}};
  auto sample = [](double top, double bottom, double d50) {
    ImportLabTestNode s;
    s.sampleTop = top;
    s.sampleBottom = bottom;
    s.d50 = d50;
    return s;
  };
  const ImportLabTestNode upper = sample(4.15, 4.30, 0.1), lower = sample(4.30, 4.45, 0.2),
                          lone = sample(6.00, 6.30, 0.4);
  const double kHair = 1e-9, kCm = 0.01;
  const struct {
    double mid;
    double d50;  // of the sample taken; 0.3 from the reference table
  } cases[] = {
      {4.30, 0.1},         {4.30 + kHair, 0.1}, {4.30 - kHair, 0.1}, {4.30 + kCm, 0.2}, {4.30 - kCm, 0.1},
      {6.00, 0.4},         {6.00 + kHair, 0.4}, {6.00 - kHair, 0.4}, {6.00 + kCm, 0.4}, {6.00 - kCm, 0.3},
      {6.30, 0.4},         {6.30 + kHair, 0.4}, {6.30 - kHair, 0.4}, {6.30 + kCm, 0.3}, {6.30 - kCm, 0.4},
      {4.15 - kHair, 0.1}, {4.45 + kHair, 0.2},
  };
  const struct {
    const char* name;
    std::vector<ImportLabTestNode> samples;
  } orders[] = {{"in depth order", {upper, lower, lone}}, {"in reverse order", {lone, lower, upper}}};
  for (const auto& order : orders) {
    r.labTestList = order.samples;
    for (const auto& c : cases) {
      r.sptList = {{c.mid, c.mid, 5, 0}};
      const std::vector<std::string> lines = GrainLines(FormatConvertedProject(r));
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].substr(0, lines[0].find(',')), cnum::Format("%g", c.d50))
          << cnum::Format("mid-depth %.12g, samples ", c.mid) << order.name;
    }
  }

  // Unit weights: a sample ending a hair below the layer's bottom, or starting a hair above it,
  // is on the bottom; one reaching 1 cm across is in neither layer.
  auto density = [&](double top, double bottom, double wet) {
    ImportLabTestNode s = sample(top, bottom, -1);
    s.wetDensity = wet;
    return s;
  };
  r.layerList = {{4.30, 300, Sjis("砂"), ""}, {8.0, 300, Sjis("砂"), ""}};
  r.labTestList = {density(1.0, 4.30 + kHair, 1.8), density(4.30 - kHair, 5.0, 2.0), density(4.29, 4.6, 1.0),
                   density(4.0, 4.31, 1.0)};
  r.sptList = {{1.15, 1.45, 5, 30}};
  const std::string file = FormatConvertedProject(r);
  EXPECT_NE(file.find("\r\n4.3,17.658,17.658,0,300,"), std::string::npos) << file;  // 1.8 t/m3
  EXPECT_NE(file.find("\r\n8,19.62,19.62,0,300,"), std::string::npos) << file;      // 2.0 t/m3
}

TEST_F(ConversionTest, ConversionChecksAndTheExistingProjectFile) {
  WriteReferenceTables();
  MessageBoxHook hook([](const MessageBoxRequest&) { return mb::kIdNo; });
  // No test at all.
  WriteCp932(Path("empty.xml"),
             "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><ボーリング情報 DTD_version=\"3.00\"/>");
  EXPECT_FALSE(ConvertBorehole(Path("empty.xml"), BoreholeSource::kChosenFile, {}).converted);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "警告：標準貫入試験データが全く有りません！");
  // The first test's middle below 20 m.
  std::string deep =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><ボーリング情報 DTD_version=\"3.00\"><コア情報>"
      "<標準貫入試験><標準貫入試験_開始深度>19.6</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>9</"
      "標準貫入試験_合計打撃回数>"
      "<標準貫入試験_合計貫入量>100</標準貫入試験_合計貫入量></標準貫入試験></コア情報></ボーリング情報>";
  WriteCp932(Path("deep.xml"), deep);
  hook.clear();
  EXPECT_FALSE(ConvertBorehole(Path("deep.xml"), BoreholeSource::kChosenFile, {}).converted);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "警告：２０メートル以内に貫入試験データがありません！");

  // No groundwater record: asked for (dialog 118); cancelled, the borehole is refused.
  std::string shallow = deep;
  shallow.replace(shallow.find("19.6"), 4, "19.5");  // middle exactly 20.0 m
  WriteCp932(Path("shallow.xml"), shallow);
  int asked = 0;
  SetImportPrompts({[&] { ++asked; }, {}});
  hook.clear();
  EXPECT_FALSE(ConvertBorehole(Path("shallow.xml"), BoreholeSource::kChosenFile, {}).converted);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "警告：ボーリングデータは液状化判定の対象ではありません！");

  // An existing project file is replaced only when the user agrees.
  SetImportPrompts({[] {
                      g_AssumedWaterLevel = 2.0;
                      g_AssumedWaterLevelSet = 1;
                    },
                    {}});
  importtest::WriteBytes(Path("shallow.DAT"), "my work");
  hook.clear();
  ConversionOutcome refused = ConvertBorehole(Path("shallow.xml"), BoreholeSource::kChosenFile, {});
  EXPECT_FALSE(refused.converted);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "既存ファイル[" + Path("shallow.DAT") + "]に上書きして良いですか？");
  EXPECT_EQ(ReadBytes(Path("shallow.DAT")), "my work");
  hook.answerWith(mb::kIdYes);
  ConversionOutcome done = ConvertBorehole(Path("shallow.xml"), BoreholeSource::kChosenFile, {});
  ASSERT_TRUE(done.converted);
  EXPECT_EQ(done.dataPath, Path("shallow.DAT"));
  EXPECT_EQ(done.dataName, "shallow.DAT");
  EXPECT_NE(ReadBytes(Path("shallow.DAT")).find(Sjis("\"標高、地下水位\"\r\n0,2\r\n")), std::string::npos);
  EXPECT_EQ(g_AssumedWaterLevelSet, 0);  // the next conversion asks again
}

// The groundwater level of an exchange XML is the first record that measured one. Deliveries mark a
// record without a depth with -99.99 (or -99, -9999.99) and write text that is no level; a record
// that says no water was found, by a kind code whose second digit is 1 (11, 21, 91) or by a depth
// of 999 m or more, gives no level whatever its depth, and so does a record below the hole's bottom
// (the deepest of the drilled length, the layers' bottoms and the tests' ends, wherever the file
// writes them). Without a measured level the conversion asks for one: unanswered, it ends without a
// project file; answered, the project file holds the answer.
TEST_F(ConversionTest, GroundwaterIsTheFirstRecordThatMeasuredALevel) {
  WriteReferenceTables();
  auto record = [](const char* depth, const char* code = nullptr, const char* remark = nullptr) {
    std::string xml = std::string("<孔内水位><孔内水位_孔内水位>") + depth + "</孔内水位_孔内水位>";
    if (code) xml += std::string("<孔内水位_水位種別コード>") + code + "</孔内水位_水位種別コード>";
    if (remark) xml += std::string("<孔内水位_水位種別備考>") + remark + "</孔内水位_水位種別備考>";
    return xml + "</孔内水位>\n";
  };
  const std::string withoutValue = "<孔内水位><孔内水位_観測日>2019-05-10</孔内水位_観測日></孔内水位>\n";
  const std::string emptyValue = "<孔内水位><孔内水位_孔内水位/></孔内水位>\n";
  auto test = [](const char* start) {
    return std::string("<標準貫入試験><標準貫入試験_開始深度>") + start +
           "</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>9</標準貫入試験_合計打撃回数>"
           "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>\n";
  };
  auto layer = [](const char* bottom) {
    return std::string("<岩石土区分><岩石土区分_下端深度>") + bottom +
           "</岩石土区分_下端深度><岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>\n";
  };
  auto drilled = [](const char* length) { return std::string("<総掘進長>") + length + "</総掘進長>"; };
  const struct {
    const char* name;
    std::string records;  // after a test at 1.15 m
    const char* level;    // as the project file writes it; null: asked for
    // ボーリング基本情報: a hole drilled 1000 m deep judges the records alone.
    std::string basics = "<総掘進長>1000</総掘進長>";
    const char* version = "3.00";
  } cases[] = {
      // Records without a level are passed over.
      {"a mark of no depth first", record("-99.99") + record("2.2") + record("2.75"), "2.2"},
      {"text that is no level", record("0-2.30") + record("1.5"), "1.5"},
      {"empty and missing values", emptyValue + record("") + withoutValue + record(" 4.1 "), "4.1"},
      {"marks only", record("-99") + record("-9999.99") + record("-100"), nullptr},
      {"no record", "", nullptr},
      // Odd but valid levels.
      {"the surface", record("0") + record("2"), "0"},
      {"above the surface", record("-0.5") + record("3"), "-0.5"},
      {"a sign and no leading digit", record("+.5"), "0.5"},
      {"an exponent", record("2.2E0"), "2.2"},
      {"a trailing point", record("3."), "3"},
      {"just short of the no-water depth", record("998.99") + record("4"), "998.99"},
      // No water found gives way to the first measured level after it.
      {"no water at the depth drilled, twice",
       record("4.00", "11") + record("10.00", "11") + record("12.75", "12"), "12.75"},
      {"no water at the surface", record("0.00", "11") + record("1.98", "14"), "1.98"},
      {"no water in mud", record("3.00", "21") + record("10.10", "99"), "10.1"},
      {"no water at 999.99", record("999.99", "91") + record("1.20", "19"), "1.2"},
      {"999.99 without a code", record("999.99") + record("1.20"), "1.2"},
      {"code 91 at the surface", record("0.00", "91") + record("18.10"), "18.1"},
      {"code 91 without a depth and a mark", record("", "91") + record("-99.99") + record("7"), "7"},
      // A measured level that comes first is kept.
      {"a level, then no water", record("7.00", "12") + record("999.99", "91"), "7"},
      {"a level, then no water by depth and by code", record("2.5") + record("999.99") + record("3.0", "91"),
       "2.5"},
      // Any other code, or none, measured the level.
      {"92 drilled without water", record("1.50", "92", "無水") + record("2.80", "19"), "1.5"},
      {"99", record("6.70", "99") + record("4"), "6.7"},
      {"kind 5", record("2.9", "15") + record("4"), "2.9"},
      {"an empty code", record("2.9", "") + record("4"), "2.9"},
      {"a code that is no number", record("2.9", "91a") + record("4"), "2.9"},
      // Odd but valid forms of a no-water code.
      {"code 91 in blanks", record("0.00", " \n91\t") + record("1.5"), "1.5"},
      {"code 91 as 091", record("0.00", "091") + record("1.5"), "1.5"},
      {"code 21 in blanks", record("2.00", " 21 ") + record("1.5"), "1.5"},
      // No record measured a level.
      {"code 91 twice", record("2.45", "91") + record("11.22", "91"), nullptr},
      {"code 91 at the surface twice", record("0.00", "91") + record("0.00", "91"), nullptr},
      {"code 11 at 999.99", record("999.99", "11"), nullptr},
      {"code 91 on a mark", record("-99.99", "91"), nullptr},
      {"code 11 twice", record("5.00", "11") + record("6.00", "11"), nullptr},
      {"code 91 without a depth", record("", "91"), nullptr},
      {"no water by depth twice", record("999.00") + record("999.99") + record("-99.99"), nullptr},
      // A level below the hole's bottom was not measured in the hole.
      {"below the drilled length, then within it", record("12.5") + record("9.8"), "9.8", drilled("10.00")},
      {"an elevation written as the level", record("170.78") + record("169.88") + record("170.25", "99"),
       nullptr, drilled("15.13")},
      {"a placeholder in a shallow hole", record("100.00", "99"), nullptr, drilled("4.00")},
      {"below the drilled length within the last test", test("5.15") + record("5.20"), "5.2",
       drilled("5.00")},
      {"records before a layer deeper than the drilled length",
       record("8.00") + record("7.00") + layer("7.50"), "7", drilled("5.00")},
      {"総削孔長 of version 4.00", record("12.5") + record("11.9"), "11.9", "<総削孔長>12.00</総削孔長>",
       "4.00"},
      // 2.15 + 0.30 is 2.4499999999999997 in binary floating point.
      {"just below a test's end, then at it", test("2.15") + record("2.46") + record("2.45"), "2.45", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCp932(Path("water.xml"),
               std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><ボーリング情報 DTD_version=\"") +
                   c.version + "\"><標題情報><ボーリング基本情報>" + c.basics +
                   "</ボーリング基本情報></標題情報><コア情報>" + test("1.15") + c.records +
                   "</コア情報></ボーリング情報>");
    for (bool answered : {false, true}) {
      SCOPED_TRACE(answered ? "answered" : "not answered");
      std::filesystem::remove(Path("water.DAT"));
      int asked = 0;
      SetImportPrompts({[&] {
                          ++asked;
                          if (!answered) return;
                          g_AssumedWaterLevel = 1.75;
                          g_AssumedWaterLevelSet = 1;
                        },
                        {}});
      MessageBoxHook hook;
      const bool converted = ConvertBorehole(Path("water.xml"), BoreholeSource::kChosenFile, {}).converted;
      EXPECT_EQ(asked, c.level ? 0 : 1);
      if (!c.level && !answered) {
        EXPECT_FALSE(converted);
        ASSERT_EQ(hook.boxes().size(), 1u);
        EXPECT_EQ(hook.boxes()[0].text, "警告：ボーリングデータは液状化判定の対象ではありません！");
        EXPECT_FALSE(std::filesystem::exists(Path("water.DAT")));
        continue;
      }
      ASSERT_TRUE(converted);
      EXPECT_TRUE(hook.boxes().empty()) << hook.boxes()[0].text;
      const std::string level = c.level ? c.level : "1.75";
      EXPECT_NE(ReadBytes(Path("water.DAT")).find(Sjis("\"標高、地下水位\"\r\n0,") + level + "\r\n"),
                std::string::npos);
    }
  }
}

// Converts, opens and calculates (road H29 and building 2001) one borehole with the soil classes of
// db; returns the document.
void ConvertOpenAndCalculate(const std::string& path, BoreholeSource source, CAsciiDB& db) {
  {
    MessageBoxHook hook;
    ConversionOutcome outcome = ConvertBorehole(path, source, db);
    ASSERT_TRUE(outcome.converted) << path;
    EXPECT_TRUE(hook.boxes().empty()) << path << ": " << (hook.boxes().empty() ? "" : hook.boxes()[0].text);
    InitNewDocument();
    ASSERT_EQ(db.ReadProjectFile(outcome.dataPath), 1);
    EXPECT_FALSE(db.LastReadDamage().Any()) << path << ": line " << db.LastReadDamage().firstLine;
  }
  ASSERT_EQ(g_Document->unitSystem, g_DisplayUnit);
  db.ApplyPostLoadFixups();
  CalcModeMask = calcmode::kRoadH29 | calcmode::kBuild2001;
  RoadH29LevelFlags = calcmode::kLevel1 | calcmode::kLevel2;
  db.NormaliseBeforeSave();
  AllocResultStore();
  CCaliculate calc(&db);
  MessageBoxHook hook;
  EXPECT_EQ(calc.CheckCalcParameters(), 1);
  EXPECT_EQ(calc.RunCalculation(), 1) << path;
  EXPECT_TRUE(hook.boxes().empty()) << path << ": " << (hook.boxes().empty() ? "" : hook.boxes()[0].text);
}

void ConvertOpenAndCalculate(const std::string& path, BoreholeSource source) {
  CAsciiDB db;
  ConvertOpenAndCalculate(path, source, db);
}

struct RealCase {
  const char* file;
  double firstBottom;
  const char* firstName;
  double firstN;
  double firstPenetration;  // cm
  double water;
};

TEST_F(ConversionTest, RealBoreholesConvertOpenAndCalculate) {
  WriteReferenceTables();
  SetImportPrompts({[] {
                      g_AssumedWaterLevel = 1.0;
                      g_AssumedWaterLevelSet = 1;
                    },
                    {}});
  const RealCase cases[] = {
      {"sjis_v400_shiga.xml", 3.70, "盛土(砂礫)", 4, 30, 4.80},
      {"published_v300_fukui.xml", 2.70, "盛土（砂混りシルト）・砂混りシルト互層", 8, 30, 6.70},
      {"sjis_v210_knet.xml", 0.07, "表土", 7, 30, 1.0},  // no record: the level entered
      {"sjis_v300_cbrdb.xml", 0.30, "表土", 34, 30, 0.80},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.file);
    std::string copy = Path(c.file);
    std::filesystem::copy_file(importtest::FixturePath(c.file), copy,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(Path(std::filesystem::path(c.file).stem().string() + ".DAT"));
    ConvertOpenAndCalculate(copy, BoreholeSource::kChosenFile);
    ASSERT_TRUE(g_Document);
    EXPECT_NEAR(g_Document->layerBottom[0], c.firstBottom, kTol);
    EXPECT_EQ(g_Document->layerName[0].Str(), Sjis(c.firstName));
    EXPECT_NEAR(g_Document->nValue[0], c.firstN, kTol);
    EXPECT_NEAR(g_Document->penetration[0], c.firstPenetration, kTol);
    EXPECT_NEAR(g_Document->groundwaterDepth, c.water, kTol);
    EXPECT_GT(g_Document->gammaT[0], 0.0);
    ASSERT_TRUE(g_ResultStore.build);
    EXPECT_GT(g_ResultStore.build->FL[0], 0.0);
  }
}

// A borehole without soil tests, converted and calculated in a program folder laid out as
// scripts/run.sh lays it out: the shipped tables give every layer its unit weights, in both unit
// systems, and the XML is read through the shipped dtd/ folder.
TEST_F(ConversionTest, ShippedTablesLetABoreholeWithoutSoilTestsCalculate) {
  const std::string layout = "bash '" VRN_SOURCE_DIR "/scripts/lay-out-data.sh' '" + m_dir + "'";
  ASSERT_EQ(std::system(layout.c_str()), 0);
  LoadImportSettings(m_dir, m_dir + "/VRN24.INI");
  auto layer = [](double bottom, const char* name) {
    return "<岩石土区分><岩石土区分_下端深度>" + std::to_string(bottom) +
           "</岩石土区分_下端深度><岩石土区分_岩石土名>" + name + "</岩石土区分_岩石土名></岩石土区分>\n";
  };
  auto test = [](double top, int blows) {
    return "<標準貫入試験><標準貫入試験_開始深度>" + std::to_string(top) +
           "</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>" + std::to_string(blows) +
           "</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></"
           "標準貫入試験>\n";
  };
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\n"
      "<ボーリング情報 "
      "DTD_version=\"3.00\"><標題情報><調査基本情報><調査名>出荷表</調査名><ボーリング名>T-1</ボーリング名>"
      "</調査基本情報><ボーリング基本情報><孔口標高>4.5</孔口標高></ボーリング基本情報></"
      "標題情報><コア情報>\n" +
      layer(1.5, "盛土") + layer(6.0, "砂") + layer(9.0, "シルト") + layer(14.0, "砂礫") +
      layer(25.0, "粘土") + test(1.0, 3) + test(3.0, 8) + test(5.0, 10) + test(7.0, 4) + test(10.0, 25) +
      test(12.0, 30) + test(16.0, 6) +
      "<孔内水位><孔内水位_孔内水位>1.2</孔内水位_孔内水位></孔内水位></コア情報></ボーリング情報>\n";
  // Unit weights by soil kind: fill 19, sand 18, silt 14, gravel 18, clay 14 kN/m3 (tf/m3 / 10).
  const double gamma[] = {19, 18, 14, 18, 14};
  for (int unit : {0, 1}) {
    SCOPED_TRACE(unit == 0 ? "SI" : "CGS");
    g_DisplayUnit = unit;
    FreeSoilParamList();
    WriteCp932(Path("work/T-1.xml"), xml);
    std::filesystem::remove(Path("work/T-1.DAT"));
    CAsciiDB db;
    CFileDB(db, m_dir, "SoilClass.Tbl").ReadSoilClassTable();
    ConvertOpenAndCalculate(Path("work/T-1.xml"), BoreholeSource::kChosenFile, db);
    ASSERT_TRUE(g_Document);
    EXPECT_DOUBLE_EQ(g_Document->fillUnitWeight, unit == 0 ? 18.0 : 1.8);  // kN/m³ or tf/m³
    ASSERT_EQ(g_Document->layerCount, 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(g_Document->gammaT[i], gamma[i] * (unit == 0 ? 1.0 : 0.1), kTol) << i;
      EXPECT_NEAR(g_Document->gammaSat[i], g_Document->gammaT[i], kTol) << i;
    }
    EXPECT_EQ(g_Document->nonLiquefiable[4], 1);  // clay
    ASSERT_TRUE(g_ResultStore.roadH29 && g_ResultStore.build);
    EXPECT_EQ(g_ResultStore.roadH29->notTarget[1], 0);  // the sand at 3.15 m is judged
    EXPECT_GT(g_ResultStore.roadH29->level[0]->PL, 0.0);
  }
}

TEST_F(ConversionTest, EveryPublishedBoreholeConverts) {
  std::string shared = std::string(VRN_SHARED_DIR) + "/data/boreholes";
  if (!std::filesystem::exists(shared)) GTEST_SKIP() << "no shared borehole collection beside the clone";
  WriteReferenceTables();
  SetImportPrompts({[] {
                      g_AssumedWaterLevel = 1.0;
                      g_AssumedWaterLevelSet = 1;
                    },
                    {}});
  int converted = 0;
  for (const char* folder : {"as-published", "shift_jis"}) {
    for (const auto& entry : std::filesystem::directory_iterator(shared + "/" + folder)) {
      SCOPED_TRACE(entry.path().string());
      std::string copy = Path(std::string(folder) + "-" + entry.path().filename().string());
      std::filesystem::copy_file(entry.path(), copy);
      ConvertOpenAndCalculate(copy, BoreholeSource::kChosenFile);
      ++converted;
    }
  }
  EXPECT_EQ(converted, 20);
}

TEST_F(ConversionTest, LinkedImportTakesTheSoilTestsBesideTheBorehole) {
  WriteReferenceTables();
  std::filesystem::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), Path("B-1.XML"));
  WriteCp932(Path("B-1_st.xml"),
             "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SOILTESTLIST DTD_version=\"2.00\">"
             "<試験情報><試料情報><上端深度>0.5</上端深度><下端深度>3.0</下端深度></試料情報>"
             "<一般><湿潤密度>1.5</湿潤密度></一般></試験情報></SOILTESTLIST>\n");
  MessageBoxHook hook;
  ConversionOutcome outcome = ConvertBorehole(Path("B-1.XML"), BoreholeSource::kLinked, {}, "B-1.XML");
  ASSERT_TRUE(outcome.converted);
  EXPECT_TRUE(hook.boxes().empty());
  EXPECT_EQ(outcome.dataPath, Path("B-1.DAT"));
  EXPECT_EQ(outcome.dataName, "B-1.DAT");
  EXPECT_EQ(g_BoreholeImport->labTestList.size(), 1u);
  // SI document: 1.5 t/m3 times 9.81 for the first layer.
  EXPECT_NE(ReadBytes(Path("B-1.DAT")).find("3.7,14.715,14.715,"), std::string::npos);
  // The borehole conversion command does not look for the soil-test file.
  std::filesystem::remove(Path("B-1.DAT"));
  ASSERT_TRUE(ConvertBorehole(Path("B-1.XML"), BoreholeSource::kChosenFile, {}).converted);
  EXPECT_TRUE(g_BoreholeImport->labTestList.empty());
}

TEST_F(ConversionTest, ResultsCsvOfALinkedStart) {
  InitNewDocument();
  BoringRecord& d = *g_Document;
  const double depths[] = {18.3, 19.3, 20.3, 21.3, 22.3};
  d.testCount = 5;
  for (int i = 0; i < 5; ++i) {
    d.calcDepth[i] = depths[i];
    d.nValue[i] = 10 + i;
    d.silt[i] = 20;
    d.clay[i] = 5;
    d.ip[i] = i == 1 ? -1 : 12;
  }
  CalcModeMask = calcmode::kBuild2001;
  AllocResultStore();
  ASSERT_TRUE(g_ResultStore.build && g_ResultStore.stress);
  BuildResult& b = *g_ResultStore.build;
  for (int i = 0; i < 5; ++i) {
    g_ResultStore.stress->sigmaV[i] = 300 + i;
    g_ResultStore.stress->sigmaVe[i] = 200 + i;
    b.Na[i] = 15;
    b.R[i] = 0.25;
    b.L[i] = 0.2;
    b.FL[i] = 1.25;
  }
  b.notApplicable[0] = 1;
  std::filesystem::create_directories(Path("QDRS.v2"));
  std::string path = Path("QDRS.v2/B-001");  // no extension; the folder's dot does not count
  WriteResultCsv(b, path);
  EXPECT_EQ(path, Path("QDRS.v2/B-001.csv"));
  std::string expected = Sjis("深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ\r\n") +
                         "18.30,10.00,300.00,200.00, 20.0,  5.0, 12.0, 15.0,*,*,*\r\n"
                         "19.30,11.00,301.00,201.00, 20.0,  5.0,, 15.0,0.250,0.200,1.250\r\n"
                         "20.30,12.00,302.00,202.00, 20.0,  5.0, 12.0, 15.0,*,*,*\r\n"
                         "21.30,13.00,303.00,203.00, 20.0,  5.0, 12.0, 15.0,*,*,*\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  // A test in binary a hair beyond 20 m lies on it: its values are written, as for one exactly on it.
  d.calcDepth[2] = std::nextafter(20.0, 21.0);
  WriteResultCsv(b, path);
  EXPECT_NE(
      ReadBytes(path).find("\r\n20.00,12.00,302.00,202.00, 20.0,  5.0, 12.0, 15.0,0.250,0.200,1.250\r\n"),
      std::string::npos)
      << ReadBytes(path);
  std::string xmlPath = Path("B-001.xml");
  WriteResultCsv(b, xmlPath);
  EXPECT_EQ(xmlPath, Path("B-001.csv"));
  EXPECT_TRUE(std::filesystem::exists(xmlPath));
}

}  // namespace
