// SPDX-License-Identifier: MIT
// What a user meets in the running program, through the real frame, its menus and the real table
// library: keys in the list window, the unit check marks, mouse movement over a table page, pages
// in a small frame, the file dialog's language and filters, the status bar, the depth check, Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <regex>

#include "app/commandtable.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/seismiccoef.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/realprogram.h"

namespace {

using apptest::RealProgram;
namespace fs = std::filesystem;

// Records the window messages that reach one widget.
class MessageRecorder : public QObject {
 public:
  explicit MessageRecorder(QWidget* target) { target->installEventFilter(this); }
  std::vector<std::pair<unsigned, std::intptr_t>> messages;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) messages.emplace_back(message->message(), message->lParam());
    return false;
  }
};

using RealFrame = RealProgram;

TEST_F(RealFrame, KeysInTheListWindowNeverComeBackForever) {
  ASSERT_TRUE(StartCalculated());
  const int list = CommandFinder(Frame()->menu()).FindListCommand(+1, -1, -1);
  ASSERT_GT(list, 0);
  ASSERT_TRUE(Choose(list));
  QWidget* listWindow = Frame()->listWindow();
  ASSERT_TRUE(listWindow->isVisible());
  // The key reaches the list window (which has the focus) and the frame (which forwards it).
  for (QWidget* receiver : {listWindow, static_cast<QWidget*>(Frame())})
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Escape, Qt::Key_A}) QTest::keyClick(receiver, key);
  EXPECT_TRUE(listWindow->isVisible());
}

TEST_F(RealFrame, TheUnitCheckMarksAlwaysShowTheDisplayUnit) {
  ASSERT_TRUE(Start(""));
  const struct {
    int command;
    bool si;
  } steps[] = {{40057, true}, {40056, false}, {40056, false}, {40057, true}, {40057, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    ASSERT_TRUE(Choose(step.command));
    EXPECT_EQ(g_DisplayUnit, step.si ? 0 : 1);
    EXPECT_EQ(Frame()->menu().isChecked(40057), step.si);
    EXPECT_EQ(Frame()->menu().isChecked(40056), !step.si);
  }
}

TEST_F(RealFrame, MouseMovementOverATablePageHidesTheToolbarHint) {
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));  // a new project shows the soil page
  QWidget* soil = WidgetOf(Frame()->tablePage(kSoilPage));
  ASSERT_TRUE(soil && soil->isVisible());
  // Over the layer grid, which covers most of the page.
  auto* grid = soil->findChild<QTableView*>();
  ASSERT_NE(grid, nullptr);
  MessageRecorder toolbar(Frame()->toolbar());
  const QPoint middle = grid->viewport()->rect().center();
  QTest::mouseMove(grid->viewport(), middle);
  QTest::mouseMove(grid->viewport(), middle + QPoint(10, 10));
  QCoreApplication::processEvents();
  ASSERT_FALSE(toolbar.messages.empty());
  EXPECT_EQ(toolbar.messages.back(), std::make_pair(UM_HINT, std::intptr_t{0}));

  // Over the bare face of the road page, between its controls.
  soil->findChild<QTabBar*>()->setCurrentIndex(kRoadPage);
  QWidget* road = WidgetOf(Frame()->tablePage(kRoadPage));
  ASSERT_TRUE(road && road->isVisible());
  QWidget* face = road->childAt(980, 600);
  ASSERT_NE(face, nullptr);
  toolbar.messages.clear();
  const QPoint onFace = face->mapFrom(road, QPoint(980, 600));
  QTest::mouseMove(face, onFace);
  QTest::mouseMove(face, onFace + QPoint(5, 5));
  QCoreApplication::processEvents();
  ASSERT_FALSE(toolbar.messages.empty());
  EXPECT_EQ(toolbar.messages.back(), std::make_pair(UM_HINT, std::intptr_t{0}));
}

