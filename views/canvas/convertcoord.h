// SPDX-License-Identifier: MIT
// The mapping between paper millimetres (origin at the top-left corner of the sheet, x to the right,
// y downward) and the device units of the context being drawn on. The owner sets the paper frame
// (the part of the paper that is visible: zoom, pan, fit and true-scale printing all change only
// this); every draw routine sets the device rectangle at its start and maps each point it draws.
#pragma once

#include "platform/drawing/dc.h"

// Four doubles left, top, right, bottom: paper millimetres for the paper frame, device units for
// the device rectangle.
struct PaperRect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

enum ConvertOp {
  SetWorld = 0,       // rect -> paper frame (mm); no rect: 0, 0, 100, 100
  SetDevice = 1,      // rect -> device rectangle; no rect: 0, 0, g_MainWindowWidth, g_MainWindowHeight
  GetWorld = 2,       // paper frame (mm) -> rect; no rect: nothing
  WorldToDevice = 3,  // paperPoint (in) -> devicePoint (out)
  DeviceToWorld = 4,  // devicePoint (in) -> paperPoint (out)
};

class CConvertCoord {
 public:
  CConvertCoord() = default;
  virtual ~CConvertCoord() = default;

  // One entry for every operation; the points are two doubles each (x, y). An operation whose
  // pointers are missing does nothing, and so does an unknown op. Nothing is rounded or clipped.
  // Both rectangles must have right != left and bottom != top before a point is mapped.
  void Convert(int op, double* paperPoint, double* devicePoint, PaperRect* rect);

 private:
  // Paper frame in tenths of a millimetre.
  double m_worldLeft = 0.0, m_worldTop = 0.0, m_worldRight = 0.0, m_worldBottom = 0.0;
  double m_deviceLeft = 0.0, m_deviceTop = 0.0, m_deviceRight = 0.0, m_deviceBottom = 0.0;
};

// Device coordinate of a mapped value: truncated toward zero; values outside the int range (or not
// a number) are held at the nearest representable one (0 for NaN) instead of being undefined.
int TruncateToDevice(double value);

// Sets the mapping's device rectangle from an integer one.
void SetDeviceRect(CConvertCoord& coord, const draw::Rect& rect);
// The mapping's paper frame (mm), and setting it.
PaperRect PaperFrameOf(CConvertCoord& coord);
void SetPaperFrame(CConvertCoord& coord, PaperRect frame);
// The device point of a paper point (x, y) in mm, truncated toward zero.
draw::Point ToDevice(CConvertCoord& coord, double x, double y);
// A paper length in device units along x (font heights, mark sizes): the device origin mapped to
// paper, moved by mm on both axes, mapped back; the x coordinate truncated.
int DeviceLength(CConvertCoord& coord, double mm);
