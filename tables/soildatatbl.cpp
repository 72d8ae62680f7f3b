// SPDX-License-Identifier: MIT
#include "tables/soildatatbl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <cstring>

#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "tables/blockpaste.h"
#include "tables/cp932validator.h"
#include "tables/entryreport.h"
#include "tables/gridtablemodel.h"
#include "tables/gridview.h"
#include "tables/layernamedlg.h"
#include "tables/library.h"
#include "tables/pagecombobox.h"
#include "tables/pagefonts.h"
#include "tables/pagemenus.h"
#include "tables/referencefill.h"
#include "tables/soilpropertytbl.h"
#include "tables/systemclipboard.h"
#include "tables/tablepage.h"
#include "tables/usertabledlg.h"

namespace {

// Places the soil layer page's controls at fixed pixel positions and binds them to a
// SoilLayerSheet that holds the cell and field texts. Transfer fills the sheet from a record, then
// shows its fields. Get commits the grid editor and copies the edits into the sheet, so the sheet
// parses what is on screen. Title, boring number, overwrite and reference file choice are mirrored
// into Library as they change. Loading a reference table is asked of the page's host by message. A
// right click opens the menu or dialog of the sheet's selected column.
const int kColumnWidths[SoilLayerSheet::kColumns] = {64, 75, 142, 75, 70, 104, 107};
constexpr int kGridTop = 236;
constexpr int kMinGridHeight = 170;  // the titles and a few layers; a smaller page scrolls instead

// Sheet texts are cp932 and Qt holds UTF-8, so every field read and write goes through these two.
QString Text(const std::string& cp932Text) { return QString::fromStdString(cp932::ToUtf8(cp932Text)); }
std::string Cp932(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

// Places a 26-pixel-high edit whose typed text passes a Cp932Validator given maxBytes.
QLineEdit* PlaceEdit(QWidget* parent, int x, int y, int width, std::size_t maxBytes) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, width, 26);
  edit->setFont(PageFont(15));
  edit->setValidator(new Cp932Validator(maxBytes, edit));
  return edit;
}

// Fills an edit so that it shows the text's start: setText leaves the cursor at the end, and an
// edit scrolls a text longer than itself to keep its cursor in view.
void ShowFromStart(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// Nonzero si means SI units; SoilLayerSheet::setUnitMode picks the same two unit texts for its
// gamma titles.
const char* GammaUnit(int si) { return si ? "(kN/m3)" : "(tf/m3)"; }

}  // namespace

TSoilDataTbl::TSoilDataTbl(TablePage* page) : QWidget(page->content()), m_page(page) {
  m_sheet.setUnitMode(Library().unitMode);
  buildControls();
  // The right-hand column whole and the grid at its smallest.
  setMinimumSize(m_fillGroup->geometry().right() + 1 + 8, kGridTop + kMinGridHeight + 8);
  buildMenus();
  // nameControls must follow buildMenus: its list includes the three menus, which are null before.
  nameControls();
  ReloadHistory();
  // Sets the gamma label's unit and fills the reference file list, which buildControls leaves
  // empty.
  UnitModeChanged();
}

