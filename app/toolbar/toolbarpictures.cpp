// SPDX-License-Identifier: MIT
#include "app/toolbar/toolbarpictures.h"

#include <QPainter>
#include <QPainterPath>

#include "app/toolbar/toolbarstate.h"

namespace {

// The order matches each table entry's `bitmaps` index (normal, pressed, disabled), which
// `ToolbarBitmap` casts to Face.
enum class Face { Normal, Pressed, Disabled };

const QColor kInk(0, 0, 0);
// The button face colour, filled behind every picture before its edge is drawn.
const QColor kFace(212, 208, 200);

// Sets a one-pixel black outline and the fill colour for the shapes drawn after it.
void Outline(QPainter& p, const QColor& fill) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(fill);
}

// The picture of one button on the 20 x 18 grid (without the button's edge).
void DrawPicture(QPainter& p, int buttonId) {
  // An id with no case draws nothing, which leaves a blank button face.
  switch (buttonId) {
    case tbid::kNew: {  // a blank page with a folded corner
      Outline(p, Qt::white);
      p.drawPolygon(QPolygon({QPoint(5, 2), QPoint(12, 2), QPoint(15, 5), QPoint(15, 15), QPoint(5, 15)}));
      p.drawPolyline(QPolygon({QPoint(12, 2), QPoint(12, 5), QPoint(15, 5)}));
      break;
    }
    case tbid::kOpen: {  // an opened folder
      Outline(p, QColor(230, 190, 60));
      p.drawPolygon(QPolygon({QPoint(3, 4), QPoint(7, 4), QPoint(8, 5), QPoint(14, 5), QPoint(14, 14), QPoint(3, 14)}));
      Outline(p, QColor(250, 225, 120));
      p.drawPolygon(QPolygon({QPoint(3, 14), QPoint(6, 8), QPoint(17, 8), QPoint(14, 14)}));
      break;
    }
    case tbid::kConvert: {  // a database drum and an arrow into a page
      Outline(p, QColor(90, 140, 220));
      p.drawRect(2, 5, 7, 8);
      p.drawEllipse(2, 3, 7, 4);
      p.drawEllipse(2, 11, 7, 4);
      // This fill erases the outlines that cross the drum's body (the rectangle's top and bottom,
      // and the ellipse arcs inside it); the two lines after it draw the sides again.
      p.fillRect(3, 6, 6, 7, QColor(90, 140, 220));
      p.setPen(QPen(kInk, 1));
      p.drawLine(2, 5, 2, 13);
      p.drawLine(9, 5, 9, 13);
      Outline(p, Qt::white);
      p.drawRect(13, 4, 5, 10);
      p.setPen(QPen(QColor(200, 0, 0), 1));
      // The arrow's shaft and its two barbs meet at (13, 9), the left edge of the page.
      p.drawLine(10, 9, 13, 9);
      p.drawLine(11, 7, 13, 9);
      p.drawLine(11, 11, 13, 9);
      break;
    }
    case tbid::kSave:
    case tbid::kSaveAs: {  // a diskette (with a pencil for "save as")
      Outline(p, QColor(40, 60, 150));
      p.drawRect(3, 2, 12, 13);
      Outline(p, Qt::white);
      p.drawRect(5, 2, 8, 5);
      Outline(p, QColor(180, 180, 180));
      p.drawRect(6, 10, 6, 5);
      if (buttonId == tbid::kSaveAs) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 200, 40));
        p.drawPolygon(QPolygon({QPoint(11, 15), QPoint(12, 12), QPoint(17, 7), QPoint(18, 8), QPoint(13, 13)}));
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawPoint(17, 7);
      }
      break;
    }
    case tbid::kPrint: {  // a printer with a sheet
      Outline(p, Qt::white);
      p.drawRect(6, 2, 8, 6);
      Outline(p, QColor(160, 160, 160));
      p.drawRect(3, 7, 14, 6);
      Outline(p, Qt::white);
      p.drawRect(6, 11, 8, 4);
      p.setPen(QPen(QColor(0, 160, 0), 1));
      p.drawPoint(15, 9);
      break;
    }
    case tbid::kInputTable: {  // a table with a blue header row
      Outline(p, Qt::white);
      p.drawRect(2, 3, 15, 11);
      p.fillRect(3, 4, 14, 3, QColor(60, 110, 200));
      p.setPen(QPen(kInk, 1));
      p.drawLine(2, 7, 17, 7);
      p.drawLine(2, 10, 17, 10);
      p.drawLine(7, 3, 7, 14);
      p.drawLine(12, 3, 12, 14);
      break;
    }
    case tbid::kCalculate: {  // a calculator
      Outline(p, QColor(120, 120, 130));
      p.drawRect(4, 1, 11, 15);
      Outline(p, QColor(150, 220, 150));
      p.drawRect(6, 3, 7, 3);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // A 3 x 3 grid of 2-pixel keys at a 3-pixel pitch: columns start at x 6, 9 and 12, rows at y
      // 8, 11 and 14.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(6 + 3 * col, 8 + 3 * row, 2, 2);
      break;
    }
    case tbid::kFigureList: {  // a bar chart and a list with arrows between them
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 40, 40));
      p.drawRect(2, 9, 2, 6);
      p.setBrush(QColor(40, 120, 200));
      p.drawRect(5, 5, 2, 10);
      p.setPen(QPen(kInk, 1));
      p.drawLine(1, 15, 8, 15);
      Outline(p, Qt::white);
      p.drawRect(12, 2, 6, 13);
      // The list's rules are drawn at y 5, 8 and 11.
      for (int y = 5; y <= 12; y += 3) p.drawLine(13, y, 17, y);
      p.setPen(QPen(QColor(0, 130, 0), 1));
      p.drawLine(8, 5, 11, 5);
      p.drawLine(10, 4, 10, 6);
      p.drawLine(8, 10, 11, 10);
      p.drawLine(9, 9, 9, 11);
      break;
    }
    case tbid::kPrevious:
    case tbid::kNext: {  // a green triangle pointing the way
      Outline(p, QColor(40, 170, 60));
      if (buttonId == tbid::kPrevious)
        p.drawPolygon(QPolygon({QPoint(4, 8), QPoint(13, 2), QPoint(13, 14)}));
      else
        p.drawPolygon(QPolygon({QPoint(15, 8), QPoint(6, 2), QPoint(6, 14)}));
      break;
    }
    default: break;
  }
}

