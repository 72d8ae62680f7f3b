// SPDX-License-Identifier: MIT
// The road H8 sheet drawn into a recording context: the type flags (both types, one type, frame
// width, legend, marker fill), a point's FL text at its row with its highlight, the 20.5 m rule
// of the rows and the 20 m end of the FL plot, the seismic coefficient lines, the PL table,
// monochrome printing and the sheets without their records.
#include "views/figures/roadh8graph.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

struct H8Case {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable result{0, 1, 1};  // level 2 type I and type II

  H8Case() {
    figtest::AddLayer(*doc, 4.0, 300);
    figtest::AddLayer(*doc, 20.5, 23105);
    figtest::AddLayer(*doc, 20.6, 600);
    figtest::AddLayer(*doc, 25.0, 600);
    for (double z : {2.3, 5.3, 8.3, 19.8, 20.3, 21.5}) figtest::AddTest(*doc, z, 12);
    doc->roadH14.groundType = 1;
    doc->roadH14.cz = 0.85;
    doc->roadH14.khg[1] = 0.3;
    doc->roadH14.khg[2] = 0.6;
    figtest::FillStresses(*doc, stress);
    for (int i = 0; i < doc->testCount; ++i) {
      for (int slot : {1, 2}) {
        result.level[slot]->FL[i] = 1.5;
        result.level[slot]->R[i] = 0.3;
        result.level[slot]->L[i] = 0.2;
        result.level[slot]->DE[i] = 1.0;
      }
    }
    result.level[1]->FL[1] = 1.0004;  // type I at 5.3 m: shown 1.000, highlighted
    result.level[1]->FL[2] = 1.0006;  // 8.3 m: 1.001, not highlighted
    result.level[1]->PL = 12.5;
    result.level[1]->settlement = 0.123;
    result.level[2]->PL = 20.01;
  }
  void Draw(Sheet& sheet, int flags) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawRoadGraphH8ByFlags(sheet.Call(figure::kRoadH8), sheet.inputs, &result, flags);
  }
};

// The frame: the first polyline of five points.
const draw::DrawRecord* Frame(const Sheet& sheet) {
  for (const draw::DrawRecord* line : sheet.OfKind(draw::RecordKind::Polyline)) {
    if (line->points.size() == 5) return line;
  }
  return nullptr;
}

TEST(RoadH8Graph, TypeFlagsChooseTheColumnsFrameLegendAndMarkers) {
  struct Row {
    int flags;
    double right;
    bool typeI, typeII;
    draw::Rgb markerBrush;  // of the first FL triangle drawn
  };
  const Row rows[] = {{3, 276, true, true, draw::kBlack},
                      {1, 239, true, false, draw::kWhite},
                      {2, 239, false, true, draw::kBlack}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flags);
    H8Case data;
    Sheet sheet;
    data.Draw(sheet, row.flags);
    EXPECT_NE(sheet.TextAt("道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果", 148.5, 25), nullptr);
    const draw::DrawRecord* frame = Frame(sheet);
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(Mm(frame->points[1].x), row.right, 0.2);
    EXPECT_EQ(!sheet.TextsEqual("ﾀｲﾌﾟⅠ地震動 △").empty(), row.typeI);
    EXPECT_EQ(!sheet.TextsEqual("ﾀｲﾌﾟⅡ地震動 ▲").empty(), row.typeII);
    EXPECT_EQ(static_cast<int>(sheet.TextsEqual("Ｒ").size()), row.flags == 3 ? 2 : 1);
    const auto triangles = sheet.OfKind(draw::RecordKind::Polygon);
    ASSERT_FALSE(triangles.empty());
    EXPECT_EQ(triangles.front()->brush.colour, row.markerBrush);
    // The FL plot ends before the first point deeper than 20 m: 4 points per type.
    const std::size_t perType = row.flags == 3 ? 4 + 4 + 3 : 4;  // open markers are drawn again
    EXPECT_EQ(triangles.size(), perType);
  }
}

TEST(RoadH8Graph, PointRowsWithTheirFLAndDE) {
  H8Case data;
  Sheet sheet;
  data.Draw(sheet, 3);
  const double y = 75 + 5.3 * 5;
  const draw::DrawRecord* fl = sheet.TextAt("1.000", 182, y);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->font.weight, 600);
  EXPECT_EQ(fl->align, draw::ta::kCenter | draw::ta::kBottom);
  bool grey = false;
  for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
    if (box->brush.colour == draw::MakeRgb(225, 225, 225) && std::abs(Mm(box->box.left) - 177) < 0.2)
      grey = true;
  }
  EXPECT_TRUE(grey);
  const draw::DrawRecord* normal = sheet.TextAt("1.001", 182, 75 + 8.3 * 5);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->font.weight, 400);
  EXPECT_NE(sheet.TextAt("1.500", 219, y), nullptr);  // type II
  EXPECT_NE(sheet.TextAt(" 95.40", 95.5, y), nullptr);
  EXPECT_NE(sheet.TextAt("Ｓ", 154.5, y), nullptr);
  // 20.3 m at its depth with "*" as DE; 21.5 m on the bottom line, the last row.
  EXPECT_NE(sheet.TextAt("*", 190.5, 75 + 20.3 * 5), nullptr);
  EXPECT_NE(sheet.TextAt("21.50", 78, 180), nullptr);
  EXPECT_NE(sheet.TextAt("*", 227.5, 180), nullptr);
  // Layers: 20.5 m at its depth (177.5), 20.6 m on the bottom line, 25 m not drawn.
  EXPECT_NE(sheet.TextAt("20.50", 31, 177.5), nullptr);
  EXPECT_NE(sheet.TextAt("20.60", 31, 180), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("25.00").empty());
  EXPECT_EQ(sheet.TextAt("20.60", 31, 180)->font.height, 20);  // a cell as high as the 2.5 mm font
  // A layer 0.3 m thick (1.5 mm) writes its values in a font as high as its cell; a point that is
  // not a target; a DE of 1/6.
  data.doc->layerBottom[1] = 4.3;
  data.result.notTarget[0] = 1;
  data.result.level[2]->DE[1] = 0.165;
  Sheet flagged;
  data.Draw(flagged, 3);
  EXPECT_EQ(flagged.TextsEqual("****").size(), 6u);
  EXPECT_NE(flagged.TextAt("1", 190.5, 75 + 2.3 * 5), nullptr);
  EXPECT_NE(flagged.TextAt("1/6", 227.5, y), nullptr);
  ASSERT_NE(flagged.TextAt("4.30", 31, 75 + 4.3 * 5), nullptr);
  EXPECT_EQ(flagged.TextAt("4.30", 31, 75 + 4.3 * 5)->font.height, 12);
}

