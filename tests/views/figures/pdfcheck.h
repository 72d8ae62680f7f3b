// SPDX-License-Identifier: MIT
// Checks of a rendered PDF through poppler's tools: the page size (pdfinfo) and the words with their
// boxes (pdftotext -bbox), in points; each returns empty results when its tool is missing.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <utility>
#include <vector>

namespace figtest {

struct Word {
  QString text;
  double xMin, yMin, xMax, yMax;
};

inline std::vector<Word> PdfWords(const QString& pdf) {
  std::vector<Word> words;
  QProcess tool;
  tool.start("pdftotext", {"-bbox", pdf, "-"});
  if (!tool.waitForFinished(20000)) return words;
  const QString html = QString::fromUtf8(tool.readAllStandardOutput());
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back(Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// Page width and height in points; 0, 0 without the tool.
inline std::pair<double, double> PageSize(const QString& pdf) {
  QProcess tool;
  tool.start("pdfinfo", {pdf});
  if (!tool.waitForFinished(20000)) return {0, 0};
  const QString info = QString::fromUtf8(tool.readAllStandardOutput());
  const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  return m.hasMatch() ? std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()} : std::pair{0.0, 0.0};
}

// A4 at true scale: 297 x 210 mm landscape, 210 x 297 mm portrait (the PDF rounds its page box to
// whole points).
inline void ExpectA4(const QString& pdf, bool portrait) {
  const auto [width, height] = PageSize(pdf);
  EXPECT_NEAR(width, (portrait ? 210 : 297) * 72 / 25.4, 0.6);
  EXPECT_NEAR(height, (portrait ? 297 : 210) * 72 / 25.4, 0.6);
}
inline void ExpectA4Landscape(const QString& pdf) { ExpectA4(pdf, false); }
inline void ExpectA4Portrait(const QString& pdf) { ExpectA4(pdf, true); }

// A word of the text whose box lies around paper x and has its bottom near paper y (mm).
inline bool HasWordAt(const std::vector<Word>& words, const QString& text, double xMm, double yBottomMm,
                      double toleranceMm = 1.5) {
  const double pt = 72.0 / 25.4;
  for (const Word& w : words) {
    if (w.text != text) continue;
    if (xMm * pt < w.xMin - toleranceMm * pt || xMm * pt > w.xMax + toleranceMm * pt) continue;
    if (std::abs(w.yMax - yBottomMm * pt) <= toleranceMm * pt) return true;
  }
  return false;
}
inline bool HasWordContaining(const std::vector<Word>& words, const QString& part) {
  for (const Word& w : words) {
    if (w.text.contains(part)) return true;
  }
  return false;
}

// Pixels of an image that are not white, every second row and column.
inline int NonWhitePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) count += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return count;
}

}  // namespace figtest
