// SPDX-License-Identifier: MIT
// The soil layer and test data pages of the built library, driven through its exports and with
// user input events, as the program uses them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "document/boringrecord.h"
#include "document/reftable.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"
#include "tables/tabwerk.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/gridinput.h"
#include "tests/tables/loadedtabwerk.h"
#include "tests/tables/sheetfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace gridinput;
using sheettest::MakeDocument;
using sheettest::Sj;

using tablestest::Export;
using tablestest::Tabwerk;

// A host window that records messages and answers the reference-table request as the program
// does: with TransferUserTbl of its list.
class Host : public QWidget {
 public:
  // Numbers of every window message the pages send the host, in arrival order; tests clear it
  // before counting.
  std::vector<unsigned> messages;
  // Copied out of the message's lParam, read as a NUL-terminated C string, so the text outlives
  // the message.
  std::string loadedTable;
  // The nodes given back when the pages request a reference table; while it is empty, no reply is
  // sent.
  std::vector<RefValueNode> list;

 protected:
  // Every window message is recorded and reported as handled; other events go on to QWidget.
  bool event(QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) {
      messages.push_back(message->message());
      if (message->message() == UM_LOAD_USER_TABLE)
        loadedTable = reinterpret_cast<const char*>(message->lParam());
      if (message->message() == UM_REQUEST_USER_TABLE && !list.empty()) {
        // The nodes are chained through next on each request, since the vector may have been
        // reassigned since the last one; the last node ends the chain with null.
        for (std::size_t i = 0; i + 1 < list.size(); ++i) list[i].next = &list[i + 1];
        list.back().next = nullptr;
        // The reply goes through the library's own export from inside the request, so the pages
        // get the list while they are still waiting on it, as the reference-table test relies on.
        Export<TransferUserTblFn>("TransferUserTbl")(list.data(), static_cast<int>(list.size()));
      }
      return true;
    }
    return QWidget::event(event);
  }
};

