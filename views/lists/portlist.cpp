// SPDX-License-Identifier: MIT
#include "views/lists/portlist.h"

#include <string>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "views/lists/listsheet.h"

namespace lists {
namespace {

using figures::Format;

constexpr double kRowPitch = 3.0;
constexpr double kContinuedHeadingY = 20.0;  // column headings on a following printed page
constexpr double kHeadingToRows = 14.0;      // from the first heading line to the first row
constexpr const char* kStar = "****";

// Leaves room for the layer table (rows from y 52, 4 mm each) and the condition and result
// headings drawn below it. With 5 layers the headings are at y 97 and the first row at 111.
double FirstHeadingY(int layerCount) { return 77 + 4 * layerCount; }

std::vector<PageRows> Pages(const ListInputs& in) {
  const BoringRecord* doc = in.document;
  const int layers = doc ? doc->layerCount : 0;
  // Table rows are drawn only when the document, the stress table, the store and its port record
  // all exist. Otherwise there are zero rows, which is one page with headings only.
  const bool rows = doc && in.stress && in.store && in.store->port;
  // No closing block follows the table, so a closing height of 0 never adds a page of its own.
  return PaginateRows(FirstHeadingY(layers) + kHeadingToRows, kContinuedHeadingY + kHeadingToRows, kRowPitch,
                      rows ? doc->testCount : 0, 0);
}

void DrawHeadings(ListPainter& p, const ListInputs& in, double y) {
  const bool cgs = in.displayUnit == 1;
  const std::string stress = cgs ? "tf/㎡" : "kN/㎡";
  // Fourteen centred columns on the first line. The "等価N値" title at x 160 sits over the two
  // equivalent-N columns at 154 and 166, whose own labels are on the unit line.
  const double x[] = {24, 35, 46, 58, 70, 82, 94, 106, 118, 130, 142, 178, 190, 202};
  const char* line1[] = {"深度", "Ｎ値", "σv'(計測時)", "σv'(地震時)", "Fc", "Ip", "τmax",
                         "nef", "Dr", "d1", "cα", "等価加速度", "粒度分類", "予測"};
  for (int c = 0; c < 14; ++c) p.Centred(x[c], y, line1[c]);
  p.Centred(160, y, "等価N値");
  // The unit line is 6 mm below the first; with kHeadingToRows 14, the first row is 8 mm below the
  // unit line.
  const double y2 = y + 6;
  p.Centred(24, y2, "GL -m");
  p.Centred(35, y2, "回");
  p.Centred(46, y2, stress);
  p.Centred(58, y2, stress);
  p.Centred(70, y2, "%");
  p.Centred(82, y2, "%");
  p.Centred(94, y2, cgs ? "kgf/c㎡" : "kN/㎡");
  p.Centred(154, y2, "N65,N65/Cn");
  p.Centred(166, y2, "N+ΔN");
  p.Centred(178, y2, "Gal");
}

// Fc, Ip or nef: empty when not given (negative), as in the port list file and figure.
std::string OptionalValue(double value) { return value >= 0 ? Format("%5.1f", value) : std::string(); }

// An equivalent N value: the value when it is 0 or more; empty when only the other one is; "****"
// when neither is.
std::string EquivalentN(double value, double other) {
  if (value >= 0) return Format("%5.1f", value);
  return other >= 0 ? std::string() : std::string(kStar);
}

void DrawRow(ListPainter& p, const ListInputs& in, const PortResult& r, int i, double y) {
  const BoringRecord& doc = *in.document;
  const bool cgs = in.displayUnit == 1;
  const char* stress = cgs ? "%5.2f" : "%5.1f";
  // A negative equivalent acceleration marks a test without results, and its Dr, d1, cα and
  // acceleration cells show "****".
  const bool computed = r.alphaEq[i] >= 0;
  p.RowCentred(24, y, Format("%5.2f", doc.GetCalcDepth(i)));
  p.RowCentred(35, y, Format("%5g", doc.nValue[i]));
  p.RowCentred(46, y, Format(stress, in.stress->sigmaVe[i]));
  p.RowCentred(58, y, Format(stress, in.stress->GetEffectiveStress(i)));
  p.RowCentred(70, y, OptionalValue(doc.fc[i]));
  p.RowCentred(82, y, OptionalValue(doc.ip[i]));
  // In tf units, τmax is shown divided by 10 with three decimals, matching the "kgf/c㎡" heading.
  p.RowCentred(94, y, cgs ? Format("%5.3f", doc.tauMax[i] / 10) : Format("%5.1f", doc.tauMax[i]));
  p.RowCentred(106, y, OptionalValue(doc.nef[i]));
  p.RowCentred(118, y, computed ? Format("%5.2f", r.Dr[i]) : kStar);
  p.RowCentred(130, y, computed ? Format("%6.3f", r.d1[i]) : kStar);
  p.RowCentred(142, y, computed ? Format("%5.3f", r.cAlpha[i]) : kStar);
  // Each column passes the other value as the second argument. With nEq1 -1 and nEq2 12.3, column
  // 154 is empty and column 166 shows 12.3. With both negative, both show "****".
  p.RowCentred(154, y, EquivalentN(r.nEq1[i], r.nEq2[i]));
  p.RowCentred(166, y, EquivalentN(r.nEq2[i], r.nEq1[i]));
  p.RowCentred(178, y, computed ? Format("%5.1f", r.alphaEq[i]) : kStar);
  // A test that is not a target shows "****"; otherwise grading class 0 is out of range and any
  // other class is in range.
  p.RowCentred(190, y, r.notTarget[i] ? kStar : (doc.gradingClass[i] == 0 ? "範囲外" : "範囲内"));
  p.RowCentred(202, y, RankText(r.rank[i]));
}

}  // namespace

void DrawPortList(const ListCall& call, const ListInputs& in) {
  const std::vector<PageRows> pages = Pages(in);
  PageRows range = pages.front();
  if (call.printing) {
    // A page index outside the split draws nothing, and returns before the mapping or fonts are
    // touched.
    if (call.page < 0 || call.page >= static_cast<int>(pages.size())) return;
    range = pages[call.page];
  } else {
    // On screen one range covers every row: the last page's first plus count equals the test
    // count, even when the last page is an empty closing page.
    range = PageRows{0, pages.back().first + pages.back().count, true, true};
  }
  // The mapping is built before the painter, so it is destroyed after it: the font is restored
  // first, then the window's paper frame.
  const PrintMapping mapping(call);
  ListPainter p(call);
  const BoringRecord* doc = in.document;
  const int n = doc ? doc->layerCount : 0;
  // A following printed page has no header and starts its column headings at y 20.
  double headingY = kContinuedHeadingY;
  if (range.firstPage) {
    DrawLayerHeader(p, "", in);
    p.Heading(20, 52 + 4 * n, kConditionsHeading);
    p.Label(34, 58.5 + 4 * n, "地下水位(GL-m)=" + (doc ? Format("%.3f", doc->GetGroundwaterDepth()) : std::string()));
    p.Heading(20, 71 + 4 * n, kResultsHeading);
    headingY = FirstHeadingY(n);
  }
  DrawHeadings(p, in, headingY);
  if (!doc || !in.stress || !in.store || !in.store->port) return;
  // Row y is measured from this page's heading line, while range.first + r indexes the test in the
  // document and the results.
  for (int r = 0; r < range.count; ++r)
    DrawRow(p, in, *in.store->port, range.first + r, headingY + kHeadingToRows + kRowPitch * r);
}

// Uses the same split as DrawPortList, so the print job's page count and the painter's page
// indexes agree.
int PortListPageCount(const ListInputs& in) { return static_cast<int>(Pages(in).size()); }

}  // namespace lists
