// SPDX-License-Identifier: MIT
// The calculation-mode line of the project data file.
#include <array>
#include <string>
#include <vector>

#include "document/asciidb.h"
#include "document/calcmode.h"
#include "platform/cp932text.h"

namespace {

// One code of the mode line. Reading ORs `bit` into the mask and `level` into *flags (when set).
struct ModeCode {
  const char* utf8;
  std::uint32_t bit;
  int* flags;
  int level;
};

// Every code that is written, in the writer's order.
const std::array<ModeCode, 21>& WrittenCodes() {
  using namespace calcmode;
  // The order here is the order FormatCalcModeLine writes the codes in. Matching is by whole
  // token, so "消防" and "消防２" stay distinct.
  static const std::array<ModeCode, 21> codes{{
      {"道路", kRoadOld, nullptr, 0},
      {"建1988", kBuild1988, nullptr, 0},
      {"建2001", kBuild2001, nullptr, 0},
      {"建2019", kBuild2019, nullptr, 0},
      {"東京", kTokyo, nullptr, 0},
      {"神奈川", kKanagawa, nullptr, 0},
      {"港湾", kPort, nullptr, 0},
      {"消防", kFireStage1, nullptr, 0},
      {"消防２", kFireNew, nullptr, 0},
      {"高圧L1", kGas, &GasLevelFlags, kLevel1},
      {"高圧L2", kGas, &GasLevelFlags, kLevel2},
      {"道08T1", kRoadH8, &RoadH8TypeFlags, kLevel1},
      {"道08T2", kRoadH8, &RoadH8TypeFlags, kLevel2},
      {"埋立地", kReclaim, nullptr, 0},
      {"道14L2", kRoadH14, &RoadH14LevelFlags, kLevel2},
      {"道24L1", kRoadH24, &RoadH24LevelFlags, kLevel1},
      {"道24L2", kRoadH24, &RoadH24LevelFlags, kLevel2},
      {"道29L1", kRoadH29, &RoadH29LevelFlags, kLevel1},
      {"道29L2", kRoadH29, &RoadH29LevelFlags, kLevel2},
      {"設備L1", kPlant, &PlantLevelFlags, kLevel1},
      {"設備L2", kPlant, &PlantLevelFlags, kLevel2},
  }};
  return codes;
}

struct EncodedCode {
  std::string bytes;  // cp932
  const ModeCode* code;
};

const std::vector<EncodedCode>& EncodedCodes() {
  // Built once, on first use. Each entry points into the static array above, so the pointers live
  // as long as the program.
  static const std::vector<EncodedCode> encoded = [] {
    std::vector<EncodedCode> list;
    for (const ModeCode& c : WrittenCodes()) list.push_back({cp932::FromUtf8(c.utf8), &c});
    return list;
  }();
  return encoded;
}

// The "建築" and "道路新" codes are accepted when read but never written: reading one stands for the
// codes that replace it.
const std::string& ReadOnlyBuildCode() {
  static const std::string bytes = cp932::FromUtf8("建築");
  return bytes;
}
const std::string& ReadOnlyRoadNewCode() {
  static const std::string bytes = cp932::FromUtf8("道路新");
  return bytes;
}

// A token that matches no code is ignored.
void ApplyToken(std::string_view token) {
  if (token == ReadOnlyBuildCode()) {
    // "建築" selects both the 1988 and the 2001 building standards.
    CalcModeMask |= calcmode::kBuild1988 | calcmode::kBuild2001;
    return;
  }
  if (token == ReadOnlyRoadNewCode()) {
    CalcModeMask |= calcmode::kRoadH8;
    // "道路新" selects both road H8 earthquake types.
    RoadH8TypeFlags = 3;
    return;
  }
  for (const EncodedCode& e : EncodedCodes()) {
    if (token != e.bytes) continue;
    CalcModeMask |= e.code->bit;
    // Road H14 has only level 2, so its flags are set outright rather than ORed. They are also not
    // cleared before parsing.
    if (e.code->flags == &RoadH14LevelFlags) {
      RoadH14LevelFlags = calcmode::kLevel2;
    } else if (e.code->flags != nullptr) {
      *e.code->flags |= e.code->level;
    }
    return;
  }
}

bool Selected(const ModeCode& c) {
  if ((CalcModeMask & c.bit) == 0) return false;
  // A code with a level flag set counts only when its level bit is set as well: with kGas in the
  // mask and GasLevelFlags 1, "高圧L1" is written and "高圧L2" is not.
  return c.flags == nullptr || (*c.flags & c.level) != 0;
}

}  // namespace

bool CAsciiDB::ParseCalcModeLine(std::string_view line) {
  // The level flags are cleared so that only the levels named in the line end up set. CalcModeMask
  // is only ORed into, never cleared here.
  RoadH8TypeFlags = 0;
  RoadH24LevelFlags = 0;
  RoadH29LevelFlags = 0;
  GasLevelFlags = 0;
  PlantLevelFlags = 0;

  const std::size_t quote = line.find('"');
  // Without an opening quote nothing is read and the result is false, but the level flags above
  // are already cleared.
  if (quote == std::string_view::npos) return false;
  bool asWritten = true;
  std::size_t pos = quote + 1;
  while (pos < line.size() && line[pos] != '"' && line[pos] != '\0') {
    // A single-byte character is skipped. Blanks separate the codes; any other single-byte
    // character means the line is not as written.
    if (!cp932::IsLeadByte(static_cast<unsigned char>(line[pos]))) {
      if (line[pos] != ' ') asWritten = false;
      ++pos;
      continue;
    }
    // 4-byte codes are followed by their blank; every other code is 6 bytes long.
    const std::size_t wanted = pos + 4 < line.size() && line[pos + 4] == ' ' ? 4 : 6;
    // At the end of the line the token is cut short rather than read past it.
    const std::size_t length = std::min(wanted, line.size() - pos);
    const std::string_view token = line.substr(pos, length);
    ApplyToken(token);
    pos += length;
    // A token that takes in the closing quote or runs into the next one is not the code written.
    if (token.find('"') != std::string_view::npos ||
        (pos < line.size() && line[pos] != ' ' && line[pos] != '"'))
      asWritten = false;
  }
  // The result is true only if every code was well formed and the closing quote was reached.
  return asWritten && pos < line.size() && line[pos] == '"';
}

std::string CAsciiDB::FormatCalcModeLine() {
  // Each selected code is followed by a blank, the last one included. The mask kRoadOld alone
  // gives "道路 " between the quotes (in cp932).
  std::string line = "\"";
  for (const EncodedCode& e : EncodedCodes()) {
    if (!Selected(*e.code)) continue;
    line += e.bytes;
    line += ' ';
  }
  line += '"';
  return line;
}