class GridPages : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    // Every call below goes through this library, so the fixture stops here with the loader's
    // error rather than reaching null function pointers.
    ASSERT_TRUE(Tabwerk().IsLoaded()) << Tabwerk().error();
    // The process id keeps this folder apart from other runs sharing the temp directory.
    m_folder = fs::temp_directory_path() / ("gridpages_" + std::to_string(::getpid()));
    fs::create_directories(m_folder / "si");
    fs::create_directories(m_folder / "cgs");
    // The si folder gets one empty reference file and the cgs folder two with different letter
    // case, so a unit-mode switch moves the listed count from 1 to 2.
    std::ofstream(m_folder / "si" / "sand.utl") << "";
    std::ofstream(m_folder / "cgs" / "b.utl") << "";
    std::ofstream(m_folder / "cgs" / "A.UTL") << "";
    // Two names with CR LF line ends, written as bytes; the layer-name dialog test expects exactly
    // these two lines.
    std::ofstream(m_folder / "names.txt", std::ios::binary) << Sj("砂質土\r\n粘性土\r\n");
    m_hostWindow = std::make_unique<Host>();
    // The host is larger than the 1016 by 652 placement at top offset 28 that ShowSoil and
    // ShowProp ask for.
    m_hostWindow->resize(1024, 720);
    m_hostWindow->show();
    // The folders are passed with cgs first, then si.
    m_soil =
        Export<CreateSoilTableFn>("CreateSoilTable")(m_hostWindow.get(), (m_folder / "names.txt").c_str(),
                                                     (m_folder / "cgs").c_str(), (m_folder / "si").c_str());
    m_prop = Export<CreateTableFn>("CreatePropTable")(m_hostWindow.get());
    // The soil page starts shown and the test page hidden.
    ShowSoil();
  }
  void TearDown() override {
    // Both pages are destroyed while the host window still exists; the host goes next, then the
    // files.
    Export<DestroyTableFn>("DestroySoilTable")();
    Export<DestroyTableFn>("DestroyPropTable")();
    m_hostWindow.reset();
    fs::remove_all(m_folder);
  }
  void ShowSoil() {
    // Showing one page and hiding the other is a tab switch; both pages use the same placement.
    const TablePlacement placement{0, 28, 1016, 652};
    Export<ShowTableFn>("ShowSoilTable")(m_hostWindow.get(), &placement);
    Export<HideTableFn>("HidePropTable")();
  }
  void ShowProp() {
    const TablePlacement placement{0, 28, 1016, 652};
    Export<ShowTableFn>("ShowPropTable")(m_hostWindow.get(), &placement);
    Export<HideTableFn>("HideSoilTable")();
  }
  // Hands a document to both pages as the program does after an open: the first transfer with a
  // flag of 1, then the second.
  void Transfer(BoringRecord* document) {
    Export<TransferStructTbl1Fn>("TransferStructTbl1")(document, 1);
    Export<TransferBoringFn>("TransferStructTbl2")(document);
  }
  // Pulls both pages back into the document; the second is pulled only when the first accepts, and
  // 0 means a page refused its entry.
  int Get(BoringRecord* document) {
    if (!Export<GetBoringFn>("GetStructTbl1")(document)) return 0;
    return Export<GetBoringFn>("GetStructTbl2")(document);
  }
  template <typename W>
  W* Soil(const char* name) {
    return WidgetOf(m_soil)->findChild<W*>(QString::fromLatin1(name));
  }
  template <typename W>
  W* Prop(const char* name) {
    return WidgetOf(m_prop)->findChild<W*>(QString::fromLatin1(name));
  }
  // Cells are addressed as column, then row, with row 2 holding the first layer: in the first
  // test, values typed in row 2 land at index 0 and those in row 3 at index 1.
  QTableView* SoilGrid() { return Soil<QTableView>("StringGridLayer"); }
  QTableView* PropGrid() { return Prop<QTableView>("StringGridProp"); }
  // Cell text is the model's display data, as the grid shows it rather than as the record holds
  // it.
  QString SoilCell(int c, int r) { return SoilGrid()->model()->data(IndexOf(SoilGrid(), c, r)).toString(); }
  QString PropCell(int c, int r) { return PropGrid()->model()->data(IndexOf(PropGrid(), c, r)).toString(); }

  fs::path m_folder;
  std::unique_ptr<Host> m_hostWindow;
  // Handles returned by the create exports; TearDown destroys the pages through the named exports,
  // not through these.
  WindowHandle m_soil = nullptr;
  WindowHandle m_prop = nullptr;
};

TEST_F(GridPages, TypedLayersReachTheRecordAndAnOpenEditorIsNotLost) {
  auto document = MakeDocument(0, 0);
  Transfer(document.get());
  // Typing the layer count into its field resizes the grid before any cell is typed.
  TypeField(Soil<QLineEdit>("EditMaxLayer"), "2");
  EXPECT_EQ(SoilGrid()->model()->rowCount(), 2);
  TypeCell(SoilGrid(), 1, 2, "1.5");  // Enter fills the liquefaction flag
  TypeCell(SoilGrid(), 2, 2, QStringLiteral("砂質土"));
  TypeCell(SoilGrid(), 3, 2, "18");
  TypeCell(SoilGrid(), 4, 2, "19");
  EXPECT_EQ(SoilCell(5, 2), "0");
  EXPECT_EQ(SoilCell(6, 2), "");
  TypeCell(SoilGrid(), 1, 3, "4");
  TypeCell(SoilGrid(), 3, 3, "17");
  TypeCell(SoilGrid(), 4, 3, "20", false);  // still being typed when the record is pulled
  // An editor still open proves the last value is uncommitted; Get must take it anyway, as the
  // gammaSat[1] of 20 checked below shows.
  ASSERT_NE(Editor(SoilGrid()), nullptr);
  ASSERT_EQ(Get(document.get()), 1);
  EXPECT_EQ(document->layerCount, 2);
  // Column 1 holds the layer bottom, column 2 the name and column 4 γsat.
  EXPECT_EQ(document->layerBottom[0], 1.5);
  EXPECT_EQ(document->layerName[0].Str(), Sj("砂質土"));
  EXPECT_EQ(document->gammaSat[1], 20);
  EXPECT_EQ(document->nonLiquefiable[0], 0);
  EXPECT_EQ(document->fillLayer[0], 1);
}

