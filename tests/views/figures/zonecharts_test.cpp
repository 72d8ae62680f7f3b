// SPDX-License-Identifier: MIT
// The zone charts of the port facility standard and the reclaimed-land handbook drawn into a
// recording context: every plotted point lies in the drawn zone of the rank the calculation's zone
// classification gives it, the clamps, the not-plotted list and the differences between the charts.
#include <gtest/gtest.h>

#include <random>

#include "calc/portzone.h"
#include "tests/views/figures/figurefixture.h"
#include "views/figures/portsubgraph.h"
#include "views/figures/reclaimsubgraph.h"
#include "views/figures/zonechart.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

// A4 portrait sheets at 8 units per mm.
struct PortraitSheet : Sheet {
  explicit PortraitSheet(int printing = 0) : Sheet(printing) {
    PaperRect frame{0, 0, 210, 297};
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
  }
  figures::FigureCall PortraitCall(FigureKind kind) {
    figures::FigureCall call = Call(kind);
    call.deviceRect = draw::Rect{0, 0, 1680, 2376};
    return call;
  }
};

struct ChartCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  PortResult port;
  ReclaimResult reclaim;

  // One test per (a, n), ranked by the calculation's zone classification.
  explicit ChartCase(const std::vector<std::pair<double, double>>& points) {
    figtest::AddLayer(*doc, 30, 300);
    for (std::size_t k = 0; k < points.size(); ++k) {
      figtest::AddTest(*doc, 2.0 + 0.1 * static_cast<double>(k), 10);
      const int i = static_cast<int>(k);
      doc->gradingClass[i] = 1;
      const auto [a, n] = points[k];
      port.alphaEq[i] = a;
      port.nEq1[i] = n;
      port.nEq2[i] = -1;
      port.rankCase[i] = 1;
      port.rank[i] = GetPortZone(a, n);
      for (int v = 0; v < 4; ++v) {
        reclaim.alphaEq[v][i] = a;
        reclaim.rank[v][i] = GetPortZone(a, n);
      }
      reclaim.nEq[i] = n;
    }
  }
  void DrawPort(PortraitSheet& sheet) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawPortSubGraph(sheet.PortraitCall(figure::kPortChart), sheet.inputs, &port);
  }
  void DrawReclaim(PortraitSheet& sheet, VariantKind variant) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawReclaimSubGraph(sheet.PortraitCall(figure::kReclaimChart), sheet.inputs, &reclaim, variant);
  }
};

std::vector<std::pair<double, double>> Marks(const Sheet& sheet) {
  std::vector<std::pair<double, double>> marks;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    marks.emplace_back(Mm(e->box.left + e->box.right) / 2, Mm(e->box.top + e->box.bottom) / 2);
  }
  return marks;
}

// The drawn boundary lines: polylines of four points from the chart origin (42, 150).
std::vector<std::vector<std::pair<double, double>>> Boundaries(const Sheet& sheet) {
  std::vector<std::vector<std::pair<double, double>>> lines;
  for (const draw::DrawRecord* r : sheet.OfKind(draw::RecordKind::Polyline)) {
    if (r->points.size() != 4 || std::abs(Mm(r->points[0].x) - 42) > 0.2 ||
        std::abs(Mm(r->points[0].y) - 150) > 0.2) {
      continue;
    }
    std::vector<std::pair<double, double>> line;
    for (const draw::Point& p : r->points) line.emplace_back(Mm(p.x), Mm(p.y));
    lines.push_back(line);
  }
  return lines;
}

// Paper y of a drawn line at paper x.
double LineY(const std::vector<std::pair<double, double>>& line, double x) {
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const auto [x1, y1] = line[k];
    const auto [x2, y2] = line[k + 1];
    if (x >= x1 && x <= x2 && x2 > x1) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  }
  return line.back().second;
}

// Rank of the drawn zone a paper point lies in: I below all three lines ... IV (0) above all;
// -1 when it lies within `margin` mm of a line.
int DrawnZone(const std::vector<std::vector<std::pair<double, double>>>& lines, double x, double y,
              double margin) {
  int above = 0;
  for (const auto& line : lines) {
    const double ly = LineY(line, x);
    if (std::abs(ly - y) < margin) return -1;
    above += y < ly;  // paper y grows downward
  }
  static constexpr int kRankByLinesBelow[] = {1, 2, 3, 0};
  return kRankByLinesBelow[above];
}

