// SPDX-License-Identifier: MIT
#include "lithora/lithorapage.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "lithora/lithora_api.h"
#include "platform/cp932text.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tables/cp932validator.h"
#include "tables/gridtablemodel.h"
#include "tables/gridview.h"
#include "tables/pagefonts.h"
#include "tables/sheetcommon.h"

namespace lithora {

namespace {

// Builds and runs the page widget that all six pages share, and exchanges data between the page
// and the host's record. The constructor makes the content area, the tab strip, one caption and
// edit for each spec field, the grid over the sheet's cells, and the row popup, in that order.
// Transfer loads the sheet and the edits from a record. Get commits the grid editor and the edits,
// reads into a copy, and writes the copy back only when neither the sheet nor the subclass hooks
// return a report. m_selectedColumn and m_selectedRow link the grid signals, the popup and the row
// commands. The host is told of tab choices, mouse moves and auto buttons through notifyHost.
constexpr int kPageWidth = 1012;
constexpr int kPageHeight = 699;
// resizeEvent gives the bottom 33 pixels of the page to the tab strip and the rest to the content
// widget.
constexpr int kTabStripHeight = 33;
// The captions are in PageIndex order, so a tab's number is also the page's index; the
// currentChanged handler depends on this when it adds the tab number to UM_SHOW_GROUND_PAGE.
const char* const kTabCaptions[kPageCount] = {"地盤データ", "地層データ", "支持力",
                                              "即時沈下",   "圧密沈下",   "地表面加速度"};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

LithoraPage::LithoraPage(PageIndex index, void* host, const SectionSpec& spec, const PageLayout& layout)
    : QWidget(WidgetOf(host)),
      m_index(index),
      m_host(host),
      m_sheet(spec, layout.columnCount, layout.fixedRows),
      m_content(new QWidget(this)),
      m_tabBar(new QTabBar(this)) {
  // The PageLayout title is a UTF-8 literal, so it goes through Utf8 rather than the cp932 helpers
  // used for cell text.
  setWindowTitle(Utf8(layout.title));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  // The page starts hidden, and only reportEntry here calls show() on it.
  hide();
  resize(kPageWidth, kPageHeight);

  m_tabBar->setFont(PageFont(16, true));
  m_tabBar->setShape(QTabBar::RoundedSouth);
  m_tabBar->setExpanding(false);
  for (const char* caption : kTabCaptions) m_tabBar->addTab(Utf8(caption));
  // Called before the connect below, so neither the first addTab nor this call can reach the
  // handler.
  selectOwnTab();
  connect(m_tabBar, &QTabBar::currentChanged, this, [this](int tab) {
    // A tab outside 0..5 or the page's own tab does nothing. For example, clicking tab 3 on the
    // strata page (index 1) puts the strip back on tab 1 and sends UM_SHOW_GROUND_PAGE + 3.
    if (tab < 0 || tab >= kPageCount || tab == m_index) return;
    selectOwnTab();  // the host decides which page shows
    notifyHost(UM_SHOW_GROUND_PAGE + static_cast<unsigned>(tab));
  });
  // Mouse tracking lets mouseMoveEvent fire with no button held, so the host gets
  // UM_PAGE_MOUSEMOVE over the whole page and the content area.
  setMouseTracking(true);
  m_content->setMouseTracking(true);

  buildFields(spec);
  buildGrid(layout);
  // Must come after buildGrid, because buildPopup adds its actions to m_grid.
  buildPopup();
}

LithoraPage::~LithoraPage() = default;

void LithoraPage::notifyHost(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  SendMessage(m_host, message, wParam, lParam);
}

// A null host, or the host already held, changes nothing. In Qt, setParent leaves a widget hidden,
// so the earlier visibility is put back.
void LithoraPage::setHost(void* host) {
  if (!host || host == m_host) return;
  m_host = host;
  const bool wasVisible = isVisible();
  setParent(WidgetOf(host));
  setVisible(wasVisible);
}

void LithoraPage::selectOwnTab() {
  // Blocking currentChanged keeps a selection made from code from sending a UM_SHOW message.
  const QSignalBlocker blocker(m_tabBar);
  m_tabBar->setCurrentIndex(m_index);
}

// m_edits is filled in spec.fields order, so edit i stands for the sheet's fieldTexts()[i]; both
// sync methods depend on this.
void LithoraPage::buildFields(const SectionSpec& spec) {
  const QFont label = PageFont(14, true);
  for (const FieldSpec& field : spec.fields) {
    QLabel* caption = PlaceLabel(m_content, field.label, field.x, field.y + 4, label);
    auto* edit = new QLineEdit(m_content);
    // The edit starts 150 pixels right of the field's x, or 8 pixels past the caption if the
    // caption is wider. For example, x 12 with the caption ending at 200 gives max(162, 208) =
    // 208.
    const int x = std::max(field.x + 150, caption->geometry().right() + 8);
    edit->setGeometry(x, field.y, field.kind == CellKind::kText ? 420 : 110, 24);
    edit->setFont(PageFont(14));
    // The title may be typed longer than it is stored (the record keeps 81 bytes).
    const std::size_t typed = field.kind == CellKind::kText ? std::max<std::size_t>(field.textBytes, 100) : 0;
    edit->setValidator(new Cp932Validator(typed, edit));
    m_edits.push_back(edit);
  }
}

// The header captions start at grid column 1. Row 0 takes the captions and row 1 the sub-captions,
// both turned into cp932, as the cells hold cp932 text.
void LithoraPage::buildGrid(const PageLayout& layout) {
  GridCells& cells = m_sheet.cells();
  for (std::size_t i = 0; i < layout.headers.size(); ++i)
    cells.setCell(static_cast<int>(i) + 1, 0, cp932::FromUtf8(layout.headers[i]));
  for (std::size_t i = 0; i < layout.subHeaders.size(); ++i)
    cells.setCell(static_cast<int>(i) + 1, 1, cp932::FromUtf8(layout.subHeaders[i]));
  // The page owns the model through m_model. The grid view is a Qt child of m_content and is given
  // only a raw pointer to the model.
  m_model = std::make_unique<GridTableModel>(cells);
  m_grid = new GridView(m_model.get(), m_content);
  m_grid->setFont(PageFont(13, true));
  for (std::size_t c = 0; c < layout.columnWidths.size(); ++c)
    m_grid->setGridColumnWidth(static_cast<int>(c), layout.columnWidths[c]);
  m_grid->setForwardsMouseMove(true);
  // Kept for resizeEvent, which places and sizes the grid from these values.
  m_gridTop = layout.gridTop;
  m_gridWidth = layout.gridWidth;
  // Both a typed edit and a plain selection move the selected cell, so the popup and row commands
  // act on the cell touched last.
  m_model->userEdited = [this](int column, int row) {
    m_selectedColumn = column;
    m_selectedRow = row;
  };
  connect(m_grid, &GridView::cellSelected, this, [this](int column, int row) {
    m_selectedColumn = column;
    m_selectedRow = row;
  });
  connect(m_grid, &GridView::rightClicked, this, &LithoraPage::onRightClick);
  connect(m_grid, &GridView::enterPressed, this, [this](int column, int row) { enterPressed(column, row); });
  connect(m_grid, &GridView::mouseMoved, this, [this] { notifyHost(UM_PAGE_MOUSEMOVE); });
}

// Each action is added to the grid as well as to the menu, so its shortcut also works while the
// menu is closed. m_paste is kept so Paste can follow the sheet's clipboard state.
void LithoraPage::buildPopup() {
  m_rowPopup = new QMenu(Utf8("行編集モード(&E)"), this);
  struct Item {
    const char* caption;
    QKeySequence keys;
    SectionSheet::RowCommand command;
  };
  const Item items[] = {
      {"切り取り (&T)", QKeySequence(Qt::CTRL | Qt::Key_X), SectionSheet::RowCommand::kCut},
      {"コピー (&C)", QKeySequence(Qt::CTRL | Qt::Key_C), SectionSheet::RowCommand::kCopy},
      {"貼り付け (&P)", QKeySequence(Qt::CTRL | Qt::Key_V), SectionSheet::RowCommand::kPaste},
      {"行挿入 (&I)", QKeySequence(Qt::CTRL | Qt::Key_I), SectionSheet::RowCommand::kInsert},
  };
  for (const Item& item : items) {
    QAction* action = m_rowPopup->addAction(Utf8(item.caption));
    action->setShortcut(item.keys);
    // Active on the grid; an open cell editor keeps its own Ctrl+C and Ctrl+V.
    action->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(action);
    // The command is copied into a local so that the lambda captures the value and not the loop
    // element.
    const SectionSheet::RowCommand command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { runRowCommand(command); });
    if (command == SectionSheet::RowCommand::kPaste) m_paste = action;
  }
  // Paste starts disabled; it becomes enabled only after the clipboard check in onRightClick or
  // runRowCommand.
  m_paste->setEnabled(false);
}

// Sets the page's selection at the same time as the grid's current cell, without waiting for a
// cellSelected signal.
void LithoraPage::selectCell(int column, int row) {
  m_grid->setCurrentCell(column, row);
  m_selectedColumn = column;
  m_selectedRow = row;
}

void LithoraPage::onRightClick(QPoint globalPosition) {
  // Only column 1 opens the row popup. Any other column, including -1 after Transfer, goes to
  // rightClickOther.
  if (m_selectedColumn == 1) {
    m_paste->setEnabled(m_sheet.clipboardFilled());
    m_rowPopup->popup(globalPosition);
    return;
  }
  rightClickOther(m_selectedColumn, globalPosition);
}

void LithoraPage::runRowCommand(SectionSheet::RowCommand command) {
  // Commits the cell being typed, so the row operation works on the current cell text.
  m_grid->commitEditor();
  ShowRowEditOutcome(m_host, m_sheet.rowCommand(command, m_selectedRow), m_sheet.message());
  // A cut or copy can fill the sheet's clipboard, so the Paste state is checked again after each
  // command.
  m_paste->setEnabled(m_sheet.clipboardFilled());
}

void LithoraPage::syncFieldsToEdits() {
  for (std::size_t i = 0; i < m_edits.size(); ++i)
    m_edits[i]->setText(QString::fromStdString(cp932::ToUtf8(m_sheet.fieldTexts()[i])));
}

void LithoraPage::syncEditsToFields() {
  for (std::size_t i = 0; i < m_edits.size(); ++i)
    m_sheet.fieldTexts()[i] = cp932::FromUtf8(m_edits[i]->text().toStdString());
}

void LithoraPage::transfer(BearingProjectRecord* record) {
  // A null record is ignored here, and the kept pointer stays as it was.
  if (!record) return;
  m_record = record;
  // Commits the editor first, so a pending edit is not written over the cells the sheet has just
  // loaded.
  m_grid->commitEditor();
  m_sheet.transfer(record);
  syncFieldsToEdits();
  m_grid->clearCurrentCell();
  // The selection resets to -1, -1 and Paste is disabled, so a right-click before any new
  // selection goes to rightClickOther.
  m_selectedColumn = m_selectedRow = -1;
  m_paste->setEnabled(false);
  transferExtras(*record);
}

int LithoraPage::get(BearingProjectRecord* record) {
  // The pointer is stored before the null check, so Get with null clears the kept record and
  // returns 1.
  m_record = record;
  if (!record) return 1;
  m_grid->commitEditor();
  // Field text typed into the edits reaches the sheet before it reads.
  syncEditsToFields();
  // Read into a copy, so that an entry that is not a number leaves the host's record as it was.
  auto read = std::make_unique<BearingProjectRecord>(*record);
  beforeGet(*read);
  std::optional<std::string> report = m_sheet.get(read.get());
  // Refreshes the edits from the field texts after the read, whether or not the read succeeded.
  syncFieldsToEdits();
  // getExtras runs only when the shared read gave no report, so at most one report is shown.
  if (!report) report = getExtras(*read);
  if (!report) {
    *record = *read;
    return 1;
  }
  reportEntry(*report);
  return 0;
}

void LithoraPage::reportEntry(const std::string& text) {
  show();
  raise();
  selectOwnTab();
  // The error box belongs to the host window, with OK and the stop icon.
  ShowMessageBox(m_host, text, "数値入力", mb::kOk | mb::kIconStop);
}

void LithoraPage::addAutoButton(const char* caption, int page, int x, int y, int width) {
  auto* button = new QPushButton(Utf8(caption), m_content);
  button->setFont(PageFont(14, true));
  button->setGeometry(x, y, width, 30);
  // The page number goes to the host as wParam, with lParam 0.
  connect(button, &QPushButton::clicked, this,
          [this, page] { notifyHost(UM_AUTO_PARAMETERS, static_cast<std::uintptr_t>(page)); });
}

void LithoraPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_tabBar->setGeometry(0, height() - kTabStripHeight, width(), kTabStripHeight);
  m_content->setGeometry(0, 0, width(), height() - kTabStripHeight);
  // With the 1012 x 699 page the content is 666 high. The ground layout (top 150, width 700) gives
  // a grid 700 wide and 666 - 150 - 8 = 508 high. A width of 0 gives 1012 - 16 = 996. The height
  // never falls below 60.
  const int gridWidth = m_gridWidth > 0 ? m_gridWidth : m_content->width() - 16;
  m_grid->setGeometry(8, m_gridTop, gridWidth, std::max(60, m_content->height() - m_gridTop - 8));
}

void LithoraPage::mouseMoveEvent(QMouseEvent* event) {
  // The host is told before the base handler runs.
  notifyHost(UM_PAGE_MOUSEMOVE);
  QWidget::mouseMoveEvent(event);
}

}  // namespace lithora
