// SPDX-License-Identifier: MIT
#include "views/lists/judgetext.h"

#include <algorithm>

namespace lists {

JudgeText::JudgeText(const ListCall& call) : m_sheet(call.dc, call.coord, call.deviceRect), m_dc(call.dc) {}

draw::Font JudgeText::Gothic(double mm) const {
  // The height is the device distance that mm of paper maps to, at least 1 so that a tiny zoom
  // still yields a font. The weight is 400.
  const int height = m_sheet.ToDevice(mm, mm).y - m_sheet.ToDevice(0, 0).y;
  return draw::Font{"ＭＳ ゴシック", std::max(1, height), 400, 0};
}

draw::Font JudgeText::HalfGothic(double mm) const {
  draw::Font font = Gothic(mm);
  // The height is half the device height, again at least 1, so 15 becomes 7.
  font.height = std::max(1, font.height / 2);
  return font;
}

void JudgeText::Left(double x, double y, const std::string& utf8) {
  // Alignment is set on every call because Centred leaves the device centred.
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_sheet.Text(x, y, utf8);
}

void JudgeText::LeftInField(double x, double y, double right, const std::string& utf8) {
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_sheet.TextInField(x, y, right, utf8);
}

void JudgeText::Centred(double x, double y, const std::string& utf8) {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_sheet.Text(x, y, utf8);
}

void JudgeText::LeftAtDevice(double x, int deviceY, const std::string& utf8) {
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  // x goes through the paper mapping while deviceY is used as given, so callers can offset by
  // device line heights.
  m_dc.TextOut(m_sheet.DeviceX(x), deviceY, utf8);
}

}  // namespace lists
