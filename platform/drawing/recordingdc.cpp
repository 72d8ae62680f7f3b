// SPDX-License-Identifier: MIT
#include "platform/drawing/recordingdc.h"

namespace draw {

std::vector<const DrawRecord*> RecordingDc::Texts() const {
  std::vector<const DrawRecord*> texts;
  for (const auto& r : m_records)
    if (r.kind == RecordKind::Text) texts.push_back(&r);
  return texts;
}

const DrawRecord* RecordingDc::FindText(std::string_view utf8) const {
  for (const auto& r : m_records)
    if (r.kind == RecordKind::Text && r.text == utf8) return &r;
  return nullptr;
}

Rect TextBoxOf(const DrawRecord& text) {
  RecordingDc measure(DeviceCaps{});
  measure.SelectFont(text.font);
  const int width = measure.GetTextExtent(text.text).cx;
  const TextMetrics metrics = measure.GetTextMetrics();
  const Point at = text.points[0];
  int left = at.x;
  const unsigned horizontal = text.align & ta::kHorizontalMask;
  if (horizontal == ta::kCenter) left = at.x - width / 2;
  if (horizontal == ta::kRight) left = at.x - width;
  int top = at.y;
  const unsigned vertical = text.align & ta::kVerticalMask;
  if (vertical == ta::kBottom) top = at.y - metrics.height;
  if (vertical == ta::kBaseline) top = at.y - metrics.ascent;
  return Rect{left, top, left + width, top + metrics.height};
}

DrawRecord RecordingDc::Make(RecordKind kind) const {
  DrawRecord r;
  r.kind = kind;
  r.pen = CurrentPen();
  r.brush = CurrentBrush();
  r.font = CurrentFont();
  r.align = TextAlign();
  r.bkMode = GetBkMode();
  r.clip = ClipRect();
  return r;
}

void RecordingDc::DrawPolyline(std::span<const Point> points) {
  DrawRecord r = Make(RecordKind::Polyline);
  r.points.assign(points.begin(), points.end());
  m_records.push_back(std::move(r));
}

void RecordingDc::DrawRectangle(const Rect& box) {
  DrawRecord r = Make(RecordKind::Rectangle);
  r.box = box;
  m_records.push_back(std::move(r));
}

void RecordingDc::DrawEllipse(const Rect& box) {
  DrawRecord r = Make(RecordKind::Ellipse);
  r.box = box;
  m_records.push_back(std::move(r));
}

void RecordingDc::DrawPolygon(std::span<const Point> points) {
  DrawRecord r = Make(RecordKind::Polygon);
  r.points.assign(points.begin(), points.end());
  m_records.push_back(std::move(r));
}

void RecordingDc::DrawFill(const Rect& rect, Rgb colour) {
  DrawRecord r = Make(RecordKind::Fill);
  r.box = rect;
  r.colour = colour;
  m_records.push_back(std::move(r));
}

void RecordingDc::DrawText(int x, int y, std::string_view utf8) {
  DrawRecord r = Make(RecordKind::Text);
  r.points.push_back(Point{x, y});
  r.text = std::string(utf8);
  r.colour = TextColor();
  m_records.push_back(std::move(r));
}

int RecordingDc::CharAdvance(char32_t ch) const {
  const int em = EmHeightOf(CurrentFont());
  return IsFullWidth(ch) ? em : em / 2;
}

}  // namespace draw
