// SPDX-License-Identifier: MIT
// The six pages driven through the loaded library by a host window: the byte image of a full
// record, the messages, the Get checks and counts, the row commands and the ground-data extras.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <filesystem>
#include <fstream>

#include "platform/messagebox.h"
#include "tests/lithora/lithorahost.h"
#include "tests/lithora/pageinput.h"
#include "tests/lithora/recordimage.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

using namespace lithoratest;
namespace fs = std::filesystem;

// Three wave names, String[41] each, 42 bytes apart.
std::vector<char> WaveNames() {
  std::vector<char> names(3 * 42, 0);
  const char* texts[] = {"El Centro", "Taft", "Hachinohe"};
  for (int i = 0; i < 3; ++i) {
    names[static_cast<std::size_t>(42 * i)] = static_cast<char>(std::strlen(texts[i]));
    std::memcpy(&names[static_cast<std::size_t>(42 * i + 1)], texts[i], std::strlen(texts[i]));
  }
  return names;
}

struct Session {
  QApplication& app = GuiTestApp();
  Host host;
  fs::path folder = fs::temp_directory_path() /
                    ("lithora_pages_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  static inline int serial = 0;
  std::vector<char> waves = WaveNames();
  LithoraWindow pages[6]{};

  explicit Session(std::vector<std::string> files = {}) {
    fs::create_directories(folder);
    for (const std::string& file : files) std::ofstream(folder / file) << "x";
    host.resize(1100, 800);
    host.show();
    Lithora& lithora = Library();
    const std::string path = folder.string();
    pages[0] = lithora.CreateTable1(&host, (folder / "names.txt").c_str(), path.c_str());
    pages[1] = lithora.CreateTable2(&host);
    pages[2] = lithora.CreateTable3(&host);
    pages[3] = lithora.CreateTable4(&host);
    pages[4] = lithora.CreateTable5(&host, path.c_str());
    pages[5] = lithora.CreateTable6(&host, waves.data(), 3);
  }
  ~Session() {
    for (int page = 1; page <= 6; ++page) Library().destroy(page)();
    fs::remove_all(folder);
  }
  LithoraWindow page(int n) const { return pages[n - 1]; }
  PageGrid grid(int n) const { return PageGrid(page(n), n); }
  std::vector<QLineEdit*> fields(int n) const {
    std::vector<QLineEdit*> edits;
    for (QLineEdit* edit : WidgetOf(page(n))->findChildren<QLineEdit*>())
      if (!qobject_cast<QTableView*>(edit->parentWidget()) &&
          edit->parentWidget() != Grid(page(n))->viewport())
        edits.push_back(edit);
    return edits;
  }
  void transferAll(BearingProjectRecord* record) {
    for (int n = 1; n <= 6; ++n) Library().transfer(n)(record);
  }
};

TEST(LithoraPages, FullRecordComesBackByteIdenticalInEveryOwnedFieldAndNothingElse) {
  Session session;
  for (LithoraWindow page : session.pages) ASSERT_NE(page, nullptr);
  FullRecord source;
  session.transferAll(source.image.record());
  Image target(0xA5);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Library().get(n)(target.record()), 1) << "page " << n;

  std::vector<bool> owned(kRecordSize, false);
  for (const auto& [offset, length] : source.owned)
    for (std::size_t i = 0; i < length; ++i) owned[offset + i] = true;
  int differences = 0;
  for (std::size_t i = 0; i < kRecordSize && differences < 10; ++i) {
    const unsigned char expected = owned[i] ? source.image.bytes[i] : 0xA5;
    if (target.bytes[i] != expected) {
      ADD_FAILURE() << "byte " << i << ": " << int(target.bytes[i]) << " instead of " << int(expected);
      ++differences;
    }
  }
}

