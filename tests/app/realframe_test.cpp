// SPDX-License-Identifier: MIT
// What a user meets in the running program, through the real frame, its menus and the real table
// library: keys in the list window, the unit check marks, mouse movement over a table page, the
// file dialog's language and filters, the status bar, the depth check, Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <regex>

#include "app/commandtable.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/seismiccoef.h"
#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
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