// Every page in a frame smaller than the page: it scrolls, and the far edges of its lowest and its
// rightmost control come into view at the ends of the scroll bars. A page that fits and every page
// in the frame of the program's own size have no scroll bars.
TEST_F(RealFrame, EveryPageScrollsToItsLastControlsInASmallFrame) {
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));  // a new project shows the soil page
  auto showPage = [&](int index) -> QWidget* {
    for (int shown = 0; shown < kTablePageCount; ++shown) {
      QWidget* page = WidgetOf(Frame()->tablePage(static_cast<TablePageIndex>(shown)));
      if (page && page->isVisible()) {
        page->findChild<QTabBar*>()->setCurrentIndex(index);  // as a click on the tab does
        break;
      }
    }
    QCoreApplication::processEvents();
    QWidget* page = WidgetOf(Frame()->tablePage(static_cast<TablePageIndex>(index)));
    EXPECT_TRUE(page && page->isVisible()) << index;
    return page;
  };
  // The page's own scroll area (the grids have theirs inside it).
  auto areaOf = [](QWidget* page) {
    return page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  };

  for (int index = 0; index < kTablePageCount; ++index) {
    QWidget* page = showPage(index);
    ASSERT_NE(page, nullptr);
    QScrollArea* area = areaOf(page);
    ASSERT_NE(area, nullptr) << index;
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << index;
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << index;
  }

  Frame()->resize(500, 350);
  QCoreApplication::processEvents();
  for (int index = 0; index < kTablePageCount; ++index) {
    QWidget* page = showPage(index);
    ASSERT_NE(page, nullptr);
    QScrollArea* area = areaOf(page);
    ASSERT_NE(area, nullptr) << index;
    QWidget* viewport = area->viewport();
    EXPECT_TRUE(Frame()->centralWidget()->geometry().contains(page->geometry())) << index;
    // The form and what lies on it (the controls of a group box move with their box).
    QWidget* form = area->widget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(form, nullptr) << index;
    QWidget* lowest = nullptr;
    QWidget* rightmost = nullptr;
    for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!control->isVisibleTo(page)) continue;
      if (!lowest || control->geometry().bottom() > lowest->geometry().bottom()) lowest = control;
      if (!rightmost || control->geometry().right() > rightmost->geometry().right()) rightmost = control;
    }
    ASSERT_TRUE(lowest && rightmost) << index;
    auto placed = [&](QWidget* control) {
      return QRect(control->mapTo(viewport, QPoint(0, 0)), control->size());
    };
    // The bottom edge of the one and the right edge of the other (a group box may be larger
    // than the view).
    auto inView = [&] {
      const QRect view = viewport->rect();
      const int bottom = placed(lowest).bottom();
      const int right = placed(rightmost).right();
      return bottom >= 0 && bottom <= view.bottom() && right >= 0 && right <= view.right();
    };
    const bool fits = inView();
    // The layer grid, elevation, groundwater and the fill group do not fit.
    EXPECT_TRUE(index != kSoilPage || !fits);

    QScrollBar* down = area->verticalScrollBar();
    QScrollBar* across = area->horizontalScrollBar();
    EXPECT_TRUE(!fits || (!down->isVisible() && !across->isVisible())) << index;
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(inView()) << index;
  }
}

// The wheel turned over a small page scrolls it; a list under the pointer keeps its selection
// unless the user has put the focus into it.
TEST_F(RealFrame, TheWheelScrollsASmallPageAndChangesNoSelectionOnTheWay) {
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));
  WidgetOf(Frame()->tablePage(kSoilPage))->findChild<QTabBar*>()->setCurrentIndex(kGasPage);
  QWidget* gas = WidgetOf(Frame()->tablePage(kGasPage));
  ASSERT_TRUE(gas && gas->isVisible());
  Frame()->resize(500, 350);
  QCoreApplication::processEvents();
  auto* area = gas->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  auto* list = gas->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  ASSERT_TRUE(area && list);
  const int chosen = list->currentIndex();
  auto turnWheelDown = [&] {
    const QPointF at = QRectF(list->rect()).center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);  // as from the mouse: it may go on to the page
    qApp->notify(list, &wheel);
    QCoreApplication::processEvents();
  };
  turnWheelDown();
  EXPECT_EQ(list->currentIndex(), chosen);
  EXPECT_GT(area->verticalScrollBar()->value(), 0);

  area->verticalScrollBar()->setValue(0);
  list->setFocus();
  turnWheelDown();
  EXPECT_NE(list->currentIndex(), chosen);
}

TEST_F(RealFrame, TheOpenDialogSpeaksJapaneseAndShowsEachPatternOnce) {
  ASSERT_TRUE(Start(""));
  QStringList filters;
  QStringList buttons;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
    dialog->reject();
  });
  answer.start();
  ASSERT_TRUE(Choose(40002));
  EXPECT_EQ(filters, (QStringList{QStringLiteral("データファイル(*.dat)"), QStringLiteral("全ﾌｧｲﾙ(*)")}));
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
}

