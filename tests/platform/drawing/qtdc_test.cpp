// SPDX-License-Identifier: MIT
#include "platform/drawing/qtdc.h"

#include "platform/drawing/fontmap.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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

}  // namespace
