// SPDX-License-Identifier: MIT
#include "lithora/referencedialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "lithora/library.h"
#include "lithora/lithora_api.h"
#include "lithora/recordfields.h"
#include "lithora/referencelist.h"
#include "platform/cp932text.h"
#include "platform/gui/windowmessage.h"
#include "tables/cellnumber.h"
#include "tables/pagefonts.h"
#include "tables/sheetcommon.h"

namespace lithora {

namespace {

// Shows the user reference table for soils and applies a chosen entry to the ground and strata
// grids. The constructor registers the dialog as the library's openDialog and posts
// UM_REQUEST_REFERENCE_LIST to a page host; fill puts a returned list into the table. A
// double-click picks an entry by its 1-based position. chooseEntry writes the entry's code to the
// selected ground row and its unit weights to that row's cells, then writes Fc and Pc to the
// strata rows whose computed depth lies in that layer. The destructor unregisters the dialog only
// if it is still the registered one.
constexpr int kGammaTColumn = 3, kGammaSatColumn = 4, kBottomColumn = 1, kSymbolColumn = 5;
// Strata grid columns, matching StrataSpec: computed depth, Fc, and clay (shown as Pc).
constexpr int kDepthColumn = 4, kFcColumn = 5, kClayColumn = 7;

// Writes `value` into the cell when overwriting or when the cell is empty.
void FillCell(GridCells& cells, int column, int row, double value, bool overwrite) {
  // With overwrite off, only empty cells are filled and values already typed stay.
  if (overwrite || cells.isEmpty(column, row)) cells.setCell(column, row, cellnum::Format(value));
}

}  // namespace

ReferenceDialog::ReferenceDialog(QWidget* owner) : QDialog(owner), m_table(new QTableWidget(0, 5, this)) {
  setWindowTitle(QStringLiteral("ユーザー参考値テーブル"));
  resize(512, 327);
  m_table->setGeometry(8, 8, 496, 270);
  m_table->setFont(PageFont(13, true));
  m_table->setHorizontalHeaderLabels({QStringLiteral("土質分類名称"), QStringLiteral("γt"),
                                      QStringLiteral("γsat"), QStringLiteral("Ｆｃ"),
                                      QStringLiteral("Ｐｃ")});
  const int widths[] = {120, 83, 82, 83, 80};
  for (int c = 0; c < 5; ++c) m_table->setColumnWidth(c, widths[c]);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setRowCount(19);  // 20 grid rows with the header until a list arrives
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancel->setGeometry(512 - 98, 290, 90, 28);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The table has no header row, so table row 0 is entry position 1.
  connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseEntry(row + 1); });

  Library& library = TheLibrary();
  library.openDialog = this;
  LithoraPage* strata = library.page(kStrataPage);
  LithoraPage* ground = library.page(kGroundPage);
  // The strata page's host is used, or the ground page's if there is no strata page. With neither
  // page, nothing is posted and the 19 blank rows stay.
  if (void* host = strata ? strata->host() : ground ? ground->host() : nullptr)
    PostMessage(host, UM_REQUEST_REFERENCE_LIST);
}

ReferenceDialog::~ReferenceDialog() {
  // A newer dialog that has replaced this one keeps its registration.
  if (TheLibrary().openDialog == this) TheLibrary().openDialog = nullptr;
}

void ReferenceDialog::fill(const UserRefNode* list, int count) {
  // A negative count gives an empty table. If the list ends early, the remaining rows stay without
  // items.
  m_table->setRowCount(std::max(count, 0));
  int row = 0;
  for (const UserRefNode* node = list; node && row < count; node = node->next, ++row) {
    const QString texts[] = {
        QString::fromStdString(cp932::ToUtf8(ReadText(node, offsetof(UserRefNode, name), 49))),
        QString::fromStdString(cellnum::Format(ReadReal(node, offsetof(UserRefNode, gammaT)))),
        QString::fromStdString(cellnum::Format(ReadReal(node, offsetof(UserRefNode, gammaSat)))),
        QString::fromStdString(cellnum::Format(ReadReal(node, offsetof(UserRefNode, fc)))),
        QString::fromStdString(cellnum::Format(ReadReal(node, offsetof(UserRefNode, pc)))),
    };
    for (int c = 0; c < 5; ++c) m_table->setItem(row, c, new QTableWidgetItem(texts[c]));
  }
}

// A missing entry or ground page ends the call without closing the dialog. So does a selected row
// outside 1..kMaxRows: row 0 is the header row and -1 means no selection.
void ReferenceDialog::chooseEntry(int position) {
  const UserRefNode* entry = ReferenceEntry(position);
  Library& library = TheLibrary();
  LithoraPage* ground = library.page(kGroundPage);
  if (!entry || !ground) return;
  const int r = ground->selectedRow();
  if (r <= 0 || r > kMaxRows) return;
  GridCells& layers = ground->sheet().cells();
  const std::string code = ReadText(entry, offsetof(UserRefNode, code), 9);
  // Row r's symbol is slot r - 1 of the layerSymbol array. For r = 3 that is layerSymbol + 2 *
  // sizeof(ShortString<9>). It is written only while the ground page holds a record.
  if (BearingProjectRecord* record = ground->record())
    WriteText(record,
              offsetof(BearingProjectRecord, layerSymbol) +
                  sizeof(ShortString<9>) * static_cast<std::size_t>(r - 1),
              9, code);
  // The grid's symbol column shows the same code, so the next Get keeps it.
  layers.setCell(kSymbolColumn, r, code);
  FillCell(layers, kGammaTColumn, r, ReadReal(entry, offsetof(UserRefNode, gammaT)), library.overwrite);
  FillCell(layers, kGammaSatColumn, r, ReadReal(entry, offsetof(UserRefNode, gammaSat)), library.overwrite);

  // On a cell that is not a number, the sheet error is shown on the ground page's host and nullopt
  // is returned. The caller then returns without accept, and cells already written stay.
  auto numberAt = [&](const GridCells& cells, int column, int row) -> std::optional<double> {
    const std::optional<double> value = cellnum::Parse(cells.cell(column, row));
    if (!value) ShowSheetError(ground->host(), NotANumberMessage(cells.cell(column, row)));
    return value;
  };
  const std::optional<double> bottom = numberAt(layers, kBottomColumn, r);
  if (!bottom) return;
  // The layer top is 0 for row 1 and otherwise the row above's bottom. With bottoms 3.5 and 7.0 in
  // rows 2 and 3, choosing row 3 fills strata rows whose depth z satisfies 3.5 <= z < 7.0.
  std::optional<double> top = 0.0;
  if (r > 1 && !(top = numberAt(layers, kBottomColumn, r - 1))) return;
  if (LithoraPage* strata = library.page(kStrataPage)) {
    GridCells& tests = strata->sheet().cells();
    // The scan starts below the strata grid's two header rows. Rows with an empty depth cell are
    // skipped.
    for (int row = tests.fixedRows(); row <= tests.lastRow(); ++row) {
      if (tests.isEmpty(kDepthColumn, row)) continue;
      const std::optional<double> z = numberAt(tests, kDepthColumn, row);
      if (!z) return;
      if (*z < *top || *z >= *bottom) continue;
      FillCell(tests, kFcColumn, row, ReadReal(entry, offsetof(UserRefNode, fc)), library.overwrite);
      FillCell(tests, kClayColumn, row, ReadReal(entry, offsetof(UserRefNode, pc)), library.overwrite);
    }
  }
  // The dialog closes with accept only after the ground row and all matching strata rows are
  // written.
  accept();
}

}  // namespace lithora
