// SPDX-License-Identifier: MIT
#include "views/figures/figureregistry.h"

#include "app/shellstate.h"
#include "calc/calcglobals.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "views/canvas/graphview.h"
#include "views/canvas/printermetrics.h"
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

namespace figures {

// Copies the globals at the moment of the call; on screen (printing 0) the colour planes are fixed
// at 3, above the monochrome limit of 2, so only a printer with 2 or fewer planes draws in
// monochrome.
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

// Road H14 maps only its level 2 kind; gas and plant map their both, level 1 and level 2 kinds to
// one record each; every other kind gets null.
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

// The 1988, 2001 and compact sheets share the build record, while 2019 has its own; other kinds
// get null.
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

namespace {
// The variant is left at its default 0; the reclaimed-land routines receive view.Variant() as a
// separate argument instead.
FigureCall CallOf(CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
  return FigureCall{dc, view.Coord(), rect, printing, view.Kind()};
}
}  // namespace

void RegisterMainFigures() {
  const auto road = [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
    const FigureKind kind = view.Kind();
    // Every kind from kPlantBoth upward counts as plant, so the test depends on the order of the
    // kind constants.
    const bool gasOrPlant =
        (kind >= figure::kGasBoth && kind <= figure::kGasLevel2) || kind >= figure::kPlantBoth;
    // Gas, plant and a missing document always pass 0, which keeps the road sheet at the 21 m
    // range of RoadDepthRange.
    const int wholeDepth = gasOrPlant || g_Document == nullptr ? 0 : g_Document->wholeDepth;
    // The record is looked up again at each paint, so a recalculation shows without registering
    // anew.
    DrawRoadGraph(FigureCall{dc, view.Coord(), rect, printing, kind}, FigureInputs::FromGlobals(printing),
                  RoadRecordOf(kind), wholeDepth);
  };
  // The same routine is registered for each road-family kind; it tells the kinds apart by
  // view.Kind() when it draws.
  for (FigureKind kind = 0; kind < figure::kCount; ++kind) {
    if (figure::IsRoadFamily(kind)) CGraphViewWindow::RegisterFigureRoutine(kind, road);
  }
  const auto building = [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
    const FigureKind kind = view.Kind();
    const FigureCall call{dc, view.Coord(), rect, printing, kind};
    // Only kBuild2001 goes to DrawBuildGraphNew; any other kind reaching this routine, which is
    // registered for 2001 and 2019 alone, draws the 2019 sheet.
    if (kind == figure::kBuild2001) {
      DrawBuildGraphNew(call, FigureInputs::FromGlobals(printing), BuildRecordOf(kind));
    } else {
      DrawBuildGraph2019(call, FigureInputs::FromGlobals(printing), BuildRecordOf(kind));
    }
  };
  CGraphViewWindow::RegisterFigureRoutine(figure::kBuild2001, building);
  CGraphViewWindow::RegisterFigureRoutine(figure::kBuild2019, building);
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kRoadOld, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // The older road bridge reads its record straight from the store, not through
        // RoadRecordOf.
        DrawRoadOldGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.roadOld);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kRoadH8, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // The H8 routine also takes RoadH8TypeFlags, which is passed on unchanged.
        DrawRoadGraphH8ByFlags(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                               g_ResultStore.roadH8, RoadH8TypeFlags);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kBuild1988, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // Reads g_ResultStore.build directly, the same record BuildRecordOf returns for
        // kBuild1988.
        DrawBuildGraph1988(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                           g_ResultStore.build);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kBuildCompact, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // The compact sheet draws the same build record as the 1988 and 2001 sheets.
        DrawBuildGraphCompact(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                              g_ResultStore.build);
      });
  // The figures that read their records from the result store themselves.
  CGraphViewWindow::RegisterFigureRoutine(figure::kPort, [](CGraphViewWindow& view, int printing,
                                                            draw::Dc& dc, const draw::Rect& rect) {
    // The port figure and the port chart registered below both draw g_ResultStore.port.
    DrawPortGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing), g_ResultStore.port);
  });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kReclaim, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // The reclaimed-land figure and its chart both pass the window's variant, which selects
        // between kinds 10 and 11.
        DrawReclaimGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.reclaim, view.Variant());
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kFireNew, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        // The fire figure and the fire sheet below share g_ResultStore.fireNew and differ in the
        // routine and title they get.
        DrawFireNewGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.fireNew, g_FireNewResultTitle);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kFireNewSheet, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        DrawFireNewSheet(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.fireNew, g_FireNewSheetTitle);
      });
  CGraphViewWindow::RegisterFigureRoutine(figure::kFireStage1Chart, [](CGraphViewWindow& view, int printing,
                                                                       draw::Dc& dc, const draw::Rect& rect) {
    // The stage-1 routines take no record argument; they read what they draw through the inputs
    // alone.
    DrawFireStage1Chart(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing));
  });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kFireStage1Figure,
      [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        DrawFireStage1Figure(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing));
      });
  CGraphViewWindow::RegisterFigureRoutine(figure::kFireStage1Sheet, [](CGraphViewWindow& view, int printing,
                                                                       draw::Dc& dc, const draw::Rect& rect) {
    DrawFireStage1Sheet(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing));
  });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kPortChart, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        DrawPortSubGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                         g_ResultStore.port);
      });
  CGraphViewWindow::RegisterFigureRoutine(
      figure::kReclaimChart, [](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
        DrawReclaimSubGraph(CallOf(view, printing, dc, rect), FigureInputs::FromGlobals(printing),
                            g_ResultStore.reclaim, view.Variant());
      });
}

}  // namespace figures
