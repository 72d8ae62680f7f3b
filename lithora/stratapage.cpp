// SPDX-License-Identifier: MIT
#include "lithora/stratapage.h"

#include "lithora/library.h"
#include "lithora/pagespecs.h"
#include "lithora/recordfields.h"
#include "lithora/referencelist.h"
#include "tables/cellnumber.h"

namespace lithora {

namespace {
// Grid column numbers on the strata page. They must match the columns of the page's spec.
constexpr int kStartColumn = 1, kPenetrationColumn = 2, kDepthColumn = 4, kFcColumn = 5, kClayColumn = 7;
}

StrataPage::StrataPage(void* host)
    : LithoraPage(kStrataPage, host, SpecOf(kStrataPage), LayoutOf(kStrataPage)) {
  addAutoButton("地層（記号）番号取込", 1, 330, 8, 220);
}

// Layers run from depth 0 in stored order. With bottoms 2.0 and 5.5, z = 2.0 falls in layer 2
// because the bottom is exclusive, and z = 5.5 finds no layer.
std::string LayerSymbolAt(const BearingProjectRecord& record, double z) {
  const int count = ClampCount(ReadInt(&record, offsetof(BearingProjectRecord, layerCount)));
  double top = 0;
  // Each layer's top is the previous layer's bottom.
  for (int layer = 1; layer <= count; ++layer) {
    const double bottom =
        ReadReal(&record, offsetof(BearingProjectRecord, layerBottom) + sizeof(double) * (layer - 1));
    if (top <= z && z < bottom)
      return ReadText(&record,
                      offsetof(BearingProjectRecord, layerSymbol) + sizeof(ShortString<9>) * (layer - 1), 9);
    top = bottom;
  }
  return {};
}

void StrataPage::enterPressed(int column, int row) {
  GridCells& cells = sheet().cells();
  if (!cells.isDataRow(row) || (column != kStartColumn && column != kPenetrationColumn)) return;
  // A start depth entered with no penetration gets 30.
  if (column == kStartColumn && cells.isEmpty(kPenetrationColumn, row))
    cells.setCell(kPenetrationColumn, row, "30");
  const std::optional<double> start = cellnum::Parse(cells.cell(kStartColumn, row));
  const std::optional<double> penetration = cellnum::Parse(cells.cell(kPenetrationColumn, row));
  if (!start || !penetration) return;
  // Start 3.0 with penetration 30 gives z = 3.15.
  const double z = *start + *penetration / 200.0;
  // A depth already typed is kept.
  if (cells.isEmpty(kDepthColumn, row)) cells.setCell(kDepthColumn, row, cellnum::Format(z));
  // Reference values are filled only on Enter in the start column, and only in reference mode.
  if (column != kStartColumn || !TheLibrary().referenceMode) return;
  LithoraPage* ground = TheLibrary().page(kGroundPage);
  if (!ground || !ground->record()) return;
  const std::string symbol = LayerSymbolAt(*ground->record(), z);
  if (symbol.empty()) return;
  // The symbol must equal an entry's code exactly. With no match, nothing is filled.
  const UserRefNode* entry = ReferenceByCode(symbol);
  if (!entry) return;
  // Fc and Pc go only into cells that are still empty.
  if (cells.isEmpty(kFcColumn, row))
    cells.setCell(kFcColumn, row, cellnum::Format(ReadReal(entry, offsetof(UserRefNode, fc))));
  if (cells.isEmpty(kClayColumn, row))
    cells.setCell(kClayColumn, row, cellnum::Format(ReadReal(entry, offsetof(UserRefNode, pc))));
}

}  // namespace lithora
