// SPDX-License-Identifier: MIT
// figures_benchmark [repetitions]: paints the sheets of a 100-test borehole into a 1920 x 1080 image,
// as the figure window does on a full-screen repaint (portrait sheets and the small chart fitted to
// it as the window fits them): the road-family sheet (two curves), the building 2001 and 2019
// sheets, the road H8 (both types), older road-bridge, building 1988 and compact building sheets,
// the port sheet and chart, the fire-service sheets (first-stage chart, figure and check sheet, new
// standard sheet and check sheet) and the reclaimed-land sheet and chart; prints the median and the
// slowest time of each. Not a test: nothing is asserted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/views/figures/figurefixture.h"
#include "tests/views/figures/figurerender.h"
#include "views/canvas/graphview.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphcompact.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/firenewgraph.h"
#include "views/figures/firenewsheet.h"
#include "views/figures/firestage1chart.h"
#include "views/figures/firestage1figure.h"
#include "views/figures/firestage1sheet.h"
#include "views/figures/graphroad14.h"
#include "views/figures/portgraph.h"
#include "views/figures/portsubgraph.h"
#include "views/figures/reclaimgraph.h"
#include "views/figures/reclaimsubgraph.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace {

// One borehole whose every result table is filled for all 100 tests, so each measured sheet has a
// full set of rows to draw.
struct Borehole {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable road{1, 1, 1};
  RoadOldResult old;
  BuildResult build;
  PortResult port;
  FireNewResult fire;
  ReclaimResult reclaim;
  StandardParamRecord params{};

