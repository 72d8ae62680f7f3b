// SPDX-License-Identifier: MIT
#include "views/figures/sheetheadings.h"

#include "document/boringrecord.h"
#include "platform/cp932text.h"

namespace figures {

// Only the title goes through TextInField, so a long title is shrunk or cut at titleEnd; the other
// three items are plain text. The stored strings are converted from CP932 to UTF-8 because the
// painter takes UTF-8. Elevation and groundwater use "%5.2f", so 3.456 prints as " 3.46".
void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater) {
  paint.TextInField(x.title, top, x.titleEnd,
                    Format("件名：   %s", cp932::ToUtf8(document.title.View()).c_str()));
  paint.Text(x.boringNo, top, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(document.boringNo.View()).c_str()));
  paint.Text(x.elevation, top, Format("地盤標高：　%5.2fｍ", elevation));
  paint.Text(x.groundwater, top, Format("地下水位：GL-%5.2fｍ", groundwater));
}

// Left/top alignment is set only while the line is drawn, and the caller's alignment is put back
// afterwards; the font stays the caller's.
void DrawHeadingItems(SheetPainter& paint, const BoringRecord& document) {
  const unsigned previous = paint.Dc().SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  DrawBoreholeInfoLine(paint, document, kHeadingItemsX, 37, document.groundElevation,
                       document.groundwaterDepth);
  paint.Dc().SetTextAlign(previous);
}

// The underlines lie 3 mm below the item tops at y 37. The title's underline spans its whole field
// from kHeadingItemsX; the other three are 30 mm each and start at the item positions 150, 190 and
// 225.
void DrawHeadingUnderlines(SheetPainter& paint) {
  paint.Line(kHeadingItemsX.title, 40, kHeadingItemsX.titleEnd, 40);
  paint.Line(150, 40, 180, 40);
  paint.Line(190, 40, 220, 40);
  paint.Line(225, 40, 255, 40);
}

// Each text goes 5 mm below the one before, starting at y 50. A fifth text would land at y 70
// because nothing caps the list, and an empty list draws nothing.
void DrawHeaderStack(SheetPainter& paint, double x, std::initializer_list<const char*> texts) {
  double y = 50;
  for (const char* text : texts) {
    paint.Text(x, y, text);
    y += 5;
  }
}

// Only "(m)" uses `small`: the ScopedFont puts the caller's font back when the function returns.
void DrawDepthScaleHeader(SheetPainter& paint, double x, const draw::Font& small) {
  paint.Text(x + 1, 50, "標");
  paint.Text(x + 1, 65, "尺");
  ScopedFont font(paint.Dc(), small);
  paint.Text(x + 1, 69, "(m)");
}

// Both text lines use the caller's font, because `super` is selected only after them. The
// ScopedFont restores the font on return. The "3" is raised 0.3 mm above the second line's top.
void DrawWeightUnit(SheetPainter& paint, double x, bool si, const draw::Font& super) {
  paint.Text(x, 65, si ? "(kN" : "(tf");
  paint.Text(x, 68, " /ｍ )");
  ScopedFont font(paint.Dc(), super);
  paint.Text(x + 6, 67.7, "3");
}

// Same layout as DrawWeightUnit but without a superscript: "㎡" is a single character in the
// caller's font.
void DrawStressUnit(SheetPainter& paint, double x, bool si) {
  paint.Text(x, 65, si ? "(kN" : "(tf");
  paint.Text(x, 68, "  /㎡)");
}

// nameX is measured from the column start, while the unit is always 1 mm in from it.
void DrawUnitWeightHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si,
                          const draw::Font& superscript) {
  paint.Text(x + nameX, 50, name);
  DrawWeightUnit(paint, x + 1, si, superscript);
}

void DrawStressHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si) {
  paint.Text(x + nameX, 50, name);
  DrawStressUnit(paint, x + 1, si);
}

namespace {
// One header text at paper (x, y), drawn left/top in the caller's font.
struct Label {
  double x;
  double y;
  const char* text;
};
// The columns from the boring log to σv′ of the 5 mm/m tables whose depth scale starts at x 35.
constexpr Label kLayerPointHeaders[] = {
    {44, 50, "柱"},     {44, 57.05, "状"}, {44, 64, "図"},     {54, 50, "地"},      {54, 55, "層"},
    {54, 60, "深"},     {54, 65, "度"},    {51, 68, "（ｍ）"}, {64, 50, "層"},      {64, 65, "厚"},
    {61, 68, "（ｍ）"}, {72, 50, "γｔ"},   {81, 50, "γsat"},   {94, 50, "γ’"},      {104, 50, "計"},
    {104, 55, "算"},    {104, 60, "深"},   {104, 65, "度"},    {101, 68, "（ｍ）"}, {114, 50, "Ｎ"},
    {114, 65, "値"},    {122, 50, "σv"},   {131, 50, "σv’"},
};
}  // namespace

// Each header's position comes straight from the table. The units follow at fixed columns: weight
// units at 71, 81 and 91 under γt, γsat and γ′, and stress units at 121 and 131 under σv and σv′.
void DrawLayerPointColumnHeaders(SheetPainter& paint, bool si, const draw::Font& super) {
  for (const Label& label : kLayerPointHeaders) paint.Text(label.x, label.y, label.text);
  for (double x : {71.0, 81.0, 91.0}) DrawWeightUnit(paint, x, si, super);
  for (double x : {121.0, 131.0}) DrawStressUnit(paint, x, si);
}

// The labels step 25 mm per 5 m from y 70, so depth 5 sits at y 95 and depth 20 at y 170. Depth 0
// gets no label.
void DrawDepthScaleColumn(SheetPainter& paint, double x, const draw::Font& small) {
  DrawDepthScaleHeader(paint, x, small);
  for (int d = 5; d <= 20; d += 5) paint.Text(x + 1, 70 + 5 * d, Format("%2d", d));
}

void DrawLayerPointHeaders(SheetPainter& paint, bool si, const draw::Font& small, const draw::Font& super) {
  DrawDepthScaleColumn(paint, 35, small);
  DrawLayerPointColumnHeaders(paint, si, super);
}

// The N labels 10, 20 and 30 are 8 mm apart (p + 7, 15, 23), but 40 sits at the caller's fortyAt.
// The FL labels 0.5 to 1.5 are 10 mm apart.
void DrawStackedPlotHeader(SheetPainter& paint, double plotLeft, double fortyAt) {
  const double p = plotLeft;
  paint.Text(p + 10, 46, "Ｎ　　　値　●");
  paint.Text(p + 7, 53, "10");
  paint.Text(p + 15, 53, "20");
  paint.Text(p + 23, 53, "30");
  paint.Text(p + fortyAt, 53, "40");
  paint.Text(p + 5, 60, "ＦＬの深度分布　○");
  paint.Text(p + 8, 68, "0.5");
  paint.Text(p + 18, 68, "1.0");
  paint.Text(p + 28, 68, "1.5");
}

// Labels start at 5 and stop before scale.range. With a range of 20, only 5, 10 and 15 are drawn;
// a range of 5 or less draws none. The −1 lifts each label 1 mm above its depth.
void DrawStackedDepthLabels(SheetPainter& paint, double leftScale, double rightScale,
                            const DepthScale& scale) {
  for (int z = 5; z < scale.range; z += 5) {
    paint.Text(leftScale + 1, scale.Y(z) - 1, Format("%2d", z));
    paint.Text(rightScale + 1, scale.Y(z) - 1, Format("%2d", z));
  }
}

}  // namespace figures
