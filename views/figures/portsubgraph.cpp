// SPDX-License-Identifier: MIT
#include "views/figures/portsubgraph.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/results.h"

namespace figures {

// rankCase picks which equivalent N-value gave the rank, and that value becomes the mark's N. The
// depth label has one decimal; for example, 10 gives "10.0".
void SelectPortMarks(const BoringRecord& doc, const PortResult& result, ZoneChartPage* page) {
  const int count = std::clamp(doc.testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    // A point excluded from the judgement has no rank to show and is not "without a matching value".
    if (!IsChartedTest(doc, i) || result.notTarget[i] != 0) continue;
    const std::string label = Format("%.1f", doc.calcDepth[i]);
    double n = 0;
    if (result.rankCase[i] == 1) {
      n = result.nEq1[i];
    } else if (result.rankCase[i] == 2) {
      n = result.nEq2[i];
    } else {
      page->notPlotted.push_back(label);
      continue;
    }
    const double a = result.alphaEq[i];
    // The negated comparisons also drop NaN values, not just values of 0 or less.
    if (!(n > 0) || !(a > 0)) continue;
    page->marks.push_back(ZoneChartMark{a, n, label});
  }
}

// The chart frame, title and notes are drawn even when no marks were selected.
void DrawPortSubGraph(const FigureCall& call, const FigureInputs& inputs, const PortResult* result) {
  SheetPainter paint(call.dc, call.coord, call.deviceRect);
  ZoneChartPage page;
  page.title = "「港湾の施設の技術上の基準・同解説（平成30年版）」の算定結果図";
  page.heavyEdges = true;
  page.notes = true;
  if (inputs.document != nullptr && inputs.stress != nullptr && result != nullptr) {
    SelectPortMarks(*inputs.document, *result, &page);
  }
  DrawZoneChartPage(paint, call.printing, inputs.document, page);
}

}  // namespace figures