  Borehole() {
    // Twenty layers 2.5 m thick down to 50 m, taking the six soil codes in turn.
    const int codes[] = {300, 600, 20300, 40600, 100, 73300};
    for (int i = 0; i < 20; ++i) figtest::AddLayer(*doc, 2.5 * (i + 1), codes[i % 6]);
    // Soil names in cp932, "砂" upright and "シルト混じり砂質土" wrapped on the compact sheet.
    for (int i = 0; i < 20; ++i) {
      doc->layerName[i].Assign(
          i % 2 == 0 ? "\x8d\xbb"
                     : "\x83\x56\x83\x8b\x83\x67\x8d\xac\x82\xb6\x82\xe8\x8d\xbb\x8e\xbf\x93\x79");
    }
    // The 100 tests lie every 0.5 m down to 50 m. N cycles through 5 to 44, since (i·7) mod 40
    // covers 0 to 39. The stresses follow the same 18·z and 9·z rule as FillStresses.
    for (int i = 0; i < 100; ++i) {
      const double z = 0.5 * (i + 1);
      figtest::AddTest(*doc, z, 5 + (i * 7) % 40);
      stress.sigmaV[i] = 18 * z;
      stress.sigmaVe[i] = 9 * z;
      // Every level of the road table gets the same values. FL steps through 0.4 to 2.0 in nine
      // values, and DE cycles 0, 0.25, 0.5, 0.75, 1.
      for (LevelResult* level : road.level) {
        level->FL[i] = 0.4 + (i % 9) * 0.2;
        level->R[i] = 0.3;
        level->L[i] = 0.25;
        level->DE[i] = (i % 5) / 4.0;
      }
      old.FL[i] = 0.4 + (i % 9) * 0.2;
      old.R[i] = 0.3;
      old.L[i] = 0.25;
      old.DE[i] = (i % 5) / 4.0;
      // The building FL steps through 0.5 to 1.7 in seven values.
      build.FL[i] = 0.5 + (i % 7) * 0.2;
      build.R[i] = 0.3;
      build.L[i] = 0.25;
      build.Na[i] = 12;
      build.beta[i] = 1;
      port.alphaEq[i] = 150 + i;
      port.nEq1[i] = port.nEq2[i] = 5 + (i * 7) % 30;
      port.rank[i] = i % 4;
      port.rankCase[i] = 1 + i % 3;
      port.Dr[i] = 0.5;
      port.d1[i] = -0.3;
      port.cAlpha[i] = 1;
      fire.FL[i] = 0.4 + (i % 9) * 0.2;
      fire.R[i] = fire.R1[i] = fire.R2[i] = fire.R3[i] = 0.3;
      fire.L[i] = 0.25;
      fire.DE[i] = (i % 5) / 4.0;
      // The four reclaimed-land variants share αeq but shift their ranks by the variant, so each
      // sheet shows a different rank pattern.
      for (VariantKind v = 0; v < 4; ++v) {
        reclaim.alphaEq[v][i] = 150 + i;
        reclaim.rank[v][i] = (i + v) % 4;
      }
      reclaim.nEq[i] = 5 + (i * 7) % 30;
    }
    fire.PL = 12.5;
    // With the whole-depth switch on, the road sheets take their range from the last test: 50 m,
    // and so a scale of 2 mm/m.
    doc->wholeDepth = 1;
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
  // The inputs point into this object, so the Borehole must outlive them; main keeps `data` alive
  // across every Measure.
  figures::FigureInputs Inputs() const {
    figures::FigureInputs in;
    in.document = doc.get();
    in.stress = &stress;
    in.params = &params;
    in.showBuildingPL = 1;
    return in;
  }
};

// The paper frame the figure window shows the kind in at 1920 x 1080.
PaperRect FrameOf(FigureKind kind) { return FitSheetFrame(kind, 1920, 1080, PaperRect{0, 0, 297, 210}); }

// The draw call is wrapped with the kind fixed. Each repetition times a whole RenderImage,
// including the image and painter setup, and not the draw call alone.
void Measure(const char* name, FigureKind kind, const std::function<void(const figures::FigureCall&)>& draw,
             int repetitions) {
  const figtest::FigureDraw figure = [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect,
                                         int printing) {
    draw(figures::FigureCall{dc, coord, rect, printing, kind});
  };
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    figtest::RenderImage(1920, 1080, figure, FrameOf(kind));
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorting gives the median at index size/2, which for an even count is the upper middle (index
  // 25 of 50), and the slowest time at the back. main keeps `times` from being empty.
  std::sort(times.begin(), times.end());
  std::printf("%-38s median %7.2f ms   slowest %7.2f ms   (%d paints, 1920 x 1080)\n", name,
              times[times.size() / 2], times.back(), repetitions);
}

}  // namespace

int main(int argc, char** argv) {
  using figures::FigureCall;
  // The default is 50 paints. A count that is not a number reads as 0 through atoi and is raised
  // to 1.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  // The application must exist before any image is painted. RenderImage asks for the same instance
  // again.
  figtest::App();
  Borehole data;
  const figures::FigureInputs in = data.Inputs();
  Measure(
      "road family H29 level 2 (kind 22)", figure::kRoadH29Level2,
      [&](const FigureCall& call) { figures::DrawRoadGraph(call, in, &data.road, data.doc->wholeDepth); },
      repetitions);
  // The 2001 and 2019 sheets share one draw function; the kind in the FigureCall picks which sheet
  // is drawn.
  Measure(
      "building 2019 (kind 23)", figure::kBuild2019,
      [&](const FigureCall& call) { figures::DrawBuildGraphNew(call, in, &data.build); }, repetitions);
  Measure(
      "building 2001 (kind 13)", figure::kBuild2001,
      [&](const FigureCall& call) { figures::DrawBuildGraphNew(call, in, &data.build); }, repetitions);
  Measure(
      "road H8 both types (kind 1)", figure::kRoadH8,
      [&](const FigureCall& call) { figures::DrawRoadGraphH8Both(call, in, &data.road); }, repetitions);
  Measure(
      "older road bridge (kind 0)", figure::kRoadOld,
      [&](const FigureCall& call) { figures::DrawRoadOldGraph(call, in, &data.old); }, repetitions);
  Measure(
      "building 1988 (kind 2)", figure::kBuild1988,
      [&](const FigureCall& call) { figures::DrawBuildGraph1988(call, in, &data.build); }, repetitions);
  Measure(
      "compact building (kind 20)", figure::kBuildCompact,
      [&](const FigureCall& call) { figures::DrawBuildGraphCompact(call, in, &data.build); }, repetitions);
  Measure(
      "port (kind 3)", figure::kPort,
      [&](const FigureCall& call) { figures::DrawPortGraph(call, in, &data.port); }, repetitions);
  Measure(
      "port chart (kind 4)", figure::kPortChart,
      [&](const FigureCall& call) { figures::DrawPortSubGraph(call, in, &data.port); }, repetitions);
  // The first-stage fire sheets are drawn from the inputs alone, with no result table.
  Measure(
      "fire first-stage chart (kind 5)", figure::kFireStage1Chart,
      [&](const FigureCall& call) { figures::DrawFireStage1Chart(call, in); }, repetitions);
  Measure(
      "fire first-stage figure (kind 6)", figure::kFireStage1Figure,
      [&](const FigureCall& call) { figures::DrawFireStage1Figure(call, in); }, repetitions);
  Measure(
      "fire first-stage check sheet (kind 7)", figure::kFireStage1Sheet,
      [&](const FigureCall& call) { figures::DrawFireStage1Sheet(call, in); }, repetitions);
  Measure(
      "fire new standard (kind 8)", figure::kFireNew,
      [&](const FigureCall& call) { figures::DrawFireNewGraph(call, in, &data.fire, "消防法新基準"); },
      repetitions);
  Measure(
      "fire new standard check sheet (kind 9)", figure::kFireNewSheet,
      [&](const FigureCall& call) {
        figures::DrawFireNewSheet(call, in, &data.fire, "新基準の適合確認計算書");
      },
      repetitions);
  // Each variant is measured twice, as its sheet and as its chart. The names are locals that live
  // until their Measure calls return.
  for (VariantKind v = 0; v < 4; ++v) {
    const std::string sheet = "reclaimed land variant " + std::to_string(v) + " (kind 10)";
    const std::string chart = "reclaimed land chart " + std::to_string(v) + " (kind 11)";
    Measure(
        sheet.c_str(), figure::kReclaim,
        [&](const FigureCall& call) { figures::DrawReclaimGraph(call, in, &data.reclaim, v); }, repetitions);
    Measure(
        chart.c_str(), figure::kReclaimChart,
        [&](const FigureCall& call) { figures::DrawReclaimSubGraph(call, in, &data.reclaim, v); },
        repetitions);
  }
  return 0;
}
