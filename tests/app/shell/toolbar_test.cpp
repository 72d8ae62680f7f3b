// SPDX-License-Identifier: MIT
// The toolbar and its hint window: the state matrix and the figure/list mapping as tables, the
// pictures, and the buttons in the running program (hover, hint, click, toggle, browse).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <set>

#include "app/mainframe.h"
#include "app/menu.h"
#include "app/toolbar/bmpbutton.h"
#include "app/toolbar/mainguide.h"
#include "app/toolbar/mainview.h"
#include "app/toolbar/toolbarpictures.h"
#include "app/toolbar/toolbarstate.h"
#include "app/varnet24.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

namespace fs = std::filesystem;
using namespace tbid;

// The enabled set after a state, starting from every button enabled (or, with `from`, from a set).
std::set<int> EnabledAfter(int state, bool convertGreyed, std::set<int> from) {
  // ToolbarStateChanges gives one change per toolbar place, and place n stands for the button
  // kToolbarButtons[n].id. Only Enable and Disable touch the set, so any other change leaves a
  // button as it was in `from`. That is why the starting set matters when states follow one
  // another.
  const auto changes = ToolbarStateChanges(state, convertGreyed);
  for (int place = 0; place < kToolbarButtonCount; ++place) {
    if (changes[place] == ButtonChange::Enable) from.insert(kToolbarButtons[place].id);
    if (changes[place] == ButtonChange::Disable) from.erase(kToolbarButtons[place].id);
  }
  return from;
}

// All eleven button ids. Every Matrix case starts from this set, so a button missing from a case's
// expected set is one that its state disabled.
const std::set<int> kAll = {kNew, kOpen, kConvert, kSave, kSaveAs, kPrint, kInputTable, kCalculate,
                            kFigureList, kPrevious, kNext};

// Each case is a state on its own from kAll. For example, state 0 keeps New, Open, Convert and
// Print, and with convertGreyed it drops Convert too. State -1 leaves all eleven on, so no button
// is disabled for it.
TEST(ToolbarState, Matrix) {
  struct Case {
    int state;
    bool convertGreyed;
    std::set<int> enabled;
  } cases[] = {
      {0, false, {kNew, kOpen, kConvert, kPrint}},
      {0, true, {kNew, kOpen, kPrint}},
      {1, false, {kNew, kOpen, kConvert, kSave, kSaveAs, kPrint, kInputTable, kCalculate}},
      {2, false, {kNew, kOpen, kConvert, kSave, kSaveAs, kPrint, kInputTable, kCalculate}},
      {3, false, kAll},
      {4, true, kAll},
      {-1, false, kAll},
  };
  // The streamed state names the failing case, because several cases share a state number.
  for (const Case& c : cases) EXPECT_EQ(EnabledAfter(c.state, c.convertGreyed, kAll), c.enabled) << c.state;
  // 3 leaves the document buttons as they were; 1003 stays off after a greyed start.
  const std::set<int> afterStart = EnabledAfter(0, true, kAll);
  // Traced from {New, Open, Print}: state 3 adds FigureList, Previous and Next. Save, SaveAs,
  // InputTable and Calculate stay off because 3 does not change them.
  EXPECT_EQ(EnabledAfter(3, false, afterStart), (std::set<int>{kNew, kOpen, kPrint, kFigureList, kPrevious, kNext}));
  // With convertGreyed false these states do not enable Convert, so a Convert cleared by the
  // greyed start stays cleared.
  for (int state : {1, 2, 3}) EXPECT_FALSE(EnabledAfter(state, false, afterStart).count(kConvert)) << state;
}

// With true as the first argument, the kind passed second comes back as a figure to show, whatever
// the fourth argument is. With false, the fourth argument is mapped to a list kind, and some kinds
// have no list.
TEST(ToolbarState, FigureListToggle) {
  for (FigureKind kind = 0; kind < figure::kCount; ++kind) {
    const ToggleAction fromList = FigureListToggle(true, kind, true, 3);
    EXPECT_EQ(fromList.what, ToggleAction::ShowFigure);
    EXPECT_EQ(fromList.kind, kind);
    const ToggleAction fromFigure = FigureListToggle(false, -1, true, kind);
    switch (kind) {
      case 4: EXPECT_EQ(fromFigure.kind, 3); break;
      case 9: EXPECT_EQ(fromFigure.kind, 8); break;
      case 11: EXPECT_EQ(fromFigure.kind, 10); break;
      case 5:
      case 6:
      // continue skips the ShowList check below, because 5, 6 and 7 expect Nothing.
      case 7: EXPECT_EQ(fromFigure.what, ToggleAction::Nothing) << kind; continue;
      default: EXPECT_EQ(fromFigure.kind, kind); break;  // 12 and 20 too: an empty list page
    }
    EXPECT_EQ(fromFigure.what, ToggleAction::ShowList) << kind;
  }
  // With both flags false and no kinds, the toggle falls back to the first figure.
  EXPECT_EQ(FigureListToggle(false, -1, false, -1).what, ToggleAction::FirstFigure);
}

