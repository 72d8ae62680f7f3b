// SPDX-License-Identifier: MIT
// The parameter pages in the running program, as a user reaches them: a sample opened, the ground
// type and the area changed on the road page and the region on the fire-service page with key and
// mouse events, calculated and saved; what the figures read and the windowless calculation of the
// saved file both carry the new values.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/mainframe.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "document/seismiccoef.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/realprogram.h"

namespace {

namespace fs = std::filesystem;

void ChooseByKeys(QComboBox* list, int index) {
  ASSERT_NE(list, nullptr);
  list->setFocus();
  for (int i = 0; i < list->count(); ++i) QTest::keyClick(list, Qt::Key_Up);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentIndex(), index);
}

std::vector<double> RoadFL() {
  std::vector<double> fl;
  for (int level = 0; level < 2; ++level) {
    const LevelResult* r = g_ResultStore.roadH29 ? g_ResultStore.roadH29->level[level] : nullptr;
    if (r)
      for (int i = 0; i < g_Document->testCount; ++i) fl.push_back(r->FL[i]);
  }
  return fl;
}

class ParamPagesFlow : public apptest::RealProgram {
 protected:
  void SetUp() override {
    RealProgram::SetUp();
    ASSERT_TRUE(Start(""));
  }
  void TearDown() override {
    RealProgram::TearDown();
    FreeResultStore();
  }
  void MenuWithFile(int id, const fs::path& file) {
    FileDialogHook files([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(id)) << id;
  }
  QComboBox* List(TablePageIndex index, const char* name) const {
    return Page(index)->findChild<QComboBox*>(QString::fromLatin1(name));
  }
  // Save as `file`, close and open it again, as a user checks what the file keeps.
  void SaveCloseAndReopen(const fs::path& file) {
    MenuWithFile(40005, file);
    ASSERT_TRUE(Choose(40020));  // close
    MenuWithFile(40002, file);
    ASSERT_NE(g_Document, nullptr);
  }
  void ClickTab(TablePageIndex from, int tab) {
    auto* bar = Page(from)->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  MessageBoxHook m_boxes;
};

TEST_F(ParamPagesFlow, ChangedRoadAndFireSelectionsReachFiguresAndTheSavedFile) {
  MenuWithFile(40002, m_folder / "sand_si.dat");
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->roadH24.area, 0);
  ASSERT_EQ(g_Document->roadH24.groundType, 2);
  const int fireRegion = g_StandardParams.fireRegion;

  ClickTab(kSoilPage, kRoadPage);
  ASSERT_TRUE(Page(kRoadPage)->isVisible());
  ChooseByKeys(List(kRoadPage, "ComboBox9"), 1);   // ground type Ⅱ
  ChooseByKeys(List(kRoadPage, "ComboBox10"), 4);  // area C
  ClickTab(kRoadPage, kFirePage);
  ASSERT_TRUE(Page(kFirePage)->isVisible());
  ChooseByKeys(List(kFirePage, "ComboBox1"), fireRegion != 0 ? 0 : 1);

  DriveCalcModeDialog({calcbox::kRoadH29, calcbox::kRoadH29Level1, calcbox::kRoadH29Level2});
  ASSERT_TRUE(Choose(40011));
  ASSERT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
  // 0.7 · 0.15 = 0.105, 0.8 · 0.45, 0.7 · 0.7
  const double khg[3] = {0.11, 0.36, 0.49};
  EXPECT_DOUBLE_EQ(GetSeismicCoef(g_Document, figure::kRoadH29Level1, 0), khg[0]);
  EXPECT_DOUBLE_EQ(GetSeismicCoef(g_Document, figure::kRoadH29Level2, 1), khg[1]);
  EXPECT_DOUBLE_EQ(GetSeismicCoef(g_Document, figure::kRoadH29Level2, 2), khg[2]);
  EXPECT_DOUBLE_EQ(GetZoneFactor(g_Document, figure::kRoadH29Level2, 1), 0.8);
  EXPECT_EQ(GetGroundClassName(g_Document, figure::kRoadH29Level1), cp932::FromUtf8("Ⅱ"));
  EXPECT_EQ(g_StandardParams.fireRegion, fireRegion != 0 ? 0 : 1);
  const std::vector<double> shown = RoadFL();
  ASSERT_FALSE(shown.empty());

  const fs::path saved = m_folder / "changed.dat";
  MenuWithFile(40005, saved);
  ASSERT_TRUE(fs::exists(saved));
  m_program.reset();
  QCoreApplication::processEvents();
  InitNewDocument();
  CAsciiDB db;
  ASSERT_TRUE(db.ReadProjectFile(saved.string()));
  g_DisplayUnit = g_Document->unitSystem;
  db.ApplyPostLoadFixups();
  db.NormaliseBeforeSave();
  EXPECT_EQ(g_Document->roadH24.area, 4);
  EXPECT_EQ(g_Document->roadH24.groundType, 1);
  for (int level = 0; level < 3; ++level) EXPECT_DOUBLE_EQ(g_Document->roadH24.khg[level], khg[level]);
  EXPECT_EQ(g_StandardParams.fireRegion, fireRegion != 0 ? 0 : 1);
  AllocResultStore();
  CCaliculate calc(&db);
  ASSERT_TRUE(calc.CheckCalcParameters() && calc.RunCalculation());
  EXPECT_EQ(RoadFL(), shown);
}

// The manufacturing half of the gas page is kept in the saved file: a selection changed there is
// shown again after the file is closed and reopened.
TEST_F(ParamPagesFlow, ChangedManufacturingSelectionsComeBackWithTheSavedFile) {
  MenuWithFile(40002, m_folder / "sand_si.dat");
  ASSERT_NE(g_Document, nullptr);
  ClickTab(kSoilPage, kGasPage);
  ASSERT_TRUE(Page(kGasPage)->isVisible());
  ChooseByKeys(List(kGasPage, "ComboBox9"), 2);  // level 1 regional factor B
  auto* kh = Page(kGasPage)->findChild<QLineEdit*>(QStringLiteral("Edit4"));
  ASSERT_NE(kh, nullptr);
  const QString shownKh = kh->text();

  ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(m_folder / "plant.dat"));
  EXPECT_EQ(g_Document->plantL1.alpha2, 2);
  EXPECT_EQ(List(kGasPage, "ComboBox9")->currentIndex(), 2);
  EXPECT_EQ(kh->text(), shownKh);
  EXPECT_NE(shownKh, QStringLiteral("0.21"));  // not the new-document value
}

