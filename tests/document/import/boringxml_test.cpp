// SPDX-License-Identifier: MIT
#include "document/import/boringxml.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "document/import/boreholeconversion.h"
#include "importtestutil.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"

using importtest::ImportTest;
using importtest::Sjis;
using importtest::WriteBytes;
using importtest::WriteCp932;

namespace {

constexpr double kTol = 1e-9;

SoilCodeLookup TestLookup() {
  return [](const std::string& name, std::int32_t* code) {
    if (name == Sjis("粘土")) *code = 31000;
    if (name == Sjis("表土")) *code = 96000;
  };
}

struct RealBorehole {
  const char* file;
  std::size_t layers;
  double firstBottom;
  const char* firstName;  // UTF-8
  std::size_t tests;
  double firstTop;
  int firstBlows;
  int firstPenetration;  // cm
  double waterLevel;
  double elevation;
};

class BoringXmlTest : public ImportTest {};

TEST_F(BoringXmlTest, RealBoreholesReadAsTheFileHoldsThem) {
  const RealBorehole cases[] = {
      // DTD 4.00: penetration in mm (300 mm -> 30 cm); three groundwater records, the first wins.
      {"sjis_v400_shiga.xml", 9, 3.70, "盛土(砂礫)", 15, 1.15, 4, 30, 4.80, 93.32},
      // DTD 3.00 as published: UTF-8 bytes although the declaration says Shift_JIS.
      {"published_v300_fukui.xml", 13, 2.70, "盛土（砂混りシルト）・砂混りシルト互層", 20, 1.15, 8, 30, 6.70,
       10.92},
      // DTD 2.10: no groundwater record at all.
      {"sjis_v210_knet.xml", 8, 0.07, "表土", 20, 1.15, 7, 30, kNoWaterRecord, 3.0},
      // DTD 3.00 with empty stage elements and only the totals.
      {"sjis_v300_cbrdb.xml", 14, 0.30, "表土", 12, 3.15, 34, 30, 0.80, 7.45},
  };
  for (const RealBorehole& c : cases) {
    SCOPED_TRACE(c.file);
    MessageBoxHook hook;
    ASSERT_EQ(ImportBoringXml(importtest::FixturePath(c.file), TestLookup()), 1);
    EXPECT_TRUE(hook.boxes().empty());
    ASSERT_TRUE(g_BoreholeImport);
    const BoreholeImportRecord& r = *g_BoreholeImport;
    ASSERT_EQ(r.layerList.size(), c.layers);
    EXPECT_NEAR(r.layerList[0].bottom, c.firstBottom, kTol);
    EXPECT_EQ(r.layerList[0].soilName, Sjis(c.firstName));
    ASSERT_EQ(r.sptList.size(), c.tests);
    EXPECT_NEAR(r.sptList[0].top, c.firstTop, kTol);
    EXPECT_EQ(r.sptList[0].blows, c.firstBlows);
    EXPECT_EQ(r.sptList[0].penetration, c.firstPenetration);
    EXPECT_NEAR(r.sptList[0].bottom, c.firstTop + c.firstPenetration / 100.0, kTol);
    EXPECT_NEAR(r.waterLevel, c.waterLevel, kTol);
    EXPECT_NEAR(r.elevation, c.elevation, kTol);
    EXPECT_TRUE(r.labTestList.empty());
  }
  // Codes come from the soil class lookup; names it does not know keep -1.
  ASSERT_EQ(ImportBoringXml(importtest::FixturePath("sjis_v400_shiga.xml"), TestLookup()), 1);
  EXPECT_EQ(g_BoreholeImport->layerList[0].soilCode, -1);
  EXPECT_EQ(g_BoreholeImport->layerList[1].soilCode, 31000);
  EXPECT_EQ(g_BoreholeImport->surveyName, Sjis("平成30年度　第K29N-17号　姉川補助広域河川改修調査業務委託"));
  EXPECT_EQ(g_BoreholeImport->boringName, Sjis("L30+80　No.1"));
}

std::string Borehole(const std::string& version, const std::string& core,
                     const std::string& encoding = "Shift_JIS") {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<ボーリング情報 DTD_version=\"" + version +
         "\">\n<標題情報><調査基本情報><調査名>試験　Ⅰ期 ㎝ ①</調査名><ボーリング名>B-1</ボーリング名>"
         "</調査基本情報><ボーリング基本情報><孔口標高>12.5</孔口標高></ボーリング基本情報></標題情報>\n"
         "<コア情報>\n" +
         core + "</コア情報>\n</ボーリング情報>\n";
}

TEST_F(BoringXmlTest, VersionRulesTotalsNamesAndGroundwater) {
  // Version 4.00: stage penetrations in mm, divided by 10 (105 mm -> 10 cm); the empty total
  // penetration falls back to the sum of the stages.
  std::string v4 =
      Borehole("4.00",
               "<地質区分><地質区分_深度>3.5</地質区分_深度><地質区分_地質名称1>砂</地質区分_地質名称1>"
               "<地質区分_地質名称2>礫混じり</地質区分_地質名称2></地質区分>\n"
               "<地質区分><地質区分_深度>6</地質区分_深度><地質区分_地質名称1>粘土</地質区分_地質名称1>"
               "<地質区分_地質名称2></地質区分_地質名称2></地質区分>\n"
               "<標準貫入試験><標準貫入試験_開始深度>5.15</標準貫入試験_開始深度>"
               "<標準貫入試験_0_100打撃回数>3</標準貫入試験_0_100打撃回数><標準貫入試験_0_100貫入量>105</"
               "標準貫入試験_0_100貫入量>"
               "<標準貫入試験_100_200打撃回数>4</"
               "標準貫入試験_100_200打撃回数><標準貫入試験_100_200貫入量>100</標準貫入試験_100_200貫入量>"
               "<標準貫入試験_200_300打撃回数>5</"
               "標準貫入試験_200_300打撃回数><標準貫入試験_200_300貫入量>100</標準貫入試験_200_300貫入量>"
               "<標準貫入試験_合計打撃回数></標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量></"
               "標準貫入試験_合計貫入量></標準貫入試験>\n"
               "<孔内水位><孔内水位_孔内水位>1.25</孔内水位_孔内水位></孔内水位>\n"
               "<孔内水位><孔内水位_孔内水位>2.5</孔内水位_孔内水位></孔内水位>\n");
  WriteCp932(Path("v4.xml"), v4);
  MessageBoxHook hook;
  ASSERT_EQ(ImportBoringXml(Path("v4.xml"), TestLookup()), 1);
  const BoreholeImportRecord& r = *g_BoreholeImport;
  // cp932-only characters (Ⅰ, ㎝, ①) in a file declared Shift_JIS read through.
  EXPECT_EQ(r.surveyName, Sjis("試験　Ⅰ期 ㎝ ①"));
  EXPECT_NEAR(r.elevation, 12.5, kTol);
  ASSERT_EQ(r.layerList.size(), 2u);
  EXPECT_EQ(r.layerList[0].soilName, Sjis("砂・礫混じり"));
  EXPECT_EQ(r.layerList[1].soilName, Sjis("粘土"));
  EXPECT_EQ(r.layerList[1].soilCode, 31000);
  ASSERT_EQ(r.sptList.size(), 1u);
  EXPECT_EQ(r.sptList[0].blows, 12);
  EXPECT_EQ(r.sptList[0].penetration, 30);
  EXPECT_NEAR(r.sptList[0].bottom, 5.45, kTol);
  EXPECT_NEAR(r.waterLevel, 1.25, kTol);

  // Version 3.00 reads the "_0_10" elements in cm; given totals are used as they stand.
  std::string v3 =
      Borehole("3.00",
               "<標準貫入試験><標準貫入試験_開始深度>2.15</標準貫入試験_開始深度>"
               "<標準貫入試験_0_10打撃回数>1</標準貫入試験_0_10打撃回数><標準貫入試験_0_10貫入量>10</"
               "標準貫入試験_0_10貫入量>"
               "<標準貫入試験_0_100打撃回数>40</標準貫入試験_0_100打撃回数>"
               "<標準貫入試験_合計打撃回数>50</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>25</"
               "標準貫入試験_合計貫入量></標準貫入試験>\n"
               "<標準貫入試験><標準貫入試験_開始深度>3.15</標準貫入試験_開始深度>"
               "<標準貫入試験_0_10打撃回数>1</標準貫入試験_0_10打撃回数><標準貫入試験_0_10貫入量>10</"
               "標準貫入試験_0_10貫入量>"
               "<標準貫入試験_10_20打撃回数>2</標準貫入試験_10_20打撃回数><標準貫入試験_10_20貫入量>10</"
               "標準貫入試験_10_20貫入量>"
               "</標準貫入試験>\n");
  WriteCp932(Path("v3.xml"), v3);
  ASSERT_EQ(ImportBoringXml(Path("v3.xml"), TestLookup()), 1);
  const BoreholeImportRecord& r3 = *g_BoreholeImport;
  ASSERT_EQ(r3.sptList.size(), 2u);
  EXPECT_EQ(r3.sptList[0].blows, 50);
  EXPECT_EQ(r3.sptList[0].penetration, 25);
  EXPECT_EQ(r3.sptList[1].blows, 3);
  EXPECT_EQ(r3.sptList[1].penetration, 20);
  EXPECT_NEAR(r3.waterLevel, kNoWaterRecord, kTol);
  EXPECT_TRUE(hook.boxes().empty());
}

// A level below the hole's bottom was not measured in the hole, but the bottom comes only from the
// depths the file gives: without a drilled length, a layer or a test, every level stands (the
// conversion takes no borehole without tests, so the reader's level is checked here). A drilled
// length that is empty, not a number or a mark gives no depth; one written in blanks or with
// leading zeros does.
TEST_F(BoringXmlTest, OnlyTheDepthsTheFileGivesMakeTheHolesBottom) {
  const std::string placeholder =
      "<孔内水位><孔内水位_孔内水位>100.00</孔内水位_孔内水位><孔内水位_水位種別コード>99</"
      "孔内水位_水位種別コード></孔内水位>\n";
  const struct {
    const char* name;
    std::string basics;  // added to ボーリング基本情報
    std::string core;    // before the groundwater record
    double level;
  } cases[] = {
      {"nothing", "", "", 100.0},
      {"an empty drilled length", "<総掘進長/>", "", 100.0},
      {"a drilled length in blanks only", "<総掘進長> </総掘進長>", "", 100.0},
      {"a mark", "<総掘進長>-99.99</総掘進長>", "", 100.0},
      {"text", "<総掘進長>不明</総掘進長>", "", 100.0},
      {"a layer without a depth", "",
       "<岩石土区分><岩石土区分_下端深度/><岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>\n",
       100.0},
      {"a test without a depth", "",
       "<標準貫入試験><標準貫入試験_開始深度>-99.99</標準貫入試験_開始深度></標準貫入試験>\n", 100.0},
      {"a drilled length in blanks", "<総掘進長>\n 4.00 \n</総掘進長>", "", kNoWaterRecord},
      {"leading zeros", "<総掘進長>004.00</総掘進長>", "", kNoWaterRecord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml = Borehole("3.00", c.core + placeholder);
    xml.insert(xml.find("</ボーリング基本情報>"), c.basics);
    WriteCp932(Path("hole.xml"), xml);
    MessageBoxHook hook;
    ASSERT_EQ(ImportBoringXml(Path("hole.xml"), TestLookup()), 1);
    EXPECT_TRUE(hook.boxes().empty());
    EXPECT_NEAR(g_BoreholeImport->waterLevel, c.level, kTol);
  }
}

// Deliveries hold test records with every field empty: without a start depth a record is no test,
// and a borehole of such records only has no test at all.
TEST_F(BoringXmlTest, TestRecordsWithoutADepthAreNoTests) {
  auto test = [](const std::string& depth, const char* blows) {
    return "<標準貫入試験>" + depth + "<標準貫入試験_0_10打撃回数>" + blows +
           "</標準貫入試験_0_10打撃回数><標準貫入試験_0_10貫入量></標準貫入試験_0_10貫入量>"
           "<標準貫入試験_合計打撃回数></標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量></"
           "標準貫入試験_合計貫入量></標準貫入試験>\n";
  };
  auto depth = [](const char* text) {
    return std::string("<標準貫入試験_開始深度>") + text + "</標準貫入試験_開始深度>";
  };
  const std::string emptyRecords = test("<標準貫入試験_開始深度/>", "") + test(depth(""), "") +
                                   test(depth(" "), "3") + test(depth("-9999.99"), "") + test("", "4");
  WriteCp932(Path("tests.xml"),
             Borehole("3.00", emptyRecords + test(depth("0"), "6") + test(depth("2.15"), "7")));
  ASSERT_EQ(ImportBoringXml(Path("tests.xml"), TestLookup()), 1);
  const auto& spt = g_BoreholeImport->sptList;
  ASSERT_EQ(spt.size(), 2u);
  EXPECT_NEAR(spt[0].top, 0.0, kTol);
  EXPECT_EQ(spt[0].blows, 6);
  EXPECT_NEAR(spt[1].top, 2.15, kTol);
  EXPECT_EQ(spt[1].blows, 7);

  WriteCp932(
      Path("empty.xml"),
      Borehole("3.00", emptyRecords + "<孔内水位><孔内水位_孔内水位>1.5</孔内水位_孔内水位></孔内水位>"));
  MessageBoxHook hook;
  EXPECT_FALSE(ConvertBorehole(Path("empty.xml"), BoreholeSource::kChosenFile, CAsciiDB()).converted);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "警告：標準貫入試験データが全く有りません！");
}

// Damaged copies of a real borehole: each of its depths (the tests' start depths and the
// groundwater) replaced by a mark of no depth, and copies cut short or with a byte replaced by a
// digit, a minus sign or an element's end. Each reads or is refused with a box, and what it reads
// holds no test without a depth and no level that is a mark of no water.
TEST_F(BoringXmlTest, DamagedCopiesOfARealBoreholeReadNoMarksAsValues) {
  const std::string real = importtest::ReadBytes(importtest::FixturePath("sjis_v300_cbrdb.xml"));
  ASSERT_GT(real.size(), 10000u);
  std::vector<std::string> copies;
  int marked = 0;
  for (const char* element : {"標準貫入試験_開始深度", "孔内水位_孔内水位"}) {
    const std::string open = Sjis(std::string("<") + element + ">");
    for (std::size_t at = real.find(open); at != std::string::npos; at = real.find(open, at + 1)) {
      const std::size_t from = at + open.size();
      const std::size_t to = real.find('<', from);
      if (to == from) continue;  // an empty element gives no depth anyway
      for (const char* mark : {"-99", "-99.99", "-9999.99"})
        copies.push_back(std::string(real).replace(from, to - from, mark));
      ++marked;
    }
  }
  ASSERT_GE(marked, 13);  // twelve tests and the groundwater
  for (std::size_t at = 0; at < real.size(); at += 211) {
    copies.push_back(real.substr(0, at));
    for (const char* by : {"9", "-", "<"}) copies.push_back(std::string(real).replace(at, 1, by));
  }
  int read = 0;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(i);
    WriteBytes(Path("damaged.xml"), copies[i]);
    MessageBoxHook hook;
    const int result = ImportBoringXml(Path("damaged.xml"), TestLookup());
    if (result == 0) continue;
    ++read;
    ASSERT_TRUE(g_BoreholeImport);
    for (const ImportSptNode& test : g_BoreholeImport->sptList) EXPECT_GT(test.top, -99.0);
    const double level = g_BoreholeImport->waterLevel;
    EXPECT_TRUE(level == kNoWaterRecord || level > -99.0) << level;
  }
  EXPECT_GT(read, 0);
}