TEST(RoadH8Graph, SeismicLinesAndPLTable) {
  H8Case data;
  Sheet sheet;
  data.Draw(sheet, 3);
  EXPECT_NE(sheet.TextAt("Ｃ   = 0.85", 163, 52), nullptr);
  EXPECT_NE(sheet.TextAt("Ｋ   = 0.35", 163, 57), nullptr);  // ground type Ⅱ, type I
  EXPECT_NE(sheet.TextAt("Ｋ   = 0.60", 200, 63), nullptr);
  EXPECT_NE(sheet.TextAt("hc0", 167, 58.3), nullptr);
  EXPECT_NE(sheet.TextAt("12.50", 182, 185), nullptr);
  EXPECT_NE(sheet.TextAt("0.50", 182, 190), nullptr);
  EXPECT_NE(sheet.TextAt("0.12", 182, 195), nullptr);
  EXPECT_NE(sheet.TextAt("1.00", 219, 190), nullptr);  // PL 20.01
  // A directly entered block: no Cz and no K hc0; the stored khg stays.
  data.doc->roadH14.direct = 1;
  Sheet direct;
  data.Draw(direct, 3);
  EXPECT_FALSE(direct.HasTextContaining("Ｃ   ="));
  EXPECT_EQ(direct.TextsEqual("hc0").size(), 0u);
  EXPECT_NE(direct.TextAt("Ｋ   = 0.30", 163, 63), nullptr);
}

TEST(RoadH8Graph, MonochromePrinting) {
  H8Case data;
  Sheet printed(1);
  printed.inputs.colourPlanes = 1;
  data.Draw(printed, 3);
  EXPECT_FALSE(printed.TextsEqual("Ｎ値の深度分布　●").empty());
  EXPECT_EQ(Frame(printed)->pen.width, 3);
  for (const draw::DrawRecord* e : printed.OfKind(draw::RecordKind::Ellipse)) {
    EXPECT_EQ(e->brush.colour, draw::kBlack);
  }
  for (const draw::DrawRecord* box : printed.OfKind(draw::RecordKind::Rectangle)) {
    EXPECT_NE(box->brush.colour, draw::MakeRgb(225, 225, 225));
  }
  EXPECT_EQ(printed.TextAt("1.000", 182, 75 + 5.3 * 5)->font.weight, 600);
  Sheet screen;
  data.Draw(screen, 3);
  EXPECT_TRUE(screen.TextsEqual("Ｎ値の深度分布　●").empty());
  EXPECT_EQ(screen.TextsEqual("　　　　　　　　　●").front()->colour, draw::MakeRgb(0, 0, 255));
}

TEST(RoadH8Graph, SheetsWithoutTheirRecords) {
  H8Case data;
  Sheet noDocument;
  figures::DrawRoadGraphH8ByFlags(noDocument.Call(figure::kRoadH8), noDocument.inputs, &data.result, 3);
  EXPECT_FALSE(noDocument.TextsEqual("件名：").empty());
  EXPECT_FALSE(noDocument.HasTextContaining("Ｃ   ="));
  EXPECT_TRUE(noDocument.OfKind(draw::RecordKind::Ellipse).empty());
  // A missing type II level: no rows, plots or PL values on the both-types sheet.
  delete data.result.level[2];
  data.result.level[2] = nullptr;
  Sheet missingLevel;
  data.Draw(missingLevel, 3);
  EXPECT_TRUE(missingLevel.TextsEqual("12.50").empty());
  EXPECT_TRUE(missingLevel.OfKind(draw::RecordKind::Polygon).empty());
  // The one-type sheet of type I still has its level.
  Sheet typeI;
  data.Draw(typeI, 1);
  EXPECT_NE(typeI.TextAt("12.50", 182, 185), nullptr);
  EXPECT_NE(typeI.TextAt("5.300", 78, 75 + 5.3 * 5), nullptr);  // three decimals on one type
  EXPECT_EQ(typeI.dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(typeI.dc.CurrentBrush(), draw::WhiteBrush());
}

}  // namespace
