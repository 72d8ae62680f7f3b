// SPDX-License-Identifier: MIT
#include "views/canvas/hatchshapes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/drawing/qtdc.h"
#include "platform/drawing/recordingdc.h"

namespace {

const HatchUnits kScreen{1, 1, 1, 1, 2, 2.0};
const HatchUnits k600Dpi{6, 6, 4, 4, 1, 1.5};

std::vector<draw::Rect> Ellipses(const draw::RecordingDc& dc) {
  std::vector<draw::Rect> boxes;
  for (const auto& r : dc.records())
    if (r.kind == draw::RecordKind::Ellipse) boxes.push_back(r.box);
  return boxes;
}

TEST(HatchAnchorsTest, DiagonalWalkWrapsToTheRightEdge) {
  const auto anchors = HatchAnchors(HatchRepeat::DiagonalWalk8, draw::Rect{0, 0, 16, 16}, kScreen);
  const std::vector<draw::Point> expected = {{16, -8}, {12, -4}, {8, 0},   {4, 4},
                                             {0, 8},   {-4, 12}, {-8, 16}, {16, 20}};
  EXPECT_EQ(anchors, expected);
}

TEST(HatchAnchorsTest, GridsStartWhereTheirKindSays) {
  const draw::Rect cell{100, 0, 164, 16};
  const auto minusHalf = HatchAnchors(HatchRepeat::GridFromMinusHalfWidth, cell, kScreen);
  ASSERT_FALSE(minusHalf.empty());
  EXPECT_EQ(minusHalf.front(), (draw::Point{-32, 0}));
  EXPECT_EQ(minusHalf.back(), (draw::Point{160, 0}));
  const auto half = HatchAnchors(HatchRepeat::GridFromHalfWidth, cell, kScreen);
  EXPECT_EQ(half.front(), (draw::Point{32, 0}));  // the absolute x (R - L) / 2
  const auto tiles = HatchAnchors(HatchRepeat::TileGrid, draw::Rect{0, 0, 33, 17}, kScreen);
  EXPECT_EQ(tiles, (std::vector<draw::Point>{{0, 0}, {16, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}}));
  const auto fine = HatchAnchors(HatchRepeat::FineGrid22, draw::Rect{0, 0, 100, 50}, k600Dpi);
  EXPECT_EQ(fine, (std::vector<draw::Point>{{0, 0}, {88, 0}}));
}

TEST(HatchAnchorsTest, ZeroHeightCellWalksOnlyTheDiagonals) {
  const draw::Rect flat{0, 10, 50, 10};
  EXPECT_TRUE(HatchAnchors(HatchRepeat::TileGrid, flat, kScreen).empty());
  EXPECT_FALSE(HatchAnchors(HatchRepeat::DiagonalWalk16, flat, kScreen).empty());
}

TEST(HatchAnchorsTest, AZeroUnitYieldsNoAnchorsInsteadOfAnEndlessWalk) {
  const HatchUnits zero{0, 0, 0, 0, 1, 1.5};
  for (HatchRepeat repeat : {HatchRepeat::TileGrid, HatchRepeat::FineGrid32, HatchRepeat::DiagonalWalk8,
                             HatchRepeat::DiagonalWalk16})
    EXPECT_TRUE(HatchAnchors(repeat, draw::Rect{0, 0, 100, 100}, zero).empty());
}

TEST(DrawHatchShapeTest, DotBoxesOnScreenAndAt600Dpi) {
  draw::RecordingDc dc(draw::DeviceCaps{});
  DrawHatchShape(dc, draw::Rect{0, 0, 16, 16}, kScreen, 30);
  auto boxes = Ellipses(dc);
  // Row 0 has no height on the screen (top Y + k = bottom 1k) and the first dot of row 2 no width;
  // the others are 2-pixel dots 8 apart.
  ASSERT_EQ(boxes.size(), 11u);
  EXPECT_EQ(boxes[0], (draw::Rect{4, 8, 6, 10}));    // row 1, staggered by 2k
  EXPECT_EQ(boxes[4], (draw::Rect{8, 16, 10, 18}));  // row 2, dot 1

  dc.clear();
  DrawHatchShape(dc, draw::Rect{0, 0, 96, 96}, k600Dpi, 30);
  boxes = Ellipses(dc);
  ASSERT_GE(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], (draw::Rect{1, 1, 6, 6}));    // first row from Y + 1 to Y + 6
  EXPECT_EQ(boxes[1], (draw::Rect{24, 1, 30, 6}));  // every 24 dots

