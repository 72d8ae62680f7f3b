// SPDX-License-Identifier: MIT
// Results that no longer match their inputs are not shown: a change of the display unit, the
// reduction factor or the conversion factor puts the figures and lists of the running program away
// until the next calculation; the display switches only change how results are shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/commandtable.h"
#include "app/dialogs/paramdlg.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/modaldriver.h"
#include "tests/app/realprogram.h"

namespace {

using apptest::RealProgram;

// The title while no figure or list is shown.
const std::string kTitleWithoutResults = FormatWindowTitle("sand_si.dat", "");

class StaleResults : public RealProgram {
 protected:
  std::string Title() const { return Frame()->windowTitle().toStdString(); }
  bool ResultsShown() const {
    return Frame()->figureWindow()->isVisible() || Frame()->listWindow()->isVisible();
  }

  // The results are away: no figure or list shown or on offer, the soil page in their place, the
  // title back to the file name alone, the calculation still at hand. The next calculation shows
  // them again.
  void ExpectPutAwayUntilTheNextCalculation(const std::string& titleWithoutResults = kTitleWithoutResults) {
    EXPECT_FALSE(Frame()->figureWindow()->isVisible());
    EXPECT_FALSE(Frame()->listWindow()->isVisible());
    EXPECT_FALSE(AnyFigureOrListEnabled());
    EXPECT_EQ(Title(), titleWithoutResults);
    EXPECT_FALSE(Frame()->menu().isGreyed(40011));
    WindowHandle soil = Frame()->tablePage(kSoilPage);
    ASSERT_NE(soil, nullptr);
    EXPECT_TRUE(WidgetOf(soil)->isVisible());

    SendMessage(HandleOf(Frame()), UM_RUN_CALC);
    EXPECT_TRUE(AnyFigureOrListEnabled());
    EXPECT_TRUE(Frame()->figureWindow()->isVisible());
    EXPECT_NE(Title(), titleWithoutResults);
  }
};

// The reduction factor's dialog answered with the line `choice`.
std::function<void(QDialog&)> ChooseSlope(int choice) {
  return [choice](QDialog& dialog) {
    qobject_cast<TemplateDialog*>(&dialog)
        ->controlAs<QComboBox>(CParamRDDialog::kSlopeList)
        ->setCurrentIndex(choice);
    dialog.accept();
  };
}

// The conversion factor's dialog answered with `typed` (Return).
std::function<void(QDialog&)> TypeFactor(const char* typed) {
  return [typed](QDialog& dialog) { apptest::TypeAndReturn(dialog, CSIConvDialog::kRateEdit, typed); };
}

TEST_F(StaleResults, AUnitSwitchPutsTheResultsAwayBeforeItTellsTheUser) {
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(Frame()->figureWindow()->isVisible());
  bool shownWhileTold = true;
  std::string titleWhileTold;
  bool pageInCgsWhileTold = false;
  MessageBoxHook boxes([&](const MessageBoxRequest& box) {
    shownWhileTold = ResultsShown();
    titleWhileTold = Title();
    for (const QLabel* label : WidgetOf(Frame()->tablePage(kSoilPage))->findChildren<QLabel*>())
      pageInCgsWhileTold = pageInCgsWhileTold || label->text().contains(QStringLiteral("(tf/m3)"));
    return DefaultButtonOf(box.flags);
  });
  ASSERT_TRUE(Choose(40056));  // CGS
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "単位系がＣＧＳ系に変換されたので、液状化計算をしなおして下さい。");
  // Behind the box no figure repaints SI numbers under CGS headings, and the soil page's headings
  // already name the unit of its converted numbers.
  EXPECT_FALSE(shownWhileTold);
  EXPECT_EQ(titleWhileTold, kTitleWithoutResults);
  EXPECT_TRUE(pageInCgsWhileTold);
  ExpectPutAwayUntilTheNextCalculation();
}

