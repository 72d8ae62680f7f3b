// SPDX-License-Identifier: MIT
#include "views/lists/listsheet.h"

#include <algorithm>
#include <cmath>

#include "document/boringrecord.h"
#include "platform/cp932text.h"

namespace lists {

using figures::Format;

// Only when printing is the frame saved and replaced. On screen nothing is saved and the
// destructor leaves the mapping alone.
PrintMapping::PrintMapping(const ListCall& call) : m_coord(call.coord), m_printing(call.printing != 0) {
  if (!m_printing) return;
  m_saved = PaperFrameOf(m_coord);
  // Printing always maps the whole A4 page, whatever zoom or pan the window's own frame holds.
  SetPaperFrame(m_coord, PaperRect{0.0, 0.0, 210.0, 297.0});
}

PrintMapping::~PrintMapping() {
  if (m_printing) SetPaperFrame(m_coord, m_saved);
}

namespace {
draw::Font Mincho(int height, int weight = 400) { return draw::Font{"ＭＳ 明朝", height, weight, 0}; }
}  // namespace

// Each font height comes from the device's vertical dpi, the zoom step and the printing flag, so
// the point sizes hold on paper and follow the screen zoom. Only the title is given weight 600.
ListPainter::ListPainter(const ListCall& call) : m_sheet(call.dc, call.coord, call.deviceRect), m_dc(call.dc) {
  const int dpi = call.dc.Caps().logPixelsY;
  m_title = Mincho(ListFontHeight(dpi, call.zoomStep, call.printing, 10.5), 600);
  m_heading = Mincho(ListFontHeight(dpi, call.zoomStep, call.printing, 9));
  m_label = Mincho(ListFontHeight(dpi, call.zoomStep, call.printing, 8));
  m_row = Mincho(ListFontHeight(dpi, call.zoomStep, call.printing, 7));
}

// Puts the stock font and left/top alignment back, so later drawing on the same device context
// does not inherit a list font.
ListPainter::~ListPainter() {
  m_dc.SelectFont(draw::SystemFont());
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
}

void ListPainter::Title(double x, double y, const std::string& text) { Put(m_title, draw::ta::kCenter, x, y, text); }
void ListPainter::Heading(double x, double y, const std::string& text) { Put(m_heading, draw::ta::kLeft, x, y, text); }
void ListPainter::Label(double x, double y, const std::string& text) { Put(m_label, draw::ta::kLeft, x, y, text); }
void ListPainter::Centred(double x, double y, const std::string& text) { Put(m_label, draw::ta::kCenter, x, y, text); }
void ListPainter::Value(double x, double y, const std::string& text) { Put(m_row, draw::ta::kRight, x, y, text); }
void ListPainter::RowCentred(double x, double y, const std::string& text) { Put(m_row, draw::ta::kCenter, x, y, text); }

// Goes through the same culling and font selection as Put, but draws with TextInField so the text
// stays left of `right`.
void ListPainter::HeadingInField(double x, double y, double right, const std::string& text) {
  if (Prepare(m_heading, draw::ta::kLeft, y)) m_sheet.TextInField(x, y, right, text);
}

void ListPainter::Put(const draw::Font& font, unsigned align, double x, double y, const std::string& text) {
  if (Prepare(font, align, y)) m_sheet.Text(x, y, text);
}

bool ListPainter::Prepare(const draw::Font& font, unsigned align, double y) {
  // A text wholly below or above the device's drawable area (a long sheet on screen) is skipped.
  const int top = m_sheet.DeviceY(y);
  // A vertical resolution of 0 or less turns the culling off. The upper test allows twice the font
  // height, so a text starting above the edge but reaching into it is still drawn. For example,
  // with height 20 a top of -30 gives 10 and is drawn, while -50 gives -10 and is skipped. The
  // height may be negative, hence abs.
  const int rows = m_dc.Caps().vertRes;
  if (rows > 0 && (top >= rows || top + 2 * std::abs(font.height) < 0)) return false;
  m_dc.SelectFont(font);
  m_dc.SetTextAlign(align | draw::ta::kTop);
  return true;
}

std::string Utf8(std::string_view cp932Text) { return cp932::ToUtf8(cp932Text); }

void DrawLayerHeader(ListPainter& p, const std::string& title, const ListInputs& in) {
  const BoringRecord* doc = in.document;
  // Display unit 1 selects the tf/m3 unit labels and three decimals for the weights; any other
  // value selects kN/m3 and two decimals.
  const bool cgs = in.displayUnit == 1;
  p.Title(110, 10, title);
  // The line ends at the right margin, as wide as the left one (the title is centred at x 110).
  p.HeadingInField(20, 23, 200, "【　工　事　名　】：" + (doc ? Utf8(doc->title.View()) : std::string()));
  p.Heading(20, 30, "【ボーリング番号】：" + (doc ? Utf8(doc->boringNo.View()) : std::string()));
  p.Heading(20, 37, "【地 層 デ ー タ】");
  // Column centres in mm. The unit line below is written only under columns 2 to 4 (γt, γsat, γ').
  const double x[] = {46, 76, 107, 128, 147.5, 175};
  const char* names[] = {"下端深度", "土質名称", "γt", "γsat", "γ’", "非液状化層指定"};
  for (int c = 0; c < 6; ++c) p.Centred(x[c], 43, names[c]);
  const std::string unit = cgs ? "(tf/m3)" : "(kN/m3)";
  p.Centred(46, 47, "(GL-m)");
  for (int c = 2; c < 5; ++c) p.Centred(x[c], 47, unit);
  p.Centred(175, 47, "=1;非液状化層");
  if (!doc) return;
  const char* weightFormat = cgs ? "%.3f" : "%.2f";
  // The γ' column is γsat minus the water unit weight in the display unit, so it needs no stored
  // value of its own.
  const double water = WaterUnitWeight(in.displayUnit, in.convertRate);
  for (int i = 0; i < doc->layerCount; ++i) {
    // Layer rows are 4 mm apart from y 52; the fourth layer (i 3) sits at y 64. The port sheet
    // puts its conditions heading at 52 + 4 × layerCount, just below the last row.
    const double y = 52 + 4 * i;
    p.Centred(x[0], y, Format("%.3f", doc->GetLayerBottomDepth(i)));
    p.Centred(x[1], y, Utf8(doc->layerName[i].View()));
    p.Centred(x[2], y, Format(weightFormat, doc->gammaT[i]));
    p.Centred(x[3], y, Format(weightFormat, doc->gammaSat[i]));
    p.Centred(x[4], y, Format(weightFormat, doc->gammaSat[i] - water));
    p.Centred(x[5], y, doc->nonLiquefiable[i] >= 1 ? "1" : "0");
  }
}

std::vector<PageRows> PaginateRows(double firstRowY, double nextRowY, double pitch, int rows,
                                   double closingHeight) {
  std::vector<PageRows> pages;
  int row = 0;
  double rowY = firstRowY;
  for (bool first = true;; first = false) {
    // Counts the whole rows that fit between rowY and kPageBottom. For example, a first row at 100
    // with a 3 mm pitch fits floor(187 / 3) = 62 rows.
    int fit = std::max(0, static_cast<int>(std::floor((kPageBottom - rowY) / pitch)));
    // This keeps the loop moving when nextRowY + pitch already passes kPageBottom. Without it a
    // following page could take zero rows and the loop would not end.
    if (!first) fit = std::max(fit, 1);  // a following page always takes a row
    PageRows page{row, std::min(fit, rows - row), first, false};
    row += page.count;
    // For example, 70 rows at firstRowY 100, nextRowY 34 and pitch 3 take 62 rows on the first
    // page and 8 on the second. 34 + 24 + 0 ≤ 287, so with no closing height the closing block
    // goes on the second page. With zero rows, the first page ends at once.
    if (row == rows && rowY + pitch * page.count + closingHeight <= kPageBottom) {
      page.closing = true;
      pages.push_back(page);
      return pages;
    }
    pages.push_back(page);
    if (row == rows) {
      // The closing block does not fit under the last row, so it gets a page with no rows whose
      // first index equals rows.
      pages.push_back(PageRows{rows, 0, false, true});
      return pages;
    }
    rowY = nextRowY;
  }
}

}  // namespace lists