// Without direct input the gas kh box takes no typing: keys typed into it change neither the page
// nor the saved file, which reopens with the kh the page showed.
TEST_F(ParamPagesFlow, TheComputedGasKhTakesNoTypingAndIsWhatTheSavedFileKeeps) {
  MenuWithFile(40002, m_folder / "sand_si.dat");
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->gasL1.direct, 0);
  ClickTab(kSoilPage, kGasPage);
  ASSERT_TRUE(Page(kGasPage)->isVisible());
  auto* kh = Page(kGasPage)->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  ASSERT_NE(kh, nullptr);
  const QString shown = kh->text();
  QTest::mouseClick(kh, Qt::LeftButton);
  QTest::keyClick(kh, Qt::Key_End);
  QTest::keyClick(kh, Qt::Key_9);
  EXPECT_EQ(kh->text(), shown);

  ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(m_folder / "gas.dat"));
  EXPECT_EQ(g_Document->gasL1.direct, 0);
  EXPECT_DOUBLE_EQ(g_Document->gasL1.kh, shown.toDouble());
  EXPECT_EQ(kh->text(), shown);
  EXPECT_TRUE(m_boxes.boxes().empty());
}

// The reclaimed-land inputs of the port sample are values the 埋立地 page offers: its base
// acceleration shows there as stored, and a save writes the inputs back as they were.
TEST_F(ParamPagesFlow, ThePortSamplesReclaimedLandInputsShowAsStoredAndASaveKeepsThem) {
  const fs::path sample = m_folder / "port_tau.dat";
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/port_tau.dat", sample);
  const auto reclaimLine = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    std::smatch line;
    EXPECT_TRUE(std::regex_search(text, line, std::regex("\"埋立地の液状化対策\"\r\n([^\r]*)\r\n"))) << file;
    return line.size() > 1 ? line[1].str() : std::string();
  };
  const std::string stored = reclaimLine(sample);  // frequency, base acceleration, wave, αest, factor
  std::smatch base;
  ASSERT_TRUE(std::regex_search(stored, base, std::regex("^[^,]*,([^,]*),")));
  MenuWithFile(40002, sample);
  ClickTab(kSoilPage, kReclaimPage);
  ASSERT_TRUE(Page(kReclaimPage)->isVisible());
  EXPECT_EQ(List(kReclaimPage, "ComboBox1")->currentText().toStdString(), base[1].str());

  const fs::path saved = m_folder / "port_saved.dat";
  MenuWithFile(40005, saved);
  EXPECT_EQ(reclaimLine(saved), stored);
  EXPECT_TRUE(m_boxes.boxes().empty());
}

}  // namespace
