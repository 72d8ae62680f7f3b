// SPDX-License-Identifier: MIT
// The conversion commands and the linked run, driven through a stand-in of the main frame (a test
// window stands in for the linking program), then through the menu of the running program.
#include "app/conversioncommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>

#include "app/commandids.h"
#include "app/dialogs/paramdlg.h"
#include "app/filecommands.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "document/calcmode.h"
#include "document/import/boreholeimport.h"
#include "document/import/importsettings.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/textinput.h"
#include "tests/app/commandtestenv.h"
#include "tests/app/convertingprogram.h"
#include "tests/app/modaldriver.h"
#include "tests/document/import/importtestutil.h"
#include "tests/document/import/xmzbuilder.h"
#include "tests/tables/gridinput.h"

namespace {

using importtest::FixturePath;

class ConversionCommandsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    LoadImportSettings(folder, "VRN24.INI");
    FreeBoreholeImport();
    g_AssumedWaterLevelSet = 0;
    files = std::make_unique<CFileCommands>(*host);
    commands = std::make_unique<CConversionCommands>(*host, *files);
    // The tests answer the import's questions themselves instead of showing dialogs 118 and 119.
    SetImportPrompts({[this] {
                        ++waterAsked;
                        g_AssumedWaterLevel = 2.5;
                        g_AssumedWaterLevelSet = 1;
                      },
                      [this] { ++tablesAsked; }});
  }
  void TearDown() override {
    commands.reset();
    files.reset();
    FreeBoreholeImport();
    g_LinkedStart = 0;
    g_SiteMode = 0;
    g_SiteDataFolder.clear();
    g_SubFolder.clear();
    g_ImportPath.clear();
    g_ImportFileName.clear();
    CommandTest::TearDown();
  }

  // This folder has no soil class table: after a conversion one box names the layers, which got no
  // unit weights. Forgets the box.
  void ExpectLayersWithoutSoilClassNamed() {
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "データ変換");
    EXPECT_NE(boxes.boxes()[0].text.find("地層 1："), std::string::npos) << boxes.boxes()[0].text;
    boxes.clear();
  }

  std::unique_ptr<CFileCommands> files;
  std::unique_ptr<CConversionCommands> commands;
  int waterAsked = 0;
  int tablesAsked = 0;
};

TEST_F(ConversionCommandsTest, BoreholeConversionOpensTheConvertedFile) {
  std::filesystem::copy_file(FixturePath("sjis_v210_knet.xml"), In("knet.xml"));
  AnswerFileDialogs(In("knet.xml"));
  host->SetDataFile("", "");
  commands->OnConvertBoringData();
  ASSERT_EQ(fileDialogs->dialogs().size(), 1u);
  EXPECT_EQ(fileDialogs->dialogs()[0].title, "データ変換");
  EXPECT_EQ(fileDialogs->dialogs()[0].filter, CConversionCommands::kBoringFilter);
  EXPECT_EQ(waterAsked, 1);  // no groundwater record in this borehole
  EXPECT_EQ(host->DataFilePath(), In("knet.DAT"));
  EXPECT_EQ(host->DataFileName(), "knet.DAT");
  ASSERT_TRUE(g_Document);
  EXPECT_EQ(host->pagesDocument, g_Document);
  EXPECT_NEAR(g_Document->groundwaterDepth, 2.5, 1e-9);
  EXPECT_EQ(g_Document->testCount, 20);
  ASSERT_FALSE(host->menuStates.empty());
  EXPECT_EQ(host->menuStates.back(), menustate::kOpened);
  ExpectLayersWithoutSoilClassNamed();

  // Converting again asks before replacing the project file; "No" keeps it and the document.
  BoringRecord* shown = g_Document;
  boxes.answerWith(mb::kIdNo);
  AnswerFileDialogs(In("knet.xml"));
  commands->OnConvertBoringData();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "データ変換");
  EXPECT_EQ(g_Document, shown);
  EXPECT_EQ(host->pagesDocument, shown);
  EXPECT_EQ(waterAsked, 2);  // every conversion asks again for an undefined level
}

