// SPDX-License-Identifier: MIT
// The road-family sheet drawn into a recording context: the kind table (title, curves, legend,
// settlement row, frame width), the point rows (FL text at its row, highlight, not-a-target,
// the 20 m cut), the values below the table, monochrome printing and the empty sheets.
#include "views/figures/graphroad14.h"

#include <gtest/gtest.h>

#include "document/seismiccoef.h"
#include "platform/cp932text.h"
#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

// Borehole of 8 tests: 2.3 … 21.5 m; three layers, one composite.
struct RoadCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable result{1, 1, 1};

  RoadCase() {
    figtest::AddLayer(*doc, 4.0, 300);
    figtest::AddLayer(*doc, 12.0, 20300);
    figtest::AddLayer(*doc, 25.0, 600);
    const double depths[] = {2.3, 5.3, 8.3, 11.3, 15.3, 19.8, 20.3, 21.5, 23.0};
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      stress.sigmaV[i] = 18.0 * doc->calcDepth[i];
      stress.sigmaVe[i] = 9.0 * doc->calcDepth[i];
      for (LevelResult* level : result.level) {
        level->FL[i] = 1.5;
        level->R[i] = 0.3;
        level->L[i] = 0.2;
        level->DE[i] = 1.0;
      }
    }
    result.level[1]->FL[1] = 0.85;  // level 2 type I at 5.3 m
    result.level[1]->PL = 12.5;
    result.level[1]->settlement = 0.123;
  }
  void Draw(Sheet& sheet, FigureKind kind, int wholeDepth = 0) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawRoadGraph(sheet.Call(kind), sheet.inputs, &result, wholeDepth);
  }
};

struct KindRow {
  FigureKind kind;
  int curves;
  bool settlement;  // with the [ROAD] SINK switch off
  double right;     // sheet right edge (mm)
};

TEST(RoadGraph, EachKindShowsItsTitleCurvesLegendAndSettlementRow) {
  const KindRow rows[] = {{14, 2, false, 286}, {15, 1, false, 249}, {16, 2, false, 286}, {17, 2, true, 286},
                          {18, 1, true, 249},  {19, 1, true, 249},  {21, 1, false, 249}, {22, 2, false, 286},
                          {24, 2, false, 286}, {25, 1, false, 249}, {26, 1, false, 249}};
  g_ShowRoadSettlement = 0;
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.kind);
    RoadCase data;
    Sheet sheet;
    data.Draw(sheet, row.kind);
    const std::string title = cp932::ToUtf8(GetResultTitle(row.kind));
    ASSERT_FALSE(title.empty());
    const draw::DrawRecord* drawn = sheet.TextAt(title, 148.5, 25);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->align, draw::ta::kCenter | draw::ta::kTop);
    EXPECT_EQ(static_cast<int>(sheet.TextsEqual("Ｒ").size()), row.curves);
    EXPECT_EQ(sheet.HasTextContaining("▲"), row.curves == 2);
    EXPECT_EQ(!sheet.TextsEqual("沈下量").empty(), row.settlement);
    EXPECT_NE(sheet.TextAt(figures::GetMotionLabel(row.kind, 0), 185.5, 46), nullptr);
    // The header rule at 74.5 mm runs to the sheet's right edge.
    bool ruleFound = false;
    for (const draw::DrawRecord* line : sheet.OfKind(draw::RecordKind::Polyline)) {
      if (line->points.size() == 2 && std::abs(Mm(line->points[0].y) - 74.5) < 0.2 &&
          std::abs(Mm(line->points[0].x) - 14) < 0.2) {
        ruleFound = true;
        EXPECT_NEAR(Mm(line->points[1].x), row.right, 0.2);
      }
    }
    EXPECT_TRUE(ruleFound);
  }
}

TEST(RoadGraph, PointRowShowsFLAtItsDepthHighlightedWhenOneOrLess) {
  RoadCase data;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH29Level2);
  // 5.3 m at 5 mm per metre: the row's line at 75 + 26.5 mm; FL of curve 1 centred in column 21.
  const draw::DrawRecord* fl = sheet.TextAt("0.850", 192, 101.5);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_EQ(fl->font.weight, 600);
  bool greyCell = false;
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush.colour == draw::MakeRgb(225, 225, 225)) {
      greyCell = true;
      EXPECT_NEAR(Mm(box->box.left), 187, 0.2);
      EXPECT_NEAR(Mm(box->box.bottom), 101.5, 0.2);
    }
  }
  EXPECT_TRUE(greyCell);
  const draw::DrawRecord* other = sheet.TextAt("1.500", 192, 86.5);  // 2.3 m
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->font.weight, 400);

  Sheet printed(1);
  data.Draw(printed, figure::kRoadH29Level2);
  for (const draw::DrawRecord* box : printed.OfKind(draw::RecordKind::Rectangle)) {
    EXPECT_NE(box->brush.colour, draw::MakeRgb(225, 225, 225)) << "grey cells are for the screen only";
  }
  EXPECT_EQ(printed.TextAt("0.850", 192, 101.5)->font.weight, 600);
}

