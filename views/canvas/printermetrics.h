// SPDX-License-Identifier: MIT
// Measures of the printer chosen in the last print dialog, kept after the job. The figure window's
// printer mapping and the figures read them while a job draws; nothing reads them outside a job.
#pragma once

#include "platform/drawing/dc.h"

struct PrinterMetrics {
  int colourPlanes = 3;    // 2 or fewer: a monochrome printer
  int printableWidth = 0;  // device units (printer dots) of the drawable page
  int printableHeight = 0;
  double pixelsPerCmX = 0.0;  // dots per inch x [PRINTER_ADJUST] X_DPI_RATIO / 2.54
  double pixelsPerCmY = 0.0;
};

extern PrinterMetrics g_PrinterMetrics;

// The [PRINTER_ADJUST] X_DPI_RATIO and Y_DPI_RATIO of the program, by which every print job scales
// its printer's resolution: set when the figure window is created, 1.0 while there is none.
struct PrinterAdjust {
  double xRatio = 1.0;
  double yRatio = 1.0;
};
extern PrinterAdjust g_PrinterAdjust;

// The metrics of a printer device with the resolution factors of the figure window.
PrinterMetrics MeasurePrinter(const draw::DeviceCaps& caps, double xRatio, double yRatio);
