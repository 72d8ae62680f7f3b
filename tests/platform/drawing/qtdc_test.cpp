// SPDX-License-Identifier: MIT
#include "platform/drawing/qtdc.h"

#include "platform/drawing/fontmap.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

namespace {

QGuiApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "qtdc_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// Bounding box of the pixels that are not white; an empty QRect when there are none.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!IsWhite(image, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// Lengths in millimetres of the inked and of the blank stretches along the image row with the
// most ink, between its first and its last inked pixel.
struct InkRuns {
  std::vector<double> dots, gaps;
};
InkRuns RunsAlongTheLine(const QImage& image) {
  int row = 0, most = -1;
  for (int y = 0; y < image.height(); ++y) {
    int ink = 0;
    for (int x = 0; x < image.width(); ++x) ink += IsWhite(image, x, y) ? 0 : 1;
    if (ink > most) most = ink, row = y;
  }
  const double mmPerPixel = 1000.0 / image.dotsPerMeterX();
  InkRuns runs;
  int x = 0;
  while (x < image.width() && IsWhite(image, x, row)) ++x;
  while (x < image.width()) {
    const bool inked = !IsWhite(image, x, row);
    int end = x;
    while (end < image.width() && IsWhite(image, end, row) != inked) ++end;
    if (end == image.width() && !inked) break;  // blank after the line's end
    (inked ? runs.dots : runs.gaps).push_back((end - x) * mmPerPixel);
    x = end;
  }
  return runs;
}

// A dotted line shows as dots: some 0.25 mm long and as far apart, whatever the resolution.
void ExpectVisibleDots(const InkRuns& runs, double lineMm, const char* device) {
  EXPECT_GT(runs.gaps.size(), lineMm / 0.6) << device;
  for (const std::vector<double>* stretches : {&runs.dots, &runs.gaps})
    for (double mm : *stretches) {
      EXPECT_GE(mm, 0.15) << device;
      EXPECT_LE(mm, 0.4) << device;
    }
}

class QtDcTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(QtDcTest, RectangleExcludesItsRightAndBottomEdge) {
  QImage image = draw::MakeImage(40, 40, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectBrush(draw::SolidBrush(0xFF0000));
    dc.Rectangle(10, 10, 20, 20);
  }
  EXPECT_EQ(InkBox(image), QRect(QPoint(10, 10), QPoint(19, 19)));
  EXPECT_EQ(image.pixel(10, 15), qRgb(0, 0, 0));    // outline
  EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));  // fill
  EXPECT_EQ(image.pixel(19, 19), qRgb(0, 0, 0));
}

TEST_F(QtDcTest, ClipKeepsDrawingInsideTheRectangle) {
  QImage image = draw::MakeImage(60, 60, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SetClipRect(draw::Rect{20, 20, 40, 40});
    const draw::Point diagonal[2] = {{0, 0}, {59, 59}};
    dc.Polyline(diagonal);
    dc.FillRect(draw::Rect{0, 50, 60, 60}, draw::kBlack);  // wholly outside
    dc.ClearClip();
    dc.FillRect(draw::Rect{0, 0, 2, 2}, draw::kBlack);  // after the clip is gone
  }
  EXPECT_EQ(InkBox(image.copy(10, 10, 50, 50)), QRect(QPoint(10, 10), QPoint(29, 29)));
  EXPECT_FALSE(IsWhite(image, 1, 1));
  EXPECT_TRUE(IsWhite(image, 5, 55));
}

TEST_F(QtDcTest, WidePenIsWiderThanTheDefaultPen) {
  QImage image = draw::MakeImage(40, 40, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectPen(draw::Pen{draw::PenStyle::Solid, 5, draw::kBlack});
    dc.MoveTo(5, 20);
    dc.LineTo(35, 20);
  }
  const QRect box = InkBox(image);
  EXPECT_GE(box.height(), 5);
  EXPECT_LE(box.height(), 6);
}

TEST_F(QtDcTest, TopAlignedTextLiesInItsCellBelowTheReferencePoint) {
  QImage image = draw::MakeImage(400, 200, 96);
  draw::Size extent;
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectFont(draw::Font{"ＭＳ 明朝", 40, 400, 0});
    dc.SetBkMode(draw::BkMode::Transparent);
    dc.TextOut(100, 50, "液状化AB");
    extent = dc.GetTextExtent("液状化AB");
  }
  EXPECT_EQ(extent.cx, 3 * 40 + 2 * 20);  // IPAMincho keeps the half-width rule
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 100);
  EXPECT_LE(ink.right(), 100 + extent.cx);
  EXPECT_GE(ink.top(), 50 - 2);
  EXPECT_LE(ink.bottom(), 50 + 40);
}

TEST_F(QtDcTest, RightBottomAlignmentPutsTheCellLeftOfAndAboveThePoint) {
  QImage image = draw::MakeImage(400, 200, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectFont(draw::Font{"ＭＳ 明朝", 30, 400, 0});
    dc.SetBkMode(draw::BkMode::Transparent);
    dc.SetTextAlign(draw::ta::kRight | draw::ta::kBottom);
    dc.TextOut(300, 150, "地盤");
  }
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), 300);
  EXPECT_GE(ink.left(), 300 - 60);
  EXPECT_LE(ink.bottom(), 150);
  EXPECT_GE(ink.top(), 150 - 30 - 2);
}

