// SPDX-License-Identifier: MIT
// The sheets of a borehole dug out with the excavation's bottom as the new surface (a), against the
// same borehole measured from the old surface (b). The road sheets measure from the new surface: the
// rows dug away are left out, the first layer shows what is left of it, a level above the new surface
// reads "GL+" and its mark stands on the table's top. The building 2001 and 2019 sheets draw the
// stored depths the guideline calculates from. On none of them does anything of the rows reach above
// the table's top: what lies there is the same under (a) as under (b). A fill is drawn above the
// stored depths only with its top as the surface (a).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/views/figures/figurefixture.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/graphroad14.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/sheetpainter.h"

namespace {

using figtest::kUnitsPerMm;
using figtest::Sheet;
using figures::Format;

constexpr draw::Rgb kGrey = draw::MakeRgb(225, 225, 225);

// sand_si.dat's borehole: layers to 1.50, 6.80, 9.40, 14.60 and 18.00 m, the water below the old
// surface, tests every metre from 1.3 m (the first one moved to `firstTest`); every other FL 1 or
// less.
struct Borehole {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable road{1, 1, 1};
  RoadResultTable h8{0, 1, 1};
  BuildResult build;
  StandardParamRecord params{};
  int displayUnit = 0;

  Borehole(double fill, int fillTopIsSurface, double water, int unit = 0, double firstTest = 1.3)
      : displayUnit(unit) {
    doc->fillThickness = fill;
    doc->fillUnitWeight = unit == 0 ? 18 : 1.8;
    doc->fillTopIsSurface = fillTopIsSurface;
    doc->groundwaterDepth = water;
    const double bottoms[] = {1.5, 6.8, 9.4, 14.6, 18.0};
    const int codes[] = {350, 300, 10500, 302, 304};
    for (int k = 0; k < 5; ++k) figtest::AddLayer(*doc, bottoms[k], codes[k]);
    for (int k = 0; k < 17; ++k) figtest::AddTest(*doc, k == 0 ? firstTest : 1.3 + k, 12);
    figtest::FillStresses(*doc, stress);
    stress.SetSurcharge(fill, doc->fillUnitWeight);
    for (int i = 0; i < doc->testCount; ++i) {
      const double fl = i % 2 == 0 ? 0.8 : 1.4;
      for (RoadResultTable* table : {&road, &h8}) {
        for (LevelResult* level : table->level) {
          if (level == nullptr) continue;
          level->FL[i] = fl;
          level->R[i] = 0.3;
          level->L[i] = 0.2;
          level->DE[i] = 1.0;
        }
      }
      build.FL[i] = fl;
      build.R[i] = 0.3;
      build.L[i] = 0.25;
      build.Na[i] = 10;
      build.beta[i] = 1;
    }
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
};

// One sheet: how it is drawn, where its table begins, where its water mark stands and, on the road
// sheets, the centres of the layer columns bottom and thickness.
struct SheetKind {
  std::string name;
  std::function<void(Sheet&, Borehole&)> draw;
  double tableTop;  // paper y of depth 0
  double markLeft;  // paper x of the plot the water mark stands in
  // The road sheets measure from the new surface (the road family draws a fill's row, H8 does not);
  // the building sheets draw the stored depths.
  enum { kRoadFamily, kRoadH8, kBuilding } family;
  double bottomX = 0, thicknessX = 0;
};

std::vector<SheetKind> Kinds() {
  std::vector<SheetKind> kinds;
  for (FigureKind kind :
       {figure::kRoadH14Level2, figure::kRoadH24Level1, figure::kRoadH24Level2, figure::kGasBoth,
        figure::kGasLevel1, figure::kGasLevel2, figure::kRoadH29Level1, figure::kRoadH29Level2,
        figure::kPlantBoth, figure::kPlantLevel1, figure::kPlantLevel2}) {
    kinds.push_back({"road-family kind " + std::to_string(kind),
                     [kind](Sheet& s, Borehole& b) {
                       figures::DrawRoadGraph(s.Call(kind), s.inputs, &b.road, b.doc->wholeDepth);
                     },
                     75, figures::RoadCurveCount(kind) == 2 ? 241.0 : 204.0, SheetKind::kRoadFamily, 41, 51});
  }
  for (int flags : {3, 1}) {
    kinds.push_back({flags == 3 ? "road H8, both types" : "road H8, type I",
                     [flags](Sheet& s, Borehole& b) {
                       figures::DrawRoadGraphH8ByFlags(s.Call(figure::kRoadH8), s.inputs, &b.h8, flags);
                     },
                     75, flags == 3 ? 231.0 : 194.0, SheetKind::kRoadH8, 31, 41});
  }
  for (FigureKind kind : {figure::kBuild2001, figure::kBuild2019}) {
    kinds.push_back(
        {kind == figure::kBuild2001 ? "building 2001" : "building 2019",
         [kind](Sheet& s, Borehole& b) { figures::DrawBuildGraphNew(s.Call(kind), s.inputs, &b.build); }, 71,
         230, SheetKind::kBuilding});
  }
  return kinds;
}

void Draw(const SheetKind& kind, Borehole& borehole, Sheet& sheet) {
  sheet.inputs.document = borehole.doc.get();
  sheet.inputs.stress = &borehole.stress;
  sheet.inputs.params = &borehole.params;
  sheet.inputs.displayUnit = borehole.displayUnit;
  kind.draw(sheet, borehole);
}

int DeviceY(double paperY) { return static_cast<int>(paperY * kUnitsPerMm); }

// The highest device y a record reaches as the device shows it, within its clip.
int TopOf(const draw::DrawRecord& r) {
  int top = 0;
  switch (r.kind) {
    case draw::RecordKind::Text:
      top = draw::TextBoxOf(r).top;
      break;
    case draw::RecordKind::Polyline:
    case draw::RecordKind::Polygon:
      top = r.points.front().y;
      for (const draw::Point& p : r.points) top = std::min(top, p.y);
      break;
    default:
      top = std::min(r.box.top, r.box.bottom);
  }
  return r.clip ? std::max(top, r.clip->top) : top;
}

// A record as a line of text, with the values of the information line left out.
std::string Described(const draw::DrawRecord& r) {
  std::ostringstream out;
  std::string text = r.text;
  if (text.rfind("地盤標高", 0) == 0 || text.rfind("地下水位", 0) == 0) {
    text = std::regex_replace(text, std::regex("[-+]*[0-9.]+"), "#");
  }
  out << static_cast<int>(r.kind) << " '" << text << "'";
  for (const draw::Point& p : r.points) out << " (" << p.x << "," << p.y << ")";
  out << " [" << r.box.left << "," << r.box.top << "," << r.box.right << "," << r.box.bottom << "] font "
      << r.font.height << "/" << r.font.weight << " brush " << r.brush.colour << " align " << r.align;
  return out.str();
}

// The water mark's triangle: its apex 2.5 mm into the plot, its base 2 mm above.
const draw::DrawRecord* WaterMark(const Sheet& sheet, const SheetKind& kind) {
  const int apexX = static_cast<int>((kind.markLeft + 2.5) * kUnitsPerMm);
  for (const draw::DrawRecord* r : sheet.OfKind(draw::RecordKind::Polyline)) {
    if (r->points.size() == 4 && std::abs(r->points[0].x - apexX) <= 1 && r->points[1].y < r->points[0].y) {
      return r;
    }
  }
  return nullptr;
}

// The lines of `of` that `other` lacks, as often as it lacks them.
std::vector<std::string> Lacking(std::vector<std::string> of, std::vector<std::string> other) {
  std::sort(of.begin(), of.end());
  std::sort(other.begin(), other.end());
  std::vector<std::string> lacking;
  std::set_difference(of.begin(), of.end(), other.begin(), other.end(), std::back_inserter(lacking));
  return lacking;
}

// What the sheet drew that reaches above the table's top, but for the water mark's triangle when
// its apex stands on the table's top.
std::vector<std::string> AboveTheTable(const Sheet& sheet, const SheetKind& kind) {
  const draw::DrawRecord* mark = WaterMark(sheet, kind);
  const bool markOnTheTop = mark != nullptr && mark->points[0].y == DeviceY(kind.tableTop);
  std::vector<std::string> above;
  for (const draw::DrawRecord& r : sheet.dc.records()) {
    if (TopOf(r) >= DeviceY(kind.tableTop) || (markOnTheTop && &r == mark)) continue;
    above.push_back(Described(r));
  }
  return above;
}

std::vector<std::string> Everything(const Sheet& sheet) {
  std::vector<std::string> drawn;
  for (const draw::DrawRecord& r : sheet.dc.records()) drawn.push_back(Described(r));
  return drawn;
}

struct Case {
  const char* name;
  double fill;
  double water;  // below the old surface
  int displayUnit;
  double firstTest = 1.3;  // stored depth
};

const Case kCases[] = {
    {"3 m dug, the water 1.5 m above the new surface", -3, 1.5, 0},
    {"3 m dug, the water 1 m below the new surface", -3, 4.0, 0},
    {"3 m dug, the first test 0.3 m below the old surface", -3, 1.5, 0, 0.3},
    {"1 m dug, into the first layer", -1, 1.5, 0},
    {"dug to the bottom of the second layer", -6.8, 1.5, 0},
    {"dug below every layer and test", -40, 1.5, 0},
    {"17 m dug", -17, 0.5, 0},
    {"3 m dug, tf/m3", -3, 1.5, 1},
    {"a fill of 2 m", 2, 1.5, 0},
};

// A case drawn by one sheet measured from the new surface (a) and from the old one (b).
struct BothSurfaces {
  Borehole fromTheNewSurface, fromTheOldSurface;
  Sheet a, b;
  BothSurfaces(const SheetKind& kind, const Case& c)
      : fromTheNewSurface(c.fill, 1, c.water, c.displayUnit, c.firstTest),
        fromTheOldSurface(c.fill, 0, c.water, c.displayUnit, c.firstTest) {
    Draw(kind, fromTheNewSurface, a);
    Draw(kind, fromTheOldSurface, b);
  }
};

TEST(ExcavatedSheets, NothingReachesAboveTheTableThatTheOldSurfaceDoesNotDrawThere) {
  for (const Case& c : kCases) {
    for (const SheetKind& kind : Kinds()) {
      SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
      const BothSurfaces drawn(kind, c);
      const Sheet &a = drawn.a, &b = drawn.b;
      const std::vector<std::string> aboveA = AboveTheTable(a, kind), aboveB = AboveTheTable(b, kind);
      EXPECT_EQ(Lacking(aboveA, aboveB), std::vector<std::string>{})
          << "drawn above the table from the new surface only";
      EXPECT_EQ(Lacking(aboveB, aboveA), std::vector<std::string>{})
          << "drawn above the table from the old surface only";
      for (const draw::DrawRecord* cell : a.OfKind(draw::RecordKind::Rectangle)) {
        if (cell->brush.colour == kGrey) {
          EXPECT_GE(cell->box.top, DeviceY(kind.tableTop));
        }
      }
    }
  }
}

// The building guideline calculates from the stored depths: its sheets draw the dug borehole
// exactly as they draw it from the old surface, the rows the road sheets leave out included. A fill
// whose top is the surface is drawn above the stored depths, which move down by its thickness.
TEST(ExcavatedSheets, BuildingSheetsDrawTheStoredDepths) {
  constexpr int kRowFont = 3 * static_cast<int>(kUnitsPerMm);  // the 3 mm font of the rows
  for (const SheetKind& kind : Kinds()) {
    if (kind.family != SheetKind::kBuilding) continue;
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
      const BothSurfaces drawn(kind, c);
      const Sheet &a = drawn.a, &b = drawn.b;
      if (c.fill < 0) {
        EXPECT_EQ(Everything(a), Everything(b));
      }
      const double fillOnTop = c.fill > 0 ? c.fill : 0.0;
      for (const auto& [sheet, above] : {std::pair{&a, fillOnTop}, std::pair{&b, 0.0}}) {
        SCOPED_TRACE(sheet == &a ? "from the new surface" : "from the old surface");
        const double surface = kind.tableTop + 5 * above;
        // The first layer's bottom (column x 42), 1.50 m below the stored surface.
        EXPECT_NE(sheet->TextAt(Format("%5.2f", 1.5 + above), 42, surface + 5 * 1.5), nullptr);
        // The first test (column x 92) keeps to its band, from the stored surface down: in a band
        // lower than the row font it writes in a font as high as the band, its top on the band's top.
        const double testY = surface + 5 * c.firstTest;
        const draw::DrawRecord* test = sheet->TextAt(Format("%5.2f", c.firstTest + above), 92, testY);
        ASSERT_NE(test, nullptr);
        const int band = DeviceY(testY) - DeviceY(surface);
        EXPECT_EQ(test->font.height, std::min(band, kRowFont));
        EXPECT_GE(draw::TextBoxOf(*test).top, DeviceY(surface));
      }
    }
  }
}

TEST(ExcavatedSheets, RoadSheetsMeasureFromTheExcavationsBottom) {
  for (const SheetKind& kind : Kinds()) {
    if (kind.family == SheetKind::kBuilding) continue;
    SCOPED_TRACE(kind.name);
    Borehole dug(-3, 1, 1.5);
    Sheet sheet;
    Draw(kind, dug, sheet);
    // The water 1.5 m above the new surface: said as it stands, its mark's apex on the table's top.
    EXPECT_FALSE(sheet.TextsEqual("地下水位：GL+1.5 m").empty());
    const draw::DrawRecord* mark = WaterMark(sheet, kind);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->points[0].y, DeviceY(kind.tableTop));
    // The layer 1.50-6.80 m ends 3.80 m below the new surface and shows the 3.80 m left of it; the
    // layer and the tests dug away (1.3 and 2.3 m) are not drawn.
    EXPECT_NE(sheet.TextAt("3.80", kind.bottomX, 94), nullptr);
    EXPECT_NE(sheet.TextAt("3.80", kind.thicknessX, 94), nullptr);
    EXPECT_FALSE(sheet.HasTextContaining("-1.50"));
    EXPECT_FALSE(sheet.HasTextContaining("-1.70"));
    EXPECT_FALSE(sheet.HasTextContaining("-0.70"));

    // Dug into the first layer: it shows the 0.50 m left of it.
    Borehole intoTheFirstLayer(-1, 1, 1.5);
    Sheet into;
    Draw(kind, intoTheFirstLayer, into);
    EXPECT_NE(into.TextAt("0.50", kind.bottomX, 77.5), nullptr);
    EXPECT_NE(into.TextAt("0.50", kind.thicknessX, 77.5), nullptr);

    // Dug exactly to a layer's bottom: that layer is gone, the next one starts on the table's top
    // and shows its whole thickness.
    Borehole toALayersBottom(-6.8, 1, 1.5);
    Sheet exact;
    Draw(kind, toALayersBottom, exact);
    EXPECT_EQ(exact.TextAt("0.00", kind.bottomX, 75), nullptr);
    EXPECT_NE(exact.TextAt("2.60", kind.bottomX, 88), nullptr);
    EXPECT_NE(exact.TextAt("2.60", kind.thicknessX, 88), nullptr);
  }
}