TEST_F(BoringXmlTest, BadFilesAreReportedAndLoseNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    int boxes;
    const char* caption;
    const char* text;  // a part of the box text
  };
  const Case cases[] = {
      {"other-root.xml",
       Sjis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><他の情報 DTD_version=\"3.00\"/>"), 0, "", ""},
      {"no-version.xml",
       Sjis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><ボーリング情報><コア情報/></ボーリング情報>"), 1,
       "XMLファイル読込", "データ取得に失敗"},
      {"broken.xml",
       Sjis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 "
            "DTD_version=\"3.00\">\n<コア情報>\n</ボーリング情報>\n"),
       1, "ファイルエラー！", "4行目: </ボーリング情報>"},
      {"blank.xml", " \r\n", 1, "ファイルエラー！", "blank.xml は空です。"},
      {"missing.xml", "", 1, "ファイルエラー！", "missing.xml を開けません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) != "missing.xml") WriteBytes(Path(c.name), c.bytes);
    MessageBoxHook hook;
    EXPECT_EQ(ImportBoringXml(Path(c.name), TestLookup()), 0);
    ASSERT_EQ(static_cast<int>(hook.boxes().size()), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(hook.boxes()[0].caption, c.caption);
      EXPECT_NE(hook.boxes()[0].text.find(c.text), std::string::npos) << hook.boxes()[0].text;
    }
  }
}

