// SPDX-License-Identifier: MIT
#include "views/canvas/convertcoord.h"

#include <cmath>
#include <limits>

#include "views/canvas/mainwindowsize.h"

void CConvertCoord::Convert(int op, double* paperPoint, double* devicePoint, PaperRect* rect) {
  switch (op) {
    case SetWorld:
      if (rect) {
        m_worldLeft = rect->left * 10.0;
        m_worldTop = rect->top * 10.0;
        m_worldRight = rect->right * 10.0;
        m_worldBottom = rect->bottom * 10.0;
      } else {
        m_worldLeft = 0.0;
        m_worldTop = 0.0;
        m_worldRight = 1000.0;
        m_worldBottom = 1000.0;
      }
      break;
    case SetDevice:
      if (rect) {
        m_deviceLeft = rect->left;
        m_deviceTop = rect->top;
        m_deviceRight = rect->right;
        m_deviceBottom = rect->bottom;
      } else {
        m_deviceLeft = 0.0;
        m_deviceTop = 0.0;
        m_deviceRight = g_MainWindowWidth;
        m_deviceBottom = g_MainWindowHeight;
      }
      break;
    case GetWorld:
      if (rect) {
        rect->left = m_worldLeft / 10.0;
        rect->top = m_worldTop / 10.0;
        rect->right = m_worldRight / 10.0;
        rect->bottom = m_worldBottom / 10.0;
      }
      break;
    case WorldToDevice:
      if (paperPoint && devicePoint) {
        const double dw = m_deviceRight - m_deviceLeft;
        const double dh = m_deviceBottom - m_deviceTop;
        devicePoint[0] =
            m_deviceLeft + (10.0 * paperPoint[0] - m_worldLeft) * dw / (m_worldRight - m_worldLeft);
        // Anchored at the bottom edges; the same expression as everywhere the layouts were measured.
        devicePoint[1] =
            m_deviceTop + dh - (10.0 * paperPoint[1] - m_worldBottom) * dh / (m_worldTop - m_worldBottom);
      }
      break;
    case DeviceToWorld:
      if (paperPoint && devicePoint) {
        paperPoint[0] = (m_worldLeft + (devicePoint[0] - m_deviceLeft) * (m_worldRight - m_worldLeft) /
                                           (m_deviceRight - m_deviceLeft)) /
                        10.0;
        paperPoint[1] = (m_worldBottom + (m_deviceBottom - devicePoint[1]) * (m_worldTop - m_worldBottom) /
                                             (m_deviceBottom - m_deviceTop)) /
                        10.0;
      }
      break;
    default:
      break;
  }
}

int TruncateToDevice(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void SetDeviceRect(CConvertCoord& coord, const draw::Rect& rect) {
  PaperRect device{static_cast<double>(rect.left), static_cast<double>(rect.top),
                   static_cast<double>(rect.right), static_cast<double>(rect.bottom)};
  coord.Convert(SetDevice, nullptr, nullptr, &device);
}

PaperRect PaperFrameOf(CConvertCoord& coord) {
  PaperRect frame;
  coord.Convert(GetWorld, nullptr, nullptr, &frame);
  return frame;
}

void SetPaperFrame(CConvertCoord& coord, PaperRect frame) { coord.Convert(SetWorld, nullptr, nullptr, &frame); }

draw::Point ToDevice(CConvertCoord& coord, double x, double y) {
  double paper[2] = {x, y};
  double device[2] = {0.0, 0.0};
  coord.Convert(WorldToDevice, paper, device, nullptr);
  return draw::Point{TruncateToDevice(device[0]), TruncateToDevice(device[1])};
}

int DeviceLength(CConvertCoord& coord, double mm) {
  double device[2] = {0.0, 0.0};
  double paper[2] = {0.0, 0.0};
  coord.Convert(DeviceToWorld, paper, device, nullptr);
  paper[0] += mm;
  paper[1] += mm;
  coord.Convert(WorldToDevice, paper, device, nullptr);
  return TruncateToDevice(device[0]);
}
