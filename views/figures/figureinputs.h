// SPDX-License-Identifier: MIT
// What a result figure reads besides its result record, and the drawing call it is given. The
// figure window passes FigureInputs::FromGlobals(); tests fill the fields directly.
#pragma once

#include "document/figurekind.h"
#include "platform/drawing/dc.h"

struct BoringRecord;
struct StandardParamRecord;
struct StressTable;
class CConvertCoord;

namespace figures {

struct FigureInputs {
  const BoringRecord* document = nullptr;       // null before the first new or open
  const StressTable* stress = nullptr;          // null before the first calculation
  const StandardParamRecord* params = nullptr;  // M and αmax of the building figures
  int displayUnit = 0;                          // 0 SI (kN), 1 gravitational (tf)
  double conversionFactor = 9.81;               // γw in SI
  double depthReductionSlope = 0.015;           // γd = 1 − slope·z, printed in the road legend
  int showBuildingPL = 0;                       // [BUILD] PL: PL box and legend of the building figures
  int dcyDecimals = 2;                          // [BUILD] WIDTH: decimals of Dcy (0-6 are used)
  int colourPlanes = 3;                         // printer colour planes; 2 or fewer = monochrome

  // The document, the stress table and the settings of the running program; the colour planes of
  // the printer of the running job when printing.
  static FigureInputs FromGlobals(int printing);
};

// One call of a draw routine: the device context, the figure window's mapping (whose device
// rectangle the routine sets to deviceRect), the printing flag (0 screen, 1 printer), the kind and
// the figure window's variant (used by the reclaimed-land kinds 10 and 11 only).
struct FigureCall {
  draw::Dc& dc;
  CConvertCoord& coord;
  draw::Rect deviceRect;
  int printing = 0;
  FigureKind kind = 0;
  VariantKind variant = 0;
};

}  // namespace figures
