// SPDX-License-Identifier: MIT
// The compact building sheet drawn into a recording context on an A4 portrait frame: title and
// headers, a point row (texts, grey cells, FL square, N dot), the 21 m cut, the soil names upright
// or wrapped, the PL box with the settlement, printing and the sheets without their records.
#include "views/figures/buildgraphcompact.h"

#include <gtest/gtest.h>

#include "platform/drawing/recordingdc.h"
#include "tests/views/figures/figurefixture.h"
#include "views/figures/sheetpainter.h"
#include "views/figures/textwrap.h"

namespace {

using figtest::Mm;

// The portrait sheet 0, 0, 210, 297 mm on 1680 x 2376 device units (8 per mm).
struct PortraitSheet : figtest::Sheet {
  explicit PortraitSheet(int printing = 0) : figtest::Sheet(printing), m_printing(printing) {
    PaperRect frame{0, 0, 210, 297};
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
  }
  figures::FigureCall Portrait() {
    return figures::FigureCall{dc, coord, draw::Rect{0, 0, 1680, 2376}, m_printing, figure::kBuildCompact};
  }

 private:
  int m_printing;
};

struct CompactCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  BuildResult result;
  StandardParamRecord params{};

  explicit CompactCase(std::vector<double> depths = {2.3, 5.3, 8.3, 20.5, 21.5}) {
    figtest::AddLayer(*doc, 6.0, 300);
    doc->layerName[0].Assign("\x8d\xbb");  // "砂" in cp932
    figtest::AddLayer(*doc, 16.0, 600);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      result.FL[i] = 1.25;
      result.R[i] = 0.25;
      result.L[i] = 0.2;
    }
    result.FL[1] = 0.75;
    result.rlGiven[0] = 1;
    result.lGiven[0] = 1;
    result.PL = 15;
    result.Dcy = 0.0523;
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
  void Draw(PortraitSheet& sheet, bool withResult = true) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    figures::DrawBuildGraphCompact(sheet.Portrait(), sheet.inputs, withResult ? &result : nullptr);
  }
};

TEST(BuildGraphCompact, HeadersAndAPointRow) {
  CompactCase data;
  PortraitSheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("液状化簡易判定結果（建築基礎構造設計指針）", 100, 5), nullptr);
  EXPECT_NE(sheet.TextAt("地下水位：GL- 1.50m", 100, 14), nullptr);
  EXPECT_NE(sheet.TextAt("マグニチュード：7.5", 20, 18), nullptr);
  const draw::DrawRecord* vertical = sheet.TextAt("土質区分", 53.5, 28);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->font.escapement, 2700);
  const double y = 40 + 5.3 * 10;
  const draw::DrawRecord* fl = sheet.TextAt("0.750", 105, y);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_NE(sheet.TextAt("Ｘ", 115, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 5.30", 65, y), nullptr);
  EXPECT_NE(sheet.TextAt("0.250", 85, 40 + 2.3 * 10), nullptr);  // no brackets on this sheet
  // Grey FL and judgement cells from the previous row's line to this one.
  int grey = 0;
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush != draw::GrayBrush()) continue;
    ++grey;
    EXPECT_NEAR(Mm(box->box.top), 40 + 2.3 * 10, 0.2);
  }
  EXPECT_EQ(grey, 2);
  // FL square at 120 + 25·0.75 in the FL blue; N dot at 120 + 12.
  bool square = false, dot = false;
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush.colour == draw::MakeRgb(0, 128, 255) &&
        std::abs(Mm(box->box.left + box->box.right) / 2 - 138.75) < 0.3 &&
        std::abs(Mm(box->box.top + box->box.bottom) / 2 - y) < 0.3) {
      square = true;
    }
  }
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    if (e->brush.colour == draw::kBlack && std::abs(Mm(e->box.left + e->box.right) / 2 - 132) < 0.2 &&
        std::abs(Mm(e->box.top + e->box.bottom) / 2 - y) < 0.2) {
      dot = true;
    }
  }
  EXPECT_TRUE(square);
  EXPECT_TRUE(dot);
  EXPECT_NE(sheet.TextAt("15.00", 105, 255.5), nullptr);
  EXPECT_NE(sheet.TextAt("△", 115, 255.5), nullptr);
  EXPECT_NE(sheet.TextAt(" 5.23cm", 110, 261.5), nullptr);
  EXPECT_EQ(sheet.dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(sheet.dc.CurrentPen(), draw::BlackPen());
}