// The grid is left without geometry here; resizeEvent places it.
void TSoilDataTbl::buildControls() {
  const QFont label = PageFont(19, true);
  const QFont small = PageFont(14);
  PlaceLabel(this, "調査件名", 12, 10, label);
  m_title = PlaceEdit(this, 190, 8, 490, SoilLayerSheet::kTitleTypedBytes);
  m_titleHistory = new QListWidget(this);
  m_titleHistory->setGeometry(190, 36, 490, 62);
  PlaceLabel(this, "ボーリングＮｏ．", 12, 110, label);
  m_boring = PlaceEdit(this, 190, 108, 200, 0);
  m_boringHistory = new QListWidget(this);
  m_boringHistory->setGeometry(190, 136, 200, 62);
  PlaceLabel(this, "地盤標高(m)", 410, 110, label);
  m_height = PlaceEdit(this, 580, 108, 100, 0);
  PlaceLabel(this, "地下水位(GL-m)", 410, 142, label);
  m_waterLevel = PlaceEdit(this, 580, 140, 100, 0);
  PlaceLabel(this, "土層数", 12, 208, label);
  m_layerCount = PlaceEdit(this, 190, 206, 70, 0);
  for (QListWidget* list : {m_titleHistory, m_boringHistory}) list->setFont(small);

  m_fillGroup = new QGroupBox(QStringLiteral("上載盛土"), this);
  m_fillGroup->setFont(PageFont(15, true));
  m_fillGroup->setGeometry(700, 4, 306, 226);
  PlaceLabel(m_fillGroup, "上載盛土厚さ(m)", 10, 30, small);
  m_overloadHeight = PlaceEdit(m_fillGroup, 196, 26, 100, 0);
  // The defaults "0" and "18" show until showFields writes the sheet's fields.
  m_overloadHeight->setText(QStringLiteral("0"));
  m_overloadGammaLabel = PlaceLabel(m_fillGroup, "盛土単位体積重量(kN/m3)", 10, 62, small);
  m_overloadGamma = PlaceEdit(m_fillGroup, 196, 58, 100, 0);
  m_overloadGamma->setText(QStringLiteral("18"));
  m_fillTopSurface = new QRadioButton(QStringLiteral("(a)盛土上面を地表面とする"), m_fillGroup);
  m_fillTopSurface->setGeometry(10, 92, 290, 22);
  m_fillTopGround = new QRadioButton(QStringLiteral("(b)現地盤を地表面とする"), m_fillGroup);
  m_fillTopGround->setGeometry(10, 116, 290, 22);
  // Both radio buttons share m_fillGroup as parent, so Qt's auto-exclusivity keeps just one
  // checked.
  m_fillTopSurface->setChecked(true);
  for (QRadioButton* radio : {m_fillTopSurface, m_fillTopGround}) radio->setFont(small);
  PlaceLabel(m_fillGroup, "対象基準：道路橋，高圧ガス，港湾", 10, 144, small);
  PlaceLabel(m_fillGroup, "（港湾では，常に(b)での計算になります）", 10, 166, small);
  PlaceLabel(m_fillGroup, "※上載盛土厚さを含めて20mまでの検討となります", 10, 192, PageFont(13));

  m_useReference = new QCheckBox(QStringLiteral("ユーザー参考値でデータ入力"), this);
  m_useReference->setFont(PageFont(15, true));
  m_useReference->setGeometry(700, 240, 306, 24);
  PlaceLabel(this, "ユーザー参考値ファイル名", 700, 268, small);
  m_referenceFiles = new PageComboBox(this);
  m_referenceFiles->setGeometry(700, 290, 306, 26);
  m_overwrite = new QCheckBox(QStringLiteral("ユーザー参考値で上書きする"), this);
  m_overwrite->setFont(PageFont(15, true));
  m_overwrite->setStyleSheet(QStringLiteral("color: red"));
  m_overwrite->setGeometry(700, 324, 306, 24);
  // Labels 6 and 8 are shown only while SetBank shows the fill column.
  m_label6 = PlaceLabel(this, "※埋土・盛土は建築基礎構造で使用", 700, 366, small);
  m_label8 = PlaceLabel(this, "（Fc＞35%でPc≦10%またはIp≦15%で液状化対象層）", 700, 388, PageFont(13));

  m_model = new GridTableModel(m_sheet.cells(), this);
  m_grid = new GridView(m_model, this);
  m_grid->setFont(PageFont(15));
  m_grid->horizontalHeader()->setFont(PageFont(14, true));
  for (int c = 0; c < SoilLayerSheet::kColumns; ++c) m_grid->setGridColumnWidth(c, kColumnWidths[c]);
  m_grid->setRowHeight(24);
  // Mouse moves are forwarded so the page's host receives UM_TABLE_MOUSEMOVE, wired below.
  m_grid->setForwardsMouseMove(true);

  // Selected cell: the cell the user selects and the cell the user edits.
  connect(m_grid, &GridView::cellSelected, this, [this](int c, int r) { m_sheet.select(c, r); });
  // Editing marks the cell selected as well, so menus and EnterKey act on the cell last touched.
  m_model->userEdited = [this](int c, int r) { m_sheet.select(c, r); };
  // The cell is selected before EnterKey runs, so EnterKey tests this cell. On a bottom depth cell
  // it fills an empty non-liquefiable flag with 0.
  connect(m_grid, &GridView::enterPressed, this, [this](int c, int r) {
    m_sheet.select(c, r);
    m_sheet.EnterKey();
  });
  connect(m_grid, &GridView::rightClicked, this, &TSoilDataTbl::onRightClick);
  connect(m_grid, &GridView::mouseMoved, this, [this] { SendMessage(m_page->host(), UM_TABLE_MOUSEMOVE); });

  // EditMaxLayer resizes the grid also when code sets it.
  connect(m_layerCount, &QLineEdit::textChanged, this, &TSoilDataTbl::onLayerCountChanged);
  // textChanged also fires when showFields sets the text, so the library follows loaded records
  // too.
  connect(m_title, &QLineEdit::textChanged, this,
          [](const QString& text) { Library().currentTitle = Cp932(text); });
  connect(m_boring, &QLineEdit::textChanged, this,
          [](const QString& text) { Library().currentBoring = Cp932(text); });
  // The title history fills on double click, the boring history on a single click.
  connect(m_titleHistory, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowFromStart(m_title, item->text()); });
  connect(m_boringHistory, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowFromStart(m_boring, item->text()); });
  // Ticking or clearing by code runs the same rule (clearing switches reference use off).
  connect(m_useReference, &QCheckBox::toggled, this, &TSoilDataTbl::onReferenceChoice);
  // Only the user's choice of a file loads it; filling the list from code does not.
  connect(m_referenceFiles, &QComboBox::activated, this, [this](int) {
    // The index is stored even while reference use is off, so UnitModeChanged selects it again.
    Library().selectedReferenceFile = m_referenceFiles->currentIndex();
    if (m_useReference->isChecked()) onReferenceChoice();
  });
  // The library keeps the overwrite choice; openReferenceTable's callback reads it from there.
  connect(m_overwrite, &QCheckBox::toggled, this, [](bool on) { Library().referenceOverwrite = on; });
}

