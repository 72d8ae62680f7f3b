// SPDX-License-Identifier: MIT
#include "views/figures/reclaimsubgraph.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"

namespace figures {

// The loop breaks at the first test past 20 m, so the tests are taken in their stored order. Tests
// after that one are skipped even if they are shallower.
void SelectReclaimMarks(const BoringRecord& doc, const ReclaimResult& result, VariantKind variant,
                        ZoneChartPage* page) {
  const int v = std::clamp(variant, 0, 3);
  const int count = std::clamp(doc.testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    if (numlib::DepthBelow(doc.calcDepth[i], 20)) break;
    // A point excluded from the judgement keeps zero results: it is not drawn at the origin.
    if (!IsChartedTest(doc, i) || result.notTarget[i] != 0) continue;
    // The label is the depth in "%4.1f"; for example, 7.25 prints as " 7.2" or " 7.3" depending on
    // how the binary value rounds.
    page->marks.push_back(
        ZoneChartMark{result.alphaEq[v][i], result.nEq[i], Format("%4.1f", doc.calcDepth[i])});
  }
}

// The subtitle appears only for the estimate variants. The chart is drawn even when no marks
// qualify.
void DrawReclaimSubGraph(const FigureCall& call, const FigureInputs& inputs, const ReclaimResult* result,
                         VariantKind variant) {
  SheetPainter paint(call.dc, call.coord, call.deviceRect);
  ZoneChartPage page;
  page.title = "「埋立地の液状化対策ハンドブック（改訂版）」の 算 定 結 果 図";
  if (variant != variant::kTauMax) page.subtitle = "「簡易算定法による判定」";
  page.filledMarks = true;
  page.axisNumbersFullWidth = true;
  page.depthNoteX = 112;
  if (inputs.document != nullptr && inputs.stress != nullptr && result != nullptr) {
    SelectReclaimMarks(*inputs.document, *result, variant, &page);
  }
  DrawZoneChartPage(paint, call.printing, inputs.document, page);
}

}  // namespace figures
