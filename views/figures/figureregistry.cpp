// SPDX-License-Identifier: MIT
#include "views/figures/figureregistry.h"

#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "views/canvas/graphview.h"
#include "views/canvas/printermetrics.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphcompact.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/graphroad14.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace figures {

FigureInputs FigureInputs::FromGlobals(int printing) {
  FigureInputs in;
  in.document = g_Document;
  in.stress = g_ResultStore.stress;
  in.params = &g_StandardParams;
  in.displayUnit = g_DisplayUnit;
  in.conversionFactor = g_ConversionFactor;
  in.depthReductionSlope = g_DepthReductionSlope;
  in.showBuildingPL = g_ShowBuildingPL;
  in.dcyDecimals = g_DcyDecimals;
  in.colourPlanes = printing ? g_PrinterMetrics.colourPlanes : 3;
  return in;
}

const RoadResultTable* RoadRecordOf(FigureKind kind) {
  switch (kind) {
    case figure::kRoadH14Level2:
      return g_ResultStore.roadH14;
    case figure::kRoadH24Level1:
    case figure::kRoadH24Level2:
      return g_ResultStore.roadH24;
    case figure::kRoadH29Level1:
    case figure::kRoadH29Level2:
      return g_ResultStore.roadH29;
    case figure::kGasBoth:
    case figure::kGasLevel1:
    case figure::kGasLevel2:
      return g_ResultStore.gas;
    case figure::kPlantBoth:
    case figure::kPlantLevel1:
    case figure::kPlantLevel2:
      return g_ResultStore.plant;
    default:
      return nullptr;
  }
}

const BuildResult* BuildRecordOf(FigureKind kind) {
  switch (kind) {
    case figure::kBuild1988:
    case figure::kBuild2001:
    case figure::kBuildCompact:
      return g_ResultStore.build;
    case figure::kBuild2019:
      return g_ResultStore.build2019;
    default:
      return nullptr;
  }
}

void RegisterMainFigures() {
  const auto road = [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
    const FigureKind kind = view.Kind();
    const bool gasOrPlant =
        (kind >= figure::kGasBoth && kind <= figure::kGasLevel2) || kind >= figure::kPlantBoth;
    const int wholeDepth = gasOrPlant || g_Document == nullptr ? 0 : g_Document->wholeDepth;
    DrawRoadGraph(FigureCall{dc, view.Coord(), rect, printing, kind}, FigureInputs::FromGlobals(printing),
                  RoadRecordOf(kind), wholeDepth);
  };
  for (FigureKind kind = 0; kind < figure::kCount; ++kind) {
    if (figure::IsRoadFamily(kind)) CGraphViewWindow::RegisterFigureRoutine(kind, road);
  }
  const auto building = [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
    const FigureKind kind = view.Kind();
    const FigureCall call{dc, view.Coord(), rect, printing, kind};
    if (kind == figure::kBuild2001) {
      DrawBuildGraphNew(call, FigureInputs::FromGlobals(printing), BuildRecordOf(kind));
    } else {
      DrawBuildGraph2019(call, FigureInputs::FromGlobals(printing), BuildRecordOf(kind));
    }
  };
  CGraphViewWindow::RegisterFigureRoutine(figure::kBuild2001, building);
  CGraphViewWindow::RegisterFigureRoutine(figure::kBuild2019, building);
  const auto call = [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
    return FigureCall{dc, view.Coord(), rect, printing, view.Kind()};
  };
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kRoadOld, [call](auto& view, int printing, auto& dc, auto& rect) {
        DrawRoadOldGraph(call(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.roadOld);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kRoadH8, [call](auto& view, int printing, auto& dc, auto& rect) {
        DrawRoadGraphH8ByFlags(call(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                               g_ResultStore.roadH8, RoadH8TypeFlags);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kBuild1988, [call](auto& view, int printing, auto& dc, auto& rect) {
        DrawBuildGraph1988(call(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                           g_ResultStore.build);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kBuildCompact, [call](auto& view, int printing, auto& dc, auto& rect) {
        DrawBuildGraphCompact(call(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                              g_ResultStore.build);
      });
}

}  // namespace figures