TEST_F(ConversionCommandsTest, GroundMapConversionAndRefusedBoreholes) {
  {
    std::ofstream out(In("map.txt"), std::ios::binary);
    out << cp932::FromUtf8(
        "ID 地点\r\nx\r\nx\r\n標高 5\r\n水位 1.5\r\nx\r\nx\r\nx\r\n砂, 0.00,1.50,12\r\n粘土, "
        "1.50,3.00,4\r\n");
  }
  AnswerFileDialogs(In("map.txt"));
  commands->OnConvertGroundMapData();
  EXPECT_EQ(fileDialogs->dialogs()[0].filter, CConversionCommands::kGroundMapFilter);
  EXPECT_EQ(host->DataFilePath(), In("map.DAT"));
  ASSERT_TRUE(g_Document);
  EXPECT_EQ(g_Document->layerCount, 2);
  EXPECT_NEAR(g_Document->groundwaterDepth, 1.5, 1e-9);
  ExpectLayersWithoutSoilClassNamed();

  // A cancelled dialog changes nothing.
  AnswerFileDialogs(std::nullopt);
  BoringRecord* shown = g_Document;
  commands->OnConvertGroundMapData();
  EXPECT_EQ(g_Document, shown);

  // A log text without tests is refused with the message; the document stays.
  {
    std::ofstream out(In("empty.db"), std::ios::binary);
    out << "LOG\r\n";
  }
  AnswerFileDialogs(In("empty.db"));
  commands->OnConvertBoringData();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "警告：標準貫入試験データが全く有りません！");
  EXPECT_EQ(g_Document, shown);
  EXPECT_EQ(host->DataFilePath(), In("map.DAT"));
}

TEST_F(ConversionCommandsTest, LinkedRunImportsAndWritesTheCsvBesideTheBorehole) {
  std::filesystem::create_directories(In("data/sub"));
  std::filesystem::copy_file(FixturePath("sjis_v400_shiga.xml"), In("data/sub/B-1.XML"));
  g_LinkedStart = 1;
  g_SiteMode = 1;
  g_SiteDataFolder = In("data");
  g_SubFolder = "sub";
  g_ImportPath = In("data/sub/B-1.XML");
  g_ImportFileName = "B-1.XML";
  EXPECT_EQ(commands->OnImportLinked(), 0);
  EXPECT_EQ(host->DataFilePath(), In("data/sub/B-1.DAT"));
  EXPECT_EQ(host->DataFileName(), "B-1.DAT");
  ASSERT_TRUE(g_Document);
  EXPECT_EQ(g_Document->testCount, 15);
  ExpectLayersWithoutSoilClassNamed();

  // Without a building 1988/2001 result no CSV is written.
  WriteLinkedResultCsv();
  EXPECT_FALSE(std::filesystem::exists(In("data/sub/B-1.csv")));
  CalcModeMask = calcmode::kBuild2001;
  AllocResultStore();
  WriteLinkedResultCsv();
  std::string csv = ReadFileBytes(In("data/sub/B-1.csv"));
  EXPECT_EQ(csv.rfind(cp932::FromUtf8("深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ\r\n"), 0), 0u);

  // No caller window, no message (the delivery to a real window of another program is tested in
  // tests/app/linkedclosing_test.cpp under Xvfb).
  EXPECT_FALSE(NotifyLinkingProgram(0));
}

TEST_F(ConversionCommandsTest, LinkedImportOfAMissingFileIsSilent) {
  g_LinkedStart = 1;
  g_ImportPath = In("nowhere.db");
  g_ImportFileName = "nowhere.db";
  EXPECT_EQ(commands->OnImportLinked(), 0);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(host->DataFilePath(), "");
}

}  // namespace

// --- The conversions of the running program, in a program folder laid out as scripts/run.sh
// --- lays it out, chosen from the menu as a user does.

namespace {

namespace fs = std::filesystem;

class ConversionInTheProgram : public apptest::ConvertingProgram {
 protected:
  void Write(const fs::path& path, const std::string& utf8) {
    std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
  }
  // A real borehole converted without a word, as shiga.DAT: the document on show.
  void ShowRealBorehole() {
    fs::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), m_folder / "shiga.xml");
    Convert(40003, m_folder / "shiga.xml");
    ASSERT_NE(g_Document, nullptr);
    ASSERT_TRUE(m_boxes.boxes().empty());
    ASSERT_EQ(g_CurrentDataName, "shiga.DAT");
  }

  MessageBoxHook m_boxes;
};

