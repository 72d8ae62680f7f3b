// SPDX-License-Identifier: MIT
#include "views/figures/figureinputs.h"

#include "document/boringrecord.h"
#include "document/displayswitches.h"
#include "document/results.h"
#include "views/canvas/printermetrics.h"

namespace figures {

// Copies the globals as they stand at this call, so each draw sees the latest document and
// settings; on screen (printing 0) the colour planes are fixed at 3, above the monochrome limit of
// 2.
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

}  // namespace figures
