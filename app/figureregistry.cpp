// SPDX-License-Identifier: MIT
#include "app/figureregistry.h"

#include "document/boringrecord.h"
#include "views/canvas/graphview.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/graphroad14.h"
#include "views/figures/resultrecords.h"

namespace figures {

namespace {

// The road bridge kinds print the borehole's whole depth; gas and manufacturing never do.
void DrawRoadKind(const FigureCall& call) {
  const FigureKind kind = call.kind;
  const bool gasOrPlant =
      (kind >= figure::kGasBoth && kind <= figure::kGasLevel2) || kind >= figure::kPlantBoth;
  const int wholeDepth = gasOrPlant || g_Document == nullptr ? 0 : g_Document->wholeDepth;
  DrawRoadGraph(call, FigureInputs::FromGlobals(call.printing), RoadRecordOf(kind), wholeDepth);
}

void DrawBuilding2001(const FigureCall& call) {
  DrawBuildGraphNew(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

void DrawBuilding2019(const FigureCall& call) {
  DrawBuildGraph2019(call, FigureInputs::FromGlobals(call.printing), BuildRecordOf(call.kind));
}

// One row per figure kind: the kind and the routine that draws it.
constexpr FigureRegistration kRegistrations[] = {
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
    {figure::kPlantBoth, DrawRoadKind},
    {figure::kPlantLevel1, DrawRoadKind},
    {figure::kPlantLevel2, DrawRoadKind},
};

}  // namespace

std::span<const FigureRegistration> FigureRegistrations() { return kRegistrations; }

void RegisterMainFigures() {
  for (const FigureRegistration& row : kRegistrations) {
    CGraphViewWindow::RegisterFigureRoutine(
        row.kind, [routine = row.draw](CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
          routine(FigureCall{dc, view.Coord(), rect, printing, view.Kind(), view.Variant()});
        });
  }
}

}  // namespace figures
