// SPDX-License-Identifier: MIT
// The strata page's Enter, the reference-value dialog with its posted list request, the
// layer-name dialog, and the consolidation and surface-acceleration extras, through the loaded
// library and a host window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include "platform/messagebox.h"
#include "tests/lithora/lithorahost.h"
#include "tests/lithora/pageinput.h"
#include "tests/lithora/recordimage.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/gridinput.h"

namespace {

using namespace lithoratest;
namespace fs = std::filesystem;

// The host's reference list: code, name, γt, γsat, Fc, Pc.
struct RefList {
  std::vector<unsigned char> storage;
  int count;
  explicit RefList(int n) : storage(static_cast<std::size_t>(n) * 128, 0), count(n) {
    for (int i = 0; i < n; ++i) {
      unsigned char* node = &storage[static_cast<std::size_t>(i) * 128];
      const std::string code = "S" + std::to_string(i + 1);
      node[0] = static_cast<unsigned char>(code.size());
      std::memcpy(node + 1, code.data(), code.size());
      const double values[] = {1.5 + i, 1.75 + i, 30.0 + i, 10.0 + i};
      std::memcpy(node + 60, values, sizeof values);
      void* next = i + 1 < n ? node + 128 : nullptr;
      std::memcpy(node + 120, &next, sizeof next);
    }
  }
  UserRefNode* head() { return reinterpret_cast<UserRefNode*>(storage.data()); }
};

struct Session {
  QApplication& app = GuiTestApp();
  Host host;
  fs::path folder = fs::temp_directory_path() / ("lithora_dialogs_" + std::to_string(::getpid()));
  LithoraWindow pages[6]{};
  explicit Session(int eptFiles = 0) {
    fs::create_directories(folder);
    std::ofstream(folder / "ref.utl") << "x";
    std::ofstream(folder / "names.txt") << "\x94\x53\x93\x79\r\nsand\r\n";  // 粘土, sand
    for (int i = 0; i < eptFiles; ++i)
      std::ofstream(folder / ("c" + std::to_string(100 + i) + ".EPT")) << "x";
    host.resize(1100, 800);
    host.show();
    Lithora& lithora = Library();
    pages[0] = lithora.CreateTable1(&host, (folder / "names.txt").c_str(), folder.c_str());
    pages[1] = lithora.CreateTable2(&host);
    pages[4] = lithora.CreateTable5(&host, folder.c_str());
    pages[5] = lithora.CreateTable6(&host, nullptr, 0);
  }
  ~Session() {
    for (int page : {1, 2, 5, 6}) Library().destroy(page)();
    fs::remove_all(folder);
  }
  PageGrid grid(int n) const { return PageGrid(pages[n - 1], n); }
  void show(int n) {
    const LithoraPlacement placement{0, 0, 1012, 699};
    Library().show(n)(&host, &placement);
  }
  QWidget* page(int n) const { return WidgetOf(pages[n - 1]); }
};

// Ground layers with bottoms 2, 5 and 10 m, symbols "", "S2", "S3"; tests with the given starts.
Image LayeredRecord() {
  Image image(0);
  image.integer(128, 3);
  const double bottoms[] = {2, 5, 10};
  for (int k = 0; k < 3; ++k) {
    image.real(132 + 8 * k, bottoms[k]);
    if (k > 0) image.text(11132 + 10 * k, "S" + std::to_string(k + 1));
  }
  return image;
}

void TypeAndEnter(const PageGrid& grid, int column, int row, const QString& text) {
  grid.select(column, row);
  QTest::keyClicks(grid.view, text.left(1));
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : grid.view->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
}

TEST(LithoraStrata, EnterFillsPenetrationDepthAndReferenceValuesByTheRecordsLayers) {
  Session session;
  RefList list(3);
  Image record = LayeredRecord();
  Image empty(0);
  Library().transfer(1)(record.record());
  Library().transfer(2)(empty.record());
  session.show(2);
  PageGrid strata = session.grid(2);
  TypeAndEnter(strata, 1, 2, "3");
  EXPECT_EQ(strata.cell(2, 2), "30");
  EXPECT_EQ(strata.cell(4, 2), "3.15");
  EXPECT_EQ(strata.cell(5, 2), "");  // no reference mode

  // Reference mode with the host's list: layer 2 (2 <= z < 5) has symbol S2.
  session.page(1)->findChildren<QCheckBox*>()[0]->click();
  Library().TransferUserTbl(list.head(), list.count);
  // The ground grid is edited but not read back: the look-up uses the record's layers.
  session.grid(1).set(1, 2, "99");
  strata.set(4, 3, "7");  // a typed depth is kept, the look-up uses start + penetration
  TypeAndEnter(strata, 1, 3, "4.5");
  EXPECT_EQ(strata.cell(4, 3), "7");
  EXPECT_EQ(strata.cell(5, 3), "31");
  EXPECT_EQ(strata.cell(7, 3), "11");
  // z = 5 exactly lies in layer 3 (S3); layer 1 has no symbol.
  strata.set(2, 4, "0");
  TypeAndEnter(strata, 1, 4, "5");
  EXPECT_EQ(strata.cell(5, 4), "32");
  TypeAndEnter(strata, 1, 5, "1");
  EXPECT_EQ(strata.cell(5, 5), "");
  // Enter in the penetration column fills only the depth.
  strata.set(1, 6, "2");
  TypeAndEnter(strata, 2, 6, "40");
  EXPECT_EQ(strata.cell(4, 6), "2.2");
  EXPECT_EQ(strata.cell(5, 6), "");

  // The file announced again: the host replaces or frees its list, so the kept one is dropped.
  QCheckBox* reference = session.page(1)->findChildren<QCheckBox*>()[0];
  reference->click();
  reference->click();
  TypeAndEnter(strata, 1, 7, "4");
  EXPECT_EQ(strata.cell(4, 7), "4.15");
  EXPECT_EQ(strata.cell(5, 7), "");
}

TEST(LithoraReference, DialogGetsTheListWhileModalAndFillsTheChosenLayer) {
  Session session;
  RefList list(30);
  session.host.list = list.head();
  session.host.listCount = list.count;
  Image record = LayeredRecord();
  Library().transfer(1)(record.record());
  Image tests(0);
  tests.integer(12532, 3);
  const double starts[] = {1.85, 2, 4.85};  // depths 2, 2.15 and 5
  for (int k = 0; k < 3; ++k) {
    tests.real(12536 + 8 * k, starts[k]);
    tests.real(13736 + 8 * k, 30);
    tests.real(14536 + 8 * k, starts[k] + 0.15);
    tests.real(15336 + 8 * k, -1);
    tests.real(16936 + 8 * k, -1);
  }
  tests.real(15336 + 8, 55);  // overwrite is off: a filled Fc stays
  Library().transfer(2)(tests.record());

  PageGrid ground = session.grid(1);
  ground.set(3, 2, "1.9");  // γt filled, γsat empty: only γsat is taken
  ground.set(4, 2, "");
  session.page(1)->findChildren<QCheckBox*>()[0]->click();
  ground.select(2, 2);
  int rows = -1;
  gridinput::WhenModal([&](QDialog* dialog) {
    auto* table = dialog->findChild<QTableWidget*>();
    rows = table->rowCount();
    table->setCurrentCell(29, 0);
    emit table->cellDoubleClicked(29, 0);  // the 30th entry
  });
  ground.select(1, 2);
  EXPECT_TRUE(ground.rightClickAndChoose(1, 2, "参考値テーブル"));
  EXPECT_EQ(rows, 30);
  EXPECT_EQ(ground.cell(3, 2), "1.9");
  EXPECT_EQ(ground.cell(4, 2), "30.75");
  EXPECT_EQ(ground.cell(5, 2), "S30");
  EXPECT_EQ(record.textAt(11132 + 10), "S30");
  PageGrid strata = session.grid(2);
  EXPECT_EQ(strata.cell(5, 2), "59");  // z = 2: the layer's top belongs to it
  EXPECT_EQ(strata.cell(7, 2), "39");
  EXPECT_EQ(strata.cell(5, 3), "55");  // filled, not overwritten
  EXPECT_EQ(strata.cell(5, 4), "");    // z = 5: the next layer
  // The chosen code survives the next Get.
  Image target(0);
  EXPECT_EQ(Library().get(1)(target.record()), 1);
  EXPECT_EQ(target.textAt(11132 + 10), "S30");

  // A request the host does not answer leaves the grid at its design rows; a double click does
  // nothing then.
  session.host.list = nullptr;
  session.host.listCount = 0;
  session.page(1)->findChildren<QCheckBox*>()[0]->click();
  session.page(1)->findChildren<QCheckBox*>()[0]->click();
  ground.select(1, 1);
  bool stayedOpen = false;
  gridinput::WhenModal([&](QDialog* dialog) {
    auto* table = dialog->findChild<QTableWidget*>();
    emit table->cellDoubleClicked(0, 0);
    stayedOpen = dialog->isVisible();
    dialog->reject();
  });
  EXPECT_TRUE(ground.rightClickAndChoose(1, 1, "参考値テーブル"));
  EXPECT_TRUE(stayedOpen);
}

TEST(LithoraGround, LayerNameDialogWritesOnlyIntoTheSelectedNameCell) {
  Session session;
  Image empty(0);
  Library().transfer(1)(empty.record());
  PageGrid ground = session.grid(1);
  ground.select(2, 4);
  gridinput::WhenModal([](QDialog* dialog) {
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 2);
    emit list->itemDoubleClicked(list->item(0));
  });
  ground.rightClickAndChoose(2, 4, "");
  EXPECT_EQ(ground.cell(2, 4), QString::fromUtf8("粘土"));
}

