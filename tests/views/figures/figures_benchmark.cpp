// SPDX-License-Identifier: MIT
// figures_benchmark [repetitions]: paints the road-family sheet (two curves), the building 2001 and
// 2019 sheets, the road H8 (both types), older road-bridge, building 1988 and compact building sheets
// of a 100-test borehole into a 1920 x 1080 image, as the figure window does on a full-screen
// repaint, and prints the median and the slowest time of each. Not a test: nothing is asserted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/views/figures/figurefixture.h"
#include "tests/views/figures/figurerender.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphcompact.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/graphroad14.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace {

struct Borehole {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable road{1, 1, 1};
  RoadOldResult old;
  BuildResult build;
  StandardParamRecord params{};

  Borehole() {
    const int codes[] = {300, 600, 20300, 40600, 100, 73300};
    for (int i = 0; i < 20; ++i) figtest::AddLayer(*doc, 2.5 * (i + 1), codes[i % 6]);
    // Soil names in cp932, "砂" upright and "シルト混じり砂質土" wrapped on the compact sheet.
    for (int i = 0; i < 20; ++i) {
      doc->layerName[i].Assign(
          i % 2 == 0 ? "\x8d\xbb"
                     : "\x83\x56\x83\x8b\x83\x67\x8d\xac\x82\xb6\x82\xe8\x8d\xbb\x8e\xbf\x93\x79");
    }
    for (int i = 0; i < 100; ++i) {
      const double z = 0.5 * (i + 1);
      figtest::AddTest(*doc, z, 5 + (i * 7) % 40);
      stress.sigmaV[i] = 18 * z;
      stress.sigmaVe[i] = 9 * z;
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
      build.FL[i] = 0.5 + (i % 7) * 0.2;
      build.R[i] = 0.3;
      build.L[i] = 0.25;
      build.Na[i] = 12;
      build.beta[i] = 1;
    }
    doc->wholeDepth = 1;
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
  figures::FigureInputs Inputs() const {
    figures::FigureInputs in;
    in.document = doc.get();
    in.stress = &stress;
    in.params = &params;
    in.showBuildingPL = 1;
    return in;
  }
};

void Measure(const char* name, const figtest::FigureDraw& figure, int repetitions,
             PaperRect frame = PaperRect{0, 0, 297, 210}) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    figtest::RenderImage(1920, 1080, figure, frame);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("%-34s median %7.2f ms   slowest %7.2f ms   (%d paints, 1920 x 1080)\n", name,
              times[times.size() / 2], times.back(), repetitions);
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  figtest::App();
  Borehole data;
  Measure(
      "road family H29 level 2 (kind 22)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawRoadGraph(figures::FigureCall{dc, coord, rect, printing, figure::kRoadH29Level2},
                               data.Inputs(), &data.road, data.doc->wholeDepth);
      },
      repetitions);
  Measure(
      "building 2019 (kind 23)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawBuildGraphNew(figures::FigureCall{dc, coord, rect, printing, figure::kBuild2019},
                                   data.Inputs(), &data.build);
      },
      repetitions);
  Measure(
      "building 2001 (kind 13)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawBuildGraphNew(figures::FigureCall{dc, coord, rect, printing, figure::kBuild2001},
                                   data.Inputs(), &data.build);
      },
      repetitions);
  Measure(
      "road H8 both types (kind 1)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawRoadGraphH8Both(figures::FigureCall{dc, coord, rect, printing, figure::kRoadH8},
                                     data.Inputs(), &data.road);
      },
      repetitions);
  Measure(
      "older road bridge (kind 0)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawRoadOldGraph(figures::FigureCall{dc, coord, rect, printing, figure::kRoadOld},
                                  data.Inputs(), &data.old);
      },
      repetitions);
  Measure(
      "building 1988 (kind 2)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawBuildGraph1988(figures::FigureCall{dc, coord, rect, printing, figure::kBuild1988},
                                    data.Inputs(), &data.build);
      },
      repetitions);
  // The portrait sheet fitted to the landscape client area: full height, centred.
  const double width = 297.0 * 1920 / 1080;
  Measure(
      "compact building (kind 20)",
      [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        figures::DrawBuildGraphCompact(figures::FigureCall{dc, coord, rect, printing, figure::kBuildCompact},
                                       data.Inputs(), &data.build);
      },
      repetitions, PaperRect{-(width - 210) / 2, 0, width - (width - 210) / 2, 297});
  return 0;
}