// The edge follows the button's full 20 x 18 outline. Raised is white at the top and left, black
// at the bottom and right, with grey inside the dark sides; sunken swaps light and dark and moves
// the grey to the top and left.
void DrawEdge(QPainter& p, bool sunken) {
  const QColor light = Qt::white, shadow(128, 128, 128), dark = Qt::black;
  p.setPen(sunken ? dark : light);
  p.drawLine(0, 0, 19, 0);
  p.drawLine(0, 0, 0, 17);
  p.setPen(sunken ? light : dark);
  p.drawLine(0, 17, 19, 17);
  p.drawLine(19, 0, 19, 17);
  p.setPen(shadow);
  if (sunken) {
    p.drawLine(1, 1, 18, 1);
    p.drawLine(1, 1, 1, 16);
  } else {
    p.drawLine(1, 16, 18, 16);
    p.drawLine(18, 1, 18, 16);
  }
}

QPixmap Render(int buttonId, Face face, qreal dpr) {
  const QSize size(kToolbarButtonWidth, kToolbarButtonHeight);
  // The pixmap holds size * dpr device pixels and has its ratio set, so drawing still uses the 20
  // x 18 logical grid; at dpr 2 it is 40 x 36.
  QPixmap picture(size * dpr);
  picture.setDevicePixelRatio(dpr);
  picture.fill(Qt::transparent);
  {
    // The painter lives in its own block, so it has finished with `picture` before `picture` is
    // drawn from below.
    QPainter p(&picture);
    DrawPicture(p, buttonId);
  }
  QPixmap out(size * dpr);
  out.setDevicePixelRatio(dpr);
  out.fill(kFace);
  QPainter p(&out);
  DrawEdge(p, face == Face::Pressed);
  if (face == Face::Disabled) {
    // Embossed: the shape in white one pixel down and right, then in grey.
    QPixmap shape(size * dpr);
    shape.setDevicePixelRatio(dpr);
    for (const auto& [offset, colour] : {std::pair{1, QColor(Qt::white)}, std::pair{0, QColor(128, 128, 128)}}) {
      shape.fill(Qt::transparent);
      QPainter s(&shape);
      s.drawPixmap(0, 0, picture);
      // SourceIn keeps the picture's alpha and replaces its colours, which turns the picture into
      // a silhouette in one colour.
      s.setCompositionMode(QPainter::CompositionMode_SourceIn);
      s.fillRect(QRect(QPoint(0, 0), size), colour);
      // The painter is ended before `shape` is drawn onto `out` and filled again in the next
      // round.
      s.end();
      p.drawPixmap(offset, offset, shape);
    }
  } else {
    // The pressed face moves the picture one pixel down and right, along with the sunken edge.
    const int shift = face == Face::Pressed ? 1 : 0;
    p.drawPixmap(shift, shift, picture);
  }
  return out;
}

}  // namespace

QPixmap ToolbarBitmap(int bitmapId, qreal devicePixelRatio) {
  // The position of the matching id within `bitmaps` picks the face: 253 is the second id of
  // Previous, {251, 253, 252}, so it renders Previous pressed.
  for (const ToolbarButtonSpec& spec : kToolbarButtons)
    for (int face = 0; face < 3; ++face)
      if (spec.bitmaps[face] == bitmapId) return Render(spec.id, static_cast<Face>(face), devicePixelRatio);
  // An id that is in no table entry gives a null pixmap.
  return {};
}