TEST(LithoraPages, TabsShowAndButtonsSendTheirMessagesOnly) {
  Session session;
  const LithoraPlacement placement{0, 0, 1012, 699};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Library().show(n)(&session.host, &placement), session.page(n));
    EXPECT_EQ(WidgetOf(session.page(n))->findChild<QTabBar*>()->currentIndex(), n - 1);
  }
  EXPECT_TRUE(session.host.numbers().empty());
  QTabBar* tabs = WidgetOf(session.page(3))->findChild<QTabBar*>();
  tabs->setCurrentIndex(2);  // its own tab
  tabs->setCurrentIndex(5);
  tabs->setCurrentIndex(0);
  EXPECT_EQ(session.host.numbers(), (std::vector<unsigned>{UM_SHOW_ACCELERATION_PAGE, UM_SHOW_GROUND_PAGE}));
  EXPECT_EQ(tabs->currentIndex(), 2);

  session.host.messages.clear();
  for (int n = 2; n <= 6; ++n)
    for (QPushButton* button : WidgetOf(session.page(n))->findChildren<QPushButton*>()) button->click();
  std::vector<std::uintptr_t> pages;
  for (const Message& message : session.host.messages) {
    EXPECT_EQ(message.number, UM_AUTO_PARAMETERS);
    pages.push_back(message.wParam);
  }
  EXPECT_EQ(pages, (std::vector<std::uintptr_t>{1, 2, 3, 4, 5}));
}

TEST(LithoraPages, BadEntriesAreReportedWithTheirRowAndColumn) {
  struct Case {
    int page, column, dataRow;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {1, 1, 12, "abc", "12行目で［下端深度］が数値ではありません！"},
      {1, 6, 3, "x", "3行目で［地層番号］が数値ではありません！"},
      {2, 3, 12, "12.5", "12行目で［Ｎ値］が数値ではありません！"},
      {2, 8, 5, "x", "5行目で［φ]が数値ではありません！"},
      {3, 5, 1, "x", "1行目で［粘着力］が数値ではありません！"},
      {4, 4, 2, "x", "2行目で［ﾎﾟｱｿﾝ比］が数値ではありません！"},
      {5, 5, 7, "1.5", "7行目で［非圧密対象層指定］が数値ではありません！"},
      {6, 6, 9, "a", "9行目で［地層区分］が数値ではありません！"},
  };
  Session session;
  FullRecord source;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Library().transfer(c.page)(source.image.record());
    Library().hide(c.page)();
    PageGrid grid = session.grid(c.page);
    grid.set(c.column, grid.fixedRows + c.dataRow - 1, QString::fromUtf8(c.text));
    MessageBoxHook boxes;
    Image target(0);
    EXPECT_EQ(Library().get(c.page)(target.record()), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.message);
    EXPECT_EQ(boxes.boxes()[0].caption, "数値入力");
    EXPECT_TRUE(WidgetOf(session.page(c.page))->isVisible());
    EXPECT_TRUE(target.bytes == Image(0).bytes);  // nothing stored
  }
  // Single fields, and the immediate-settlement fields read in the page's order.
  Library().transfer(1)(source.image.record());
  session.fields(1)[2]->setText("abc");
  Library().transfer(4)(source.image.record());
  session.fields(4)[2]->setText("?");
  MessageBoxHook boxes;
  Image target(0);
  EXPECT_EQ(Library().get(1)(target.record()), 0);
  EXPECT_EQ(Library().get(4)(target.record()), 0);
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].text, "［地盤標高］が数値ではありません！");
  EXPECT_EQ(boxes.boxes()[1].text, "［載荷荷重］が数値ではありません！");
  // A refused Get stores nothing, not even the fields read before the failing one.
  EXPECT_TRUE(target.bytes == Image(0).bytes);
}