TEST(RoadGraph, HighlightComparesTheRoundedFL) {
  RoadCase data;
  data.result.level[1]->FL[0] = 1.0004;
  data.result.level[1]->FL[2] = 1.0006;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH24Level2);
  ASSERT_NE(sheet.TextAt("1.000", 192, 86.5), nullptr);
  EXPECT_EQ(sheet.TextAt("1.000", 192, 86.5)->font.weight, 600);
  ASSERT_NE(sheet.TextAt("1.001", 192, 116.5), nullptr);
  EXPECT_EQ(sheet.TextAt("1.001", 192, 116.5)->font.weight, 400);
}

TEST(RoadGraph, JudgementStopsAt20MetresUnlessTheWholeDepthIsShown) {
  RoadCase data;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH29Level2, 0);
  // 20.3 m: DE "*"; 21.5 m: drawn on the bottom line (180 mm) and the last row; 23 m not drawn.
  EXPECT_NE(sheet.TextAt("*", 200.5, 75 + 20.3 * 5), nullptr);
  EXPECT_NE(sheet.TextAt("21.50", 88, 180), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("23.00").empty());
  // FL markers of the filled curve 2 stop before the first point deeper than 20 m.
  int filled = 0;
  for (const draw::DrawRecord* p : sheet.OfKind(draw::RecordKind::Polygon)) {
    if (p->brush.colour == draw::kBlack) ++filled;
  }
  EXPECT_EQ(filled, 6);

  Sheet whole;
  data.Draw(whole, figure::kRoadH29Level2, 1);
  // Q = 23, s = 4.5: B = 178.5; no "*" and every point at its depth.
  EXPECT_TRUE(whole.TextsEqual("*").empty());
  EXPECT_NE(whole.TextAt("23.00", 88, 75 + 23 * 4.5), nullptr);
  EXPECT_NE(whole.TextAt("20", 26.7, 75 + 20 * 4.5 - 1), nullptr);
}

TEST(RoadGraph, ValuesBelowTheTable) {
  RoadCase data;
  g_ShowRoadSettlement = 1;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH24Level2);
  g_ShowRoadSettlement = 0;
  // B = 180; curve 1 FL column centre 192.
  EXPECT_NE(sheet.TextAt("12.50", 192, 185), nullptr);
  EXPECT_NE(sheet.TextAt("0.50", 192, 190), nullptr);
  EXPECT_NE(sheet.TextAt("0.12 m", 192, 195), nullptr);
  EXPECT_FALSE(sheet.TextsEqual("沈下量").empty());
}

TEST(RoadGraph, PointThatIsNotATargetShowsStarsAndDashAndDE1) {
  RoadCase data;
  data.result.notTarget[3] = 1;
  for (LevelResult* level : data.result.level) level->FL[3] = 2.0;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH24Level2);
  const double y = 75 + 11.3 * 5;
  for (double x : {172.0, 182.0, 192.0, 209.0, 219.0, 229.0})
    EXPECT_NE(sheet.TextAt("****", x, y), nullptr) << x;
  EXPECT_NE(sheet.TextAt("－", 164.5, y), nullptr);
  EXPECT_NE(sheet.TextAt("1", 200.5, y), nullptr);
  EXPECT_NE(sheet.TextAt("Ｓ", 164.5, 75 + 2.3 * 5), nullptr);
}

TEST(RoadGraph, SeismicBoxOnlyWithoutDirectlyGivenL) {
  RoadCase data;
  data.doc->roadH24.groundType = 1;
  data.doc->roadH24.khg[1] = 0.4;
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH24Level2);
  EXPECT_TRUE(sheet.HasTextContaining("Ｋ   = 0.40"));
  data.result.allLGiven = 1;
  Sheet given;
  data.Draw(given, figure::kRoadH24Level2);
  EXPECT_FALSE(given.HasTextContaining("Ｋ   ="));
  EXPECT_FALSE(given.HasTextContaining("Ｃ   ="));
}