// A popup whose items are all greyed is greyed itself, and enabled again with one of its items: the
// figure and list popups of 実行 and the reclaimed-land popups inside them, from start-up through
// calculations of other standards and of the reclaimed land, to results put away by a unit switch.
TEST_F(RealFrame, APopupIsGreyedWhileEveryItemInItIs) {
  // The popups that hold display commands only, by their path, and whether each looks enabled.
  const auto enabledPopups = [this] {
    std::vector<std::string> enabled;
    for (const char* title : {"作図表示(印刷)", "リスト表示(印刷)"}) {
      QMenu* popup = Frame()->menu().popup(title);
      if (!popup) {
        ADD_FAILURE() << title;
        continue;
      }
      if (popup->menuAction()->isEnabled()) enabled.push_back(title);
      for (QAction* item : popup->actions())
        if (item->menu() && item->isEnabled())
          enabled.push_back(std::string(title) + "/" + item->text().toStdString());
    }
    return enabled;
  };
  const std::vector<std::string> none;
  const std::vector<std::string> all = {"作図表示(印刷)", "作図表示(印刷)/埋立地の液状化対策ハンドブック",
                                        "作図表示(印刷)/埋立地の液状化対策の算定結果図", "リスト表示(印刷)",
                                        "リスト表示(印刷)/埋立地の液状化対策ハンドブック"};
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  EXPECT_EQ(enabledPopups(), none);
  EXPECT_TRUE(Frame()->menu().popup("係数設定")->menuAction()->isEnabled());  // 低減係数 is always at hand

  {
    FileDialogHook chooser([this](const FileDialogRequest&) { return (m_folder / "sand_si.dat").string(); });
    ASSERT_TRUE(Choose(40002));
  }
  EXPECT_EQ(enabledPopups(), none);
  DriveCalcModeDialog({calcbox::kRoadH29, calcbox::kRoadH29Level1, calcbox::kRoadH29Level2});
  ASSERT_TRUE(Choose(40011));
  EXPECT_EQ(enabledPopups(), (std::vector<std::string>{"作図表示(印刷)", "リスト表示(印刷)"}));
  DriveCalcModeDialog({calcbox::kReclaim});  // no τmax: three of each popup's four items
  ASSERT_TRUE(Choose(40011));
  ASSERT_TRUE(Frame()->menu().isGreyed(40039));
  EXPECT_EQ(enabledPopups(), all);

  ASSERT_TRUE(Choose(40056));  // CGS: the results are put away
  ASSERT_FALSE(AnyFigureOrListEnabled());
  EXPECT_EQ(enabledPopups(), none);
  DriveCalcModeDialog({calcbox::kReclaim});
  ASSERT_TRUE(Choose(40011));
  EXPECT_EQ(enabledPopups(), all);
}

TEST_F(RealFrame, TheStatusBarSaysReadyAgainWhenTheMenuCloses) {
  ASSERT_TRUE(Start(""));
  QMenu* file = Frame()->menu().popup("ファイル(&F)");
  ASSERT_NE(file, nullptr);
  file->popup(Frame()->mapToGlobal(QPoint(10, 10)));
  file->setActiveAction(Frame()->menu().action(40001));
  EXPECT_EQ(Frame()->StatusText(), "新規プロジェクトの開始");
  file->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(Frame()->StatusText(), "レディ");
}

TEST_F(RealFrame, ExitChosenFromTheOpenMenuByKeyEndsWithoutTouchingTheGoneStatusBar) {
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));
  MessageBoxHook yes([](const MessageBoxRequest&) { return mb::kIdYes; });
  QMenu* file = Frame()->menu().popup("ファイル(&F)");
  ASSERT_NE(file, nullptr);
  file->popup(Frame()->mapToGlobal(QPoint(10, 10)));
  file->setActiveAction(Frame()->menu().action(40006));
  QTest::keyClick(file, Qt::Key_Return);
  // The closing menu puts "レディ" back a moment later, when the status bar is already gone.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(yes.boxes().size(), 1u);
  EXPECT_EQ(yes.boxes()[0].text, "液状化判定プログラムを終了させますか？");
  EXPECT_EQ(m_program->frame(), nullptr);
}

TEST_F(RealFrame, TheDepthCheckReportsOnlyAChangeTheUserCanSee) {
  // The last test ends at 15.15 m + 30 cm; the file's last layer ends at 18.00 m.
  const std::string original = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(
      std::ifstream(m_folder / "sand_si.dat", std::ios::binary).rdbuf()), {}));
  const struct {
    const char* lastBottom;
    bool told;
  } cases[] = {{"15.45", false}, {"15.40", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastBottom);
    const std::string changed = std::regex_replace(original, std::regex("18\\.00,20,21"),
                                                   std::string(c.lastBottom) + ",20,21");
    ASSERT_NE(changed, original);
    std::ofstream(m_folder / "short.dat", std::ios::binary) << cp932::FromUtf8(changed);
    MessageBoxHook boxes;
    ASSERT_TRUE(Start("EXEC=" + (m_folder / "short.dat").string()));
    const auto told = std::count_if(boxes.boxes().begin(), boxes.boxes().end(),
                                    [](const MessageBoxRequest& box) { return box.caption == "計算実行"; });
    EXPECT_EQ(told, c.told ? 1 : 0);
    if (c.told) {
      const std::string& text = boxes.boxes()[0].text;
      EXPECT_NE(text.find(std::string("（") + c.lastBottom + "m）"), std::string::npos) << text;
      EXPECT_NE(text.find("（15.45m）"), std::string::npos) << text;
    }
    ASSERT_NE(g_Document, nullptr);
    EXPECT_NEAR(g_Document->layerBottom[4], 15.45, 1e-9);
    m_program.reset();
    FreeDocument();
  }
}

}  // namespace