// A value is the element's whole text: its text and CDATA pieces joined, comments and processing
// instructions left out, in both files. An element holding nothing but a comment gives no text,
// as an empty one does.
TEST_F(BoringXmlTest, ValuesAreTheWholeTextOfTheirElement) {
  struct Case {
    const char* content;  // of the element, as written in the file
    const char* survey;   // 調査名 (UTF-8)
    double elevation;     // 孔口標高
    double depth;         // 地質区分_深度
    int blows;            // 標準貫入試験_合計打撃回数
    double d50;           // D50 of the soil-test file
  } cases[] = {
      {"湾岸<!---->地区調査", "湾岸地区調査", 0.0, 0.0, 0, 0.0},
      {"<!---->3.5", "3.5", 3.5, 3.5, 3, 3.5},
      {"1<![CDATA[2]]>", "12", 12.0, 12.0, 12, 12.0},
      {"<![CDATA[0.]]>25", "0.25", 0.25, 0.25, 0, 0.25},
      {"2<?vrn x?>0", "20", 20.0, 20.0, 20, 20.0},
      {" 4<!-- 深度 -->.5 ", "4.5", 4.5, 4.5, 4, 4.5},
      {"<![CDATA[湾岸]]><!-- x --><![CDATA[地区]]>", "湾岸地区", 0.0, 0.0, 0, 0.0},
      {"<!-- only a comment -->", "", -9999.99, 0.0, 15, -1.0},  // as an empty element
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    auto holding = [&c](const std::string& name) { return "<" + name + ">" + c.content + "</" + name + ">"; };
    WriteCp932(Path("values.xml"),
               "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"2.10\">\n"
               "<標題情報><調査基本情報>" +
                   holding("調査名") + "</調査基本情報><ボーリング基本情報>" + holding("孔口標高") +
                   "</ボーリング基本情報></標題情報>\n<コア情報><地質区分>" + holding("地質区分_深度") +
                   "<地質区分_地質名称1>砂</地質区分_地質名称1></地質区分>\n"
                   "<標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>"
                   "<標準貫入試験_0_10打撃回数>15</標準貫入試験_0_10打撃回数>" +
                   holding("標準貫入試験_合計打撃回数") +
                   "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験></コア情報></"
                   "ボーリング情報>\n");
    WriteCp932(Path("values_ST.xml"),
               "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SOILTESTLIST DTD_version=\"2.00\">"
               "<試験情報><試料情報><下端深度>1.8</下端深度></試料情報><粒度>" +
                   holding("D50") + "</粒度></試験情報></SOILTESTLIST>\n");
    MessageBoxHook hook;
    ASSERT_EQ(ImportBoringXml(Path("values.xml"), TestLookup()), 1);
    ASSERT_EQ(ImportSoilTestXml(Path("values_ST.xml")), 1);
    EXPECT_TRUE(hook.boxes().empty());
    const BoreholeImportRecord& r = *g_BoreholeImport;
    EXPECT_EQ(r.surveyName, Sjis(c.survey));
    EXPECT_NEAR(r.elevation, c.elevation, kTol);
    ASSERT_EQ(r.layerList.size(), 1u);
    EXPECT_NEAR(r.layerList[0].bottom, c.depth, kTol);
    ASSERT_EQ(r.sptList.size(), 1u);
    EXPECT_EQ(r.sptList[0].blows, c.blows);
    ASSERT_EQ(r.labTestList.size(), 1u);
    EXPECT_NEAR(r.labTestList[0].d50, c.d50, kTol);
  }
}