TEST(LithoraPages, CountsFollowTheLastFilledRowAndStayWithinTheArrays) {
  Session session;
  Image empty(0);
  session.transferAll(empty.record());
  PageGrid bearing = session.grid(3);
  for (int row : {1, 2, 3, 5}) bearing.set(1, row, QString::number(-row));
  MessageBoxHook boxes;
  Image target(0);
  EXPECT_EQ(Library().get(3)(target.record()), 0);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "4行目で［地層下面標高］が数値ではありません！");
  EXPECT_TRUE(target.bytes == Image(0).bytes);  // neither the count nor the rows before it are stored

  // An emptied layer table is "no layers", not a failure at its first row.
  Image withLayers(0);
  withLayers.integer(21560, 6);
  for (int row = 1; row <= 5; ++row) bearing.set(1, row, "");
  EXPECT_EQ(Library().get(3)(withLayers.record()), 1);
  EXPECT_EQ(withLayers.intAt(21560), 0);

  // A typed count above 100 with 12 rows stores 12 and shows it.
  PageGrid ground = session.grid(1);
  for (int row = 1; row <= 12; ++row) ground.set(1, row, QString::number(row));
  session.fields(1)[4]->setText("250");
  EXPECT_EQ(Library().get(1)(target.record()), 1);
  EXPECT_EQ(target.intAt(128), 12);
  EXPECT_EQ(session.fields(1)[4]->text(), "12");

  // A host count of 150 shows 100 rows and reads no entry beyond the record's end.
  auto heap = std::make_unique<unsigned char[]>(kRecordSize);
  std::memset(heap.get(), 0, kRecordSize);
  const std::int32_t tooMany = 150;
  std::memcpy(heap.get() + 65652, &tooMany, 4);
  auto* record = reinterpret_cast<BearingProjectRecord*>(heap.get());
  Library().transfer(6)(record);
  EXPECT_EQ(session.grid(6).cell(6, 100), "0");
  EXPECT_EQ(Library().get(6)(record), 1);
  std::int32_t stored;
  std::memcpy(&stored, heap.get() + 65652, 4);
  EXPECT_EQ(stored, 100);
}

TEST(LithoraPages, GetAppliesTheColumnDefaults) {
  Session session;
  Image empty(0);
  session.transferAll(empty.record());
  PageGrid ground = session.grid(1);
  const char* numbers[] = {"3", "", "", "5", ""};
  for (int row = 1; row <= 5; ++row) {
    ground.set(1, row, QString::number(row));
    ground.set(6, row, numbers[row - 1]);
  }
  PageGrid strata = session.grid(2);
  strata.set(1, 2, "2");
  strata.set(2, 2, "30");
  strata.set(3, 2, "7");
  strata.set(4, 2, "9");
  strata.set(6, 2, "12");
  strata.set(7, 2, "8");
  PageGrid consolidation = session.grid(5);
  consolidation.set(1, 1, "-1");
  PageGrid acceleration = session.grid(6);
  acceleration.set(1, 1, "-1");
  Image target(0);
  for (int n : {1, 2, 5, 6}) EXPECT_EQ(Library().get(n)(target.record()), 1) << n;
  const std::int32_t carried[] = {3, 3, 3, 5, 5};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(target.intAt(12132 + 4 * k), carried[k]) << k;
  EXPECT_DOUBLE_EQ(target.realAt(14536), 2.15);
  EXPECT_EQ(strata.cell(4, 2), "2.15");
  EXPECT_EQ(target.realAt(15336), 20);  // Fc = silt + clay
  EXPECT_EQ(target.intAt(57048), 0);
  EXPECT_EQ(target.intAt(65656), 1);
  EXPECT_EQ(target.intAt(65648), 0);  // the first wave is selected
  ground.set(6, 1, "");
  EXPECT_EQ(Library().get(1)(target.record()), 1);
  EXPECT_EQ(target.intAt(12132), 1);
  EXPECT_EQ(Library().get(3)(nullptr), 1);
}