TEST(RoadGraph, NarrowBandWritesItsValuesInAFontAsHighAsTheBand) {
  RoadCase data;
  data.doc->calcDepth[1] = 2.46;  // 0.16 m below 2.3 m: a band of 0.8 mm
  Sheet sheet;
  data.Draw(sheet, figure::kRoadH24Level2);
  const draw::DrawRecord* depth = sheet.TextAt("2.46", 88, 75 + 2.46 * 5);
  ASSERT_NE(depth, nullptr);
  EXPECT_NEAR(depth->font.height, 0.8 * figtest::kUnitsPerMm, 1.0);
  EXPECT_EQ(sheet.TextAt("2.30", 88, 75 + 2.3 * 5)->font.height, 20);  // 2.5 mm
}

// The bold 3 mm FL of 1 or less keeps to a band that the 2.5 mm values still fill.
TEST(RoadGraph, ABoldFLKeepsToItsBand) {
  struct Band {
    double below;  // m below the row above (2.3 m)
    int height;    // of the bold FL, device units
  };
  for (const Band band : {Band{0.5, 20}, Band{0.55, 22}, Band{0.6, 24}, Band{1.0, 24}}) {
    SCOPED_TRACE(band.below);
    RoadCase data;
    data.doc->calcDepth[1] = 2.3 + band.below;  // the 5.3 m row of FL 0.85 moved up
    Sheet sheet;
    data.Draw(sheet, figure::kRoadH24Level2);
    const draw::DrawRecord* fl = sheet.TextAt("0.850", 192, 75 + (2.3 + band.below) * 5);
    ASSERT_NE(fl, nullptr);
    EXPECT_EQ(fl->font.weight, 600);
    EXPECT_EQ(fl->font.height, band.height);
  }
}

TEST(RoadGraph, MonochromePrinterDrawsInBlackWithAWideFrame) {
  RoadCase data;
  Sheet printed(1);
  printed.inputs.colourPlanes = 1;
  data.Draw(printed, figure::kRoadH24Level2);
  EXPECT_FALSE(printed.TextsEqual("Ｎ値の深度分布　●").empty());
  for (const draw::DrawRecord& r : printed.dc.records()) {
    EXPECT_NE(r.pen.colour, draw::MakeRgb(0, 0, 255));
    if (r.kind == draw::RecordKind::Text) {
      EXPECT_NE(r.colour, draw::MakeRgb(0, 0, 255));
    }
  }
  int wide = 0;
  for (const draw::DrawRecord* line : printed.OfKind(draw::RecordKind::Polyline)) {
    if (line->pen.width == 3) ++wide;
  }
  EXPECT_EQ(wide, 1);

  Sheet screen;
  data.Draw(screen, figure::kRoadH24Level2);
  EXPECT_TRUE(screen.TextsEqual("Ｎ値の深度分布　●").empty());
  int blueDots = 0;
  for (const draw::DrawRecord* dot : screen.OfKind(draw::RecordKind::Ellipse)) {
    if (dot->brush.colour == draw::MakeRgb(0, 0, 255)) ++blueDots;
  }
  EXPECT_EQ(blueDots, 8);  // up to 21.5 m, drawn on the bottom line and last
}

TEST(RoadGraph, EmptySheetsAreValid) {
  RoadCase data;
  struct Variant {
    const char* name;
    bool document;
    int tests;
    bool stress;
    bool result;
  };
  const Variant variants[] = {{"no document", false, 0, true, true},
                              {"no tests", true, 0, true, true},
                              {"one test", true, 1, true, true},
                              {"no stress table", true, 9, false, true},
                              {"no result", true, 9, true, false}};
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    data.doc->testCount = v.tests;
    Sheet sheet;
    sheet.inputs.document = v.document ? data.doc.get() : nullptr;
    sheet.inputs.stress = v.stress ? &data.stress : nullptr;
    figures::DrawRoadGraph(sheet.Call(figure::kRoadH29Level2), sheet.inputs,
                           v.result ? &data.result : nullptr, 1);
    EXPECT_NE(sheet.TextAt(cp932::ToUtf8(GetResultTitle(figure::kRoadH29Level2)), 148.5, 25), nullptr);
    EXPECT_FALSE(sheet.TextsEqual(v.document ? "件名： sample" : "件名：").empty());
    const bool rows = v.document && v.stress && v.result && v.tests > 0;
    EXPECT_EQ(!sheet.TextsEqual("2.30").empty(), rows);
    // Every coordinate lies on the sheet or just around it.
    for (const draw::DrawRecord& r : sheet.dc.records()) {
      for (const draw::Point& p : r.points) {
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1680);
      }
    }
    EXPECT_EQ(sheet.dc.CurrentFont(), draw::SystemFont());
    EXPECT_EQ(sheet.dc.CurrentPen(), draw::BlackPen());
    EXPECT_EQ(sheet.dc.GetBkMode(), draw::BkMode::Opaque);
  }
}

}  // namespace
