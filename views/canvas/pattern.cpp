// SPDX-License-Identifier: MIT
#include "views/canvas/pattern.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "views/canvas/textbuffer.h"

namespace {

constexpr draw::Rgb kYellow = 0xFFFF00;
constexpr draw::Rgb kPink = 0xFF80FF;
constexpr draw::Rgb kLavender = 0x9983C4;
constexpr draw::Rgb kGreen = 0x008000;
constexpr draw::Rgb kOrange = 0xFF8000;
constexpr draw::Rgb kCyan = 0x00FFFF;
constexpr draw::Rgb kPurple = 0x6F5FAA;
constexpr draw::Rgb kLightGreen = 0x80C040;

// A pattern whose fill colour PaintSoilPattern may still replace with white, or skip, on printers
// with two colours or fewer.
SoilPattern Coloured(draw::Rgb colour, std::initializer_list<int> shapes) {
  return SoilPattern{SoilBackground::Colour, colour, shapes};
}
// No background fill; the white colour field is ignored because PaintSoilPattern reads colour only
// for Colour backgrounds.
SoilPattern Plain(std::initializer_list<int> shapes) {
  return SoilPattern{SoilBackground::None, draw::kWhite, shapes};
}
// Always filled white, whatever the device's colour count.
SoilPattern WhiteWith(std::initializer_list<int> shapes) {
  return SoilPattern{SoilBackground::White, draw::kWhite, shapes};
}

// Inclusive at both ends.
bool In(unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

// The numbers are shape numbers for DrawHatchShape, drawn in list order, so in {6, 7} shape 7 is
// drawn over shape 6.
SoilPattern Codes0To99(unsigned c) {
  switch (c) {
    case 0:
      return Plain({1});
    case 1:
      return Plain({2});
    case 3:
      return Plain({3});
    case 8:
      return Plain({4});
    case 29:
      return Coloured(kPink, {6, 7});
    case 39:
      return Coloured(kPink, {6, 8});
    case 49:
      return Coloured(kPink, {6, 9});
    case 59:
      return Coloured(kPink, {6, 10});
    case 60:
      return Coloured(kLavender, {11});
    case 69:
      return Coloured(kPink, {6, 12});
    case 70:
      return Coloured(kYellow, {13});
    case 91:
      return Coloured(kGreen, {14});
    case 92:
      return Coloured(kGreen, {15});
    case 93:
      return Coloured(kGreen, {16});
    case 94:
      return Coloured(kOrange, {5});
    case 95:
      return Coloured(kYellow, {17});
    case 96:
      return Coloured(kYellow, {18});
    case 97:
      return Coloured(kYellow, {19});
    case 98:
      return Coloured(kPink, {20});
    case 99:
      return Coloured(kPink, {6});
    default:
      break;
  }
  if (In(c, 9, 90)) return Plain({5});  // 29, 39 ... 70 are taken above
  return {};                            // 2, 4-7
}

// Every unlisted code in 100-169 falls to Plain 21 with 23; 21 leads every orange row of this
// family.
SoilPattern Codes100To169(unsigned c) {
  switch (c) {
    case 100:
      return Coloured(kOrange, {21});
    case 101:
      return Coloured(kOrange, {21, 22});
    case 104:
      return Coloured(kOrange, {21, 9});
    case 105:
      return Coloured(kOrange, {21, 10});
    case 106:
      return Coloured(kOrange, {21, 12});
    case 107:
      return Coloured(kOrange, {21, 24});
    case 109:
      return Coloured(kPink, {6, 25});
    case 120:
      return Coloured(kOrange, {21, 26});
    case 129:
      return Coloured(kPink, {6, 25, 7});
    case 130:
      return Coloured(kOrange, {21, 27});
    case 140:
      return Coloured(kOrange, {21, 28});
    case 150:
    case 155:
      return Coloured(kOrange, {21, 23});
    case 169:
      return Coloured(kPink, {6, 25, 12});
    default:
      return Plain({21, 23});
  }
}

// The same layout as the 100 family, with 29 as the base shape and Plain 29 with 23 as the
// fallback.
SoilPattern Codes200To269(unsigned c) {
  switch (c) {
    case 200:
      return Coloured(kOrange, {29});
    case 201:
      return Coloured(kOrange, {29, 22});
    case 204:
      return Coloured(kOrange, {29, 9});
    case 205:
      return Coloured(kOrange, {29, 10});
    case 207:
      return Coloured(kOrange, {29, 24});
    case 209:
      return Coloured(kPink, {6, 26});
    case 220:
      return Coloured(kOrange, {29, 26});
    case 229:
      return Coloured(kPink, {6, 26, 7});
    case 230:
      return Coloured(kOrange, {29, 27});
    case 240:
      return Coloured(kOrange, {29, 28});
    case 250:
      return Coloured(kOrange, {29, 23});
    case 269:
      return Coloured(kPink, {6, 26, 12});
    default:
      return Plain({29, 23});
  }
}

// 300-395 and the same codes plus 1000-4000; the rows 309, 329 and 369 hold for the base codes only.
SoilPattern Codes300To395(unsigned c, bool baseFamily) {
  // The switch has no rows for 309, 329 and 369, so in the 1000-4000 families those codes fall to
  // its default, Plain 30.
  if (baseFamily) {
    if (c == 309) return Coloured(kPink, {6, 27});
    if (c == 329) return Plain({6, 27, 7});
    if (c == 369) return Coloured(kPink, {6, 27, 12});
  }
  switch (c) {
    case 300:
    case 354:
      return Coloured(kYellow, {30});
    case 301:
      return Coloured(kYellow, {30, 22});
    case 302:
      return Coloured(kYellow, {30, 7});
    case 304:
      return Coloured(kYellow, {30, 9});
    case 305:
      return Coloured(kYellow, {30, 10});
    case 306:
      return Coloured(kYellow, {30, 12});
    case 307:
      return Coloured(kYellow, {30, 24});
    case 308:
      return Coloured(kYellow, {30, 31});
    case 320:
      return Coloured(kYellow, {30, 26});
    case 322:
      return Coloured(kYellow, {30, 26, 7});
    case 325:
      return Coloured(kYellow, {30, 26, 10});
    case 326:
      return Coloured(kYellow, {30, 26, 12});
    case 328:
      return Coloured(kYellow, {30, 26, 31});
    case 330:
      return Coloured(kYellow, {30, 27});
    case 332:
      return Coloured(kYellow, {30, 27, 7});
    case 340:
      return Coloured(kYellow, {30, 28});
    case 350:
      return Coloured(kYellow, {30, 23});
    case 352:
      return Coloured(kYellow, {30, 23, 7});
    case 355:
      return Coloured(kYellow, {30, 23, 10});
    case 395:
      return Coloured(kYellow, {30, 32});
    default:
      return Plain({30});
  }
}

// 2400, 3400 and 4400 arrive unreduced, unlike the 300 families, so each has its own case.
SoilPattern Codes400To495(unsigned c) {
  switch (c) {
    case 400:
    case 2400:
      return Coloured(kYellow, {33});
    case 402:
      return Coloured(kYellow, {33, 7});
    case 404:
      return Coloured(kYellow, {33, 9});
    case 406:
      return Coloured(kYellow, {33, 12});
    case 408:
      return Coloured(kYellow, {33, 31});
    case 422:
      return Coloured(kYellow, {33, 26, 7});
    case 426:
    case 450:
      return Coloured(kYellow, {33, 23});
    case 432:
      return Coloured(kYellow, {33, 27, 7});
    case 495:
      return Coloured(kYellow, {33, 32});
    case 401:
    case 3400:
    case 4400:
      return Plain({33});
    default:
      break;
  }
  if (In(c, 451, 494)) return Plain({33});
  return Plain({33, 23});  // 403, 405, 407, 409-421, 423-425, 427-431, 433-449
}

// 2503 arrives unreduced and shares the row of 503.
SoilPattern Codes500To550(unsigned c) {
  switch (c) {
    case 500:
      return Coloured(kCyan, {34});
    case 501:
      return Coloured(kCyan, {34, 22});
    case 502:
      return Coloured(kCyan, {34, 7});
    case 503:
    case 2503:
      return Coloured(kCyan, {34, 8});
    case 505:
      return Coloured(kCyan, {34, 10});
    case 506:
      return Coloured(kCyan, {34, 12});
    case 508:
      return Coloured(kCyan, {34, 31});
    case 510:
      return Coloured(kCyan, {34, 25});
    case 512:
      return Coloured(kCyan, {34, 25, 7});
    case 516:
      return Coloured(kCyan, {34, 25, 12});
    case 518:
      return Coloured(kCyan, {34, 25, 31});
    case 530:
      return Coloured(kCyan, {34, 27});
    case 532:
      return Coloured(kCyan, {34, 27, 7});
    case 533:
      return Coloured(kCyan, {34, 27, 8});
    case 536:
      return Coloured(kCyan, {34, 27, 12});
    case 540:
      return Coloured(kCyan, {34, 28});
    case 541:
      return Coloured(kCyan, {34, 28, 22});
    case 542:
      return Coloured(kCyan, {34, 28, 7});
    case 543:
      return Coloured(kCyan, {34, 28, 8});
    case 550:
      return Coloured(kCyan, {34, 23});
    default:
      return Plain({34, 23});
  }
}

// Unlisted codes default to three shapes, 35, 28 and 8, with no background colour.
SoilPattern Codes600To653(unsigned c) {
  switch (c) {
    case 600:
      return Coloured(kCyan, {35});
    case 601:
      return Coloured(kCyan, {35, 22});
    case 602:
      return Coloured(kCyan, {35, 7});
    case 603:
      return Coloured(kCyan, {35, 8});
    case 604:
      return Coloured(kCyan, {35, 9});
    case 606:
      return Coloured(kCyan, {35, 12});
    case 607:
      return Coloured(kCyan, {35, 24});
    case 608:
      return Coloured(kCyan, {35, 31});
    case 610:
      return Coloured(kCyan, {35, 25});
    case 611:
      return Coloured(kCyan, {35, 25, 22});
    case 612:
      return Coloured(kCyan, {35, 25, 7});
    case 616:
      return Coloured(kCyan, {35, 25, 12});
    case 620:
      return Coloured(kCyan, {35, 26});
    case 621:
      return Coloured(kCyan, {35, 26, 22});
    case 622:
      return Coloured(kCyan, {35, 26, 7});
    case 623:
      return Coloured(kCyan, {35, 26, 8});
    case 626:
      return Coloured(kCyan, {35, 26, 12});
    case 640:
      return Coloured(kCyan, {35, 28});
    case 641:
      return Coloured(kCyan, {35, 28, 22});
    case 642:
      return Coloured(kCyan, {35, 28, 7});
    case 643:
      return Coloured(kCyan, {35, 28, 8});
    case 650:
      return Coloured(kCyan, {35, 23});
    case 652:
      return Coloured(kCyan, {35, 23, 7});
    case 653:
      return Coloured(kCyan, {35, 23, 8});
    default:
      return Plain({35, 28, 8});
  }
}

// Reached only for 700-705, 800-895 and 900-950; codes without a row fall to the range tests after
// the switch.
SoilPattern Codes700To950(unsigned c) {
  switch (c) {
    case 700:
      return Coloured(kLavender, {36});
    case 701:
      return Plain({36, 37});
    case 702:
      return Coloured(kLavender, {36, 7});
    case 703:
      return Coloured(kLavender, {36, 8});
    case 704:
      return Coloured(kLavender, {36, 9});
    case 705:
      return Coloured(kLavender, {36, 10});
    case 800:
      return Coloured(kPink, {38});
    case 802:
      return Coloured(kPink, {38, 7});
    case 803:
      return Coloured(kPink, {38, 8});
    case 808:
      return Coloured(kPink, {38, 31});
    case 810:
      return Coloured(kPink, {38, 25});
    case 820:
      return Coloured(kPink, {38, 26});
    case 822:
      return Coloured(kPink, {38, 26, 7});
    case 830:
      return Coloured(kPink, {38, 27});
    case 832:
      return Coloured(kPink, {38, 27, 7});
    case 895:
      return Coloured(kPink, {38, 23});
    case 900:
      return Coloured(kPurple, {39});
    case 901:
      return Plain({39});
    case 902:
      return Coloured(kPurple, {39, 7});
    case 903:
      return Coloured(kPurple, {39, 8});
    case 910:
      return Coloured(kPurple, {39, 25});
    case 922:
      return Coloured(kPurple, {39, 26, 7, 23});
    case 923:
      return Coloured(kPurple, {39, 26, 8, 23});
    case 950:
      return Coloured(kPurple, {39, 23});
    case 930:
      return Coloured(kPurple, {39, 27});
    default:
      break;
  }
  if (In(c, 800, 895)) return Plain({38});
  if (In(c, 900, 950)) return Plain({39, 23});
  return {};  // 706-799 are named by no row
}

// Tests run in order, so the exact codes 68001-68003 are matched before the 60001-68098 range that
// contains them.
SoilPattern Codes10000Up(unsigned c) {
  if (c == 10000) return WhiteWith({});
  if (In(c, 10001, 29999)) return Coloured(kLightGreen, {});
  if (In(c, 30000, 39999)) return WhiteWith({2});
  if (In(c, 40000, 49999)) return WhiteWith({3});
  if (In(c, 50000, 59999)) return WhiteWith({1});
  if (c == 60000) return WhiteWith({});
  if (c == 68001) return Coloured(kGreen, {40});
  if (c == 68002) return Coloured(kGreen, {41});
  if (c == 68003) return Coloured(kGreen, {35});
  if (In(c, 60001, 68098)) return Coloured(kGreen, {});
  // The last digit adds one of 43-45, then the third digit from the right adds 42 or 46. Example:
  // 68131 has 1 in both places and gives shapes 43 then 42 on green.
  if (In(c, 68099, 69999)) {
    SoilPattern p = Coloured(kGreen, {});
    switch (DigitFromRight(c, 1)) {
      case 1:
        p.shapes.push_back(43);
        break;
      case 2:
        p.shapes.push_back(44);
        break;
      case 3:
        p.shapes.push_back(45);
        break;
      default:
        break;
    }
    switch (DigitFromRight(c, 3)) {
      case 1:
        p.shapes.push_back(42);
        break;
      case 3:
        p.shapes.push_back(46);
        break;
      default:
        break;
    }
    return p;
  }
  // 70000-70999 and 73000-75999 share one table keyed on the last three digits; 73205 gives shape
  // 53 on white.
  const bool family = c / 1000 == 70 || c / 1000 == 73 || c / 1000 == 74 || c / 1000 == 75;
  if (family) {
    switch (c % 1000) {
      case 8:
        return WhiteWith({47});
      case 32:
        return WhiteWith({48});
      case 34:
        return WhiteWith({49});
      case 145:
        return WhiteWith({50});
      case 150:
        return WhiteWith({51});
      case 172:
        return WhiteWith({52});
      case 205:
        return WhiteWith({53});
      default:
        break;
    }
  }
  return WhiteWith({});  // every other code of 70000 and above
}

}  // namespace

// Writes value in decimal into the shared g_TextBuffer, overwriting its contents, then reads the
// nth character from the right. For 68131 and n 3 the length is 5, the index 2, and the digit 1; n
// outside 1 to the length gives -1.
int DigitFromRight(unsigned value, int n) {
  std::snprintf(g_TextBuffer, kTextBufferSize, "%u", value);
  const int length = static_cast<int>(std::strlen(g_TextBuffer));
  if (n < 1 || n > length) return -1;
  return g_TextBuffer[length - n] - '0';
}

// Tests run in order, so 0-99 and the aliases 4095 and 5000-5008 are matched before the family
// ranges; 5003 draws as code 3. Codes that match no test, such as 170-199 or 551-599, return a
// default SoilPattern.
SoilPattern SelectSoilPattern(unsigned c) {
  if (c <= 99) return Codes0To99(c);
  if (c == 4095) return Codes0To99(95);
  if (In(c, 5000, 5008)) return Codes0To99(c - 5000);
  if (In(c, 100, 169)) return Codes100To169(c);
  if (In(c, 200, 269)) return Codes200To269(c);
  if (In(c, 300, 395)) return Codes300To395(c, true);
  // For 1300-1395 through 4300-4395 the thousands are subtracted and baseFamily is false, so 2309
  // draws as Plain 30 rather than as 309's pink row.
  for (unsigned family : {1000u, 2000u, 3000u, 4000u})
    if (In(c, 300 + family, 395 + family)) return Codes300To395(c - family, false);
  if (In(c, 400, 495) || c == 2400 || c == 3400 || c == 4400) return Codes400To495(c);
  if (In(c, 500, 550) || c == 2503) return Codes500To550(c);
  if (In(c, 600, 653)) return Codes600To653(c);
  if (In(c, 700, 705) || In(c, 800, 895) || In(c, 900, 950)) return Codes700To950(c);
  if (c >= 10000) return Codes10000Up(c);
  return {};
}

// The screen always counts as 3 colours; a printer with more than one plane reports its plane
// count, otherwise numColors, with a negative count read as unlimited.
int SoilColourCount(const draw::Dc& dc, bool printing) {
  if (!printing) return 3;
  const draw::DeviceCaps& caps = dc.Caps();
  if (caps.planes != 1) return caps.planes;
  return caps.numColors < 0 ? INT_MAX : caps.numColors;
}

// Screen units keep the HatchUnits defaults. Printing gives 3 device units per tile unit at 300
// dots per inch and makes the fine unit two thirds of that: 600 dpi gives ux=6, vx=4 and 300 dpi
// gives ux=3, vx=2.
HatchUnits HatchUnitsFor(const draw::Dc& dc, bool printing) {
  HatchUnits u;
  if (!printing) return u;
  const draw::DeviceCaps& caps = dc.Caps();
  // Held at 1 or more: below 100 (u) or 200 (v) dots per inch the tile walks would never advance.
  u.ux = std::max(1, static_cast<int>(caps.logPixelsX / 300.0 * 3.0));
  u.uy = std::max(1, static_cast<int>(caps.logPixelsY / 300.0 * 3.0));
  u.vx = std::max(1, static_cast<int>((u.ux + u.ux) / 3.0));
  u.vy = std::max(1, static_cast<int>((u.uy + u.uy) / 3.0));
  // Shrinks K- and F-built dots in tile units relative to the screen, where k is 2 and f is 2.
  u.k = 1;
  u.f = 1.5;
  return u;
}

void PaintSoilPattern(draw::Dc& dc, const draw::Rect& cell, unsigned code, bool printing) {
  const HatchUnits units = HatchUnitsFor(dc, printing);
  const int colours = SoilColourCount(dc, printing);
  // Every hatch shape depends on this clip to trim motifs anchored outside the cell.
  dc.SetClipRect(cell);
  dc.SetBkMode(draw::BkMode::Transparent);

  const SoilPattern pattern = SelectSoilPattern(code);
  std::optional<draw::Rgb> background;
  if (pattern.background == SoilBackground::White) {
    background = draw::kWhite;
  } else if (pattern.background == SoilBackground::Colour) {
    // Colour fills are used on screen and on printers with more than two colours; on other
    // printers they become white, except lavender, which gets no fill at all.
    if (!printing || colours > 2)
      background = pattern.colour;
    else if (pattern.colour != kLavender)
      background = draw::kWhite;
  }
  // Set only when a fill brush was selected, so the brush is restored only in that case.
  std::optional<draw::Brush> callersBrush;
  if (background) {
    callersBrush = dc.SelectBrush(draw::SolidBrush(*background));
    // One unit further right and down: the clip removes the outline there.
    dc.Rectangle(cell.left, cell.top, cell.right + 1, cell.bottom + 1);
  }
  // Shapes are drawn over the fill in list order; a black shape swaps and restores the brush
  // itself.
  for (int shape : pattern.shapes) DrawHatchShape(dc, cell, units, shape);

  if (callersBrush) dc.SelectBrush(*callersBrush);
  dc.ClearClip();
}

// 73205 splits into 30000 on the left, which draws shape 2 on white, and 73205 itself on the
// right, which draws shape 53.
SoilCellSplit SplitSoilCode(unsigned c) {
  if (In(c, 10000, 19999)) return {true, 300, c - 10000};
  if (In(c, 20000, 29999)) return {true, 600, c - 20000};
  // For 30000-59999 the left half keeps the whole code, and the right half gets the code minus the
  // band base.
  if (In(c, 30000, 39999)) return {true, c, c - 30000};
  if (In(c, 40000, 49999)) return {true, c, c - 40000};
  if (In(c, 50000, 59999)) return {true, c, c - 50000};
  if (In(c, 73000, 73999)) return {true, 30000, c};
  if (In(c, 74000, 74999)) return {true, 40000, c};
  if (In(c, 75000, 75999)) return {true, 50000, c};
  // Any other code is not split; both fields hold the code.
  return {false, c, c};
}

namespace {
// A closed rectangle drawn as a five-point polyline with the current pen.
void Outline(draw::Dc& dc, int l, int t, int r, int b) {
  const draw::Point pts[5] = {{l, t}, {l, b}, {r, b}, {r, t}, {l, t}};
  dc.Polyline(pts);
}
}  // namespace

void PaintSoilCell(draw::Dc& dc, const draw::Rect& cell, unsigned code, bool printing) {
  const SoilCellSplit split = SplitSoilCode(code);
  if (!split.split) {
    PaintSoilPattern(dc, cell, code, printing);
    // Drawn after the pattern, so the outline lies over the fill and the hatches.
    Outline(dc, cell.left, cell.top, cell.right, cell.bottom);
    return;
  }
  // Both halves share the edge at mid, so the line at mid is drawn by both outlines. For a cell
  // from 100 to 181, mid is 100 + 81/2 = 140.
  const int mid = cell.left + (cell.right - cell.left) / 2;
  PaintSoilPattern(dc, draw::Rect{cell.left, cell.top, mid, cell.bottom}, split.left, printing);
  Outline(dc, cell.left, cell.top, mid, cell.bottom);
  PaintSoilPattern(dc, draw::Rect{mid, cell.top, cell.right, cell.bottom}, split.right, printing);
  Outline(dc, mid, cell.top, cell.right, cell.bottom);
}
