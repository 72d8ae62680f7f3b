// SPDX-License-Identifier: MIT
#include "platform/drawing/recordingdc.h"

#include <gtest/gtest.h>

#include "platform/drawing/fontmap.h"

namespace {

draw::DeviceCaps Caps() {
  draw::DeviceCaps caps;
  caps.horzRes = 1000;
  caps.vertRes = 800;
  return caps;
}

TEST(RecordingDcTest, SelectReturnsThePreviousObjectAndRecordsTheCurrentOne) {
  draw::RecordingDc dc(Caps());
  const draw::Pen blue{draw::PenStyle::Solid, 3, 0x0000FF};
  const draw::Pen old = dc.SelectPen(blue);
  EXPECT_EQ(old, draw::BlackPen());
  const draw::Brush oldBrush = dc.SelectBrush(draw::GrayBrush());
  EXPECT_EQ(oldBrush, draw::WhiteBrush());
  dc.Rectangle(10, 20, 30, 40);
  dc.SelectPen(old);
  dc.MoveTo(1, 2);
  dc.LineTo(5, 6);
  ASSERT_EQ(dc.records().size(), 2u);
  EXPECT_EQ(dc.records()[0].kind, draw::RecordKind::Rectangle);
  EXPECT_EQ(dc.records()[0].pen, blue);
  EXPECT_EQ(dc.records()[0].brush, draw::GrayBrush());
  EXPECT_EQ(dc.records()[0].box, (draw::Rect{10, 20, 30, 40}));
  EXPECT_EQ(dc.records()[1].pen, draw::BlackPen());
  EXPECT_EQ(dc.records()[1].points, (std::vector<draw::Point>{{1, 2}, {5, 6}}));
  EXPECT_EQ(dc.CurrentPosition(), (draw::Point{5, 6}));
}

TEST(RecordingDcTest, EmptyBoxesAndNullPenLinesDrawNothing) {
  draw::RecordingDc dc(Caps());
  dc.Rectangle(10, 10, 10, 20);
  dc.Ellipse(10, 10, 20, 10);
  dc.FillRect(draw::Rect{5, 5, 4, 9}, draw::kBlack);
  dc.SelectPen(draw::NullPen());
  dc.LineTo(100, 100);
  EXPECT_TRUE(dc.records().empty());
  EXPECT_EQ(dc.CurrentPosition(), (draw::Point{100, 100}));  // the position still moves
}

TEST(RecordingDcTest, TextKeepsPositionAlignmentFontAndClip) {
  draw::RecordingDc dc(Caps());
  dc.SelectFont(draw::Font{"ＭＳ 明朝", 40, 600, 0});
  dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  dc.SetClipRect(draw::Rect{0, 0, 500, 500});
  dc.TextOut(120, 300, "件名：ABC");
  const draw::DrawRecord* text = dc.FindText("件名：ABC");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->points[0], (draw::Point{120, 300}));
  EXPECT_EQ(text->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_EQ(text->font.face, "ＭＳ 明朝");
  EXPECT_EQ(text->font.weight, 600);
  ASSERT_TRUE(text->clip.has_value());
  EXPECT_EQ(*text->clip, (draw::Rect{0, 0, 500, 500}));
}

TEST(RecordingDcTest, ExtentsFollowTheEmSquareCell) {
  draw::RecordingDc dc(Caps());
  struct Case {
    int height;
    const char* text;
    int width;
  };
  const Case cases[] = {
      {40, "ABC", 60},    // half-width: em / 2 each
      {40, "件名", 80},   // full-width: em each
      {-30, "ｱｲ1", 45},   // half-width katakana; negative height is the em too
      {40, "Ⅰ㎡≦", 120},  // double-byte symbols are full width
      {0, "AB", 16},      // default size 16
  };
  for (const Case& c : cases) {
    dc.SelectFont(draw::Font{"ＭＳ 明朝", c.height, 400, 0});
    EXPECT_EQ(dc.GetTextExtent(c.text).cx, c.width) << c.text;
  }
  dc.SelectFont(draw::Font{"ＭＳ 明朝", 50, 400, 0});
  const draw::TextMetrics tm = dc.GetTextMetrics();
  EXPECT_EQ(tm.height, 50);
  EXPECT_EQ(tm.ascent + tm.descent, 50);
  EXPECT_EQ(tm.ascent, 44);
}

TEST(RecordingDcTest, RestoreDefaultsPutsBackTheStockObjects) {
  draw::RecordingDc dc(Caps());
  dc.SelectPen(draw::NullPen());
  dc.SelectBrush(draw::BlackBrush());
  dc.SelectFont(draw::Font{"@ＭＳ 明朝", 20, 400, 2700});
  dc.SetBkMode(draw::BkMode::Transparent);
  dc.RestoreDefaults();
  EXPECT_EQ(dc.CurrentPen(), draw::BlackPen());
  EXPECT_EQ(dc.CurrentBrush(), draw::WhiteBrush());
  EXPECT_EQ(dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(dc.GetBkMode(), draw::BkMode::Opaque);
}

TEST(FontMapTest, LayoutFacesMapToTheIpaFaces) {
  struct Case {
    const char* face;
    const char* family;
    bool vertical;
  };
  const Case cases[] = {
      {"ＭＳ 明朝", "IPAMincho", false},     {"@ＭＳ 明朝", "IPAMincho", true},
      {"ＭＳ ゴシック", "IPAGothic", false}, {"ＭＳ Ｐゴシック", "IPAPGothic", false},
      {"System", "IPAPGothic", false},       {"MT Extra", "IPAMincho", false},
  };
  for (const Case& c : cases) {
    const draw::MappedFace mapped = draw::MapFaceName(c.face);
    EXPECT_EQ(mapped.family, c.family) << c.face;
    EXPECT_EQ(mapped.vertical, c.vertical) << c.face;
  }
}

TEST(DecodeUtf8Test, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(draw::DecodeUtf8("a\xE4\xBB\xB6"), U"a件");
  EXPECT_EQ(draw::DecodeUtf8("a\xFF"
                             "b"),
            U"a\uFFFDb");
  EXPECT_EQ(draw::DecodeUtf8("\xE4\xBB"), U"\uFFFD\uFFFD");
}

}  // namespace