// A file above the size the readers take is refused with the reason before it is read (here a real
// borehole followed by line ends): both readers, the record left as it was.
TEST_F(BoringXmlTest, FilesTooLargeToReadAreRefusedBeforeReading) {
  std::string big = importtest::ReadBytes(importtest::FixturePath("sjis_v210_knet.xml"));
  big.resize(kMaxInputFileBytes + 1, '\n');
  WriteBytes(Path("big.xml"), big);
  MessageBoxHook hook;
  EXPECT_EQ(ImportBoringXml(Path("big.xml"), TestLookup()), 0);
  ASSERT_EQ(ImportBoringXml(importtest::FixturePath("sjis_v210_knet.xml"), TestLookup()), 1);
  EXPECT_EQ(ImportSoilTestXml(Path("big.xml")), 0);
  ASSERT_EQ(hook.boxes().size(), 2u);
  for (const MessageBoxRequest& box : hook.boxes()) {
    EXPECT_EQ(box.caption, "ファイルエラー！");
    EXPECT_EQ(box.text, FileReadErrorText(FileReadError::kTooLarge, Path("big.xml")));
  }
  EXPECT_TRUE(g_BoreholeImport->labTestList.empty());
  EXPECT_EQ(g_BoreholeImport->sptList.size(), 20u);
}

