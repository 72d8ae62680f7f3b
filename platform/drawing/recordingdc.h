// SPDX-License-Identifier: MIT
// A device context that draws nothing and records every primitive with the state it was drawn in,
// for tests that check what a figure drew and where. Text extents follow the em-square cell of
// dc.h exactly: a half-width character is em / 2 wide, a full-width one em (in either direction).
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/dc.h"

namespace draw {

enum class RecordKind { Polyline, Rectangle, Ellipse, Polygon, Fill, Text };

struct DrawRecord {
  RecordKind kind = RecordKind::Polyline;
  std::vector<Point> points;  // Polyline, Polygon
  Rect box;                   // Rectangle, Ellipse, Fill
  std::string text;           // Text (UTF-8), drawn at points[0]
  Rgb colour = 0;             // Fill colour, text colour
  Pen pen;
  Brush brush;
  Font font;
  unsigned align = 0;
  BkMode bkMode = BkMode::Opaque;
  std::optional<Rect> clip;
};

// Where a recorded text lies on the device: the box of its extent, placed by its alignment.
Rect TextBoxOf(const DrawRecord& text);

class RecordingDc : public Dc {
 public:
  explicit RecordingDc(const DeviceCaps& caps) : Dc(caps) {}

  const std::vector<DrawRecord>& records() const { return m_records; }
  void clear() { m_records.clear(); }
  // Texts only, in drawing order.
  std::vector<const DrawRecord*> Texts() const;
  // The first text record equal to utf8, or nullptr.
  const DrawRecord* FindText(std::string_view utf8) const;

 protected:
  void DrawPolyline(std::span<const Point> points) override;
  void DrawRectangle(const Rect& box) override;
  void DrawEllipse(const Rect& box) override;
  void DrawPolygon(std::span<const Point> points) override;
  void DrawFill(const Rect& rect, Rgb colour) override;
  void DrawText(int x, int y, std::string_view utf8) override;
  void ApplyClip() override {}
  int CharAdvance(char32_t ch) const override;

 private:
  DrawRecord Make(RecordKind kind) const;
  std::vector<DrawRecord> m_records;
};

}  // namespace draw