TEST(LithoraPages, RowCommandsShiftFromTheBottomAndKeepTheRestOfTheGrid) {
  Session session;
  Image empty(0);
  session.transferAll(empty.record());
  PageGrid grid = session.grid(3);
  EXPECT_FALSE(grid.rowCommand("貼り付け"));  // nothing selected, nothing copied
  for (int row = 1; row <= 3; ++row) {
    grid.set(1, row, QString::number(row * 10));
    grid.set(2, row, QString("name%1").arg(row));
  }
  grid.set(3, 2, "");
  grid.select(1, 1);
  EXPECT_TRUE(grid.rowCommand("コピー"));
  grid.select(1, 2);
  EXPECT_TRUE(grid.rowCommand("貼り付け"));
  EXPECT_EQ(grid.cell(1, 2), "10");
  EXPECT_EQ(grid.cell(1, 3), "20");  // the old rows moved down, not row 2 smeared
  EXPECT_EQ(grid.cell(1, 4), "30");
  EXPECT_EQ(grid.cell(2, 4), "name3");
  grid.select(1, 3);
  EXPECT_TRUE(grid.rowCommand("切り取り"));
  EXPECT_EQ(grid.cell(1, 3), "30");
  EXPECT_EQ(grid.cell(1, 4), "");
  grid.select(1, 2);
  EXPECT_TRUE(grid.rowCommand("行挿入"));
  EXPECT_EQ(grid.cell(1, 2), "");
  EXPECT_EQ(grid.cell(1, 3), "10");

  // The last row: cut empties it, paste replaces it.
  grid.set(1, 100, "999");
  grid.select(1, 100);
  EXPECT_TRUE(grid.rowCommand("切り取り"));
  EXPECT_EQ(grid.cell(1, 100), "");
  EXPECT_EQ(grid.cell(1, 99), "");
  EXPECT_TRUE(grid.rowCommand("貼り付け"));
  EXPECT_EQ(grid.cell(1, 100), "999");

  // With the last row filled, paste and insert above it are refused rather than drop it; a paste
  // onto it still overwrites it.
  {
    MessageBoxHook boxes;
    grid.select(1, 1);
    EXPECT_TRUE(grid.rowCommand("貼り付け"));
    grid.select(1, 2);
    EXPECT_TRUE(grid.rowCommand("行挿入"));
    grid.select(1, 100);
    EXPECT_TRUE(grid.rowCommand("行挿入"));
    ASSERT_EQ(boxes.boxes().size(), 3u);
    for (const auto& box : boxes.boxes()) {
      EXPECT_EQ(box.caption, "行編集");
      EXPECT_EQ(
          box.text,
          "最後の行にデータがあるため、行を追加できません。\n最後の行を削除してからやり直してください。");
    }
    EXPECT_EQ(grid.cell(1, 1), "10");  // nothing moved
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(1, 3), "10");
    EXPECT_EQ(grid.cell(1, 100), "999");
    grid.set(1, 100, "1000");
    EXPECT_TRUE(grid.rowCommand("貼り付け"));
    EXPECT_EQ(grid.cell(1, 100), "999");
    EXPECT_EQ(boxes.boxes().size(), 3u);
    EXPECT_TRUE(grid.rowCommand("切り取り"));  // room again for what follows
  }

  // An empty elevation comes back empty; a row that does not convert is refused.
  grid.select(1, 50);
  EXPECT_TRUE(grid.rowCommand("コピー"));
  grid.select(1, 1);
  EXPECT_TRUE(grid.rowCommand("貼り付け"));
  EXPECT_EQ(grid.cell(1, 1), "");
  grid.set(3, 5, "abc");
  grid.set(1, 5, "5");
  MessageBoxHook boxes;
  EXPECT_TRUE(grid.rowCommand("切り取り"));
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(grid.cell(1, 5), "5");

  Library().transfer(3)(empty.record());
  EXPECT_FALSE(grid.rowCommand("貼り付け"));
  grid.select(1, 1);
  EXPECT_FALSE(grid.rightClickAndChoose(1, 1, "貼り付け"));  // greyed after a Transfer
}

TEST(LithoraPages, ChoosingAReferenceFileAnnouncesItOnce) {
  Session session({"b.utl", "A.UTL", "c.txt"});
  auto* combo = WidgetOf(session.page(1))->findChild<QComboBox*>();
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "A.UTL");
  QCheckBox* reference = WidgetOf(session.page(1))->findChildren<QCheckBox*>()[0];
  reference->click();
  ASSERT_EQ(session.host.numbers(), std::vector<unsigned>{UM_LOAD_REFERENCE_FILE});
  EXPECT_EQ(session.host.messages[0].text, "A.UTL");
  Image empty(0);
  Library().transfer(1)(empty.record());
  EXPECT_FALSE(reference->isChecked());

  Session bare;
  QCheckBox* box = WidgetOf(bare.page(1))->findChildren<QCheckBox*>()[0];
  box->click();
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(bare.host.numbers().empty());
}

}  // namespace
