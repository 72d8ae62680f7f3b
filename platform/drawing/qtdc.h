// SPDX-License-Identifier: MIT
// The device context over a QPainter: a widget's paint event, a QImage, a QPrinter or a PDF writer.
// The painter is not owned and must stay active while the context draws; antialiasing is switched
// off so that output is the same, pixel for pixel, on every machine.
#pragma once

#include <string>
#include <string_view>

#include "platform/drawing/dc.h"

class QPainter;
class QPaintDevice;
class QImage;

namespace draw {

class QtDc : public Dc {
 public:
  QtDc(QPainter& painter, const DeviceCaps& caps);
  ~QtDc() override;

 protected:
  void DrawPolyline(std::span<const Point> points) override;
  void DrawRectangle(const Rect& box) override;
  void DrawEllipse(const Rect& box) override;
  void DrawPolygon(std::span<const Point> points) override;
  void DrawFill(const Rect& rect, Rgb colour) override;
  void DrawText(int x, int y, std::string_view utf8) override;
  void ApplyClip() override;
  int CharAdvance(char32_t ch) const override;

 private:
  void UsePenAndBrush(bool withBrush);
  struct FontCache;
  QPainter& m_painter;
  FontCache* m_fonts;
};

// Capabilities of a paint device as Qt reports them: resolution, size in units and millimetres;
// a colour device (3 planes) unless it is a 1-bit image.
DeviceCaps CapsOf(const QPaintDevice& device);

// An RGB image of the given size whose resolution is `dpi` (in both directions), filled white.
QImage MakeImage(int width, int height, int dpi);

// True when the mapped face has a glyph for every character of the text; the characters without one
// are appended to *missing when it is given. Needs a QGuiApplication.
bool FaceHasGlyphs(std::string_view face, std::string_view utf8, std::u32string* missing = nullptr);

}  // namespace draw
