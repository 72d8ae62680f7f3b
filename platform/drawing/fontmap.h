// SPDX-License-Identifier: MIT
// Face names of the layouts mapped to the installed IPA faces: "ＭＳ 明朝" to IPAMincho (its
// half-width glyphs are exactly half the full-width ones, which the layouts rely on), "ＭＳ ゴシック"
// to IPAGothic, "ＭＳ Ｐゴシック", the dialog font and "System" to IPAPGothic, "ＭＳ Ｐ明朝" to
// IPAPMincho. A leading "@" asks for vertical writing of the same face. Any other face name is drawn
// in IPAMincho, so that output never depends on what else happens to be installed.
#pragma once

#include <string>
#include <string_view>

namespace draw {

struct MappedFace {
  std::string family;  // installed family name
  bool vertical = false;
};

MappedFace MapFaceName(std::string_view face);

}  // namespace draw