TEST_F(GridPages, ARightClickActsOnTheSelectedCellAndMovesNothing) {
  auto document = MakeDocument(3, 0);
  Transfer(document.get());
  // The flag cell of the second layer becomes current before the right-click on another row.
  ClickCell(SoilGrid(), 5, 3);
  EXPECT_TRUE(RightClickAndChoose(SoilGrid(), 1, 4, QStringLiteral("非液状化層指定")));  // column 5 decides
  EXPECT_EQ(SoilGrid()->currentIndex(), IndexOf(SoilGrid(), 5, 3));
  // Only the selected row's flag turned to 1; the clicked row 4 kept its 0, and the current cell
  // did not move.
  EXPECT_EQ(SoilCell(5, 3), "1");
  EXPECT_EQ(SoilCell(5, 4), "0");
  // The row menu offers paste only while its clipboard holds a row.
  ClickCell(SoilGrid(), 1, 2);
  // Before any row is copied the paste item is not offered, so choosing it fails.
  EXPECT_FALSE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("貼り付け")));
  EXPECT_TRUE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("コピー")));
  ClickCell(SoilGrid(), 1, 4);
  // The count rising from 3 to 4 shows the copied row was inserted at row 4 rather than written
  // over it: its bottom of 0.5 shows there, and the layer that stood there moves to index 3 with
  // its bottom of 1.5.
  EXPECT_TRUE(RightClickAndChoose(SoilGrid(), 1, 4, QStringLiteral("貼り付け")));
  EXPECT_EQ(SoilCell(1, 4), "0.5");
  ASSERT_EQ(Get(document.get()), 1);  // the row pushed below the shown ones is counted
  EXPECT_EQ(document->layerCount, 4);
  EXPECT_EQ(document->layerBottom[3], 1.5);
}

TEST_F(GridPages, ABadCellIsReportedOnItsPageAndTheRecordStaysAsItWas) {
  auto document = MakeDocument(2, 3);
  Transfer(document.get());
  // A second document made the same way is what the refused record must still equal.
  const auto before = MakeDocument(2, 3);
  // The soil page is in front, so the refusal has to bring the test page forward by itself.
  ShowSoil();
  // Row 3 is the second test row, which the report calls row 2; column 3 holds the N value.
  TypeCell(PropGrid(), 3, 3, "abc");
  // From here on, message boxes are collected instead of shown.
  MessageBoxHook boxes;
  EXPECT_EQ(Get(document.get()), 0);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "数値入力");
  EXPECT_EQ(boxes.boxes()[0].text, "2行目で［Ｎ値］が数値ではありません！");
  EXPECT_EQ(boxes.boxes()[0].owner, static_cast<WindowHandle>(m_hostWindow.get()));
  // The refusing page is brought forward and the soil page hidden.
  EXPECT_TRUE(WidgetOf(m_prop)->isVisible());
  EXPECT_FALSE(WidgetOf(m_soil)->isVisible());
  EXPECT_TRUE(sheettest::SameBytes(*document, *before));
  // Shown as its tab shows it: the host is asked once to place it.
  EXPECT_EQ(std::count(m_hostWindow->messages.begin(), m_hostWindow->messages.end(), UM_SHOW_PROP_TABLE), 1);
}

