// SPDX-License-Identifier: MIT
#include "app/figureregistry.h"

#include "calc/calcglobals.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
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
#include "views/figures/resultrecords.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace figures {

namespace {

// The road bridge kinds print the borehole's whole depth; gas and manufacturing never do.
void DrawRoadKind(const FigureCall& call) {
  // Gas kinds are the range kGasBoth..kGasLevel2, and plant kinds are every kind from kPlantBoth
  // up. This relies on those kinds being contiguous in figurekind.h and on the plant kinds being
  // numbered last.
  const FigureKind kind = call.kind;
  const bool gasOrPlant =
      (kind >= figure::kGasBoth && kind <= figure::kGasLevel2) || kind >= figure::kPlantBoth;
  // Depth 0 is passed also when no document is open. Example: kRoadH24Level1 with a document
  // passes document->wholeDepth, while kGasLevel1 always passes 0.
  const int wholeDepth = gasOrPlant || g_Document == nullptr ? 0 : g_Document->wholeDepth;
  // RoadRecordOf picks the result record of this kind, so one routine serves every road, gas and
  // plant row.
  DrawRoadGraph(call, FigureInputs::FromGlobals(call.printing), RoadRecordOf(kind), wholeDepth);
}

// The four building routines differ only in the drawing function; BuildRecordOf(call.kind) picks
// the record, so each building kind reads its own result.
void DrawBuilding2001(const FigureCall& call) {
  DrawBuildGraphNew(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

void DrawBuilding2019(const FigureCall& call) {
  DrawBuildGraph2019(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

void DrawBuilding1988(const FigureCall& call) {
  DrawBuildGraph1988(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

void DrawBuildingCompact(const FigureCall& call) {
  DrawBuildGraphCompact(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

void DrawRoadOld(const FigureCall& call) {
  DrawRoadOldGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.roadOld);
}

void DrawRoadH8(const FigureCall& call) {
  // RoadH8TypeFlags is read when the figure draws, so the sheet follows the flags' current values
  // rather than the values they had at calculation time.
  DrawRoadGraphH8ByFlags(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.roadH8, RoadH8TypeFlags);
}

void DrawPort(const FigureCall& call) {
  DrawPortGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.port);
}

void DrawPortChart(const FigureCall& call) {
  DrawPortSubGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.port);
}

void DrawReclaim(const FigureCall& call) {
  // Only the reclaimed-land routines forward call.variant; every other routine ignores it.
  DrawReclaimGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.reclaim, call.variant);
}

void DrawReclaimChart(const FigureCall& call) {
  DrawReclaimSubGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.reclaim, call.variant);
}

void DrawFireNew(const FigureCall& call) {
  // The result title comes from a global read at draw time, so the title and the record shown
  // always come from the same moment.
  DrawFireNewGraph(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.fireNew, g_FireNewResultTitle);
}

void DrawFireNewCheckSheet(const FigureCall& call) {
  DrawFireNewSheet(call, FigureInputs::FromGlobals(call.printing), g_ResultStore.fireNew, g_FireNewSheetTitle);
}

void DrawFireStage1ChartKind(const FigureCall& call) {
  // The first-stage fire routines take no record from the result store here, only the call and the
  // inputs.
  DrawFireStage1Chart(call, FigureInputs::FromGlobals(call.printing));
}

void DrawFireStage1FigureKind(const FigureCall& call) {
  DrawFireStage1Figure(call, FigureInputs::FromGlobals(call.printing));
}

void DrawFireStage1SheetKind(const FigureCall& call) {
  DrawFireStage1Sheet(call, FigureInputs::FromGlobals(call.printing));
}

// One row per figure kind: the kind and the routine that draws it.
constexpr FigureRegistration kRegistrations[] = {
    {figure::kRoadOld, DrawRoadOld},
    {figure::kRoadH8, DrawRoadH8},
    {figure::kBuild1988, DrawBuilding1988},
    {figure::kPort, DrawPort},
    {figure::kPortChart, DrawPortChart},
    {figure::kFireStage1Chart, DrawFireStage1ChartKind},
    {figure::kFireStage1Figure, DrawFireStage1FigureKind},
    {figure::kFireStage1Sheet, DrawFireStage1SheetKind},
    {figure::kFireNew, DrawFireNew},
    {figure::kFireNewSheet, DrawFireNewCheckSheet},
    {figure::kReclaim, DrawReclaim},
    {figure::kReclaimChart, DrawReclaimChart},
    {figure::kBuild2001, DrawBuilding2001},
    {figure::kRoadH14Level2, DrawRoadKind},
    {figure::kRoadH24Level1, DrawRoadKind},
    {figure::kRoadH24Level2, DrawRoadKind},
    {figure::kGasBoth, DrawRoadKind},
    {figure::kGasLevel1, DrawRoadKind},
    {figure::kGasLevel2, DrawRoadKind},
    {figure::kRoadH29Level1, DrawRoadKind},
    {figure::kRoadH29Level2, DrawRoadKind},
    {figure::kBuild2019, DrawBuilding2019},
    {figure::kBuildCompact, DrawBuildingCompact},
    {figure::kPlantBoth, DrawRoadKind},
    {figure::kPlantLevel1, DrawRoadKind},
    {figure::kPlantLevel2, DrawRoadKind},
};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole program.
std::span<const FigureRegistration> FigureRegistrations() { return kRegistrations; }

void RegisterMainFigures() {
  for (const FigureRegistration& row : kRegistrations) {
    // Each lambda captures only the row's function pointer. The view's coordinate, kind and
    // variant are read at every paint, so a SetKind or SetVariant shows on the next paint without
    // registering again.
    CGraphViewWindow::RegisterFigureRoutine(
        row.kind, [routine = row.draw](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
          routine(FigureCall{dc, view.Coord(), rect, printing, view.Kind(), view.Variant()});
        });
  }
}

}  // namespace figures
