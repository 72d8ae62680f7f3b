// SPDX-License-Identifier: MIT
// Texts of the judgement sheets: "ＭＳ ゴシック" fonts whose cell height is a paper length mapped to
// the device (so they follow the page mapping: the screen zoom and the printable area, never the
// device's resolution on its own), left or centred at a paper point (mm, top of the text).
#pragma once

#include <string>
#include <string_view>

#include "platform/drawing/dc.h"
#include "views/figures/sheetpainter.h"
#include "views/lists/levellist.h"

namespace lists {

class JudgeText {
 public:
  explicit JudgeText(const ListCall& call);

  // A Gothic font of the given cell height: device y of paper point (mm, mm) minus that of (0, 0).
  draw::Font Gothic(double mm) const;
  // Half the device height of 4 mm, for long soil names.
  draw::Font HalfGothic(double mm) const;
  void Select(const draw::Font& font) { m_dc.SelectFont(font); }
  int LineHeight() const { return m_dc.GetTextMetrics().height; }

  void Left(double x, double y, const std::string& utf8);
  // Left, kept within the field that ends at paper x `right` (SheetPainter::TextInField).
  void LeftInField(double x, double y, double right, const std::string& utf8);
  void Centred(double x, double y, const std::string& utf8);
  // Left-aligned at paper x and a device y.
  void LeftAtDevice(double x, int deviceY, const std::string& utf8);
  int DeviceY(double y) const { return m_sheet.DeviceY(y); }

  draw::Dc& Dc() { return m_dc; }

 private:
  figures::SheetPainter m_sheet;
  draw::Dc& m_dc;
};

}  // namespace lists