TEST_F(GridPages, RowsCopiedToTheClipboardArriveInAnotherDocumentCellForCell) {
  auto first = MakeDocument(3, 0);
  // A name ending in a circled digit checks that such characters survive the clipboard round trip.
  first->layerName[1].Assign(Sj("礫混じり砂①"));
  Transfer(first.get());
  ClickCell(SoilGrid(), 1, 2);
  // The whole layer grid goes onto the system clipboard as text, its cells separated by tabs.
  ASSERT_TRUE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("全コピー")));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("礫混じり砂①\t")));

  // An empty second document; its layer count is set to 3 before the paste.
  auto second = MakeDocument(0, 0);
  Transfer(second.get());
  TypeField(Soil<QLineEdit>("EditMaxLayer"), "3");
  ClickCell(SoilGrid(), 1, 2);
  ASSERT_TRUE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("全貼り付け")));
  ASSERT_EQ(Get(second.get()), 1);
  ASSERT_EQ(second->layerCount, 3);
  // Every pasted layer must match the first document field by field.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(second->layerBottom[k], first->layerBottom[k]) << k;
    EXPECT_EQ(second->layerName[k].Str(), first->layerName[k].Str()) << k;
    EXPECT_EQ(second->gammaT[k], first->gammaT[k]) << k;
    EXPECT_EQ(second->nonLiquefiable[k], first->nonLiquefiable[k]) << k;
    EXPECT_EQ(second->fillLayer[k], first->fillLayer[k]) << k;
  }
}

TEST_F(GridPages, ASpreadsheetBlockPastesIntoTheTestPage) {
  auto document = MakeDocument(1, 0);
  Transfer(document.get());
  ShowProp();
  // Two test rows are shown before the paste.
  TypeField(Prop<QLineEdit>("EditMaxNValue"), "2");
  // As a spreadsheet puts it on the clipboard: tab-separated, LF line ends.
  QGuiApplication::clipboard()->setText(QStringLiteral("1\t30\t5\t\t12\n2.5\t30\t8\t\t20\n"));
  ClickCell(PropGrid(), 1, 2);
  ASSERT_TRUE(RightClickAndChoose(PropGrid(), 1, 2, QStringLiteral("全貼り付け")));
  // Row 3 holds the second clipboard line; its empty fourth field left column 4 empty.
  EXPECT_EQ(PropCell(1, 3), "2.5");
  EXPECT_EQ(PropCell(5, 3), "20");
  // Get fills the empty calculation depth of the second test, 2.65, which is 0.15 beyond its start
  // depth of 2.5, and writes it back to the cell as well as the record.
  ASSERT_EQ(Get(document.get()), 1);
  EXPECT_EQ(document->testCount, 2);
  EXPECT_EQ(document->nValue[1], 8);
  EXPECT_EQ(document->calcDepth[1], 2.65);
  EXPECT_EQ(PropCell(4, 3), "2.65");
}