TEST_F(BoringXmlTest, VersionFromTheBundledDtdAndNoOtherFile) {
  // The format's DTD fixes DTD_version; a file that leaves the attribute out reads with it when the
  // DTD is in the dtd folder, whatever folder the file names it in. (An entity naming another file
  // is refused with every entity the file declares: EntitiesTheFileDeclaresAreRefused.)
  std::string body =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
      "<!DOCTYPE ボーリング情報 SYSTEM \"../../etc/BED0300.DTD\">\n"
      "<ボーリング情報><標題情報><調査基本情報><調査名></調査名></調査基本情報></標題情報>"
      "<コア情報><標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>"
      "<標準貫入試験_0_10貫入量>30</標準貫入試験_0_10貫入量></標準貫入試験></コア情報></ボーリング情報>\n";
  WriteCp932(Path("nodtdversion.xml"), body);
  MessageBoxHook hook;
  EXPECT_EQ(ImportBoringXml(Path("nodtdversion.xml"), TestLookup()), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "データ取得に失敗");

  std::filesystem::create_directories(GetImportSettings().dtdFolder);
  std::filesystem::copy_file(importtest::FixturePath("BED0300.DTD"),
                             GetImportSettings().dtdFolder + "/BED0300.DTD");
  hook.clear();
  ASSERT_EQ(ImportBoringXml(Path("nodtdversion.xml"), TestLookup()), 1);
  EXPECT_TRUE(hook.boxes().empty());
  ASSERT_EQ(g_BoreholeImport->sptList.size(), 1u);
  EXPECT_EQ(g_BoreholeImport->sptList[0].penetration, 30);  // version 3: cm as they stand
  EXPECT_EQ(g_BoreholeImport->surveyName, "");
}

