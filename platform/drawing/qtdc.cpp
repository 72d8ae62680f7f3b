// SPDX-License-Identifier: MIT
#include "platform/drawing/qtdc.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/drawing/fontmap.h"

namespace draw {

namespace {

QColor ToQColor(Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString CharString(char32_t ch) {
  const char32_t one[1] = {ch};
  return QString::fromUcs4(one, 1);
}

Qt::BrushStyle ToQtHatch(HatchStyle hatch) {
  switch (hatch) {
    case HatchStyle::Horizontal:
      return Qt::HorPattern;
    case HatchStyle::Vertical:
      return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal:
      return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal:
      return Qt::BDiagPattern;
    case HatchStyle::Cross:
      return Qt::CrossPattern;
    case HatchStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::HorPattern;
}

// Dots and gaps of a one-unit dotted pen are a screen pixel (1/96 inch) long on every device, so
// that a printer or PDF of many dots per inch shows dots rather than a solid line.
double DotLength(const DeviceCaps& caps) { return std::max(1.0, std::round(caps.logPixelsX / 96.0)); }

QPen ToQPen(const Pen& pen, double dotLength) {
  if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
  QPen q(ToQColor(pen.colour));
  if (pen.width <= 1) {
    q.setWidth(0);  // cosmetic: one device unit on every device
    q.setCapStyle(Qt::SquareCap);
  } else {
    q.setWidth(pen.width);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  // A dash pattern counts in pen widths; a wide pen's dots are already as long as it is wide.
  if (pen.style == PenStyle::Dot) {
    const double dot = pen.width <= 1 ? dotLength : 1.0;
    q.setDashPattern({dot, dot});
  }
  return q;
}

QBrush ToQBrush(const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Solid:
      return QBrush(ToQColor(brush.colour));
    case BrushStyle::Hatch:
      return QBrush(ToQColor(brush.colour), ToQtHatch(brush.hatch));
    case BrushStyle::Null:
      return QBrush(Qt::NoBrush);
  }
  return QBrush(Qt::NoBrush);
}

QPolygon ToQPolygon(std::span<const Point> points) {
  QPolygon poly(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  return poly;
}

QFont MakeQFont(const std::string& family, int em, int weight) {
  QFont f(QString::fromStdString(family));
  f.setPixelSize(em > 0 ? em : 1);
  // The IPA faces have no bold: from 600 up ask for Bold, which the font engine synthesises.
  f.setWeight(weight >= 600 ? QFont::Bold : static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace

// Every font selected during the context's life with its Qt font, metrics and the advances of the
// characters measured so far: a sheet switches among a few fonts for thousands of short texts, and
// measuring a character shapes it.
struct QtDc::FontCache {
  struct Entry {
    MappedFace face;
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    std::unordered_map<char32_t, int> advances;
  };
  std::map<std::tuple<std::string, int, int>, Entry> entries;  // face, em, weight
  Font spec;
  Entry* current = nullptr;

  Entry& Update(const Font& wanted) {
    if (current != nullptr && wanted == spec) return *current;
    spec = wanted;
    auto [it, added] = entries.try_emplace(std::make_tuple(wanted.face, EmHeightOf(wanted), wanted.weight));
    Entry& entry = it->second;
    if (added) {
      entry.face = MapFaceName(wanted.face);
      entry.font = MakeQFont(entry.face.family, EmHeightOf(wanted), wanted.weight);
      entry.metrics = std::make_unique<QFontMetricsF>(entry.font);
    }
    current = &entry;
    return entry;
  }

  int Advance(char32_t ch) {
    auto [it, added] = current->advances.try_emplace(ch, 0);
    if (added)
      it->second = static_cast<int>(std::lround(current->metrics->horizontalAdvance(CharString(ch))));
    return it->second;
  }
};

QtDc::QtDc(QPainter& painter, const DeviceCaps& caps) : Dc(caps), m_painter(painter), m_fonts(new FontCache) {
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setRenderHint(QPainter::TextAntialiasing, false);
  m_painter.setClipping(false);
}

QtDc::~QtDc() {
  m_painter.setClipping(false);
  delete m_fonts;
}

void QtDc::UsePenAndBrush(bool withBrush) {
  m_painter.setPen(ToQPen(CurrentPen(), DotLength(Caps())));
  m_painter.setBrush(withBrush ? ToQBrush(CurrentBrush()) : QBrush(Qt::NoBrush));
}

void QtDc::DrawPolyline(std::span<const Point> points) {
  UsePenAndBrush(false);
  m_painter.drawPolyline(ToQPolygon(points));
}

void QtDc::DrawRectangle(const Rect& box) {
  const Brush& brush = CurrentBrush();
  if (brush.style != BrushStyle::Null)
    m_painter.fillRect(QRect(box.left, box.top, box.Width(), box.Height()), ToQBrush(brush));
  if (CurrentPen().style == PenStyle::Null) return;
  UsePenAndBrush(false);
  // The outline runs along the outermost pixels inside the exclusive box.
  m_painter.drawRect(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
}

void QtDc::DrawEllipse(const Rect& box) {
  UsePenAndBrush(true);
  m_painter.drawEllipse(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
}

void QtDc::DrawPolygon(std::span<const Point> points) {
  UsePenAndBrush(true);
  m_painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void QtDc::DrawFill(const Rect& rect, Rgb colour) {
  m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

void QtDc::ApplyClip() {
  const auto& clip = ClipRect();
  if (clip) {
    m_painter.setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()), Qt::ReplaceClip);
  } else {
    m_painter.setClipping(false);
  }
}

int QtDc::CharAdvance(char32_t ch) const {
  if (m_fonts->Update(CurrentFont()).face.vertical && IsFullWidth(ch)) return EmHeightOf(CurrentFont());
  return m_fonts->Advance(ch);
}

void QtDc::DrawText(int x, int y, std::string_view utf8) {
  const FontCache::Entry& font = m_fonts->Update(CurrentFont());
  const int em = EmHeightOf(CurrentFont());
  const TextMetrics tm = CellMetrics(em);
  const std::u32string chars = DecodeUtf8(utf8);
  std::vector<int> advances;
  advances.reserve(chars.size());
  int width = 0;
  for (char32_t ch : chars) {
    advances.push_back(CharAdvance(ch));
    width += advances.back();
  }
  const unsigned align = TextAlign();
  int dx = 0;
  if ((align & ta::kHorizontalMask) == ta::kCenter)
    dx = -width / 2;
  else if ((align & ta::kHorizontalMask) == ta::kRight)
    dx = -width;
  int baseline = tm.ascent;  // top alignment
  if ((align & ta::kVerticalMask) == ta::kBaseline)
    baseline = 0;
  else if ((align & ta::kVerticalMask) == ta::kBottom)
    baseline = -tm.descent;

  m_painter.save();
  m_painter.translate(x, y);
  const int escapement = CurrentFont().escapement;
  if (escapement != 0) m_painter.rotate(-escapement / 10.0);
  if (GetBkMode() == BkMode::Opaque)
    m_painter.fillRect(QRect(dx, baseline - tm.ascent, width, em), ToQColor(BkColor()));
  m_painter.setFont(font.font);
  m_painter.setPen(ToQColor(TextColor()));
  if (!font.face.vertical) {
    m_painter.drawText(QPointF(dx, baseline), ToQString(utf8));
  } else {
    // Vertical writing: full-width characters stand upright in the column, the others lie along it.
    double pos = dx;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const QString one = CharString(chars[i]);
      if (IsFullWidth(chars[i])) {
        m_painter.save();
        m_painter.translate(pos + advances[i] / 2.0, baseline - tm.ascent + em / 2.0);
        m_painter.rotate(-90.0);
        const double glyph = font.metrics->horizontalAdvance(one);
        m_painter.drawText(QPointF(-glyph / 2.0, -em / 2.0 + tm.ascent), one);
        m_painter.restore();
      } else {
        m_painter.drawText(QPointF(pos, baseline), one);
      }
      pos += advances[i];
    }
  }
  m_painter.restore();
}

DeviceCaps CapsOf(const QPaintDevice& device) {
  DeviceCaps caps;
  caps.logPixelsX = device.logicalDpiX();
  caps.logPixelsY = device.logicalDpiY();
  caps.horzRes = device.width();
  caps.vertRes = device.height();
  caps.horzSizeMm = device.widthMM();
  caps.vertSizeMm = device.heightMM();
  caps.bitsPixel = device.depth();
  if (caps.bitsPixel == 1) {
    caps.planes = 1;
    caps.numColors = 2;
  } else {
    caps.planes = 3;
    caps.numColors = -1;
  }
  return caps;
}

QImage MakeImage(int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  return image;
}

bool FaceHasGlyphs(std::string_view face, std::string_view utf8, std::u32string* missing) {
  // The face's own glyphs, not those of the fallback faces that text layout would borrow.
  const QRawFont raw = QRawFont::fromFont(MakeQFont(MapFaceName(face).family, 32, 400));
  bool all = true;
  for (char32_t ch : DecodeUtf8(utf8)) {
    if (ch == U' ' || ch == U'\n') continue;
    if (!raw.isValid() || !raw.supportsCharacter(static_cast<uint>(ch))) {
      all = false;
      if (missing) missing->push_back(ch);
    }
  }
  return all;
}

}  // namespace draw