// A block longer than the rows shown: the count grows to show every row it filled, up to the
// page's 100; rows beyond those are left out and the user is told how many. Both pages.
TEST_F(GridPages, ABlockLongerThanTheRowsShownIsPastedUpToTheLastRowAndTheRestIsReported) {
  auto document = MakeDocument(1, 0);
  Transfer(document.get());
  ShowProp();
  TypeField(Prop<QLineEdit>("EditMaxNValue"), "2");
  QString tests;
  for (int n = 1; n <= 103; ++n) tests += QStringLiteral("%1\t30\t%2\t\t10\n").arg(n).arg(n % 50 + 1);
  QGuiApplication::clipboard()->setText(tests);
  MessageBoxHook boxes;
  ClickCell(PropGrid(), 1, 2);
  ASSERT_TRUE(RightClickAndChoose(PropGrid(), 1, 2, QStringLiteral("全貼り付け")));
  // The count field follows the paste from 2 up to the page's cap of 100.
  EXPECT_EQ(Prop<QLineEdit>("EditMaxNValue")->text(), QStringLiteral("100"));
  EXPECT_EQ(PropGrid()->model()->rowCount(), 100);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "貼り付けるデータが100行を超えています。\n101行目以降の3行は貼り付けませんでした。");
  EXPECT_EQ(boxes.boxes()[0].caption, "全貼り付け");
  EXPECT_EQ(boxes.boxes()[0].owner, static_cast<WindowHandle>(m_hostWindow.get()));
  ASSERT_EQ(Get(document.get()), 1);
  EXPECT_EQ(document->testCount, 100);
  // The hundredth line is the last one taken: its start depth is 100.
  EXPECT_EQ(document->sptStart[99], 100);
  EXPECT_EQ(document->nValue[99], 100 % 50 + 1);

  // Five layers into a soil page showing three: all five, and nothing to report.
  boxes.clear();
  // The same hook, emptied, now watches the soil page.
  ShowSoil();
  TypeField(Soil<QLineEdit>("EditMaxLayer"), "3");
  // Six fields per line: bottom, name, two unit weights, the non-liquefiable flag and the fill
  // flag.
  QGuiApplication::clipboard()->setText(
      QStringLiteral("1\t砂\t18\t19\t0\t0\n2\t砂\t18\t19\t0\t0\n3\t粘土\t16\t17\t1\t0\n"
                     "4\t砂礫\t19\t20\t0\t0\n5\t砂礫\t19\t20\t0\t1\n"));
  ClickCell(SoilGrid(), 1, 2);
  ASSERT_TRUE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("全貼り付け")));
  // Five lines stay under the cap, so the count rises from 3 to 5 with no message.
  EXPECT_EQ(Soil<QLineEdit>("EditMaxLayer")->text(), QStringLiteral("5"));
  EXPECT_EQ(SoilGrid()->model()->rowCount(), 5);
  EXPECT_TRUE(boxes.boxes().empty());
  ASSERT_EQ(Get(document.get()), 1);
  EXPECT_EQ(document->layerCount, 5);
  EXPECT_EQ(document->layerBottom[4], 5);
  EXPECT_EQ(document->fillLayer[4], 1);
}

TEST_F(GridPages, TheReferenceTableFillsTheLayerAndItsTests) {
  auto document = MakeDocument(2, 3);
  // Layer 1 spans depths 0 to 2 and layer 2 spans 2 to 5.
  document->layerBottom[0] = 2;
  document->layerBottom[1] = 5;
  const double depths[] = {0.5, 2.0, 4.0};
  for (int i = 0; i < 3; ++i) {
    // Each start lies 0.15 above its calculation depth of 0.5, 2.0 or 4.0; the first test's Fc of
    // -1 is an empty value that the table may fill.
    document->sptStart[i] = depths[i] - 0.15;
    document->calcDepth[i] = depths[i];
    document->fc[i] = i == 0 ? -1 : 10;
  }
  Transfer(document.get());
  ShowSoil();
  RefValueNode node{};
  std::snprintf(node.code, sizeof node.code, "%s", "SC");
  std::snprintf(node.name, sizeof node.name, "%s", Sj("砂礫").c_str());
  node.gammaT = 19;
  node.gammaSat = 20;
  node.fc = 33;
  node.pc = 7;
  node.d50 = 0.4;
  node.d10 = 0.05;
  node.ip = 9;
  // A node with code X comes first, so choosing the second row tells the two apart.
  m_hostWindow->list = {RefValueNode{}, node};
  std::snprintf(m_hostWindow->list[0].code, sizeof m_hostWindow->list[0].code, "%s", "X");

  // Ticking the reference box makes the page ask the host to load a table; sand.utl is the only
  // file made in the si folder.
  Soil<QCheckBox>("CheckBoxRef")->click();
  EXPECT_EQ(m_hostWindow->loadedTable, "sand.utl");
  ClickCell(SoilGrid(), 1, 2);  // layer 1: 0 <= z <= 2
  // The callback acts on the dialog the menu item opens; a wrong row count rejects it, so the test
  // cannot hang in the modal loop.
  WhenModal([](QDialog* dialog) {
    auto* grid = dialog->findChild<QTableView*>();
    if (grid->model()->rowCount() != 2) {  // filled inside the modal loop
      ADD_FAILURE() << "rows " << grid->model()->rowCount();
      dialog->reject();
      return;
    }
    const QModelIndex second = grid->model()->index(1, 0);
    grid->setCurrentIndex(second);
    // Double-clicking the second row picks the SC node for the selected layer.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
  });
  ASSERT_TRUE(RightClickAndChoose(SoilGrid(), 1, 2, QStringLiteral("参考値テーブル")));
  EXPECT_EQ(SoilCell(3, 2), "17");  // filled cells stay
  ASSERT_EQ(Get(document.get()), 1);
  // Only the selected layer takes the code.
  EXPECT_EQ(document->userClassCode[0].Str(), "SC");
  EXPECT_EQ(document->userClassCode[1].Str(), "");
  EXPECT_EQ(document->fc[0], 33);  // empty: filled
  EXPECT_EQ(document->d10[0], 0.05);
  EXPECT_EQ(document->clay[0], 4);  // filled: kept
  EXPECT_EQ(document->silt[0], 12.5);
  // z == 2 lies on the layer's bottom: it belongs to the layer, where the calculation judges it.
  EXPECT_EQ(document->fc[1], 10);
  // The test at z == 2 takes the node's pc of 7 as clay, since its clay was empty, while its Fc of
  // 10 stays.
  EXPECT_EQ(document->clay[1], 7);
  EXPECT_EQ(document->clay[2], -1);  // z == 4: the layer below
}