TEST_F(StaleResults, AChangedFactorPutsTheResultsAwayUntilTheNextCalculation) {
  const struct {
    const char* name;
    int command;
    std::function<void(QDialog&)> answer;
    bool fromList;
  } cases[] = {
      {"reduction factor 0.027", 40023, ChooseSlope(2), false},
      {"reduction factor 0.017, list shown", 40023, ChooseSlope(1), true},
      {"conversion factor 9.80665", 40055, TypeFactor("9.80665"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxHook boxes;
    boxes.answerWith(mb::kIdNo);  // the factor is not kept as the default
    ASSERT_TRUE(StartCalculated());
    if (c.fromList) {
      ASSERT_TRUE(Choose(CommandFinder(Frame()->menu()).FindListCommand(+1, -1, -1)));
    }
    ASSERT_TRUE(ResultsShown());
    {
      apptest::ModalDriver driver(c.answer);
      ASSERT_TRUE(Choose(c.command));
    }
    ExpectPutAwayUntilTheNextCalculation();
    runningprogram::Stop(m_program);
  }
}

TEST_F(StaleResults, UnchangedSettingsAndDisplaySwitchesKeepTheResultsShown) {
  const struct {
    const char* name;
    int command;
    std::function<void(QDialog&)> answer;
  } cases[] = {
      {"reduction factor set again", 40023, ChooseSlope(0)},
      {"conversion factor set again", 40055, TypeFactor("9.81")},
      // How results are shown, not what they are.
      {"road settlement display", 40072, nullptr},
      {"building PL display", 40085, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxHook boxes;
    boxes.answerWith(mb::kIdNo);
    ASSERT_TRUE(StartCalculated());
    ASSERT_DOUBLE_EQ(g_GammaDSlope, 0.015);
    const std::string title = Title();
    {
      apptest::ModalDriver driver(c.answer ? c.answer
                                           : std::function<void(QDialog&)>([](QDialog& d) { d.reject(); }));
      ASSERT_TRUE(Choose(c.command));
    }
    EXPECT_TRUE(Frame()->figureWindow()->isVisible());
    EXPECT_TRUE(AnyFigureOrListEnabled());
    EXPECT_EQ(Title(), title);
    runningprogram::Stop(m_program);
  }
}

// A conversion replaces the document: the figure or list of the previous borehole is put away
// before the conversion asks about the reference tables and tells about the new borehole, until
// the new borehole is calculated. A conversion refused before that (a borehole without tests)
// leaves the results shown.
TEST_F(StaleResults, ANewConversionPutsThePreviousBoreholesResultsAway) {
  namespace fs = std::filesystem;
  for (const bool fromList : {false, true}) {
    SCOPED_TRACE(fromList ? "list shown" : "figure shown");
    for (const char* table : {"VrnPrm1.Mtl", "VrnPrm2SI.Tbl"})
      fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples" / table, m_folder / table,
                    fs::copy_options::overwrite_existing);
    // A real borehole with one name that the soil class table holds only by its main soil: the
    // conversion tells about it.
    const std::string name = fromList ? "cbrdb-list" : "cbrdb";
    std::ifstream real(fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures/sjis_v300_cbrdb.xml",
                       std::ios::binary);
    std::string xml((std::istreambuf_iterator<char>(real)), {});
    const std::string tabled = cp932::FromUtf8("砂利・礫混り砂");
    ASSERT_NE(xml.find(tabled), std::string::npos);
    xml.replace(xml.find(tabled), tabled.size(), cp932::FromUtf8("褐灰色砂"));
    std::ofstream(m_folder / (name + ".xml"), std::ios::binary) << xml;
    std::ofstream(m_folder / "notests.db", std::ios::binary) << "LOG\r\n";
    bool shownWhileTold = true;
    std::string titleWhileTold;
    MessageBoxHook boxes([&](const MessageBoxRequest&) {
      shownWhileTold = ResultsShown();
      titleWhileTold = Title();
      return mb::kIdOk;
    });
    ASSERT_TRUE(StartCalculated());
    if (fromList) {
      ASSERT_TRUE(Choose(CommandFinder(Frame()->menu()).FindListCommand(+1, -1, -1)));
    }
    ASSERT_TRUE(ResultsShown());
    const std::string shownTitle = Title();
    bool shownWhileAsked = true;
    apptest::ModalDriver driver([&](QDialog& dialog) {
      shownWhileAsked = ResultsShown();
      dialog.accept();  // use the reference tables
    });

    {
      FileDialogHook refused([&](const FileDialogRequest&) { return (m_folder / "notests.db").string(); });
      ASSERT_TRUE(Choose(40003));
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "警告：標準貫入試験データが全く有りません！");
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(AnyFigureOrListEnabled());
    EXPECT_EQ(Title(), shownTitle);

    boxes.clear();
    FileDialogHook chooser([&](const FileDialogRequest&) { return (m_folder / (name + ".xml")).string(); });
    ASSERT_TRUE(Choose(40003));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("褐灰色砂 → 砂として設定"), std::string::npos) << boxes.boxes()[0].text;
    EXPECT_FALSE(shownWhileAsked);
    EXPECT_FALSE(shownWhileTold);
    EXPECT_EQ(titleWhileTold, FormatWindowTitle(name + ".DAT", ""));
    ExpectPutAwayUntilTheNextCalculation(FormatWindowTitle(name + ".DAT", ""));
    runningprogram::Stop(m_program);
  }
}

// A borehole without groundwater: the conversion asks for the level over the soil page, not over the
// previous borehole's figure, and the typed level makes the new document.
TEST_F(StaleResults, TheGroundwaterQuestionOpensWithoutThePreviousResults) {
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures/sjis_v210_knet.xml",
                m_folder / "knet.xml");
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(ResultsShown());
  bool asked = false, shownWhileAsked = true;
  std::string titleWhileAsked;
  apptest::ModalDriver driver([&](QDialog& dialog) {
    if (dialog.windowTitle() != QStringLiteral("未定義地下水位の値入力")) {
      dialog.accept();
      return;
    }
    asked = true;
    shownWhileAsked = ResultsShown();
    titleWhileAsked = Title();
    apptest::TypeAtOnceAndReturn(dialog, "2.5");
  });
  FileDialogHook chooser([&](const FileDialogRequest&) { return (m_folder / "knet.xml").string(); });
  ASSERT_TRUE(Choose(40003));
  ASSERT_TRUE(asked);
  EXPECT_FALSE(shownWhileAsked);
  EXPECT_EQ(titleWhileAsked, kTitleWithoutResults);
  ASSERT_NE(g_Document, nullptr);
  EXPECT_DOUBLE_EQ(g_Document->groundwaterDepth, 2.5);
  EXPECT_FALSE(ResultsShown());
  EXPECT_FALSE(AnyFigureOrListEnabled());
  EXPECT_EQ(Title(), FormatWindowTitle("knet.DAT", ""));
}

// Opening another file replaces the document as a conversion does: the previous borehole's figure
// must not stay on screen under the new one's name.
TEST_F(StaleResults, OpeningAnotherFilePutsThePreviousBoreholesResultsAway) {
  namespace fs = std::filesystem;
  fs::copy_file(m_folder / "sand_si.dat", m_folder / "other.dat");
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(ResultsShown());
  MessageBoxHook boxes;
  FileDialogHook chooser([&](const FileDialogRequest&) { return (m_folder / "other.dat").string(); });
  ASSERT_TRUE(Choose(40002));
  EXPECT_TRUE(boxes.boxes().empty());
  ExpectPutAwayUntilTheNextCalculation(FormatWindowTitle("other.dat", ""));
}

TEST_F(StaleResults, AUnitSwitchAfterCloseLeavesTheClosedProjectsCommandsGrey) {
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(Choose(40020));  // close
  ASSERT_TRUE(Choose(40056));
  for (int command : {40011, 40004, 40005, 40020}) EXPECT_TRUE(Frame()->menu().isGreyed(command)) << command;
  EXPECT_FALSE(AnyFigureOrListEnabled());
}

}  // namespace