TEST_F(QtDcTest, VerticalFaceStacksCharactersInAColumnLeftOfThePoint) {
  QImage image = draw::MakeImage(300, 300, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectFont(draw::Font{"@ＭＳ 明朝", 30, 400, 2700});
    dc.SetBkMode(draw::BkMode::Transparent);
    dc.TextOut(200, 40, "柱状図");
  }
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), 200 + 1);
  EXPECT_GE(ink.left(), 200 - 30 - 1);
  EXPECT_GE(ink.top(), 40 - 1);
  EXPECT_LE(ink.bottom(), 40 + 90 + 1);
  EXPECT_GT(ink.height(), 70);  // three characters stacked, not one line across
}

TEST_F(QtDcTest, OpaqueTextFillsItsCellWithTheBackground) {
  QImage image = draw::MakeImage(200, 100, 96);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SelectFont(draw::Font{"ＭＳ 明朝", 20, 400, 0});
    dc.TextOut(10, 10, "AB");
  }
  EXPECT_TRUE(IsWhite(image, 10, 10));  // corner of the cell
  EXPECT_TRUE(IsWhite(image, 29, 29));
  EXPECT_FALSE(IsWhite(image, 31, 10));  // right of the 20-unit cell
}

TEST_F(QtDcTest, MappedFacesAreTheInstalledIpaFaces) {
  for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"}) {
    const std::string family = draw::MapFaceName(face).family;
    const QFontInfo info(QFont(QString::fromStdString(family)));
    EXPECT_EQ(info.family().toStdString(), family) << face;
  }
}

TEST_F(QtDcTest, FacesHaveGlyphsForTheSpecialCharactersOfTheLayouts) {
  const char* texts[] = {
      "液状化判定プリントアウト", "ⅠⅡⅢⅣⅤ㎡㎜≦≧●○△▲□■※′’", "ﾎﾞｰﾘﾝｸﾞNo.", "ｷｬﾝｾﾙ", "γtγsatσv′τmax",
      "（平成２９年基準 LEVEL2）"};
  for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"})
    for (const char* text : texts) {
      std::u32string missing;
      EXPECT_TRUE(draw::FaceHasGlyphs(face, text, &missing)) << face << ": " << text;
    }
  std::u32string missing;
  EXPECT_FALSE(
      draw::FaceHasGlyphs("ＭＳ 明朝", "\xF0\x9F\x98\x80", &missing));  // an emoji is not in the face
  EXPECT_EQ(missing, U"\U0001F600");
}

TEST_F(QtDcTest, CapsOfAnImageReportItsResolutionAndSize) {
  const QImage image = draw::MakeImage(4961, 3508, 300);
  const draw::DeviceCaps caps = draw::CapsOf(image);
  EXPECT_EQ(caps.logPixelsX, 300);
  EXPECT_EQ(caps.logPixelsY, 300);
  EXPECT_EQ(caps.horzRes, 4961);
  EXPECT_NEAR(caps.horzSizeMm, 420, 1);
  EXPECT_NEAR(caps.vertSizeMm, 297, 1);
  EXPECT_GT(caps.planes, 2);
}

TEST_F(QtDcTest, DottedLineHasDotsOfAPhysicalLengthOnScreenAndPrinterResolutions) {
  const double lineMm = 10;
  for (const int dpi : {96, 300, 600}) {
    const int length = static_cast<int>(lineMm * dpi / 25.4);
    QImage image = draw::MakeImage(length + 20, 20, dpi);
    {
      QPainter painter(&image);
      draw::QtDc dc(painter, draw::CapsOf(image));
      dc.SelectPen(draw::Pen{draw::PenStyle::Dot, 0, draw::kBlack});
      dc.MoveTo(10, 10);
      dc.LineTo(10 + length, 10);
    }
    ExpectVisibleDots(RunsAlongTheLine(image), lineMm, std::to_string(dpi).c_str());
  }
}

TEST_F(QtDcTest, DottedLineHasDotsOfAPhysicalLengthInAPdf) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  QTemporaryDir folder;
  const QString pdf = folder.filePath("dots.pdf");
  const double lineMm = 20;
  {
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QSizeF(lineMm + 10, 10), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    draw::QtDc dc(painter, draw::CapsOf(writer));
    dc.SelectPen(draw::Pen{draw::PenStyle::Dot, 1, draw::kBlack});
    const auto units = [](double mm) { return static_cast<int>(mm * 600 / 25.4); };
    dc.MoveTo(units(5), units(5));
    dc.LineTo(units(5 + lineMm), units(5));
  }
  // As a printer would put it on paper: 600 dots per inch without smoothing.
  QProcess tool;
  tool.start("pdftoppm", {"-r", "600", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                          folder.filePath("dots")});
  ASSERT_TRUE(tool.waitForFinished(20000));
  QImage image(folder.filePath("dots.png"));
  ASSERT_FALSE(image.isNull());
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(600 / 0.0254));
  ExpectVisibleDots(RunsAlongTheLine(image), lineMm, "pdf");
}

}  // namespace