TEST_F(GridPages, TheLayerNameDialogWritesTheNameCell) {
  auto document = MakeDocument(1, 0);
  Transfer(document.get());
  // Column 2 is the layer-name column.
  ClickCell(SoilGrid(), 2, 2);
  WhenModal([](QDialog* dialog) {
    auto* list = dialog->findChild<QListWidget*>();
    if (list->count() != 2) {
      ADD_FAILURE() << "lines " << list->count();
      dialog->reject();
      return;
    }
    // The click selects the second line; the double-click picks it, and the dialog writes it into
    // the name cell.
    QListWidgetItem* item = list->item(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  });
  // A right-click on the selected name cell opens the name dialog directly; no menu item is chosen
  // here.
  QTest::mouseClick(SoilGrid()->viewport(), Qt::RightButton, {}, CellCenter(SoilGrid(), 2, 2));
  EXPECT_EQ(SoilCell(2, 2), QStringLiteral("粘性土"));
}

// The layer-name list takes lines ended by a lone CR; one too large to read whole is refused with
// the reason, and the dialog opens empty.
TEST_F(GridPages, TheLayerNameListTakesLoneCarriageReturnsAndSaysWhyAFileTooLargeIsNotRead) {
  auto document = MakeDocument(1, 0);
  Transfer(document.get());
  ClickCell(SoilGrid(), 2, 2);
  // Opens the dialog, records its line count and closes it; -1 remains if no dialog opened.
  auto openAndCount = [&] {
    int lines = -1;
    WhenModal([&lines](QDialog* dialog) {
      lines = dialog->findChild<QListWidget*>()->count();
      dialog->reject();
    });
    QTest::mouseClick(SoilGrid()->viewport(), Qt::RightButton, {}, CellCenter(SoilGrid(), 2, 2));
    return lines;
  };
  const fs::path names = m_folder / "names.txt";
  // The file is rewritten after the page was made, and the dialog shows the new three lines, so
  // the list is read each time the dialog opens.
  std::ofstream(names, std::ios::binary | std::ios::trunc) << Sj("砂質土\r粘性土\r礫\r");
  MessageBoxHook boxes;
  EXPECT_EQ(openAndCount(), 3);
  EXPECT_TRUE(boxes.boxes().empty());

  // One byte past the limit; only the size matters now, not the contents.
  fs::resize_file(names, kMaxInputFileBytes + 1);
  EXPECT_EQ(openAndCount(), 0);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "ファイル[" + names.string() + "]は大きすぎるため読み込めません（64MBまで）。");
  EXPECT_EQ(boxes.boxes()[0].caption, "地層名称コード");
}