// Every pointer in the list is dereferenced, so buildControls and buildMenus must have run.
void TSoilDataTbl::nameControls() {
  // The controls keep the names the page's handlers know them by.
  const std::pair<QObject*, const char*> names[] = {{m_title, "EditTitle"},
                                                    {m_titleHistory, "ListBoxTitle"},
                                                    {m_boring, "EditBoring"},
                                                    {m_boringHistory, "ListBoxBoring"},
                                                    {m_height, "EditHeight"},
                                                    {m_waterLevel, "EditWaterLevel"},
                                                    {m_grid, "StringGridLayer"},
                                                    {m_layerCount, "EditMaxLayer"},
                                                    {m_overloadHeight, "OverLoadHeight"},
                                                    {m_overloadGamma, "OverLoadGamma"},
                                                    {m_fillTopSurface, "RadioButton1"},
                                                    {m_fillTopGround, "RadioButton2"},
                                                    {m_useReference, "CheckBoxRef"},
                                                    {m_referenceFiles, "ComboBoxRef"},
                                                    {m_overwrite, "CheckBoxOver"},
                                                    {m_label6, "Label6"},
                                                    {m_label8, "Label8"},
                                                    {m_layerMenu, "PopupMenuLayer"},
                                                    {m_liquidMenu, "PopupMenuLiquid"},
                                                    {m_bankMenu, "PopupMenuBank"}};
  for (const auto& [object, name] : names) object->setObjectName(QString::fromLatin1(name));
}