TEST(LithoraDesign, ConsolidationLinesCurvesAndAccelerationClasses) {
  Session session(25);
  Image record(0);
  record.integer(45240, 4);
  for (int k = 0; k < 4; ++k) record.real(45244 + 8 * k, k == 2 ? -1 : k * 2.5);
  record.integer(46044, 2);
  record.real(46048, 9999);
  record.integer(57048 + 4, -1);
  Library().transfer(5)(record.record());
  auto* lines = session.page(5)->findChildren<QTableView*>()[1];
  auto lineCell = [&](int row) { return lines->model()->data(lines->model()->index(row - 1, 0)).toString(); };
  EXPECT_EQ(lineCell(2), "2.5");
  EXPECT_EQ(lineCell(3), "");
  EXPECT_EQ(lineCell(5), "");
  PageGrid consolidation = session.grid(5);
  EXPECT_EQ(consolidation.cell(1, 1), "");  // 9999: not given
  EXPECT_EQ(consolidation.cell(5, 2), "");

  // The count field typed 5 with X rows 1-3: 3 stored, the field keeps 5.
  lines->model()->setData(lines->model()->index(2, 0), "4", Qt::EditRole);
  lines->model()->setData(lines->model()->index(3, 0), "", Qt::EditRole);
  // The single fields sit in the page's content area; cell editors lie deeper.
  std::vector<QLineEdit*> edits;
  for (QLineEdit* edit : session.page(5)->findChildren<QLineEdit*>())
    if (edit->parentWidget()->parentWidget() == session.page(5)) edits.push_back(edit);
  ASSERT_EQ(edits.size(), 5u);
  MessageBoxHook boxes;
  edits[4]->setText("5");
  consolidation.set(1, 1, "-3");
  consolidation.set(1, 2, "-6");
  Image target(0);
  EXPECT_EQ(Library().get(5)(target.record()), 1);
  EXPECT_EQ(target.intAt(45240), 3);
  EXPECT_EQ(edits[4]->text(), "5");
  EXPECT_EQ(target.intAt(57048 + 4), 0);  // an empty flag stores 0

  // e-logP popup: 20 of 25 files, written only into a selected column 6.
  consolidation.select(6, 1);
  EXPECT_TRUE(consolidation.rightClickAndChoose(6, 1, "c119"));
  EXPECT_EQ(consolidation.cell(6, 1), "c119.EPT");
  EXPECT_FALSE(consolidation.rightClickAndChoose(6, 1, "c120"));

  // Surface acceleration: no waves stores -1; the class popup writes 1 or 2.
  PageGrid acceleration = session.grid(6);
  acceleration.set(1, 1, "-1");
  acceleration.select(6, 1);
  EXPECT_TRUE(acceleration.rightClickAndChoose(6, 1, QString::fromUtf8("粘性土")));
  EXPECT_EQ(acceleration.cell(6, 1), "2");
  EXPECT_EQ(Library().get(6)(target.record()), 1);
  EXPECT_EQ(target.intAt(65648), -1);
  EXPECT_EQ(target.intAt(65656), 2);
}

}  // namespace