// The layer-name dialog of the soil page (a right click in the name column) offers the names of
// the laid-out layer-name file.
TEST_F(ConversionInTheProgram, TheLayerNameDialogListsTheShippedNames) {
  ASSERT_TRUE(Choose(40001));
  auto* grid = WidgetOf(Frame()->tablePage(kSoilPage))->findChild<QTableView*>("StringGridLayer");
  ASSERT_NE(grid, nullptr);
  gridinput::ClickCell(grid, 2, 2);
  QStringList names;
  gridinput::WhenModal([&names](QDialog* dialog) {
    if (auto* list = dialog->findChild<QListWidget*>())
      for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    dialog->reject();
  });
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, gridinput::CellCenter(grid, 2, 2));
  EXPECT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
  const auto lines = ReadTextLines((m_folder / "土質区分.name").string());
  ASSERT_TRUE(lines && lines->size() >= 40);
  ASSERT_EQ(names.size(), static_cast<int>(lines->size()));
  EXPECT_EQ(names.front(), QStringLiteral("表土"));
  EXPECT_EQ(names[5].toStdString(), cp932::ToUtf8((*lines)[5]));
}

// An exchange XML borehole (version 3.00) of the given layers (bottom, name), a test per layer and
// the groundwater at 1.2 m.
std::string BoreholeXml(const std::vector<std::pair<double, std::string>>& layers) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"3.00\">"
      "<標題情報><調査基本情報><調査名>名称確認</調査名><ボーリング名>N-1</ボーリング名></調査基本情報>"
      "</標題情報><コア情報>\n";
  double top = 0.0;
  for (const auto& [bottom, name] : layers) {
    xml += "<岩石土区分><岩石土区分_下端深度>" + std::to_string(bottom) +
           "</岩石土区分_下端深度><岩石土区分_岩石土名>" + name + "</岩石土区分_岩石土名></岩石土区分>\n";
    xml += "<標準貫入試験><標準貫入試験_開始深度>" + std::to_string(top + 0.15) +
           "</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>8</標準貫入試験_合計打撃回数>"
           "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>\n";
    top = bottom;
  }
  return xml +
         "<孔内水位><孔内水位_孔内水位>1.2</孔内水位_孔内水位></孔内水位></コア情報></ボーリング情報>\n";
}

// A borehole whose groundwater records all say no water was found (kind codes 91 and 11) has no
// level: converted from the menu, it asks for an assumed one, and the level typed there is the one
// the project file and the opened document hold. The question closed without a level ends the
// conversion with a word, and no project file is written.
TEST_F(ConversionInTheProgram, RecordsOfNoWaterFoundAskForTheLevel) {
  auto noWater = [](const char* depth, const char* code) {
    return std::string("<孔内水位><孔内水位_孔内水位>") + depth +
           "</孔内水位_孔内水位><孔内水位_水位種別コード>" + code + "</孔内水位_水位種別コード></孔内水位>";
  };
  std::string xml = BoreholeXml({{2.0, "砂"}, {4.0, "砂"}});
  const std::string measured = "<孔内水位><孔内水位_孔内水位>1.2</孔内水位_孔内水位></孔内水位>";
  xml.replace(xml.find(measured), measured.size(), noWater("2.45", "91") + noWater("4.00", "11"));
  Write(m_folder / "dry.xml", xml);
  FileDialogHook chooser([this](const FileDialogRequest&) { return (m_folder / "dry.xml").string(); });
  const std::string refusal = "警告：ボーリングデータは液状化判定の対象ではありません！";

  for (bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "a level typed" : "closed without a level");
    m_boxes.clear();
    int asked = 0;
    apptest::ModalDriver driver([&](QDialog& dialog) {
      if (!qobject_cast<CBaseDepthDialog*>(&dialog)) {
        dialog.accept();  // use the reference tables
        return;
      }
      ++asked;
      if (answered)
        apptest::TypeAndReturn(dialog, CBaseDepthDialog::kLevelEdit, "2.5");
      else
        dialog.reject();
    });
    ASSERT_TRUE(Choose(cmd::kConvertBoringData));
    EXPECT_EQ(asked, 1);
    const auto& boxes = m_boxes.boxes();
    const bool refused = std::any_of(boxes.begin(), boxes.end(),
                                     [&](const MessageBoxRequest& box) { return box.text == refusal; });
    if (!answered) {
      EXPECT_TRUE(refused);
      EXPECT_FALSE(fs::exists(m_folder / "dry.DAT"));
      EXPECT_EQ(g_Document, nullptr);
      EXPECT_EQ(g_CurrentDataName, "");
      continue;
    }
    EXPECT_FALSE(refused);
    EXPECT_NE(ReadFileBytes((m_folder / "dry.DAT").string())
                  .find(cp932::FromUtf8("\"標高、地下水位\"\r\n0,2.5\r\n")),
              std::string::npos);
    EXPECT_EQ(g_CurrentDataName, "dry.DAT");
    ASSERT_NE(g_Document, nullptr);
    EXPECT_DOUBLE_EQ(g_Document->groundwaterDepth, 2.5);
  }
}

