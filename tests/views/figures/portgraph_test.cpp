// SPDX-License-Identifier: MIT
// The port facility sheet drawn into a recording context: the depth scale from the last test, the
// values of a judged point, the absent-value rules, units and γ′ in both unit systems, narrow layer
// rows, the heavier frame on paper and the sheet without records.
#include "views/figures/portgraph.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

// Fixture of three tests under two layers where every point gets the same judged values, so each
// test changes only the entries it checks; σv′ is stored as 9 × depth, e.g. 9 × 6.3 = 56.7.
struct PortCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  PortResult result;

  explicit PortCase(std::vector<double> depths = {3.3, 6.3, 9.3}) {
    figtest::AddLayer(*doc, 5.0, 300, 18, 19);
    figtest::AddLayer(*doc, 12.0, 600, 17, 18);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      doc->gradingClass[i] = 1;
      doc->tauMax[i] = 125;
      doc->nef[i] = 20;
      stress.sigmaVe[i] = 9.0 * doc->calcDepth[i];
      result.alphaEq[i] = 150;
      result.nEq1[i] = 14.5;
      result.nEq2[i] = -1;
      result.rank[i] = 2;
      result.rankCase[i] = 1;
      result.Dr[i] = 55.5;
      result.d1[i] = 0.125;
      result.cAlpha[i] = 1.25;
    }
    // The 5 given here is what separates the stored 56.7 from the 61.7 the sheet is expected to
    // show at 6.3 m.
    stress.SetOffsets(0, 5);
  }
  // The sheet reads the document and stresses only through its inputs, so both are set before the
  // call; the result is passed on its own and may be null.
  void Draw(Sheet& sheet) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawPortGraph(sheet.Call(figure::kPort), sheet.inputs, &result);
  }
};

// The frame is told apart from the filled cells by its null brush; the first such rectangle is
// taken.
const draw::DrawRecord* Frame(const Sheet& sheet) {
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush.style == draw::BrushStyle::Null) return box;
  }
  return nullptr;
}

// Each bottom is 71 + range × scale: 21 × 5 → 176, 24 × 4.5 → 179, 31 × 3.5 → 179.5. The range is
// the last test depth rounded up, never below 21, and it is 21 with no tests or no document.
TEST(PortGraph, DepthScaleFollowsTheLastTest) {
  struct Case {
    std::vector<double> depths;
    int range;
    double scale;
    double bottom;
  };
  const Case cases[] = {
      {{}, 21, 5, 176}, {{3, 21}, 21, 5, 176}, {{3, 23.2}, 24, 4.5, 179}, {{30.5}, 31, 3.5, 179.5}};
  for (const Case& c : cases) {
    PortCase data(c.depths);
    const figures::DepthScale scale = figures::PortDepthScale(data.doc.get());
    EXPECT_EQ(scale.range, c.range);
    EXPECT_DOUBLE_EQ(scale.scale, c.scale);
    EXPECT_DOUBLE_EQ(scale.Bottom(), c.bottom);
    Sheet sheet;
    data.Draw(sheet);
    const draw::DrawRecord* frame = Frame(sheet);
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(Mm(frame->box.bottom), c.bottom, 0.2);
    // The first judgement legend sits 4 mm below the frame, so it moves with the scale.
    EXPECT_NE(sheet.TextAt("Ⅰ－液状化する", 120, c.bottom + 4), nullptr);
  }
  EXPECT_EQ(figures::PortDepthScale(nullptr).range, 21);
}