// The layer menu holds AddRowEditMenu's row edits, then the reference table, copy all and paste
// all. The two value menus write "0" or "1" into the liquefaction and fill columns.
void TSoilDataTbl::buildMenus() {
  m_layerMenu = new QMenu(this);
  // The paste action is kept so onRightClick can enable it only while the sheet's clipboard holds
  // a row.
  m_pasteAction = AddRowEditMenu(m_layerMenu, m_sheet, [this](RowEdit result) { onRowEdit(result); });
  m_referenceTableAction = m_layerMenu->addAction(QStringLiteral("参考値テーブル"));
  // Starts disabled; onReferenceChoice and onRightClick switch it with reference use.
  m_referenceTableAction->setEnabled(false);
  connect(m_referenceTableAction, &QAction::triggered, this, &TSoilDataTbl::openReferenceTable);
  connect(m_layerMenu->addAction(QStringLiteral("全コピー (&C)")), &QAction::triggered, this,
          &TSoilDataTbl::copyAll);
  connect(m_layerMenu->addAction(QStringLiteral("全貼り付け (&P)")), &QAction::triggered, this,
          &TSoilDataTbl::pasteAll);
  m_liquidMenu = MakeCellValueMenu(this, m_sheet, SoilLayerSheet::kNonLiquefiable,
                                   {{"液状化計算実施（０）", "0"}, {"非液状化層指定（１）", "1"}});
  m_bankMenu = MakeCellValueMenu(this, m_sheet, SoilLayerSheet::kFill,
                                 {{"埋立・盛土地盤（１）", "1"}, {"その他（０）", "0"}});
}

// Width is the row header plus 4, columns 1 onward, and 20 for the scroll bar, capped at 680 so
// the grid (at x 12) ends before the right-hand column at x 700. Columns 1 to 6 add 573
// (75+142+75+70+104+107), so a 40-pixel header gives 637. Height fills the page below kGridTop,
// less an 8-pixel margin, but never under kMinGridHeight.
void TSoilDataTbl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int width = m_grid->verticalHeader()->width() + 4;
  for (int c = 1; c < SoilLayerSheet::kColumns; ++c) width += m_grid->gridColumnWidth(c);
  width += 20;  // vertical scroll bar
  m_grid->setGeometry(12, kGridTop, std::min(width, 680), std::max(height() - kGridTop - 8, kMinGridHeight));
}

// Setting the count edit also runs onLayerCountChanged, which sizes the grid's visible rows;
// setting title and boring updates the library.
void TSoilDataTbl::showFields() {
  const SoilFields& f = m_sheet.fields;
  ShowFromStart(m_title, Text(f.title));
  ShowFromStart(m_boring, Text(f.boring));
  ShowFromStart(m_height, Text(f.height));
  ShowFromStart(m_waterLevel, Text(f.waterLevel));
  ShowFromStart(m_layerCount, Text(f.layerCount));
  ShowFromStart(m_overloadHeight, Text(f.overloadHeight));
  ShowFromStart(m_overloadGamma, Text(f.overloadGamma));
  (f.fillTopIsSurface ? m_fillTopSurface : m_fillTopGround)->setChecked(true);
}

// Copies the edits back as cp932 for the sheet's Get to parse.
void TSoilDataTbl::readFields() {
  SoilFields& f = m_sheet.fields;
  f.title = Cp932(m_title->text());
  f.boring = Cp932(m_boring->text());
  f.height = Cp932(m_height->text());
  f.waterLevel = Cp932(m_waterLevel->text());
  f.layerCount = Cp932(m_layerCount->text());
  f.overloadHeight = Cp932(m_overloadHeight->text());
  f.overloadGamma = Cp932(m_overloadGamma->text());
  f.fillTopIsSurface = m_fillTopSurface->isChecked();
}

void TSoilDataTbl::ForgetSelection() {
  m_sheet.forgetSelection();
  m_grid->clearCurrentCell();
}

// An open cell editor is committed before the cells are replaced. Unticking a ticked reference box
// runs onReferenceChoice, which switches reference use off in the library.
void TSoilDataTbl::Transfer(const BoringRecord& document, int fillColumn) {
  m_grid->commitEditor();
  m_useReference->setChecked(false);
  m_overwrite->setChecked(false);
  m_sheet.Transfer(document);
  ForgetSelection();
  SetBank(fillColumn);
  // Shows the loaded fields last, after the sheet holds the record.
  showFields();
}