TEST(ZoneCharts, EveryPlottedPointLiesInTheZoneOfItsRank) {
  std::mt19937 random(20);
  std::uniform_real_distribution<double> acceleration(1, 599);
  std::uniform_real_distribution<double> nValue(0.2, 29.8);
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 100; ++k) points.emplace_back(acceleration(random), nValue(random));
  ChartCase data(points);
  PortraitSheet port;
  data.DrawPort(port);
  PortraitSheet reclaim;
  data.DrawReclaim(reclaim, variant::kLowerLimit);
  for (const Sheet* sheet : {static_cast<const Sheet*>(&port), static_cast<const Sheet*>(&reclaim)}) {
    const auto lines = Boundaries(*sheet);
    ASSERT_EQ(lines.size(), 3u);
    const auto marks = Marks(*sheet);
    ASSERT_EQ(marks.size(), points.size());
    int checked = 0;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      const int drawn = DrawnZone(lines, marks[k].first, marks[k].second, 0.3);
      if (drawn < 0) continue;
      ++checked;
      EXPECT_EQ(drawn, data.port.rank[k]) << "a " << points[k].first << " n " << points[k].second;
    }
    EXPECT_GT(checked, 90);
  }
}

TEST(ZoneCharts, ClampsAndSkippedPoints) {
  ChartCase data({{700, 40}, {200, 0}, {0, 10}, {300, 10}});
  PortraitSheet port;
  data.DrawPort(port);
  const auto portMarks = Marks(port);
  ASSERT_EQ(portMarks.size(), 2u);  // n 0 and a 0 are not drawn on the port chart
  EXPECT_NEAR(portMarks[0].first, 162, 0.2);
  EXPECT_NEAR(portMarks[0].second, 30, 0.2);
  EXPECT_NEAR(portMarks[1].first, 102, 0.2);
  EXPECT_NEAR(portMarks[1].second, 110, 0.2);
  EXPECT_NE(port.TextAt("2.3", 103, 110), nullptr);
  EXPECT_EQ(port.OfKind(draw::RecordKind::Ellipse)[0]->brush.style, draw::BrushStyle::Null);

  PortraitSheet reclaim;
  data.DrawReclaim(reclaim, variant::kTauMax);
  const auto reclaimMarks = Marks(reclaim);
  ASSERT_EQ(reclaimMarks.size(), 4u);
  EXPECT_NEAR(reclaimMarks[1].second, 150, 0.2);  // on the x axis
  EXPECT_NEAR(reclaimMarks[2].first, 42, 0.2);    // on the y axis
  EXPECT_NE(reclaim.TextAt(" 2.3", 103, 110), nullptr);
  EXPECT_EQ(reclaim.OfKind(draw::RecordKind::Ellipse)[0]->brush.colour, draw::kBlack);
}

TEST(ZoneCharts, ConsideredTests) {
  ChartCase data({{100, 5}, {100, 5}, {100, 5}, {100, 5}, {100, 5}});
  data.doc->calcDepth[0] = 1.0;  // above the groundwater level
  data.doc->gradingClass[1] = 2;
  data.port.notTarget[2] = 1;  // excluded: neither plotted nor listed
  data.reclaim.notTarget[2] = 1;
  data.doc->calcDepth[3] = 20.4;  // ends the reclaimed-land chart
  data.doc->calcDepth[4] = 21.0;
  PortraitSheet port;
  data.DrawPort(port);
  EXPECT_EQ(Marks(port).size(), 2u);
  PortraitSheet reclaim;
  data.DrawReclaim(reclaim, variant::kTauMax);
  EXPECT_TRUE(Marks(reclaim).empty());
}