TEST(PortGraph, JudgedPointShowsItsValuesOnItsRow) {
  PortCase data;
  Sheet sheet;
  data.Draw(sheet);
  // Rows start at 71 mm and go down 5 mm per metre on the default 21 m scale: 6.3 m gives 102.5.
  const double y = 71 + 6.3 * 5;
  const draw::DrawRecord* depth = sheet.TextAt(" 6.30", 105, y);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_NE(sheet.TextAt("   12", 115, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 56.7", 125, y), nullptr);  // stored σv′
  EXPECT_NE(sheet.TextAt(" 61.7", 135, y), nullptr);  // with the surcharge
  EXPECT_NE(sheet.TextAt(" 10.0", 145, y), nullptr);  // Fc
  EXPECT_NE(sheet.TextAt("125.0", 165, y), nullptr);  // τmax in kN/m²
  EXPECT_NE(sheet.TextAt(" 20.0", 175, y), nullptr);  // nef
  EXPECT_NE(sheet.TextAt("55.50", 185, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 0.125", 195, y), nullptr);
  EXPECT_NE(sheet.TextAt("1.250", 205, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 14.5", 215, y), nullptr);
  EXPECT_NE(sheet.TextAt("150.0", 235, y), nullptr);
  EXPECT_NE(sheet.TextAt("範囲内", 245, y), nullptr);
  EXPECT_NE(sheet.TextAt("Ⅱ", 255, y), nullptr);
  // Every value is given, so no placeholder appears anywhere on the sheet.
  EXPECT_EQ(sheet.TextsEqual("****").size(), 0u);
  // Ip not given: nothing in its column.
  EXPECT_EQ(sheet.TextAt("-1.0", 155, y), nullptr);
  // The title is centred on x 148.5, half the 297 mm sheet width.
  EXPECT_NE(sheet.TextAt("液状化簡易判定結果（港湾の施設の技術上の基準・同解説（平成30年版））", 148.5, 21),
            nullptr);
  EXPECT_NE(sheet.TextAt("ﾎﾞｰﾘﾝｸﾞNo. B-1", 150, 37), nullptr);
}

TEST(PortGraph, AbsentValues) {
  PortCase data;
  // Only the second N value is given here; it is written, and the first N column stays blank
  // rather than showing the placeholder.
  data.result.nEq1[0] = -1;  // only value 2
  data.result.nEq2[0] = 8.5;
  data.result.nEq1[1] = -1;  // neither, not judged (grading class 0)
  data.doc->gradingClass[1] = 0;
  data.result.alphaEq[1] = -1;
  data.result.rank[1] = 0;
  data.result.notTarget[2] = 1;  // not a target: nothing computed
  data.result.alphaEq[2] = data.result.nEq1[2] = -1;
  data.result.rank[2] = 0;
  data.doc->fc[2] = -1;
  data.doc->nef[2] = -1;
  Sheet sheet;
  data.Draw(sheet);
  // Rows at 71 + 5 × depth: 87.5, 102.5 and 117.5.
  const double y0 = 71 + 3.3 * 5, y1 = 71 + 6.3 * 5, y2 = 71 + 9.3 * 5;
  EXPECT_NE(sheet.TextAt("  8.5", 225, y0), nullptr);
  EXPECT_EQ(sheet.TextAt("****", 215, y0), nullptr);
  // Both the unjudged row and the non-target row show placeholders in all six result columns from
  // x 185 to 235.
  for (double x : {185, 195, 205, 215, 225, 235}) {
    EXPECT_NE(sheet.TextAt("****", x, y1), nullptr) << x;
    EXPECT_NE(sheet.TextAt("****", x, y2), nullptr) << x;
  }
  // The unjudged row is still classed out of range with rank Ⅳ; the non-target row has the
  // placeholder in the range column but also rank Ⅳ.
  EXPECT_NE(sheet.TextAt("範囲外", 245, y1), nullptr);
  EXPECT_NE(sheet.TextAt("Ⅳ", 255, y1), nullptr);
  EXPECT_NE(sheet.TextAt("****", 245, y2), nullptr);
  EXPECT_NE(sheet.TextAt("Ⅳ", 255, y2), nullptr);
  // Fc and nef that were not given leave their cells empty.
  EXPECT_EQ(sheet.TextAt(" -1.0", 145, y2), nullptr);
  EXPECT_EQ(sheet.TextAt(" -1.0", 175, y2), nullptr);
}

TEST(PortGraph, UnitsAndWeightsInBothSystems) {
  PortCase si;
  Sheet siSheet;
  si.Draw(siSheet);
  // y 96 is the 5 m bottom of the first layer, the row where that layer's γ′ is written.
  EXPECT_NE(siSheet.TextAt("  9.2", 95, 71 + 5 * 5), nullptr);  // 19.0 − 9.81, one decimal
  EXPECT_NE(siSheet.TextAt("kN/m", 165 - 0.5, 67), nullptr);
  EXPECT_FALSE(siSheet.TextsEqual("kgf/cm").size());

  // In CGS a saturated weight of 1.9 is expected to give 0.90, and the τmax of 12.5 is printed
  // with three decimals.
  PortCase cgs;
  cgs.doc->gammaSat[0] = 1.9;
  cgs.doc->tauMax[1] = 12.5;
  Sheet cgsSheet;
  cgsSheet.inputs.displayUnit = 1;
  cgs.Draw(cgsSheet);
  EXPECT_NE(cgsSheet.TextAt(" 0.90", 95, 71 + 5 * 5), nullptr);
  EXPECT_NE(cgsSheet.TextAt("1.250", 165, 71 + 6.3 * 5), nullptr);
  EXPECT_NE(cgsSheet.TextAt("kgf/cm", 165, 67), nullptr);
  EXPECT_EQ(cgsSheet.TextsEqual("tf/m").size(), 5u);
}

TEST(PortGraph, LayersAndRowFonts) {
  // With the last test at 30.0 m the scale covers 30 m at 3.5 mm per metre, so its bottom is 71 +
  // 105 = 176.
  PortCase data({3.3, 30.0});
  data.doc->layerBottom[0] = 0.3;   // a row lower than the text
  data.doc->layerBottom[1] = 40.0;  // deeper than the scale: on the bottom, then the last layer
  figtest::AddLayer(*data.doc, 45.0, 300);
  Sheet sheet;
  data.Draw(sheet);
  const figures::DepthScale scale = figures::PortDepthScale(data.doc.get());  // Q 30, 3.5 mm/m
  // 0.3 m is only 1.05 mm on this scale, lower than the usual text, so the row is drawn in a
  // smaller font.
  const draw::DrawRecord* thin = sheet.TextAt(" 0.30", 55, 71 + 0.3 * 3.5);
  ASSERT_NE(thin, nullptr);
  EXPECT_LT(thin->font.height, 24);
  // The 40 m layer is drawn on the bottom line; the 45 m layer beneath it is not drawn at all.
  EXPECT_NE(sheet.TextAt("40.00", 55, scale.Bottom()), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("45.00").empty());
  // Test points are never clamped.
  EXPECT_NE(sheet.TextAt("30.00", 105, 71 + 30 * 3.5), nullptr);
}

TEST(PortGraph, OnlyTheFrameIsHeavierOnPaper) {
  PortCase data;
  Sheet printed(1);
  data.Draw(printed);
  const draw::DrawRecord* frame = Frame(printed);
  ASSERT_NE(frame, nullptr);
  // Only the frame gets the 3-wide pen; every polyline stays at width 1 or less.
  EXPECT_EQ(frame->pen.width, 3);
  for (const draw::DrawRecord* line : printed.OfKind(draw::RecordKind::Polyline)) {
    EXPECT_LE(line->pen.width, 1);
  }
  // After drawing, the context again holds the system font and the black pen, so the drawing has
  // to restore whatever it selected.
  EXPECT_EQ(printed.dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(printed.dc.CurrentPen(), draw::BlackPen());
}

TEST(PortGraph, SheetWithoutRecords) {
  PortCase data;
  Sheet noDocument;
  // Without a document the header fields are left out, the fixed labels such as 予 are still
  // written, and nothing is filled.
  figures::DrawPortGraph(noDocument.Call(figure::kPort), noDocument.inputs, &data.result);
  EXPECT_FALSE(noDocument.HasTextContaining("件名"));
  EXPECT_FALSE(noDocument.TextsEqual("予").empty());
  EXPECT_TRUE(noDocument.OfKind(draw::RecordKind::Fill).empty());

  Sheet noResult;
  noResult.inputs.document = data.doc.get();
  noResult.inputs.stress = &data.stress;
  // With a document but a null result the header is drawn and none of the value rows are.
  figures::DrawPortGraph(noResult.Call(figure::kPort), noResult.inputs, nullptr);
  EXPECT_TRUE(noResult.HasTextContaining("件名"));
  EXPECT_TRUE(noResult.TextsEqual(" 6.30").empty());
}

}  // namespace
