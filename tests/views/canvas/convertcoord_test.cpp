// SPDX-License-Identifier: MIT
#include "views/canvas/convertcoord.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/rounding.h"
#include "views/canvas/mainwindowsize.h"

namespace {

constexpr double kTol = 1e-9;

// Sets the paper frame in millimetres and then the device rectangle, each passed as the fourth
// argument with both point arguments null.
CConvertCoord Mapping(PaperRect frame, PaperRect device) {
  CConvertCoord coord;
  coord.Convert(SetWorld, nullptr, nullptr, &frame);
  coord.Convert(SetDevice, nullptr, nullptr, &device);
  return coord;
}

// The frame is filled with -1 first, so every edge checked below was written by GetWorld.
TEST(ConvertCoordTest, SetWorldWithoutRectIsTheHundredMillimetreSquare) {
  CConvertCoord coord;
  coord.Convert(SetWorld, nullptr, nullptr, nullptr);
  PaperRect frame{-1, -1, -1, -1};
  coord.Convert(GetWorld, nullptr, nullptr, &frame);
  EXPECT_NEAR(frame.left, 0, kTol);
  EXPECT_NEAR(frame.top, 0, kTol);
  EXPECT_NEAR(frame.right, 100, kTol);
  EXPECT_NEAR(frame.bottom, 100, kTol);
}

// With no rect, the device size comes from the main-window globals, which are saved and restored
// because other code shares them.
TEST(ConvertCoordTest, SetDeviceWithoutRectIsTheMainWindowSize) {
  const int savedW = g_MainWindowWidth, savedH = g_MainWindowHeight;
  g_MainWindowWidth = 800;
  g_MainWindowHeight = 600;
  CConvertCoord coord;
  PaperRect frame{0, 0, 100, 100};
  coord.Convert(SetWorld, nullptr, nullptr, &frame);
  coord.Convert(SetDevice, nullptr, nullptr, nullptr);
  double paper[2] = {100, 100}, device[2] = {0, 0};
  coord.Convert(WorldToDevice, paper, device, nullptr);
  EXPECT_NEAR(device[0], 800, kTol);
  EXPECT_NEAR(device[1], 600, kTol);
  g_MainWindowWidth = savedW;
  g_MainWindowHeight = savedH;
}

TEST(ConvertCoordTest, MapsPaperToDeviceAndBack) {
  struct Case {
    PaperRect frame;
    double x, y;    // paper
    double dx, dy;  // device
  };
  const PaperRect a4{0, 0, 297, 210};
  const PaperRect panned{-10, -20, 287, 190};
  // Both axes scale at 4 dots per millimetre (1188 / 297 and 840 / 210), so 148.5 mm maps to 594
  // and the panned corner (-10, -20) maps to the device origin.
  const Case cases[] = {
      {a4, 0, 0, 0, 0},         {a4, 297, 210, 1188, 840}, {a4, 148.5, 105, 594, 420},
      {panned, -10, -20, 0, 0}, {a4, -10, -5, -40, -20},  // outside the frame: outside the device, not
                                                          // clipped
  };
  for (const Case& c : cases) {
    CConvertCoord coord = Mapping(c.frame, PaperRect{0, 0, 1188, 840});
    double paper[2] = {c.x, c.y}, device[2] = {0, 0};
    coord.Convert(WorldToDevice, paper, device, nullptr);
    EXPECT_NEAR(device[0], c.dx, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(device[1], c.dy, 1e-9) << c.x << "," << c.y;
    double back[2] = {0, 0};
    // DeviceToWorld writes into the first point argument from the second, the same argument order
    // as WorldToDevice.
    coord.Convert(DeviceToWorld, back, device, nullptr);
    EXPECT_NEAR(back[0], c.x, 1e-9);
    EXPECT_NEAR(back[1], c.y, 1e-9);
  }
}

// A null source point and the unhandled op 9 both leave the device point as it was.
TEST(ConvertCoordTest, MissingPointsAndUnknownOpsChangeNothing) {
  CConvertCoord coord = Mapping(PaperRect{0, 0, 297, 210}, PaperRect{0, 0, 1188, 840});
  double device[2] = {7, 8};
  coord.Convert(WorldToDevice, nullptr, device, nullptr);
  coord.Convert(DeviceToWorld, nullptr, device, nullptr);
  coord.Convert(9, device, device, nullptr);
  EXPECT_EQ(device[0], 7);
  EXPECT_EQ(device[1], 8);
  coord.Convert(GetWorld, nullptr, nullptr, nullptr);  // no rect: nothing, and no crash
}

// -0.7 gives 0 rather than -1, NaN gives 0, and values out of range clamp to the int limits.
TEST(ConvertCoordTest, DevicePointsAreTruncatedTowardZero) {
  EXPECT_EQ(TruncateToDevice(12.99), 12);
  EXPECT_EQ(TruncateToDevice(-0.7), 0);
  EXPECT_EQ(TruncateToDevice(-12.99), -12);
  EXPECT_EQ(TruncateToDevice(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(TruncateToDevice(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToDevice(-1e300), std::numeric_limits<int>::min());
  // 10 mm on a 600 dpi true-scale page is 236.2 dots: drawn at 236.
  const double dotsPerMm = 600 / 25.4;
  CConvertCoord coord = Mapping(PaperRect{0, 0, 210, 297}, PaperRect{0, 0, 210 * dotsPerMm, 297 * dotsPerMm});
  EXPECT_EQ(ToDevice(coord, 10, 10), (draw::Point{236, 236}));
}

TEST(ConvertCoordTest, DeviceLengthOfMillimetres) {
  // 4 mm on a 600 dpi full-page mapping is 94.49 dots: 94.
  const double dotsPerMm = 600 / 25.4;
  CConvertCoord coord = Mapping(PaperRect{0, 0, 297, 210}, PaperRect{0, 0, 297 * dotsPerMm, 210 * dotsPerMm});
  EXPECT_EQ(DeviceLength(coord, 4.0), 94);
  // On a zoomed screen frame the length grows with the zoom.
  CConvertCoord zoomed = Mapping(PaperRect{59.4, 42, 237.6, 168}, PaperRect{0, 0, 1188, 840});
  EXPECT_EQ(DeviceLength(zoomed, 4.0), 26);  // 4 mm x 4 x 297 / 178.2
}

TEST(RoundToDecimalsTest, HalvesRoundTowardPlusInfinity) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // Only exact halves lean upward: -1.25 gives -1.2 and -2.5 gives -2.0, while -1.26 still goes to
  // -1.3.
  const Case cases[] = {
      {0.0, 2, 0.0},      {1.25, 1, 1.3}, {-1.25, 1, -1.2}, {-1.26, 1, -1.3},
      {3.14159, 2, 3.14}, {2.5, 0, 3.0},  {-2.5, 0, -2.0},  {1.0004, 3, 1.0},
  };
  for (const Case& c : cases) {
    double v = c.value;
    RoundToDecimals(&v, c.decimals);
    EXPECT_NEAR(v, c.expected, 1e-12) << c.value << " to " << c.decimals;
    const double once = v;
    RoundToDecimals(&v, c.decimals);  // a second pass changes nothing
    EXPECT_NEAR(v, once, 1e-12);
  }
}

}  // namespace
