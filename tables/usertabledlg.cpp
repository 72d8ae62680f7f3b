// SPDX-License-Identifier: MIT
#include "tables/usertabledlg.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <cstring>

#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "tables/cellnumber.h"
#include "tables/gridtablemodel.h"
#include "tables/gridview.h"
#include "tables/pagefonts.h"

namespace {
// The order matches Fill: name, the seven reals γt, γsat, Fc, Pc, Ip, D50 and D10, then the
// non-liquefiable value shown as an integer.
const char* const kTitles[] = {"土質分類名称", "γt",     "γsat",   "Ｆｃ",    "Ｐｃ",
                               "Ｉｐ",         "Ｄ５０", "Ｄ１０", "非液状化"};
const int kWidths[] = {120, 68, 65, 63, 63, 69, 68, 60, 57};
constexpr int kEmptyRows = 20;  // shown until the table arrives (the title row included)
}  // namespace

// The grid starts with empty rows under the titles. The table itself arrives later through Fill,
// in answer to the request posted at the end.
TUserTableDlg::TUserTableDlg(QWidget* owner, WindowHandle requestTarget, Apply apply)
    : QDialog(owner), m_cells(9, kEmptyRows - 1, 1, 0), m_apply(std::move(apply)) {
  setWindowTitle(QStringLiteral("ユーザー参考値テーブル"));
  setFixedSize(695, 300);
  setFont(PageFont(13));
  for (int c = 0; c < 9; ++c) m_cells.setCell(c, 0, cp932::FromUtf8(kTitles[c]));
  m_cells.setVisibleRows(kEmptyRows);
  m_model = new GridTableModel(m_cells, this);
  m_model->setEditable(false);
  m_grid = new GridView(m_model, this);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setRowHeight(22);
  for (int c = 0; c < 9; ++c) m_grid->setGridColumnWidth(c, kWidths[c]);
  m_grid->setGeometry(0, 0, 695, 258);
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancel->setGeometry(695 - 100, 266, 90, 28);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects as well
  // The clicked coordinates are ignored; onDoubleClick goes by the current selection.
  QObject::connect(m_grid, &GridView::cellDoubleClicked, this, [this](int, int) { onDoubleClick(); });
  // The dialog is centred on the primary screen's available area. Without a screen it keeps its
  // default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // The program answers from its message loop, once this dialog is modal.
  PostMessage(requestTarget, UM_REQUEST_USER_TABLE);
}

// Only the pointer is kept, so the vector must outlive the dialog's use of it in onDoubleClick.
// With null, the grid keeps its empty rows and double-clicks do nothing.
void TUserTableDlg::Fill(const std::vector<RefValueNode>* entries) {
  m_entries = entries;
  if (!entries) return;
  const GridCells::Batch batch(m_cells);
  m_cells.resetDataRows(static_cast<int>(entries->size()));
  int row = 1;
  for (const RefValueNode& node : *entries) {
    m_cells.setCell(0, row, std::string_view(node.name, strnlen(node.name, sizeof node.name)));
    const double values[] = {node.gammaT, node.gammaSat, node.fc, node.pc, node.ip, node.d50, node.d10};
    for (int c = 0; c < 7; ++c) m_cells.setCell(c + 1, row, cellnum::Format(values[c]));
    m_cells.setCell(8, row, cellnum::FormatInt(node.nonLiquefiable));
    ++row;
  }
}

// Takes the smallest selected grid row. The title row and rows past the entries are ignored. Grid
// row r maps to entry r - 1, and the dialog closes only when the callback accepts the entry.
void TUserTableDlg::onDoubleClick() {
  const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
  int r = -1;
  for (const QModelIndex& index : rows) {
    const int row = m_model->gridRow(index);
    if (r < 0 || row < r) r = row;
  }
  if (r <= 0 || !m_entries || r > static_cast<int>(m_entries->size())) return;
  if (m_apply && m_apply((*m_entries)[static_cast<std::size_t>(r - 1)])) accept();
}