// Every button has three bitmap faces, and each must load at ratios 1 and 2 at 20x18 scaled by the
// ratio (40x36 at ratio 2). Faces 1 and 2 must differ from face 0, so the states can be told
// apart.
TEST(ToolbarPictures, EveryBitmapAtOneAndTwoTimes) {
  GuiTestApp();
  for (const ToolbarButtonSpec& spec : kToolbarButtons) {
    for (qreal ratio : {1.0, 2.0}) {
      QImage faces[3];
      for (int face = 0; face < 3; ++face) {
        const QPixmap pixmap = ToolbarBitmap(spec.bitmaps[face], ratio);
        ASSERT_FALSE(pixmap.isNull()) << spec.bitmaps[face];
        EXPECT_EQ(pixmap.size(), QSize(20, 18) * ratio) << spec.bitmaps[face];
        faces[face] = pixmap.toImage();
      }
      EXPECT_NE(faces[0], faces[1]) << spec.id;
      EXPECT_NE(faces[0], faces[2]) << spec.id;
    }
  }
  // An id that no button uses gives a null pixmap rather than some default picture.
  EXPECT_TRUE(ToolbarBitmap(999, 1.0).isNull());
}

TEST(HintWindow, PlacementBesideTheButton) {
  // Button at (10, 3)-(30, 21) on a parent whose origin is (0, 0): x 30 + 9, y 3 + (18 - 14) / 2.
  EXPECT_EQ(CMainGuideWindow::Placement(QRect(10, 3, 20, 18), 60, QPoint(0, 0)), QRect(39, 5, 60, 14));
  // The button is at (10, 3) relative to the parent origin (100, 50). With height 17, y = 3 + (17
  // - 14) / 2 = 4 under integer division, and x = 10 + 20 + 9 = 39.
  EXPECT_EQ(CMainGuideWindow::Placement(QRect(110, 53, 20, 17), 60, QPoint(100, 50)), QRect(39, 4, 60, 14));
}

// Each test runs the program in a temporary folder named after the process id, holding
// sand_si.dat, which becomes the current directory.
class ToolbarInProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("toolbar_" + std::to_string(::getpid()));
    // This clears whatever an earlier run with the same process id left in the folder.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    runningprogram::PrepareFolder(m_folder, {"sand_si.dat"});
    fs::current_path(m_folder);
  }
  void TearDown() override {
    // The program is stopped while the folder is still current, and only then is the directory
    // restored and the folder deleted.
    runningprogram::Stop(m_program);
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }
  void Start(const std::string& commandLine) {
    m_program = runningprogram::Start(commandLine);
    ASSERT_TRUE(m_program);
    QCoreApplication::processEvents();  // the posted toolbar states
    m_toolbar = dynamic_cast<CMainViewWindow*>(Frame()->toolbar());
    ASSERT_NE(m_toolbar, nullptr);
    // The scan keeps the last CMainGuideWindow it meets among the frame's descendants.
    for (QWidget* child : Frame()->findChildren<QWidget*>())  // the class has no meta-object of its own
      if (auto* guide = dynamic_cast<CMainGuideWindow*>(child)) m_guide = guide;
    ASSERT_NE(m_guide, nullptr);
  }
  CMainFrameWindow* Frame() const { return m_program->frame(); }
  void Hover(int id) {
    CBmpButton* button = m_toolbar->button(id);
    // The local, window and global positions are all taken from the same point (5, 5) inside the
    // button, so the hint is placed as for a real pointer entering there.
    QEnterEvent enter(QPointF(5, 5), button->mapTo(button->window(), QPointF(5, 5)), button->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(button, &enter);
  }
  void Leave(int id) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_toolbar->button(id), &leave);
  }
  // The click lands at (5, 5), inside the 20x18 button.
  void Click(int id) { QTest::mouseClick(m_toolbar->button(id), Qt::LeftButton, {}, QPoint(5, 5)); }
  // ViewKindOf fills both kind and variant; only the kind is compared in these tests.
  int FigureKind() const {
    int kind, variant;
    ViewKindOf(Frame()->figureWindow(), &kind, &variant);
    return kind;
  }

  fs::path m_previous, m_folder;
  std::unique_ptr<CVarnet24> m_program;
  CMainViewWindow* m_toolbar = nullptr;
  CMainGuideWindow* m_guide = nullptr;
  // This hook is held for the whole test, so any message box is recorded instead of blocking.
  // ToggleBrowse checks that it stays empty.
  MessageBoxHook m_boxes;
};