// A test on the groundwater level, in binary a hair above it (1.15 + 0.15 with the water at 1.30 m),
// is considered as one exactly on it, as the calculation ranks it; one 1 cm above it is not.
TEST(ZoneCharts, ATestOnTheGroundwaterLevelIsConsidered) {
  auto doc = figtest::MakeDocument();
  doc->groundwaterDepth = 1.30;
  for (double z : {1.15 + 0.15, 1.30, 1.29}) {
    figtest::AddTest(*doc, z, 5);
    doc->gradingClass[doc->testCount - 1] = 1;
  }
  EXPECT_TRUE(figures::IsChartedTest(*doc, 0));
  EXPECT_TRUE(figures::IsChartedTest(*doc, 1));
  EXPECT_FALSE(figures::IsChartedTest(*doc, 2));
}

TEST(ZoneCharts, PointsWithoutAMatchingValueAreListed) {
  ChartCase data({{100, 5}, {100, 5}, {100, 5}});
  data.doc->calcDepth[0] = 5.3;
  data.doc->calcDepth[1] = 7.5;
  data.doc->calcDepth[2] = 8.0;
  data.port.rankCase[0] = data.port.rankCase[1] = 3;
  data.port.rankCase[2] = 2;
  data.port.nEq2[2] = 12;
  PortraitSheet sheet;
  data.DrawPort(sheet);
  ASSERT_EQ(Marks(sheet).size(), 1u);
  EXPECT_NEAR(Marks(sheet)[0].second, 150 - 48, 0.2);  // value 2
  EXPECT_NE(sheet.TextAt("※下記の深度は，最終的なランクと一致するデータが無いため，プロットしていません。",
                         42, 190),
            nullptr);
  EXPECT_NE(sheet.TextAt("　(5.3,7.5)", 42, 195), nullptr);

  data.port.rankCase[0] = data.port.rankCase[1] = 1;
  PortraitSheet none;
  data.DrawPort(none);
  EXPECT_FALSE(none.HasTextContaining("※下記の深度"));
}

TEST(ZoneCharts, TheTwoChartsDiffer) {
  ChartCase data({{100, 5}});
  PortraitSheet port(1);
  data.DrawPort(port);
  EXPECT_NE(port.TextAt("「港湾の施設の技術上の基準・同解説（平成30年版）」の算定結果図", 105, 11), nullptr);
  EXPECT_NE(port.TextAt("600", 162, 152), nullptr);
  EXPECT_NE(port.TextAt("30", 40, 148.5 - 120), nullptr);
  EXPECT_NE(port.TextAt("図中の数字は深度(m)を表す", 42, 170), nullptr);
  EXPECT_TRUE(port.HasTextContaining("※塑性指数が10以上20未満"));
  const draw::DrawRecord* label = port.TextAt("等価Ｎ値", 27, 88);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->align, draw::ta::kRight | draw::ta::kTop);
  EXPECT_EQ(label->font.escapement, 900);
  int heavy = 0;
  for (const draw::DrawRecord* line : port.OfKind(draw::RecordKind::Polyline)) heavy += line->pen.width == 3;
  EXPECT_EQ(heavy, 4 + 3);  // the chart's edges and the three boundaries
  EXPECT_TRUE(port.OfKind(draw::RecordKind::Rectangle).empty());  // no outline on paper

  PortraitSheet reclaim;
  data.DrawReclaim(reclaim, variant::kArbitraryFactor);
  EXPECT_NE(reclaim.TextAt("「埋立地の液状化対策ハンドブック（改訂版）」の 算 定 結 果 図", 105, 11),
            nullptr);
  EXPECT_NE(reclaim.TextAt("「簡易算定法による判定」", 105, 16), nullptr);
  EXPECT_NE(reclaim.TextAt("６００", 156, 152), nullptr);
  EXPECT_NE(reclaim.TextAt("図中の数字は深度(m)を表す", 112, 170), nullptr);
  EXPECT_FALSE(reclaim.HasTextContaining("※"));
  for (const draw::DrawRecord* line : reclaim.OfKind(draw::RecordKind::Polyline))
    EXPECT_LE(line->pen.width, 1);
  PortraitSheet tau;
  data.DrawReclaim(tau, variant::kTauMax);
  EXPECT_TRUE(tau.TextsEqual("「簡易算定法による判定」").empty());
  EXPECT_EQ(tau.dc.CurrentFont(), draw::SystemFont());
}

}  // namespace
