// SPDX-License-Identifier: MIT
// The conversion commands and the linked run, driven through a stand-in of the main frame (a test
// window stands in for the linking program), then through the menu of the running program.
#include "app/conversioncommands.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "app/filecommands.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "document/calcmode.h"
#include "document/import/boreholeimport.h"
#include "document/import/importsettings.h"
#include "document/results.h"
#include "document/textfile.h"
#include "platform/cp932text.h"
#include "platform/gui/windowmessage.h"
#include "tests/app/commandtestenv.h"
#include "tests/app/realprogram.h"
#include "tests/document/import/importtestutil.h"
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
  EXPECT_TRUE(boxes.boxes().empty());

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
  EXPECT_TRUE(boxes.boxes().empty());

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

class ConversionInTheProgram : public apptest::RealProgram {
 protected:
  void SetUp() override {
    RealProgram::SetUp();
    fs::remove(m_folder / "VRN24.INI");  // the shipped one
    const std::string layout =
        "bash '" VRN_SOURCE_DIR "/scripts/lay-out-data.sh' '" + m_folder.string() + "'";
    ASSERT_EQ(std::system(layout.c_str()), 0);
    ASSERT_TRUE(Start(""));
  }
  void TearDown() override {
    RealProgram::TearDown();
    FreeBoreholeImport();
  }
  // Chooses the conversion command with `file` answering its file dialog; the reference-table
  // question, when the conversion comes that far, is answered with its default (use the tables).
  void Convert(int command, const fs::path& file) {
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    answer.start();
    FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(command));
  }
  void Write(const fs::path& path, const std::string& utf8) {
    std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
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

}  // namespace