// A file that declares entities in its own DTD part is refused by name before any is used: one
// entity referenced many times would expand far past the file's size (a 183 KB file took 2.9 GB).
// Both readers; the record of the borehole stays as it was. The forms the format's files do use
// read as before: a DOCTYPE naming the format's DTD, an internal subset without entities, the
// predefined entities and character references.
TEST_F(BoringXmlTest, EntitiesTheFileDeclaresAreRefused) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
  const std::string big(4096, 'x');
  std::string refs;
  for (int i = 0; i < 200; ++i) refs += "&e;";
  struct Refused {
    const char* name;
    std::string subset;  // the DOCTYPE's internal subset
    std::string survey;  // 調査名's content
  } refused[] = {
      {"one entity referenced many times", "<!ENTITY e \"" + big + "\">", refs},
      {"declared and not used", "<!ENTITY e \"砂\">", "調査"},
      {"an external entity", "<!ENTITY e SYSTEM \"/etc/hostname\">", "&e;"},
      {"nested", "<!ENTITY a \"" + big + "\"><!ENTITY e \"&a;&a;&a;&a;\">", refs},
      {"a parameter entity", "<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;", "&e;"},
      {"after other declarations", "<!ELEMENT 調査名 (#PCDATA)><!-- c --><!ENTITY e \"x\">", "&e;"},
  };
  ASSERT_EQ(ImportBoringXml(importtest::FixturePath("sjis_v210_knet.xml"), TestLookup()), 1);
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    const std::string doctype = "<!DOCTYPE ボーリング情報 [" + c.subset + "]>\n";
    std::string boring = decl + doctype +
                         "<ボーリング情報 DTD_version=\"3.00\"><標題情報><調査基本情報><調査名>" + c.survey +
                         "</調査名></調査基本情報></標題情報><コア情報/></ボーリング情報>\n";
    WriteCp932(Path("entities.xml"), boring);
    std::string soil = decl + "<!DOCTYPE SOILTESTLIST [" + c.subset +
                       "]>\n<SOILTESTLIST DTD_version=\"2.00\">"
                       "<試験情報><試料情報><下端深度>1.8</下端深度></試料情報><粒度><D50>" +
                       c.survey + "</D50></粒度></試験情報></SOILTESTLIST>\n";
    WriteCp932(Path("entities_ST.xml"), soil);
    MessageBoxHook hook;
    EXPECT_EQ(ImportSoilTestXml(Path("entities_ST.xml")), 0);
    EXPECT_TRUE(g_BoreholeImport->labTestList.empty());
    EXPECT_EQ(g_BoreholeImport->sptList.size(), 20u);
    EXPECT_EQ(ImportBoringXml(Path("entities.xml"), TestLookup()), 0);
    ASSERT_EQ(hook.boxes().size(), 2u);
    for (const MessageBoxRequest& box : hook.boxes()) EXPECT_EQ(box.caption, "ファイルエラー！");
    EXPECT_EQ(hook.boxes()[0].text,
              "XMLファイル " + Path("entities_ST.xml") +
                  " は文書型宣言の中で実体を宣言しているため、読み込みません。\n"
                  "ボーリング交換用データと土質試験結果のファイルは実体（<!ENTITY …>）を宣言しません。");
    EXPECT_EQ(
        hook.boxes()[1].text.rfind("XMLファイル " + Path("entities.xml") + " は文書型宣言の中で実体", 0), 0u);
    ASSERT_EQ(ImportBoringXml(importtest::FixturePath("sjis_v210_knet.xml"), TestLookup()), 1);
  }

  std::filesystem::create_directories(GetImportSettings().dtdFolder);
  std::filesystem::copy_file(importtest::FixturePath("BED0300.DTD"),
                             GetImportSettings().dtdFolder + "/BED0300.DTD");
  struct Read {
    const char* name;
    std::string doctype;
    std::string survey;    // 調査名's content
    const char* expected;  // UTF-8
  } read[] = {
      {"the format's DTD", "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">", "調査", "調査"},
      {"a DTD the dtd folder lacks", "<!DOCTYPE ボーリング情報 SYSTEM \"BED9999.DTD\">", "調査", "調査"},
      {"a public identifier", "<!DOCTYPE ボーリング情報 PUBLIC \"-//x//DTD y//JA\" \"BED0300.DTD\">", "調査",
       "調査"},
      {"an empty internal subset", "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\" [ ]>", "調査", "調査"},
      {"declarations that are no entities",
       "<!DOCTYPE ボーリング情報 [<!ELEMENT 調査名 (#PCDATA)><!ATTLIST 調査名 id CDATA #IMPLIED><!-- c -->]>",
       "調査", "調査"},
      {"predefined entities", "", "A&amp;B &lt;C&gt; &apos;x&apos; &quot;y&quot;", "A&B <C> 'x'  y"},
      {"character references", "", "&#x7802;&#31019;&#x20;&#x33;", "砂礫 3"},
      {"references in a DTD's file", "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">", "&#x7802;&amp;",
       "砂&"},
  };
  for (const Read& c : read) {
    SCOPED_TRACE(c.name);
    WriteCp932(Path("odd.xml"),
               decl + c.doctype + "\n<ボーリング情報 DTD_version=\"3.00\"><標題情報><調査基本情報><調査名>" +
                   c.survey +
                   "</調査名></調査基本情報></標題情報><コア情報>"
                   "<岩石土区分><岩石土区分_下端深度>3&#46;5</岩石土区分_下端深度>"
                   "<岩石土区分_岩石土名>&#x7802;</岩石土区分_岩石土名></岩石土区分>"
                   "</コア情報></ボーリング情報>\n");
    MessageBoxHook hook;
    ASSERT_EQ(ImportBoringXml(Path("odd.xml"), TestLookup()), 1);
    EXPECT_TRUE(hook.boxes().empty()) << hook.boxes()[0].text;
    EXPECT_EQ(g_BoreholeImport->surveyName, Sjis(c.expected));
    ASSERT_EQ(g_BoreholeImport->layerList.size(), 1u);
    EXPECT_NEAR(g_BoreholeImport->layerList[0].bottom, 3.5, kTol);
    EXPECT_EQ(g_BoreholeImport->layerList[0].soilName, Sjis("砂"));
  }
}

