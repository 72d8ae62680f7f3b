// SPDX-License-Identifier: MIT
// A value written into a table cell of a figure: where it fits it is drawn as the sheet places it;
// where it does not it is centred in its cell and made as small as it must be to stay between the
// cell's rules, with every digit kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing/recordingdc.h"
#include "tests/views/figures/figurefixture.h"
#include "views/figures/sheetpainter.h"

namespace {

// A cell from x 160 to 170 mm on the recording sheet (8 units per millimetre), 3 mm font: a
// half-width character is 1.5 mm wide.
struct CellCase {
  const char* name;
  std::string text;
  unsigned align;
  double x;     // paper x of the value's anchor
  bool placed;  // drawn as placed, in the font and alignment given
};

TEST(TextInCell, AValueThatFitsStaysAsPlacedAndOneThatDoesNotIsFittedWhole) {
  const unsigned left = draw::ta::kLeft | draw::ta::kBottom;
  const unsigned centre = draw::ta::kCenter | draw::ta::kBottom;
  const unsigned right = draw::ta::kRight | draw::ta::kBottom;
  const CellCase cases[] = {
      {"left-aligned, fits", "0.250", left, 162, true},
      {"centred, fits", "1234.5", centre, 165, true},
      {"right-aligned, fits", "12.50", right, 169, true},
      {"left-aligned, fits exactly to the rule", "12345", left, 162.5, true},
      {"left-aligned, runs over the right rule", "[0.250]", left, 162, false},
      {"centred, wider than the cell", "23993.476", centre, 165, false},
      {"right-aligned, runs over the left rule", "7184.419", right, 169, false},
      {"a long number", "12345678901234567890.123", centre, 165, false},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    figtest::Sheet sheet;
    figures::SheetPainter paint(sheet.dc, sheet.coord, draw::Rect{0, 0, 2376, 1680});
    const draw::Font font = figures::MinchoFont(paint.Length(3));
    sheet.dc.SelectFont(font);
    sheet.dc.SetTextAlign(c.align);
    paint.TextInCell(c.x, 100, 160, 170, c.text);
    EXPECT_EQ(sheet.dc.CurrentFont(), font);
    EXPECT_EQ(sheet.dc.TextAlign(), c.align);
    const auto texts = sheet.dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    const draw::DrawRecord& drawn = *texts[0];
    EXPECT_EQ(drawn.text, c.text);  // never cut
    EXPECT_EQ(drawn.points[0].y, paint.DeviceY(100));
    EXPECT_EQ(drawn.align & draw::ta::kVerticalMask, draw::ta::kBottom);
    if (c.placed) {
      EXPECT_EQ(drawn.points[0].x, paint.DeviceX(c.x));
      EXPECT_EQ(drawn.font, font);
      EXPECT_EQ(drawn.align, c.align);
      continue;
    }
    // Centred in the cell, smaller, and clear of both rules.
    EXPECT_EQ(drawn.align & draw::ta::kHorizontalMask, draw::ta::kCenter);
    EXPECT_EQ(drawn.points[0].x, paint.DeviceX(165));
    EXPECT_LT(drawn.font.height, font.height);
    EXPECT_EQ(drawn.font.weight, font.weight);
    draw::RecordingDc measure(figtest::Sheet::Caps());
    measure.SelectFont(drawn.font);
    const int width = measure.GetTextExtent(drawn.text).cx;
    EXPECT_GT(drawn.points[0].x - width / 2, paint.DeviceX(160));
    EXPECT_LT(drawn.points[0].x - width / 2 + width, paint.DeviceX(170));
    // As large as the cell allows: one unit more of height would not fit.
    draw::Font larger = drawn.font;
    larger.height += 1;
    measure.SelectFont(larger);
    EXPECT_GT(measure.GetTextExtent(drawn.text).cx, paint.DeviceX(170) - paint.DeviceX(160) - 2 * 2);
  }
}

}  // namespace