// Returns 1 when the record took the values. Returns 0 after the first bad entry's report was
// shown on the page; in that case the record is unchanged.
int TSoilDataTbl::Get(BoringRecord& document) {
  m_grid->commitEditor();
  readFields();
  const std::optional<std::string> report = m_sheet.Get(document);
  // The count derived from the rows shows in the count field, also when a later cell stops the Get.
  if (Cp932(m_layerCount->text()) != m_sheet.fields.layerCount)
    m_layerCount->setText(Text(m_sheet.fields.layerCount));
  if (!report) return 1;
  entryreport::Report(*m_page, ReportCounterpart(kSoilPage), *report);
  return 0;
}

// Nonzero show reveals the fill column and its notes. Zero hides the column by width 0 and widens
// the liquefaction column to 211, so the two together keep 211 pixels (104 + 107) either way.
void TSoilDataTbl::SetBank(int show) {
  Library().showFillColumn = show ? 1 : 0;
  m_label6->setVisible(show != 0);
  m_label8->setVisible(show != 0);
  m_grid->setGridColumnWidth(SoilLayerSheet::kNonLiquefiable, show ? 104 : 211);
  m_grid->setGridColumnWidth(SoilLayerSheet::kFill, show ? 107 : 0);
}

// After a unit change the unit label, the reference file list and both reference boxes are reset.
void TSoilDataTbl::UnitModeChanged() {
  const TabwerkLibrary& library = Library();
  m_sheet.setUnitMode(library.unitMode);
  m_overloadGammaLabel->setText(QStringLiteral("盛土単位体積重量") +
                                QString::fromLatin1(GammaUnit(library.unitMode)));
  m_overloadGammaLabel->adjustSize();
  {
    // Blocking signals keeps the clear and refill from emitting the combo box's own change
    // signals.
    const QSignalBlocker blocker(m_referenceFiles);
    m_referenceFiles->clear();
    for (const std::string& name : library.referenceFiles)
      m_referenceFiles->addItem(QString::fromStdString(name));
    m_referenceFiles->setCurrentIndex(library.selectedReferenceFile);
  }
  // Unticking a ticked box runs onReferenceChoice, so reference use is off until a table is chosen
  // again.
  m_useReference->setChecked(false);
  m_overwrite->setChecked(false);
}

void TSoilDataTbl::ReloadHistory() {
  const TabwerkLibrary& library = Library();
  m_titleHistory->clear();
  for (const std::string& line : library.titleHistory) m_titleHistory->addItem(Text(line));
  m_boringHistory->clear();
  for (const std::string& line : library.boringHistory) m_boringHistory->addItem(Text(line));
}

// Runs on every text change, typed or set by code. A text VisibleRowsForCount cannot read shows an
// error box and leaves the visible rows as they were.
void TSoilDataTbl::onLayerCountChanged(const QString& text) {
  const std::optional<int> rows = VisibleRowsForCount(m_sheet.cells(), Cp932(text));
  if (!rows) {
    ShowSheetError(m_page->host(), NotAnIntegerMessage(Cp932(text)));
    return;
  }
  m_sheet.cells().setVisibleRows(*rows);
}

// The menu follows the sheet's selected column, set by cellSelected and userEdited, not the
// clicked position. The name column opens the layer name dialog instead of a menu.
void TSoilDataTbl::onRightClick(QPoint globalPosition) {
  m_grid->commitEditor();
  switch (m_sheet.selectedColumn()) {
    case SoilLayerSheet::kBottom:
      // Paste is enabled only while the sheet's clipboard holds a row; the reference table only
      // while reference use is on.
      m_pasteAction->setEnabled(m_sheet.clipboardFull());
      m_referenceTableAction->setEnabled(Library().referenceUse);
      m_layerMenu->exec(globalPosition);
      break;
    case SoilLayerSheet::kName:
      openLayerNames();
      break;
    case SoilLayerSheet::kNonLiquefiable:
      m_liquidMenu->exec(globalPosition);
      break;
    case SoilLayerSheet::kFill:
      m_bankMenu->exec(globalPosition);
      break;
    default:
      break;
  }
}