// A fill with its top as the surface is drawn as it always was: its row from the table's top, the
// first layer with its stored thickness, and the points' band from the fill's line down. Measured
// from the old surface the fill draws no row.
TEST(ExcavatedSheets, AFillOnTopKeepsItsRow) {
  for (const SheetKind& kind : Kinds()) {
    if (kind.family != SheetKind::kRoadFamily) continue;
    SCOPED_TRACE(kind.name);
    Borehole filled(2, 1, 1.5);
    Sheet sheet;
    Draw(kind, filled, sheet);
    EXPECT_NE(sheet.TextAt("2.00", kind.bottomX, 85), nullptr);
    EXPECT_NE(sheet.TextAt("2.00", kind.thicknessX, 85), nullptr);
    EXPECT_NE(sheet.TextAt("3.50", kind.bottomX, 92.5), nullptr);
    EXPECT_NE(sheet.TextAt("1.50", kind.thicknessX, 92.5), nullptr);
    // The first test, 3.3 m below the fill's top with FL 0.8: its grey cell starts on the fill's line.
    bool cellFromTheFill = false;
    for (const draw::DrawRecord* cell : sheet.OfKind(draw::RecordKind::Rectangle)) {
      if (cell->brush.colour == kGrey && cell->box.top == DeviceY(85)) cellFromTheFill = true;
    }
    EXPECT_TRUE(cellFromTheFill);

    // From the old surface: no fill row, the first layer's row ends at its stored 1.50 m.
    Borehole underTheOldSurface(2, 0, 1.5);
    Sheet stored;
    Draw(kind, underTheOldSurface, stored);
    EXPECT_EQ(stored.TextAt("2.00", kind.bottomX, 85), nullptr);
    EXPECT_NE(stored.TextAt("1.50", kind.bottomX, 82.5), nullptr);
  }
}

}  // namespace