  dc.clear();
  DrawHatchShape(dc, draw::Rect{0, 0, 200, 200}, k600Dpi, 8);  // first anchor (200, -48)
  boxes = Ellipses(dc);
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (draw::Rect{254, -48, 263, -39}));

  dc.clear();
  DrawHatchShape(dc, draw::Rect{0, 0, 96, 96}, k600Dpi, 53);
  boxes = Ellipses(dc);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], (draw::Rect{8, 8, 16, 16}));
}

TEST(DrawHatchShapeTest, BlackShapesFillBlackAndGiveTheBrushBack) {
  draw::RecordingDc dc(draw::DeviceCaps{});
  const draw::Brush callers = draw::SolidBrush(0x00FFFF);
  dc.SelectBrush(callers);
  DrawHatchShape(dc, draw::Rect{0, 0, 32, 32}, kScreen, 19);  // black triangles
  DrawHatchShape(dc, draw::Rect{0, 0, 32, 32}, kScreen, 17);  // the same triangles in the caller's brush
  EXPECT_EQ(dc.CurrentBrush(), callers);
  int black = 0, coloured = 0;
  for (const auto& r : dc.records()) {
    ASSERT_EQ(r.kind, draw::RecordKind::Polygon);
    ASSERT_EQ(r.points.size(), 4u);
    EXPECT_EQ(r.points.front(), r.points.back());
    if (r.brush == draw::BlackBrush()) ++black;
    if (r.brush == callers) ++coloured;
  }
  EXPECT_EQ(black, 16);  // 4 tiles x 4 triangles
  EXPECT_EQ(coloured, 16);
}

TEST(DrawHatchShapeTest, OnceShapesUseTheCellCorners) {
  draw::RecordingDc dc(draw::DeviceCaps{});
  DrawHatchShape(dc, draw::Rect{10, 20, 50, 80}, kScreen, 2);
  ASSERT_EQ(dc.records().size(), 3u);
  EXPECT_EQ(dc.records()[0].points, (std::vector<draw::Point>{{10, 77}, {47, 20}}));
  EXPECT_EQ(dc.records()[1].points, (std::vector<draw::Point>{{13, 80}, {50, 23}}));
  EXPECT_EQ(dc.records()[2].points, (std::vector<draw::Point>{{10, 20}, {50, 80}}));
  dc.clear();
  DrawHatchShape(dc, draw::Rect{10, 20, 50, 80}, kScreen, 54);  // no such shape
  EXPECT_TRUE(dc.records().empty());
}

TEST(DrawHatchShapeTest, EveryShapeDrawsSomethingInALargeCellAndStaysFinite) {
  for (int shape = 1; shape <= kHatchShapeCount; ++shape) {
    for (const HatchUnits& units : {kScreen, k600Dpi}) {
      draw::RecordingDc dc(draw::DeviceCaps{});
      DrawHatchShape(dc, draw::Rect{0, 0, 400, 400}, units, shape);
      EXPECT_FALSE(dc.records().empty()) << "H" << shape;
      EXPECT_LT(dc.records().size(), 20000u) << "H" << shape;
    }
  }
}

QGuiApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "hatchshapes_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

TEST(DrawHatchShapeTest, HorizontalLinesLandOnTheirRowsInAnImage) {
  App();
  QImage image = draw::MakeImage(64, 64, 96);
  {
    QPainter painter(&image);
    draw::QtDc dc(painter, draw::CapsOf(image));
    dc.SetClipRect(draw::Rect{8, 8, 56, 56});
    DrawHatchShape(dc, draw::Rect{8, 8, 56, 56}, kScreen, 35);  // y = 1, 5, 9, 13 of each tile
    dc.ClearClip();
  }
  for (int y = 0; y < 64; ++y) {
    const bool inCell = y >= 8 && y < 56;
    const bool onLine =
        inCell && ((y - 8) % 16 == 1 || (y - 8) % 16 == 5 || (y - 8) % 16 == 9 || (y - 8) % 16 == 13);
    EXPECT_EQ(image.pixel(30, y) == qRgb(0, 0, 0), onLine) << "y " << y;
  }
  for (int x = 0; x < 64; ++x) {
    const bool inCell = x >= 8 && x < 56;
    EXPECT_EQ(image.pixel(x, 9) == qRgb(0, 0, 0), inCell) << "x " << x;
  }
}

}  // namespace
