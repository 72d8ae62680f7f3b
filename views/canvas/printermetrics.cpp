// SPDX-License-Identifier: MIT
#include "views/canvas/printermetrics.h"

PrinterMetrics g_PrinterMetrics;
PrinterAdjust g_PrinterAdjust;

PrinterMetrics MeasurePrinter(const draw::DeviceCaps& caps, double xRatio, double yRatio) {
  PrinterMetrics m;
  m.colourPlanes = caps.planes;
  m.printableWidth = caps.horzRes;
  m.printableHeight = caps.vertRes;
  m.pixelsPerCmX = caps.logPixelsX * xRatio / 2.54;
  m.pixelsPerCmY = caps.logPixelsY * yRatio / 2.54;
  return m;
}