// A file near the size limit is read in little more memory than the file itself, and quickly,
// whatever it holds: millions of elements that are passed over, or one value of tens of megabytes
// (a tree of the elements took 2.2 GB and 36 s for 60 MB of "<x/>").
TEST_F(BoringXmlTest, LargeFilesAreReadInBoundedMemoryAndTime) {
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"3.00\"><標題情報>"
      "<調査基本情報><調査名>";
  const std::string test =
      "<標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>5</"
      "標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>";
  constexpr std::size_t kBytes = std::size_t{16} << 20;
  std::string elements;
  elements.reserve(kBytes);
  while (elements.size() < kBytes) elements += "<x/>";
  std::string value;
  value.reserve(kBytes);
  while (value.size() < kBytes) value += "砂　<!---->";
  const struct Case {
    const char* name;
    std::string survey;  // 調査名's content
    std::string core;    // コア情報's content
    const char* read;    // the survey name read begins with it
  } cases[] = {{"elements passed over", "調査", elements + test, "調査"},
               {"a long value", value, test, "砂　砂"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCp932(Path("large.xml"), head + c.survey + "</調査名></調査基本情報></標題情報><コア情報>" + c.core +
                                      "</コア情報></ボーリング情報>\n");
    const std::size_t fileBytes = std::filesystem::file_size(Path("large.xml"));
    MessageBoxHook hook;
    int result = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t growth =
        importtest::PeakGrowthBytes([&] { result = ImportBoringXml(Path("large.xml"), TestLookup()); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_LT(growth, fileBytes + (std::size_t{32} << 20));
    ASSERT_EQ(result, 1);
    EXPECT_TRUE(hook.boxes().empty());
    EXPECT_EQ(g_BoreholeImport->sptList.size(), 1u);
    EXPECT_EQ(g_BoreholeImport->surveyName.rfind(Sjis(c.read), 0), 0u);
  }
}

// Counts beyond 32 bits are refused like a field that is not a number (0): a total of 2^32 + 15
// is no longer read as 15, and three large stages no longer overflow their sum.
TEST_F(BoringXmlTest, CountsThatDoNotFitAreRefused) {
  auto test = [](const char* total, const char* stage) {
    return std::string("<標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>") +
           "<標準貫入試験_10_20打撃回数>3</標準貫入試験_10_20打撃回数>"
           "<標準貫入試験_0_10打撃回数>" +
           stage +
           "</標準貫入試験_0_10打撃回数>"
           "<標準貫入試験_20_30打撃回数>" +
           stage +
           "</標準貫入試験_20_30打撃回数>"
           "<標準貫入試験_合計打撃回数>" +
           total +
           "</標準貫入試験_合計打撃回数>"
           "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>\n";
  };
  WriteCp932(Path("big.xml"),
             Borehole("3.00", test("4294967311", "1") + test("", "2147483647") +
                                  test("", "9223372036854775807") + test("", "-2147483648")));
  ASSERT_EQ(ImportBoringXml(Path("big.xml"), TestLookup()), 1);
  const auto& spt = g_BoreholeImport->sptList;
  ASSERT_EQ(spt.size(), 4u);
  EXPECT_EQ(spt[0].blows, 0);
  EXPECT_EQ(spt[1].blows, 2147483647);  // 2147483647 + 3 does not fit: the later stages are refused
  EXPECT_EQ(spt[2].blows, 3);
  EXPECT_EQ(spt[3].blows, INT32_MIN + 3);  // the third stage would leave the range
}

TEST_F(BoringXmlTest, SoilTestSamplesAppendToTheBorehole) {
  std::string soil =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SOILTESTLIST DTD_version=\"2.00\">\n"
      "<試験情報><試料情報><上端深度>1.0</上端深度><下端深度>1.8</下端深度></試料情報>"
      "<一般><湿潤密度>1.85</湿潤密度></一般><粒度><礫分>12</礫分><砂分>60</砂分><D50></D50><D10>0.02</D10></"
      "粒度>"
      "<コンシステンシー特性><塑性指数>14.5</塑性指数></コンシステンシー特性></試験情報>\n"
      "<試験情報><試料情報><上端深度>3.0</上端深度></試料情報><一般><湿潤密度>1.9</湿潤密度></一般></"
      "試験情報>\n"
      "<試験情報><試料情報><上端深度>4.0</上端深度><下端深度>0</下端深度></試料情報></試験情報>\n"
      "</SOILTESTLIST>\n";
  WriteCp932(Path("b_ST.xml"), soil);
  MessageBoxHook hook;
  EXPECT_EQ(ImportSoilTestXml(Path("b_ST.xml")), 0);  // nothing to append to yet
  ASSERT_EQ(ImportBoringXml(importtest::FixturePath("sjis_v210_knet.xml"), TestLookup()), 1);
  ASSERT_EQ(ImportSoilTestXml(Path("b_ST.xml")), 1);
  EXPECT_TRUE(hook.boxes().empty());
  const auto& samples = g_BoreholeImport->labTestList;
  ASSERT_EQ(samples.size(), 1u);  // the samples without a bottom depth are left out
  const ImportLabTestNode& s = samples[0];
  EXPECT_NEAR(s.sampleTop, 1.0, kTol);
  EXPECT_NEAR(s.sampleBottom, 1.8, kTol);
  EXPECT_NEAR(s.wetDensity, 1.85, kTol);
  EXPECT_NEAR(s.gravel, 12.0, kTol);
  EXPECT_NEAR(s.sand, 60.0, kTol);
  EXPECT_NEAR(s.d50, -1.0, kTol);  // empty element: not given
  EXPECT_NEAR(s.d10, 0.02, kTol);
  EXPECT_NEAR(s.ip, 14.5, kTol);
  // Elements left out of the file read as 0, as the soil-test format's readers take them.
  EXPECT_NEAR(s.silt, 0.0, kTol);
  EXPECT_NEAR(s.clay, 0.0, kTol);
  EXPECT_EQ(g_BoreholeImport->sptList.size(), 20u);
}

}  // namespace