TEST(BuildGraphCompact, RowsEndAt21Metres) {
  CompactCase data;
  data.doc->layerBottom[0] = 19;
  data.doc->layerBottom[1] = 22;
  figtest::AddLayer(*data.doc, 30, 300);
  PortraitSheet sheet;
  data.Draw(sheet);
  // 20.5 m at its depth with stars and "*", an N dot and no FL square; 21.5 m ends the rows.
  const double y = 40 + 20.5 * 10;
  EXPECT_NE(sheet.TextAt("*****", 105, y), nullptr);
  EXPECT_NE(sheet.TextAt("*", 115, y), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("21.50").empty());
  int squares = 0;
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush.colour == draw::MakeRgb(0, 128, 255)) ++squares;
  }
  EXPECT_EQ(squares, 1 + 3);  // the legend's and three points'
  EXPECT_NE(sheet.TextAt("22.00", 45, 250), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("30.00").empty());
}

TEST(BuildGraphCompact, SoilNamesStandUprightOrWrap) {
  CompactCase data;
  // "シルト混じり砂質土" in cp932: 9 full-width characters, 18 bytes; upright it needs 10 character
  // heights (30 mm), the first layer (60 mm) has them, a 1.5 m layer (15 mm) has not.
  const std::string name = "\x83\x56\x83\x8b\x83\x67\x8d\xac\x82\xb6\x82\xe8\x8d\xbb\x8e\xbf\x93\x79";
  data.doc->layerName[0].Assign(name);
  data.doc->layerName[1].Assign(name);
  data.doc->layerBottom[1] = 7.5;
  PortraitSheet sheet;
  data.Draw(sheet);
  const auto upright = sheet.TextsEqual("シルト混じり砂質土");
  ASSERT_EQ(upright.size(), 1u);
  EXPECT_EQ(upright.front()->font.escapement, 2700);
  EXPECT_NEAR(Mm(upright.front()->points[0].y), (40 + 100) / 2.0, 0.2);
  // The second name is wrapped into lines of three characters in the 10 mm column.
  EXPECT_FALSE(sheet.TextsEqual("シルト").empty());
  EXPECT_FALSE(sheet.TextsEqual("混じり").empty());
  EXPECT_FALSE(sheet.TextsEqual("砂質土").empty());
  // A thin layer (0.5 m) under a wrapped name: the name reaches below the row, so the depth
  // follows the name's bottom and the boundary is bent.
  data.doc->layerBottom[1] = 6.5;
  PortraitSheet thin;
  data.Draw(thin);
  bool bent = false;
  for (const draw::DrawRecord* line : thin.OfKind(draw::RecordKind::Polyline)) {
    if (line->points.size() == 4 && std::abs(Mm(line->points[0].x) - 40) < 0.2) bent = true;
  }
  EXPECT_TRUE(bent);
  const auto depth = thin.TextsEqual(" 6.50");
  ASSERT_EQ(depth.size(), 1u);
  EXPECT_NEAR(Mm(depth.front()->points[0].y), 100 + 9, 0.2);  // 3 lines of 3 mm from the floor at 100
}

TEST(BuildGraphCompact, WrapBreaksBetweenJapaneseCharactersAndWords) {
  draw::RecordingDc dc(figtest::Sheet::Caps());
  dc.SelectFont(figures::MinchoFont(24));
  EXPECT_EQ(figures::WrapText(dc, "砂質シルト", 80), (std::vector<std::string>{"砂質シ", "ルト"}));
  EXPECT_EQ(figures::WrapText(dc, "fine sand", 80), (std::vector<std::string>{"fine", "sand"}));
  EXPECT_EQ(figures::WrapText(dc, "", 80), std::vector<std::string>{});
}

TEST(BuildGraphCompact, PrintingAndMissingRecords) {
  CompactCase data;
  PortraitSheet printed(1);
  data.Draw(printed);
  for (const draw::DrawRecord* line : printed.OfKind(draw::RecordKind::Polyline)) {
    EXPECT_EQ(line->pen.width, 3);
  }
  PortraitSheet screen;
  data.Draw(screen);
  const auto outlines = screen.OfKind(draw::RecordKind::Polyline);
  ASSERT_FALSE(outlines.empty());
  EXPECT_EQ(outlines.front()->points.size(), 5u);  // the screen outline 200 x 285
  EXPECT_NEAR(Mm(outlines.front()->points[2].x), 200, 0.2);

  PortraitSheet noResult;
  data.Draw(noResult, false);
  EXPECT_FALSE(noResult.HasTextContaining("マグニチュード"));
  EXPECT_TRUE(noResult.HasTextContaining("地盤標高"));
  EXPECT_TRUE(noResult.TextsEqual(" 5.30").empty());
  EXPECT_FALSE(noResult.TextsEqual("PL法").empty());

  PortraitSheet empty;
  figures::DrawBuildGraphCompact(empty.Portrait(), empty.inputs, &data.result);
  EXPECT_FALSE(empty.HasTextContaining("地盤標高"));
  EXPECT_FALSE(empty.TextsEqual("沈下量").empty());
}

}  // namespace
