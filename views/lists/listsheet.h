// SPDX-License-Identifier: MIT
// Pieces the list sheets share: the mapping of a printed page, the four "ＭＳ 明朝" list fonts of the
// level-result and port sheets, their common header (title, project and boring lines, layer table)
// and the split of a table's rows over printed pages. Paper millimetres from the top-left corner of
// the A4 portrait page, y downward.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/dc.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/sheetpainter.h"
#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace lists {

constexpr double kPageBottom = 287.0;  // lowest paper y a printed text may end at (mm)

// The section headings above the conditions and the result table of the level-result and port sheets.
constexpr const char* kConditionsHeading = "【計　算　条　件】";
constexpr const char* kResultsHeading = "【計　算　結　果】";

// When printing, maps the page 0, 0, 210, 297 mm onto the call's device rectangle and puts the
// window's paper frame back when it goes; on screen the window's mapping stays as it is.
class PrintMapping {
 public:
  explicit PrintMapping(const ListCall& call);
  ~PrintMapping();
  PrintMapping(const PrintMapping&) = delete;
  PrintMapping& operator=(const PrintMapping&) = delete;

 private:
  CConvertCoord& m_coord;
  bool m_printing;
  PaperRect m_saved;
};

// Texts in paper millimetres with the four list fonts (10.5 pt semibold title, 9 pt headings, 8 pt
// labels, 7 pt rows; see ListFontHeight). Leaves the stock font and left/top alignment behind.
class ListPainter {
 public:
  explicit ListPainter(const ListCall& call);
  ~ListPainter();
  ListPainter(const ListPainter&) = delete;
  ListPainter& operator=(const ListPainter&) = delete;

  void Title(double x, double y, const std::string& text);    // centred
  void Heading(double x, double y, const std::string& text);  // left
  // Left, kept within the field that ends at paper x `right` (SheetPainter::TextInField).
  void HeadingInField(double x, double y, double right, const std::string& text);
  void Label(double x, double y, const std::string& text);    // left
  void Centred(double x, double y, const std::string& text);  // label font, centred
  void Value(double x, double y, const std::string& text);    // row font, right-aligned
  void RowCentred(double x, double y, const std::string& text);

 private:
  void Put(const draw::Font& font, unsigned align, double x, double y, const std::string& text);
  // Selects the font and alignment of a text at paper y; false when the text would lie wholly
  // outside the device's drawable rows.
  bool Prepare(const draw::Font& font, unsigned align, double y);

  figures::SheetPainter m_sheet;
  draw::Dc& m_dc;
  draw::Font m_title, m_heading, m_label, m_row;
};

// The header of the level-result and port sheets: the title centred at x 110, y 10, the project and
// boring lines, "【地 層 デ ー タ】" and the layer table (fill-aware depths; rows from y 52, 4 mm
// apart, only with a document).
void DrawLayerHeader(ListPainter& p, const std::string& title, const ListInputs& in);

// The rows of a table on one printed page (on screen: all of them).
struct PageRows {
  int first = 0;
  int count = 0;
  bool firstPage = true;  // the blocks above the table are drawn
  bool closing = true;    // the block after the last row is drawn
};

// Splits rows (pitch mm apart) over printed pages: the first page's first row at firstRowY, each
// following page's at nextRowY. The closing block (closingHeight mm below the position the next row
// would have had) goes on the page of the last row when it fits above kPageBottom, else on a page
// of its own. Always at least one page.
std::vector<PageRows> PaginateRows(double firstRowY, double nextRowY, double pitch, int rows,
                                   double closingHeight);

std::string Utf8(std::string_view cp932Text);

}  // namespace lists
