// SPDX-License-Identifier: MIT
#include "views/figures/sheetparts.h"

#include <array>

#include "document/boringrecord.h"
#include "platform/cp932text.h"

namespace figures {

void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y) {
  const double x = plotLeft + 2.5;
  const std::array<draw::Point, 4> triangle = {paint.ToDevice(x, y), paint.ToDevice(x + 1, y - 2),
                                               paint.ToDevice(x - 1, y - 2), paint.ToDevice(x, y)};
  paint.Dc().Polyline(triangle);
  paint.Line(x - 2.5, y, x + 2.5, y);
  paint.Line(x - 1.5, y + 0.5, x + 1.5, y + 0.5);
  paint.Line(x - 0.5, y + 1, x + 0.5, y + 1);
}

void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater) {
  paint.Text(x.title, top, Format("件名：   %s", cp932::ToUtf8(document.title.View()).c_str()));
  paint.Text(x.boringNo, top, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(document.boringNo.View()).c_str()));
  paint.Text(x.elevation, top, Format("地盤標高：　%5.2fｍ", elevation));
  paint.Text(x.groundwater, top, Format("地下水位：GL-%5.2fｍ", groundwater));
}

void DrawHeaderStack(SheetPainter& paint, double x, std::initializer_list<const char*> texts) {
  double y = 50;
  for (const char* text : texts) {
    paint.Text(x, y, text);
    y += 5;
  }
}

void DrawDepthScaleHeader(SheetPainter& paint, double x, const draw::Font& main, const draw::Font& small) {
  paint.Text(x + 1, 50, "標");
  paint.Text(x + 1, 65, "尺");
  paint.Dc().SelectFont(small);
  paint.Text(x + 1, 69, "(m)");
  paint.Dc().SelectFont(main);
}

void DrawUnitWeightHeader(SheetPainter& paint, double x, const char* name, double nameX, const char* unit,
                          const draw::Font& main, const draw::Font& superscript) {
  paint.Text(x + nameX, 50, name);
  paint.Text(x + 1, 65, unit);
  paint.Text(x + 1, 68, " /ｍ )");
  paint.Dc().SelectFont(superscript);
  paint.Text(x + 7, 67.7, "3");
  paint.Dc().SelectFont(main);
}

void DrawStressHeader(SheetPainter& paint, double x, const char* name, double nameX, const char* unit) {
  paint.Text(x + nameX, 50, name);
  paint.Text(x + 1, 65, unit);
  paint.Text(x + 1, 68, "  /㎡)");
}

void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx) {
  draw::Dc& dc = paint.Dc();
  ScopedFont selected(dc, font);
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  if (document != nullptr) {
    paint.Text(28 + dx, 39, Format("件名： %s", cp932::ToUtf8(document->title.View()).c_str()));
    paint.Text(143 + dx, 39, Format("ﾎﾞｰﾘﾝｸﾞNo.： %s", cp932::ToUtf8(document->boringNo.View()).c_str()));
    paint.Text(193 + dx, 39, Format("地盤標高： %g m", document->GetGroundElevation()));
    paint.Text(238 + dx, 39, Format("地下水位：GL-%g m", document->GetGroundwaterDepth()));
  } else {
    paint.Text(28 + dx, 39, "件名：");
    paint.Text(143 + dx, 39, "ﾎﾞｰﾘﾝｸﾞNo.：");
    paint.Text(193 + dx, 39, "地盤標高：");
    paint.Text(238 + dx, 39, "地下水位：");
  }
  paint.Line(28 + dx, 43, 133 + dx, 43);
  paint.Line(143 + dx, 43, 183 + dx, 43);
  paint.Line(193 + dx, 43, 233 + dx, 43);
  paint.Line(238 + dx, 43, 278 + dx, 43);
  dc.SetTextAlign(previous);
}

void DrawRoadNotes(SheetPainter& paint, double bottom, double dx, int shift, double depthReductionSlope,
                   const draw::Font& font) {
  draw::Dc& dc = paint.Dc();
  ScopedFont selected(dc, font);
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  auto note = [&](double x, double y, const std::string& text) {
    const draw::Point at = paint.ToDevice(x + dx, y);
    dc.TextOut(at.x + shift, at.y, text);
  };
  note(140, bottom + 5, "式の種別");
  note(140, bottom + 9, "Ｓ：砂質土");
  note(140, bottom + 13, "Ｇ：礫質土");
  note(63, bottom + 5, "対象土層条件");
  note(83, bottom + 5, "Fc≦35%またはFc＞35%の場合Ip≦15");
  note(83, bottom + 9, "D50≦10mmかつD10≦1mm");
  note(63, bottom + 15,
       "地震時せん断応力比の深さ方向の低減係数 " + Format("γd = 1.0 - %gＸ", depthReductionSlope));
  dc.SetTextAlign(previous);
}

}  // namespace figures
