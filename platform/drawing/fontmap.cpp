// SPDX-License-Identifier: MIT
#include "platform/drawing/fontmap.h"

#include <array>
#include <utility>

namespace draw {

MappedFace MapFaceName(std::string_view face) {
  MappedFace mapped;
  if (!face.empty() && face.front() == '@') {
    mapped.vertical = true;
    face.remove_prefix(1);
  }
  static const std::array<std::pair<std::string_view, std::string_view>, 11> kFaces = {{
      {"ＭＳ 明朝", "IPAMincho"},
      {"MS Mincho", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"MS Gothic", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS PGothic", "IPAPGothic"},
      {"MS Shell Dlg", "IPAPGothic"},
      {"MS Sans Serif", "IPAPGothic"},
      {"System", "IPAPGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS PMincho", "IPAPMincho"},
  }};
  mapped.family = "IPAMincho";
  for (const auto& [name, family] : kFaces) {
    if (face == name) {
      mapped.family = std::string(family);
      break;
    }
  }
  return mapped;
}

}  // namespace draw
