// SPDX-License-Identifier: MIT
#include "tables/soilpropertytbl.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>

#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "tables/blockpaste.h"
#include "tables/cp932validator.h"
#include "tables/entryreport.h"
#include "tables/gridtablemodel.h"
#include "tables/gridview.h"
#include "tables/library.h"
#include "tables/pagefonts.h"
#include "tables/pagemenus.h"
#include "tables/systemclipboard.h"
#include "tables/tablepage.h"

namespace {

const int kColumnWidths[TestDataSheet::kColumns] = {33, 62, 54, 45, 62, 55, 54, 55, 54,
                                                    52, 62, 62, 47, 62, 46, 62, 62};
constexpr int kGridTop = 44;
constexpr int kMinGridHeight = 140;  // the titles and a few tests; a smaller page scrolls instead
constexpr int kNoteLine = 19;
constexpr int kNotesHeight = 7 * kNoteLine;
const char* const kNotes[] = {
    "(注１) Pc,Ip,D10を指定しない時、液状化検討対象とみなす。",
    "(注２) ＲLが入力された時､Ｎ値から求まるＲLよりも優先する。",
    "(注３) 式の種別欄には、Ｓ or Ｇ（半角英文字）のどちらかを入力する。（H24以前の道路橋示方書、高圧ガス）",
    "(注４)τmax、粒度分類は港湾施設，埋立地で必要。",
    "(注５)有効波数nefは、港湾施設で必要。",
    "(注６)"
    "τmaxが入力されている場合，道路橋示方書・高圧ガス・建築基礎構造において入力値を用いてLの計算を行う。",
    "(注７) "
    "繰り返しせん断応力比Lを入力した時、道路橋示方書・高圧ガス・建築基礎構造において入力値を用いてPL値、沈下"
    "量の計算を行う。",
};

std::string Cp932(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

}  // namespace

TSoilPropertyTbl::TSoilPropertyTbl(TablePage* page) : QWidget(page->content()), m_page(page) {
  PlaceLabel(this, "計算深度の個数", 12, 10, PageFont(19, true));
  m_count = new QLineEdit(this);
  m_count->setGeometry(170, 8, 70, 26);
  m_count->setFont(PageFont(15));
  m_count->setValidator(new Cp932Validator(0, m_count));

  auto* fines = new QGroupBox(QStringLiteral("細粒分含有率 Fc値の採用値"), this);
  fines->setFont(PageFont(14, true));
  fines->setGeometry(300, 0, 420, 40);
  m_finesContent = new QRadioButton(QStringLiteral("細粒分"), fines);
  m_finesContent->setGeometry(190, 14, 90, 22);
  m_siltAndClay = new QRadioButton(QStringLiteral("粘土分+シルト分"), fines);
  m_siltAndClay->setGeometry(280, 14, 136, 22);
  m_finesContent->setChecked(true);

  m_notes = new QWidget(this);
  const QFont noteFont = PageFont(13);
  for (int i = 0; i < 7; ++i) PlaceLabel(m_notes, kNotes[i], 0, i * kNoteLine, noteFont);
  m_notes->resize(m_notes->childrenRect().right() + 1, kNotesHeight);

  m_model = new GridTableModel(m_sheet.cells(), this);
  m_model->cellRole = [this](int column, int row, int role) -> QVariant {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role == Qt::ForegroundRole) return QColor(Qt::black);
    if (role == Qt::BackgroundRole && m_sheet.isInactive(column, row)) return QColor(0xC0, 0xC0, 0xC0);
    return {};
  };
  m_grid = new GridView(m_model, this);
  m_grid->setFont(PageFont(14));
  m_grid->horizontalHeader()->setFont(PageFont(13, true));
  for (int c = 0; c < TestDataSheet::kColumns; ++c) m_grid->setGridColumnWidth(c, kColumnWidths[c]);
  m_grid->setRowHeight(22);
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  connect(m_grid, &GridView::cellSelected, this, [this](int c, int r) { m_sheet.select(c, r); });
  m_model->userEdited = [this](int c, int r) { m_sheet.select(c, r); };
  connect(m_grid, &GridView::enterPressed, this, [this](int c, int r) {
    m_sheet.select(c, r);
    const TabwerkLibrary& library = Library();
    m_sheet.EnterKey(library.documents[kPropPage], library.referenceUse, library.userTable);
  });
  connect(m_grid, &GridView::rightClicked, this, &TSoilPropertyTbl::onRightClick);
  connect(m_count, &QLineEdit::textChanged, this, &TSoilPropertyTbl::onCountChanged);
  for (QRadioButton* radio : {m_finesContent, m_siltAndClay})
    connect(radio, &QRadioButton::toggled, this, [this](bool) {
      m_sheet.finesMeasure =
          m_siltAndClay->isChecked() ? TestDataSheet::kSiltAndClay : TestDataSheet::kFinesContent;
      m_grid->viewport()->update();
    });
  buildMenus();
  // Every column and every note whole, and the grid at its smallest.
  setMinimumSize(std::max(8 + fullGridWidth(), 12 + m_notes->width()) + 8,
                 kGridTop + kMinGridHeight + 8 + kNotesHeight + 8);
  const std::pair<QObject*, const char*> names[] = {
      {m_grid, "StringGridProp"},          {m_count, "EditMaxNValue"},    {m_finesContent, "RadioButton1"},
      {m_siltAndClay, "RadioButton2"},     {m_rowMenu, "PopupMenuParam"}, {m_formulaMenu, "PopupMenuSG"},
      {m_gradingMenu, "PopupMenuCategory"}};
  for (const auto& [object, name] : names) object->setObjectName(QString::fromLatin1(name));
}