// A layer whose name is not in the soil class table gets no unit weight: every conversion of the
// menu names such layers in one box once the borehole is open, with their numbers as the soil page
// counts them; a long list is cut. Names of the shipped table need no word.
TEST_F(ConversionInTheProgram, LayersWithoutASoilClassAreNamedAfterTheConversion) {
  std::vector<std::pair<double, std::string>> layers = {
      {1.0, "盛土(砂礫)"}, {2.0, "謎の土1"}, {3.0, "砂混りシルト"}};
  for (int i = 2; i <= 15; ++i) layers.push_back({3.0 + i, "謎の土" + std::to_string(i)});
  Write(m_folder / "many.xml", BoreholeXml(layers));
  Convert(40003, m_folder / "many.xml");
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->layerCount, 17);
  EXPECT_GT(g_Document->gammaT[0], 0.0);
  EXPECT_EQ(g_Document->gammaT[1], 0.0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  const MessageBoxRequest& box = m_boxes.boxes()[0];
  EXPECT_EQ(box.caption, "データ変換");
  EXPECT_NE(box.text.find("土質区分テーブルにない"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("γt、γsatを入力"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("地層 2：謎の土1\n"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("地層 14：謎の土12\n"), std::string::npos) << box.text;
  EXPECT_EQ(box.text.find("謎の土13"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("ほか 3 層"), std::string::npos) << box.text;
  EXPECT_EQ(box.text.find("盛土"), std::string::npos) << box.text;
  EXPECT_EQ(box.text.find("砂混りシルト"), std::string::npos) << box.text;

  // The other readers: a log text and a ground-map text, each with one unknown name.
  m_boxes.clear();
  std::string log = "LOG\n調査\n\n\n\nL-1\n";
  for (int line = 7; line <= 21; ++line) log += line == 20 ? "1.5\n" : "x\n";
  log += "2.5 ローム層\n-1\n5.0 砂\n-1\n-1\n1.15 1.45 3 10 4 10 5 10\n3.15 3.45 3 10 4 10 5 10\n-1\n";
  Write(m_folder / "log.db", log);
  Convert(40003, m_folder / "log.db");
  Write(m_folder / "map.txt",
        "ID 地点\nx\nx\n標高 5\n水位 1.5\nx\nx\nx\n砂, 0.00,1.50,12\n泥灰, 1.50,3.00,4\n");
  Convert(40073, m_folder / "map.txt");
  ASSERT_EQ(m_boxes.boxes().size(), 2u);
  EXPECT_NE(m_boxes.boxes()[0].text.find("地層 1：ローム層"), std::string::npos) << m_boxes.boxes()[0].text;
  EXPECT_EQ(m_boxes.boxes()[0].text.find("地層 2"), std::string::npos) << m_boxes.boxes()[0].text;
  EXPECT_NE(m_boxes.boxes()[1].text.find("地層 2：泥灰"), std::string::npos) << m_boxes.boxes()[1].text;

  // A real borehole whose names the shipped table all knows converts without a word.
  m_boxes.clear();
  fs::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), m_folder / "shiga.xml");
  Convert(40003, m_folder / "shiga.xml");
  EXPECT_EQ(g_CurrentDataName, "shiga.DAT");
  EXPECT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
}

// The notice after a conversion names the layers classed by their main soil, with the class taken,
// and every layer left without a unit weight with the reason: a name of no soil class (an empty name
// among them), a code in no range of the range file, a soil kind without values in the parameter
// table, or the reference tables declined in the conversion's question. The layers whose tests
// got no grain values (which the calculation would take for clean sand) are named after them.
TEST_F(ConversionInTheProgram, TheNoticeSaysHowLayersWereClassedAndWhyOnesHaveNoUnitWeight) {
  {
    std::ofstream table(m_folder / "SoilClass.Tbl", std::ios::binary | std::ios::app);
    table << cp932::FromUtf8("謎の岩,99999,0\r\n謎の泥,90000,0\r\n");
    auto ranges = ReadTextLines((m_folder / "VrnPrm1.Mtl").string());
    ASSERT_TRUE(ranges && !ranges->empty());
    (*ranges)[0] = std::to_string(std::stoi((*ranges)[0]) + 1);
    ranges->push_back("\"X\" 90000 90999");  // a soil kind the parameter table does not hold
    std::ofstream rangeFile(m_folder / "VrnPrm1.Mtl", std::ios::binary | std::ios::trunc);
    for (const std::string& line : *ranges) rangeFile << line << "\r\n";
  }
  // The table is read at start-up.
  runningprogram::Stop(m_program);
  ASSERT_TRUE(Start(""));
  Write(m_folder / "odd.xml",
        BoreholeXml(
            {{1.0, "褐灰色砂"}, {2.0, "謎の土"}, {3.0, ""}, {4.0, "謎の岩"}, {5.0, "謎の泥"}, {6.0, "砂"}}));
  Convert(40003, m_folder / "odd.xml");
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->layerCount, 6);
  EXPECT_EQ(g_Document->soilCode[0], 300);  // 砂
  EXPECT_GT(g_Document->gammaT[0], 0.0);
  EXPECT_GT(g_Document->gammaT[5], 0.0);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "データ変換");
  // Both conversions say the same of the layers that do not depend on the reference tables.
  const std::string classedAndUnnamed =
      "次の地層は土質名称が土質区分テーブルにないため、\n主な土質の区分で設定しました。確かめて下さい。\n"
      "  地層 1：褐灰色砂 → 砂として設定\n"
      "\n"
      "次の地層は単位体積重量が設定されていません。\n"
      "計算の前に、地盤データでγt、γsatを入力して下さい。\n"
      " 土質名称が土質区分テーブルにない：\n"
      "  地層 2：謎の土\n"
      "  地層 3：（名称なし）\n";
  // Their tests lack grain values too: no reference row gives them.
  const std::string withoutGrain =
      "\n\n次の地層の試験は粒度（Ｆｃ、Ｄ５０、Ｄ１０）が設定されていないため、\n"
      "きれいな砂として判定されます。計算の前に、地層データで入力して下さい。\n";
  EXPECT_EQ(m_boxes.boxes()[0].text, classedAndUnnamed +
                                         " 土質コードがVrnPrm1.Mtlのどの範囲にもない：\n"
                                         "  地層 4：謎の岩（土質コード 99999）\n"
                                         " 参考値テーブルにその土質の単位体積重量がない：\n"
                                         "  地層 5：謎の泥（土質コード 90000）" +
                                         withoutGrain +
                                         "  地層 2：謎の土\n"
                                         "  地層 3：（名称なし）\n"
                                         "  地層 4：謎の岩\n"
                                         "  地層 5：謎の泥");
  EXPECT_EQ(g_Document->d50[1], 0.0);
  EXPECT_GT(g_Document->d50[0], 0.0);

  // The reference tables declined: every classed layer is named for it.
  m_boxes.clear();
  m_boxes.answerWith(mb::kIdYes);  // replace the converted file
  Convert(40003, m_folder / "odd.xml", false);
  ASSERT_EQ(m_boxes.boxes().size(), 2u);
  EXPECT_EQ(m_boxes.boxes()[1].text, classedAndUnnamed +
                                         " 参考値テーブルを参照しない：\n"
                                         "  地層 1：褐灰色砂\n"
                                         "  地層 4：謎の岩\n"
                                         "  地層 5：謎の泥\n"
                                         "  地層 6：砂" +
                                         withoutGrain +
                                         "  地層 1：褐灰色砂\n"
                                         "  地層 2：謎の土\n"
                                         "  地層 3：（名称なし）\n"
                                         "  地層 4：謎の岩\n"
                                         "  地層 5：謎の泥\n"
                                         "  地層 6：砂");
  EXPECT_EQ(g_Document->gammaT[5], 0.0);
}