TEST_F(ToolbarInProgram, HoverShowsTheHintThenTheClickHidesItBeforeTheCommandRuns) {
  Start("");
  EXPECT_EQ(m_toolbar->height(), CMainFrameWindow::kToolbarHeight);
  EXPECT_FALSE(m_toolbar->button(kSave)->isEnabled());  // state 0
  Hover(kNew);
  ASSERT_TRUE(m_guide->isVisible());
  EXPECT_EQ(m_guide->shown(), 1);
  EXPECT_EQ(m_guide->Text(), "新規ﾌﾟﾛｼﾞｪｸﾄ");
  // These are the Placement numbers for a button at x 10 and width 20 with a gap of 9, and y 3 +
  // (18 - 14) / 2 = 5.
  EXPECT_EQ(m_guide->geometry().topLeft(), QPoint(10 + 20 + 9, 3 + 2));
  EXPECT_EQ(m_guide->height(), 14);
  Hover(kOpen);  // already shown: the hint stays as it is
  EXPECT_EQ(m_guide->Text(), "新規ﾌﾟﾛｼﾞｪｸﾄ");

  bool hintShownWhenCommandRan = true;
  int command = 0;
  // The slot runs while the command is delivered. It records the id and whether the hint was still
  // visible then, so the hint must be hidden before commandReceived is emitted.
  QObject::connect(Frame(), &CMainFrameWindow::commandReceived, Frame(), [&](int id) {
    command = id;
    hintShownWhenCommandRan = m_guide->isVisible();
  });
  Click(kNew);
  EXPECT_EQ(command, 40001);
  EXPECT_FALSE(hintShownWhenCommandRan);
  // shown() drops back to 0 once the click hides the hint.
  EXPECT_EQ(m_guide->shown(), 0);
  ASSERT_NE(g_Document, nullptr);  // the new project exists
  // The new toolbar state is posted, so the Save button only changes after the event queue runs.
  QCoreApplication::processEvents();
  EXPECT_TRUE(m_toolbar->button(kSave)->isEnabled());  // state 1
  EXPECT_FALSE(m_toolbar->button(kFigureList)->isEnabled());
}

TEST_F(ToolbarInProgram, HintOfADisabledButtonIsGreyAndLeavingHidesIt) {
  Start("");
  Hover(kCalculate);
  // A disabled button's hint reports enabled() as 0.
  EXPECT_EQ(m_guide->enabled(), 0);
  EXPECT_EQ(m_guide->Text(), "計算の実行");
  const QImage image = m_guide->grab().toImage();
  bool grey = false, black = false;
  // The outer one-pixel ring is skipped so the border does not count. Inside it, a grey (192, 192,
  // 192) pixel must appear and no black one.
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x) {
      const QRgb pixel = image.pixel(x, y);
      grey = grey || pixel == qRgb(192, 192, 192);
      black = black || pixel == qRgb(0, 0, 0);
    }
  EXPECT_TRUE(grey);
  EXPECT_FALSE(black);  // no black text inside the border
  Leave(kCalculate);
  EXPECT_FALSE(m_guide->isVisible());
}

TEST_F(ToolbarInProgram, ToggleBrowseAndInputTableAfterACalculation) {
  Start("EXEC=sand_si.dat");
  // The calculation's toolbar states are posted, so they are delivered before FigureList is
  // checked.
  QCoreApplication::processEvents();
  ASSERT_TRUE(m_toolbar->button(kFigureList)->isEnabled());
  QWidget* figure = Frame()->figureWindow();
  QWidget* list = Frame()->listWindow();
  ASSERT_TRUE(figure->isVisible());
  const int first = FigureKind();

  Click(kFigureList);  // figure -> list of the same kind
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(figure->isVisible());
  int listKind, variant;
  ViewKindOf(list, &listKind, &variant);
  EXPECT_EQ(listKind, first);
  Click(kFigureList);  // and back
  EXPECT_TRUE(figure->isVisible());
  EXPECT_EQ(FigureKind(), first);

  // Next must move to another kind, and Previous must return to the first one.
  Click(kNext);
  const int next = FigureKind();
  EXPECT_NE(next, first);
  Click(kPrevious);
  EXPECT_EQ(FigureKind(), first);

  // The input table hides both result windows and brings up the soil page.
  Click(kInputTable);
  EXPECT_FALSE(figure->isVisible());
  EXPECT_FALSE(list->isVisible());
  EXPECT_NE(Frame()->tablePage(kSoilPage), nullptr);
  Click(kPrint);  // a table page: nothing to print
  EXPECT_TRUE(m_boxes.boxes().empty());
  Click(kFigureList);  // from a page: the first enabled figure
  EXPECT_TRUE(figure->isVisible());
  EXPECT_EQ(FigureKind(), first);
}

// Command 40003 is greyed before state 0 is sent, so the toolbar reads the greyed command at the
// start. As in the Matrix greyed start, Convert then stays off through states 1 to 3.
TEST_F(ToolbarInProgram, ConvertButtonFollowsItsGreyedCommand) {
  Start("");
  Frame()->menu().grey(40003);
  SendMessage(HandleOf(m_toolbar), UM_TOOLBAR_STATE, 0);
  for (int state : {1, 2, 3}) {
    SendMessage(HandleOf(m_toolbar), UM_TOOLBAR_STATE, static_cast<std::uintptr_t>(state));
    EXPECT_FALSE(m_toolbar->button(kConvert)->isEnabled()) << state;
  }
  // Greying the one command leaves the other buttons to the state matrix.
  EXPECT_TRUE(m_toolbar->button(kNew)->isEnabled());
}

}  // namespace