void TSoilPropertyTbl::buildMenus() {
  m_rowMenu = new QMenu(this);
  m_pasteAction = AddRowEditMenu(m_rowMenu, m_sheet, [this](RowEdit result) { onRowEdit(result); });
  connect(m_rowMenu->addAction(QStringLiteral("全コピー (&C)")), &QAction::triggered, this,
          &TSoilPropertyTbl::copyAll);
  connect(m_rowMenu->addAction(QStringLiteral("全貼り付け (&P)")), &QAction::triggered, this,
          &TSoilPropertyTbl::pasteAll);
  m_formulaMenu =
      MakeCellValueMenu(this, m_sheet, TestDataSheet::kFormula, {{"砂（Ｓ）", "S"}, {"礫（Ｇ）", "G"}});
  m_gradingMenu =
      MakeCellValueMenu(this, m_sheet, TestDataSheet::kGrading, {{"範囲内　: 1", "1"}, {"範囲外　: 0", "0"}});
}

int TSoilPropertyTbl::fullGridWidth() const {
  int width = m_grid->verticalHeader()->width() + 4 + 18;  // the number column and the scroll bar
  for (int c = 1; c < TestDataSheet::kColumns; ++c) width += m_grid->gridColumnWidth(c);
  return width;
}

void TSoilPropertyTbl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int gridHeight = std::max(height() - kGridTop - kNotesHeight - 16, kMinGridHeight);
  m_grid->setGeometry(8, kGridTop, std::min(fullGridWidth(), this->width() - 16), gridHeight);
  m_notes->move(12, kGridTop + gridHeight + 8);
}

void TSoilPropertyTbl::showFinesMeasure() {
  // The toggled handler keeps the sheet's choice and repaints.
  (m_sheet.finesMeasure == TestDataSheet::kSiltAndClay ? m_siltAndClay : m_finesContent)->setChecked(true);
  m_grid->viewport()->update();
}

void TSoilPropertyTbl::Transfer(const BoringRecord& document) {
  m_grid->commitEditor();
  m_sheet.Transfer(document);
  m_grid->clearCurrentCell();
  m_count->setText(QString::fromStdString(cp932::ToUtf8(m_sheet.countText)));
  showFinesMeasure();
}

int TSoilPropertyTbl::Get(BoringRecord& document) {
  m_grid->commitEditor();
  m_sheet.countText = Cp932(m_count->text());
  const std::optional<std::string> report = m_sheet.Get(document);
  if (Cp932(m_count->text()) != m_sheet.countText)
    m_count->setText(QString::fromStdString(cp932::ToUtf8(m_sheet.countText)));
  if (!report) return 1;
  entryreport::Report(*m_page, ReportCounterpart(kPropPage), *report);
  return 0;
}

void TSoilPropertyTbl::onCountChanged(const QString& text) {
  const std::optional<int> rows = VisibleRowsForCount(m_sheet.cells(), Cp932(text));
  if (!rows) {
    ShowSheetError(m_page->host(), NotAnIntegerMessage(Cp932(text)));
    return;
  }
  m_sheet.cells().setVisibleRows(*rows);
}

void TSoilPropertyTbl::onRightClick(QPoint globalPosition) {
  m_grid->commitEditor();
  switch (m_sheet.selectedColumn()) {
    case TestDataSheet::kStart:
      m_pasteAction->setEnabled(m_sheet.clipboardFull());
      m_rowMenu->exec(globalPosition);
      break;
    case TestDataSheet::kFormula:
      m_formulaMenu->exec(globalPosition);
      break;
    case TestDataSheet::kGrading:
      m_gradingMenu->exec(globalPosition);
      break;
    default:
      break;
  }
}

void TSoilPropertyTbl::onRowEdit(RowEdit result) {
  ShowRowEditOutcome(m_page->host(), result, m_sheet.message());
}

void TSoilPropertyTbl::copyAll() {
  m_grid->commitEditor();
  const GridCells& cells = m_sheet.cells();
  systemclipboard::CopyCells(cells, 1, 2, cells.visibleRows(), cells.columnCount());
}

void TSoilPropertyTbl::pasteAll() {
  m_grid->commitEditor();
  PasteBlockIntoPage(m_sheet.cells(), m_count, m_page->host());
}