// An exchange XML chosen in the ground-map conversion is refused with a word: no layers of
// garbage, no project file.
TEST_F(ConversionInTheProgram, TheGroundMapConversionRefusesAnotherKindOfFile) {
  fs::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), m_folder / "shiga.xml");
  Convert(40073, m_folder / "shiga.xml");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  const MessageBoxRequest& box = m_boxes.boxes()[0];
  EXPECT_EQ(box.caption, "データファイルエラー");
  EXPECT_NE(box.text.find("電子地盤図"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find((m_folder / "shiga.xml").string()), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("9行目"), std::string::npos) << box.text;
  EXPECT_FALSE(fs::exists(m_folder / "shiga.DAT"));
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_EQ(g_CurrentDataName, "");
}

// A ground-map file in the forms the format allows converts through the menu: the separators
// (a comma, blanks, blanks around one comma) anywhere in a row, a name holding a blank. A value
// left out ("@" or an empty field) is no 0: a row without its bottom depth is no layer, a row
// without its N-value or top depth has no test, and the notice lists each such row.
TEST_F(ConversionInTheProgram, GroundMapRowsInTheFormsTheFormatAllowsConvert) {
  Write(m_folder / "map.txt",
        "ID 地点\nx\nx\n標高 5\n水位 1.5\nx\nx\nx\n砂,0.00,1.50,12\n砂 混じり 1.50,3.50,8\n"
        "シルト 3.50 @ 5\n粘土 ,3.50 ,5.00 ,@\nシルト, 5.00,6.50,\n礫, @,8.00,30\n砂 8.00, 9.50 20\n");
  Convert(40073, m_folder / "map.txt");
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(g_CurrentDataName, "map.DAT");
  const struct Layer {
    const char* name;
    double bottom;
  } layers[] = {{"砂", 1.5}, {"砂 混じり", 3.5}, {"粘土", 5.0}, {"シルト", 6.5}, {"礫", 8.0}, {"砂", 9.5}};
  ASSERT_EQ(g_Document->layerCount, 6);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(layers[k].name);
    EXPECT_EQ(cp932::ToUtf8(g_Document->layerName[k].Str()), layers[k].name);
    EXPECT_NEAR(g_Document->layerBottom[k], layers[k].bottom, 1e-9);
  }
  const struct Test {
    double top;
    double n;
  } tests[] = {{0.0, 12}, {1.5, 8}, {8.0, 20}};
  ASSERT_EQ(g_Document->testCount, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(g_Document->sptStart[k], tests[k].top, 1e-9);
    EXPECT_NEAR(g_Document->nValue[k], tests[k].n, 1e-9);
  }
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "データ変換");
  const std::string rows =
      "次の行は値が「@」か空のため、地層や試験にしていません。確かめて下さい。\n"
      " 下端深度がないため、地層にしていない：\n"
      "  11行目：シルト\n"
      " Ｎ値がないため、試験にしていない：\n"
      "  12行目：粘土\n"
      "  13行目：シルト\n"
      " 上端深度がないため、試験にしていない：\n"
      "  14行目：礫\n\n";
  EXPECT_EQ(m_boxes.boxes()[0].text.rfind(rows, 0), 0u) << m_boxes.boxes()[0].text;
  // The one name the soil class table does not know is named after the rows.
  EXPECT_NE(m_boxes.boxes()[0].text.find("地層 2：砂 混じり", rows.size()), std::string::npos)
      << m_boxes.boxes()[0].text;
}