void TSoilDataTbl::onRowEdit(RowEdit result) {
  ShowRowEditOutcome(m_page->host(), result, m_sheet.message());
}

// Reference use is on only with the box ticked and a file name showing. Otherwise it is switched
// off, the table action is disabled, and nothing loads.
void TSoilDataTbl::onReferenceChoice() {
  TabwerkLibrary& library = Library();
  const QString name = m_referenceFiles->currentText();
  if (!m_useReference->isChecked() || name.isEmpty()) {
    library.referenceUse = false;
    m_referenceTableAction->setEnabled(false);
    return;
  }
  library.referenceUse = true;
  m_referenceTableAction->setEnabled(true);
  // The buffer is zero-filled, then at most its size - 1 bytes are copied. The last byte therefore
  // stays a terminator; with a buffer of 8, a 10-byte name keeps 7 bytes.
  library.referenceFileName.fill('\0');
  // toStdString gives UTF-8, so this name is stored in UTF-8, not cp932 like the page's other
  // texts.
  const std::string fileName = name.toStdString();
  std::memcpy(library.referenceFileName.data(), fileName.data(),
              std::min(fileName.size(), library.referenceFileName.size() - 1));
  // The program replaces its list now: the copy handed over before belongs to the old table.
  library.userTable.clear();
  // The host gets the buffer's address as the message's last argument.
  SendMessage(m_page->host(), UM_LOAD_USER_TABLE, 0,
              reinterpret_cast<std::intptr_t>(library.referenceFileName.data()));
}

// The dialog's owner host is the property page's host if that page exists, else this page's host.
// Each chosen entry is applied to this sheet, the property form's sheet and the soil record, using
// the library's overwrite choice. The callback returns false when there is no property form or
// after it has shown an error.
void TSoilDataTbl::openReferenceTable() {
  TabwerkLibrary& library = Library();
  TablePage* testPage = library.pages[kPropPage];
  TUserTableDlg dialog(
      window(), testPage ? testPage->host() : m_page->host(), [this](const RefValueNode& entry) {
        TabwerkLibrary& lib = Library();
        if (!lib.propForm) return false;
        const ReferenceFillResult result = ApplyReferenceEntry(
            entry, m_sheet, lib.propForm->sheet(), lib.documents[kSoilPage], lib.referenceOverwrite);
        if (result.message) {
          ShowSheetError(m_page->host(), *result.message);
          return false;
        }
        return result.applied;
      });
  // The library points at the dialog only while exec runs, since the dialog lives in this frame.
  library.userTableDialog = &dialog;
  dialog.exec();
  library.userTableDialog = nullptr;
}

void TSoilDataTbl::openLayerNames() {
  // A chosen line is written only while a data row of the name column is still selected; otherwise
  // the callback returns false.
  TLayerNameDlg dialog(window(), Library().layerNamePath, [this](const std::string& line) {
    const int row = m_sheet.selectedDataRow();
    if (row < 0 || m_sheet.selectedColumn() != SoilLayerSheet::kName) return false;
    m_sheet.cells().setCell(SoilLayerSheet::kName, row, line);
    return true;
  });
  dialog.exec();
}

// Copies from column 1 and row 2 to row visibleRows() - 1 and the last column. This leaves out
// column 0 and the title and unit rows.
void TSoilDataTbl::copyAll() {
  m_grid->commitEditor();
  const GridCells& cells = m_sheet.cells();
  systemclipboard::CopyCells(cells, 1, 2, cells.visibleRows() - 1, cells.columnCount() - 1);
}

void TSoilDataTbl::pasteAll() {
  m_grid->commitEditor();
  // The count edit goes along with the cells; errors are shown on the page's host.
  PasteBlockIntoPage(m_sheet.cells(), m_layerCount, m_page->host());
}