TEST_F(GridPages, TheUnitModeRelabelsTheLayerGridAndRelistsTheReferenceTables) {
  auto* files = Soil<QComboBox>("ComboBoxRef");
  // At first only sand.utl, from the si folder, is listed.
  ASSERT_EQ(files->count(), 1);
  Soil<QCheckBox>("CheckBoxRef")->click();
  // Both boxes are ticked so that the switch can be seen to clear them.
  Soil<QCheckBox>("CheckBoxOver")->click();
  auto setUnitMode = Export<SetIntFn>("SetUnitMode");
  // Mode 0 relabels the grid in tf/m3 and relists the cgs folder, with A.UTL first and selected.
  setUnitMode(0);
  EXPECT_EQ(SoilGrid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("γt\n(tf/m3)"));
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->itemText(0), "A.UTL");
  EXPECT_EQ(files->currentIndex(), 0);
  EXPECT_FALSE(Soil<QCheckBox>("CheckBoxRef")->isChecked());
  EXPECT_FALSE(Soil<QCheckBox>("CheckBoxOver")->isChecked());
  bool labelled = false;
  for (QLabel* label : WidgetOf(m_soil)->findChildren<QLabel*>())
    labelled = labelled || label->text() == QStringLiteral("盛土単位体積重量(tf/m3)");
  EXPECT_TRUE(labelled);
  Soil<QCheckBox>("CheckBoxRef")->click();
  setUnitMode(0);  // the same mode: nothing changes
  EXPECT_TRUE(Soil<QCheckBox>("CheckBoxRef")->isChecked());
  // Mode 1 brings back the kN/m3 labels.
  setUnitMode(1);
  EXPECT_EQ(SoilGrid()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("γsat\n(kN/m3)"));
}

TEST_F(GridPages, HistoryListsFillTheTitleAndBoringFields) {
  const fs::path previous = fs::current_path();
  // The history files are read and written in the working directory, so it points at the test
  // folder until the end of the test.
  fs::current_path(m_folder);
  std::ofstream(m_folder / "Title.ini", std::ios::binary) << Sj("湾岸地区\r\n河川堤防\r\n");
  std::ofstream(m_folder / "Boring.ini", std::ios::binary) << "B-1\r\nB-2\r\n";
  Export<NameTableFn>("LoadNameTable")();
  auto* titles = Soil<QListWidget>("ListBoxTitle");
  auto* borings = Soil<QListWidget>("ListBoxBoring");
  ASSERT_EQ(titles->count(), 2);
  QListWidgetItem* title = titles->item(1);
  QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, titles->visualItemRect(title).center());
  EXPECT_EQ(Soil<QLineEdit>("EditTitle")->text(), QString());  // a single click does not copy a title
  QTest::mouseDClick(titles->viewport(), Qt::LeftButton, {}, titles->visualItemRect(title).center());
  EXPECT_EQ(Soil<QLineEdit>("EditTitle")->text(), QStringLiteral("河川堤防"));
  // A single click on a boring number copies it at once, unlike a title.
  QTest::mouseClick(borings->viewport(), Qt::LeftButton, {},
                    borings->visualItemRect(borings->item(0)).center());
  EXPECT_EQ(Soil<QLineEdit>("EditBoring")->text(), "B-1");
  TypeField(Soil<QLineEdit>("EditTitle"), QStringLiteral("新しい件名"));
  // Saving writes the typed title into Title.ini; the bytes are searched for it rather than
  // compared whole.
  Export<NameTableFn>("SaveNameTable")();
  std::ifstream in(m_folder / "Title.ini", std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find(Sj("新しい件名")), std::string::npos);
  fs::current_path(previous);
}

TEST_F(GridPages, MouseMovementOverTheLayerGridReachesTheHost) {
  // Messages from setup are dropped so that only the mouse move is looked for.
  m_hostWindow->messages.clear();
  QTest::mouseMove(SoilGrid()->viewport(), CellCenter(SoilGrid(), 1, 2));
  EXPECT_NE(std::find(m_hostWindow->messages.begin(), m_hostWindow->messages.end(), UM_TABLE_MOUSEMOVE),
            m_hostWindow->messages.end());
}

}  // namespace