// An XMZ archive whose BORING.XML is not at its top converts nothing and says so, naming the file
// further down and the entries refused for leaving the temp folder; the borehole on show stays. With
// BORING.XML at the top the archive converts, and the notice names the refused entries.
TEST_F(ConversionInTheProgram, AnArchiveWithoutBoringXmlAtItsTopSaysSo) {
  ASSERT_NO_FATAL_FAILURE(ShowRealBorehole());
  BoringRecord* shown = g_Document;

  const std::string boring = importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"));
  importtest::MakeArchive((m_folder / "nested.xmz").string(),
                          {{"B-1/", ""}, {"B-1/BORING.XML", boring}, {"../escape.txt", "x"}});
  Convert(40003, m_folder / "nested.xmz");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "XMZファイル読込");
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "XMZファイル[" + (m_folder / "nested.xmz").string() +
                "]にBORING.XMLがありません。\n"
                "書庫の最上位にあるBORING.XMLだけを読みます（B-1/BORING.XML は読みません）。\n"
                "展開フォルダの外を指すため取り出さなかったファイル：\n"
                "  ../escape.txt");
  EXPECT_EQ(g_Document, shown);
  EXPECT_EQ(g_CurrentDataName, "shiga.DAT");
  EXPECT_FALSE(fs::exists(m_folder / "nested.DAT"));
  EXPECT_FALSE(fs::exists(m_folder / "escape.txt"));

  m_boxes.clear();
  importtest::MakeArchive((m_folder / "top.xmz").string(),
                          {{"BORING.XML", boring}, {"../escape.txt", "x"}, {"/tmp/escape.txt", "x"}});
  Convert(40003, m_folder / "top.xmz");
  EXPECT_EQ(g_CurrentDataName, "top.DAT");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "XMZファイルの次のファイルは、展開フォルダの外を指すため取り出していません。\n"
            "  ../escape.txt\n"
            "  /tmp/escape.txt");
}

// A borehole XML whose DOCTYPE declares one entity of 20 KB, referenced 10,000 times in 調査名,
// expanded to 200 MB per value and took gigabytes to convert. Through the borehole conversion, as
// an XML file and inside an XMZ archive, it is now refused by name at once, the document shown
// stays and no project file is written; as the soil-test file of a linked start it is refused and
// the borehole converts without it. The peak memory grows by no more than the file's size and a
// small margin.
TEST_F(ConversionInTheProgram, FilesThatDeclareEntitiesAreRefusedQuicklyInBoundedMemory) {
  ASSERT_NO_FATAL_FAILURE(ShowRealBorehole());
  BoringRecord* shown = g_Document;

  std::string references;
  for (int i = 0; i < 10000; ++i) references += "&e;";
  const std::string doctype = "<!DOCTYPE ボーリング情報 [<!ENTITY e \"" + std::string(20000, 'x') + "\">]>\n";
  std::string boring = BoreholeXml({{2.0, "砂"}});
  boring.insert(boring.find('\n') + 1, doctype);
  boring.replace(boring.find("名称確認"), std::strlen("名称確認"), references);
  Write(m_folder / "entity.xml", boring);
  importtest::MakeArchive((m_folder / "entity.xmz").string(), {{"BORING.XML", cp932::FromUtf8(boring)}});
  const std::size_t fileBytes = fs::file_size(m_folder / "entity.xml");
  constexpr std::size_t kMargin = std::size_t{64} << 20;
  const std::string refusal = " は文書型宣言の中で実体を宣言しているため、読み込みません。";

  const struct Case {
    const char* file;
    std::string named;  // the file the box names
  } cases[] = {{"entity.xml", (m_folder / "entity.xml").string()},
               {"entity.xmz", (m_folder / "temp/BORING.XML").string()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    m_boxes.clear();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t growth = importtest::PeakGrowthBytes([&] { Convert(40003, m_folder / c.file); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_LT(growth, fileBytes + kMargin);
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_EQ(m_boxes.boxes()[0].caption, "ファイルエラー！");
    EXPECT_EQ(m_boxes.boxes()[0].text.rfind("XMLファイル " + c.named + refusal, 0), 0u)
        << m_boxes.boxes()[0].text;
    EXPECT_EQ(g_Document, shown);
    EXPECT_EQ(g_CurrentDataName, "shiga.DAT");
    EXPECT_FALSE(fs::exists(fs::path(m_folder / c.file).replace_extension(".DAT")));
  }

  // The soil-test file beside a linked start's borehole.
  fs::create_directories(m_folder / "data");
  fs::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), m_folder / "data/B-1.XML");
  std::string soilTest =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE SOILTESTLIST [<!ENTITY e \"" +
      std::string(20000, '1') + "\">]>\n<SOILTESTLIST DTD_version=\"2.00\"><試験情報><試料情報><下端深度>" +
      references + "</下端深度></試料情報></試験情報></SOILTESTLIST>\n";
  Write(m_folder / "data/B-1_ST.xml", soilTest);
  g_ImportPath = (m_folder / "data/B-1.XML").string();
  g_ImportFileName = "B-1.XML";
  m_boxes.clear();
  const auto start = std::chrono::steady_clock::now();
  const std::size_t growth = importtest::PeakGrowthBytes([&] {
    QTimer answer;
    AnswerQuestions(answer);
    SendMessage(HandleOf(Frame()), UM_IMPORT_LINKED);
  });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_LT(growth, fs::file_size(m_folder / "data/B-1_ST.xml") + kMargin);
  ASSERT_FALSE(m_boxes.boxes().empty());
  EXPECT_EQ(
      m_boxes.boxes()[0].text.rfind("XMLファイル " + (m_folder / "data/B-1_ST.xml").string() + refusal, 0),
      0u)
      << m_boxes.boxes()[0].text;
  EXPECT_EQ(g_CurrentDataName, "B-1.DAT");
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(g_Document->testCount, 15);
  g_ImportPath.clear();
  g_ImportFileName.clear();
}

// Files too large to read are refused by name through the borehole conversion, and the document
// shown stays: an XMZ archive that inflates past 64 MB or holds more entries than an XMZ does
// leaves nothing in the temp folder; an exchange XML or a log text above 64 MB is named with the
// reason. No project file is written.
TEST_F(ConversionInTheProgram, ArchivesAndFilesTooLargeAreRefusedAndTheDocumentStays) {
  ASSERT_NO_FATAL_FAILURE(ShowRealBorehole());
  BoringRecord* shown = g_Document;

  const std::string boring = importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"));
  importtest::MakeInflatingArchive((m_folder / "bomb.xmz").string(), {{"boring.xml", boring, 100 << 20}});
  std::vector<importtest::ZipEntry> entries = {{"boring.xml", boring}};
  for (int i = 0; i < 300; ++i) entries.push_back({"part" + std::to_string(i) + ".xml", "x"});
  importtest::MakeArchive((m_folder / "many.xmz").string(), entries);
  std::string bigXml = boring;
  bigXml.resize(kMaxInputFileBytes + 1, '\n');
  std::ofstream(m_folder / "big.xml", std::ios::binary) << bigXml;
  std::ofstream(m_folder / "big.db", std::ios::binary) << "LOG\n";
  fs::resize_file(m_folder / "big.db", kMaxInputFileBytes + 1);

  auto path = [this](const char* file) { return (m_folder / file).string(); };
  struct Case {
    const char* file;
    const char* caption;
    std::string text;
  } cases[] = {
      {"bomb.xmz", "XMZファイル読込",
       "XMZファイル[" + path("bomb.xmz") + "]は展開すると64MBを超えるため読み込めません。"},
      {"many.xmz", "XMZファイル読込",
       "XMZファイル[" + path("many.xmz") + "]はファイルの数が256を超えるため読み込めません。"},
      {"big.xml", "ファイルエラー！", FileReadErrorText(FileReadError::kTooLarge, path("big.xml"))},
      {"big.db", "データファイルエラー", FileReadErrorText(FileReadError::kTooLarge, path("big.db"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    m_boxes.clear();
    Convert(40003, m_folder / c.file);
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_EQ(m_boxes.boxes()[0].caption, c.caption);
    EXPECT_EQ(m_boxes.boxes()[0].text, c.text);
    EXPECT_EQ(g_Document, shown);
    EXPECT_EQ(g_CurrentDataName, "shiga.DAT");
    EXPECT_FALSE(fs::exists(fs::path(path(c.file)).replace_extension(".DAT")));
    EXPECT_TRUE(!fs::exists(m_folder / "temp") || fs::is_empty(m_folder / "temp"));
  }
}

// The reference tables of the conversion too large to read are named where the conversion reads
// them; the borehole converts without reference values, as without the tables.
TEST_F(ConversionInTheProgram, ReferenceTablesTooLargeAreNamedAndTheBoreholeConvertsWithoutThem) {
  fs::copy_file(importtest::FixturePath("sjis_v400_shiga.xml"), m_folder / "shiga.xml");
  for (const char* table : {"VrnPrm2SI.Tbl", "VrnPrm1.Mtl"}) {
    SCOPED_TRACE(table);
    const fs::path path = m_folder / table;
    const fs::path kept = m_folder / "kept";
    fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
    fs::resize_file(path, kMaxInputFileBytes + 1);
    m_boxes.clear();
    Convert(40003, m_folder / "shiga.xml");
    const std::string told = FileReadErrorText(FileReadError::kTooLarge, path.string());
    const auto& boxes = m_boxes.boxes();
    ASSERT_EQ(std::count_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == told; }),
              1);
    EXPECT_EQ(
        std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == told; })->caption,
        "データファイルエラー");
    EXPECT_EQ(g_CurrentDataName, "shiga.DAT");
    fs::rename(kept, path);
    fs::remove(m_folder / "shiga.DAT");
  }
}

// An exchange XML that does not parse, or is empty, is named with the line in Japanese; the
// parser's text may follow.
TEST_F(ConversionInTheProgram, XmlReadErrorsNameTheFileAndTheLineInJapanese) {
  Write(m_folder / "broken.xml",
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"3.00\">\n<コア情報>\n"
        "</ボーリング情報>\n");
  Write(m_folder / "empty.xml", "");
  struct Case {
    const char* file;
    std::string start;  // the box's text begins with it
    const char* part;   // and holds this
  } cases[] = {
      {"broken.xml", "XMLファイル " + (m_folder / "broken.xml").string() + " の 4 行目に",
       "4行目: </ボーリング情報>"},
      {"empty.xml", "XMLファイル " + (m_folder / "empty.xml").string() + " は空です。", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    m_boxes.clear();
    Convert(40003, m_folder / c.file);
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    const MessageBoxRequest& box = m_boxes.boxes()[0];
    EXPECT_EQ(box.caption, "ファイルエラー！");
    EXPECT_EQ(box.text.rfind(c.start, 0), 0u) << box.text;
    EXPECT_NE(box.text.find(c.part), std::string::npos) << box.text;
    EXPECT_EQ(g_Document, nullptr);
  }
}

}  // namespace
