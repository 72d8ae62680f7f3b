// SPDX-License-Identifier: MIT
// Damaged copies of the real project files: every copy that reads other values than the file holds
// must be refused or have its damage recorded, but for those whose damage leaves a file of another
// sound form. The copies are made from each sample project file, one damage at a time, of each kind
// a file meets in practice: a line doubled, dropped or swapped with the next, a data line with a
// field more or its last field left out (a layer line its fill flag), the file cut inside a line, a
// letter, a number out of range or a fraction in a number field, one field emptied, a layer or test
// count above 100. The test prints how each kind fared per sample.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "platform/cp932text.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of a file, each with its line end.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line;
  return bytes;
}

std::string WithoutLineEnd(const std::string& line) { return line.substr(0, line.find_first_of("\r\n")); }

bool IsHeading(const std::string& line) { return !line.empty() && line[0] == '"'; }

// What a read leaves: the document and the values read beside it.
struct ReadState {
  std::vector<unsigned char> document, params;
  std::vector<double> reals;
  std::vector<long long> ints;
  bool operator==(const ReadState&) const = default;
};

ReadState Capture() {
  ReadState s;
  const auto* d = reinterpret_cast<const unsigned char*>(g_Document);
  s.document.assign(d, d + sizeof(BoringRecord));
  const auto* p = reinterpret_cast<const unsigned char*>(&g_StandardParams);
  s.params.assign(p, p + sizeof(StandardParamRecord));
  s.reals = {g_AlphaB, g_AlphaMaxKa, g_PortAlphaB, g_GammaDSlope};
  s.ints = {g_MLineOption,     g_GammaDSlopeChoice, CalcModeMask,  RoadH8TypeFlags, RoadH14LevelFlags,
            RoadH24LevelFlags, RoadH29LevelFlags,   GasLevelFlags, PlantLevelFlags};
  return s;
}

// The kinds of the number fields of each section's data lines, in order: d a real, i an integer,
// o an optional real (empty: not given), '-' a text or a line that no section reads. A section's
// lines repeat their kinds.
const std::map<std::string, std::vector<std::string>>& FieldKinds() {
  static const std::map<std::string, std::vector<std::string>> kinds = [] {
    const std::pair<const char*, std::vector<std::string>> utf8[] = {
        {"補正係数", {"ddddddddi", "--"}},
        {"道路橋係数(H08)", {"iidddd"}},
        {"道路橋係数(H24)", {"iiiddd"}},
        {"高圧ガス係数", {"iiiid"}},
        {"上載盛土", {"ddi"}},
        {"その他の係数", {"i"}},
        {"低減係数", {"d"}},
        {"埋立地の液状化対策", {"ddidd"}},
        {"Ｍ，αmax，αB, αmaxKa, αB(港湾)", {"dddddi"}},
        {"標高、地下水位", {"dd"}},
        {"基盤深度", {"d"}},
        {"地層数、貫入試験数", {"ii"}},
        {"地層データ", {"dddii-i"}},
        {"Ｎ値データ2", {"ddd", "diddo", "ddooiooo"}},
        {"FC設定", {"i"}},
    };
    std::map<std::string, std::vector<std::string>> encoded;
    for (const auto& [heading, lines] : utf8) encoded["\"" + cp932::FromUtf8(heading) + "\""] = lines;
    return encoded;
  }();
  return kinds;
}

// What one line of a sample is.
struct LineRole {
  bool unitLine = false;
  bool headerText = false;  // the title, the boring number or the mode line
  bool modeLine = false;
  std::string section;                      // the heading of the section a data line belongs to
  const std::string* fieldKinds = nullptr;  // the kinds of a data line's fields
};

std::vector<LineRole> RolesOf(const std::vector<std::string>& lines) {
  std::vector<LineRole> roles(lines.size());
  const bool unit = !lines.empty() && lines[0].rfind("(UNIT=", 0) == 0;
  const std::size_t headerEnd = unit ? 4 : 3;
  if (unit) roles[0].unitLine = true;
  for (std::size_t n = unit ? 1 : 0; n < headerEnd && n < lines.size(); ++n) roles[n].headerText = true;
  if (headerEnd <= lines.size()) roles[headerEnd - 1].modeLine = true;
  const std::vector<std::string>* section = nullptr;
  std::string heading;
  std::size_t dataLine = 0;
  for (std::size_t n = headerEnd; n < lines.size(); ++n) {
    const std::string line = WithoutLineEnd(lines[n]);
    if (IsHeading(line)) {
      const auto found = FieldKinds().find(line);
      section = found == FieldKinds().end() ? nullptr : &found->second;
      heading = line;
      dataLine = 0;
      continue;
    }
    if (section == nullptr || line.empty()) continue;
    roles[n].section = heading;
    roles[n].fieldKinds = &(*section)[dataLine++ % section->size()];
  }
  return roles;
}

struct DamagedCopy {
  std::string kind;
  std::string what;
  std::string bytes;
  // The damage leaves a file of another sound form, which no reader can tell from the real thing.
  bool beyondReach = false;
};

// Two data lines of the same form in one section (two layers, the two gas levels): swapped, each is
// still read as written where it stands. So are the title and the boring number, free texts between
// double quotes.
bool SwapLeavesAnotherSoundFile(const LineRole& a, const LineRole& b) {
  if (a.headerText && b.headerText && !a.modeLine && !b.modeLine) return true;
  return a.fieldKinds && b.fieldKinds && a.section == b.section && *a.fieldKinds == *b.fieldKinds &&
         a.fieldKinds->find_first_not_of('-') != std::string::npos;
}

bool IsLayerLine(const LineRole& role) { return role.fieldKinds && *role.fieldKinds == "dddii-i"; }

// A file cut inside the last field of a line, or just before its line end, ends with a line of
// whole fields.
bool CutInLastField(const std::string& bytes, std::size_t cut) {
  const std::size_t start = bytes.rfind('\n', cut - 1) + 1;
  const std::size_t end = bytes.find_first_of("\r\n", start);
  const auto commas = [&](std::size_t to) {
    return std::count(bytes.begin() + start, bytes.begin() + to, ',');
  };
  return commas(cut) == commas(end) && bytes[cut - 1] != ',' && bytes[start] != '"';
}

// The start and end of each field of a data line (a quoted text with its commas is one field).
std::vector<std::pair<std::size_t, std::size_t>> FieldSpans(const std::string& line,
                                                            const std::string& kinds) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t start = 0;
  for (std::size_t field = 0; field < kinds.size() && start <= line.size(); ++field) {
    std::size_t end = line.find(',', start);
    if (kinds[field] == '-' && end != std::string::npos && line[start] == '"')
      end = line.find(',', line.find('"', start + 1));
    if (end == std::string::npos) end = line.size();
    spans.emplace_back(start, end);
    start = end + 1;
  }
  return spans;
}

// Copies with `text` in place of each field of a kind in `kinds`, one at a time; in a field of a
// kind in `soundKinds` the copy is another sound file.
void ReplaceFields(const std::vector<std::string>& lines, const std::vector<LineRole>& roles,
                   const std::string& kinds, const std::string& text, const std::string& kind,
                   std::vector<DamagedCopy>& copies, const std::string& soundKinds = "") {
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (!roles[n].fieldKinds) continue;
    const std::string line = WithoutLineEnd(lines[n]);
    const std::string& fieldKinds = *roles[n].fieldKinds;
    const auto spans = FieldSpans(line, fieldKinds);
    for (std::size_t field = 0; field < spans.size(); ++field) {
      if (kinds.find(fieldKinds[field]) == std::string::npos) continue;
      std::vector<std::string> changed = lines;
      changed[n] = line.substr(0, spans[field].first) + text + line.substr(spans[field].second) + "\r\n";
      copies.push_back({kind, "line " + std::to_string(n + 1) + " field " + std::to_string(field + 1),
                        Join(changed), soundKinds.find(fieldKinds[field]) != std::string::npos});
    }
  }
}

std::vector<DamagedCopy> DamagedCopiesOf(const std::string& bytes) {
  const std::vector<std::string> lines = LinesOf(bytes);
  const std::vector<LineRole> roles = RolesOf(lines);
  std::vector<DamagedCopy> copies;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string at = "line " + std::to_string(n + 1);
    std::vector<std::string> doubled = lines;
    doubled.insert(doubled.begin() + static_cast<std::ptrdiff_t>(n), lines[n]);
    copies.push_back({"a line doubled", at, Join(doubled)});

    std::vector<std::string> dropped = lines;
    dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(n));
    // Without its unit line a file is a sound CGS file.
    const char* dropKind = roles[n].unitLine     ? "the unit line dropped"
                           : roles[n].headerText ? "a header line dropped"
                           : IsHeading(lines[n]) ? "a heading dropped"
                                                 : "a line dropped";
    copies.push_back({dropKind, at, Join(dropped), roles[n].unitLine});

    if (n + 1 < lines.size() && lines[n] != lines[n + 1]) {
      std::vector<std::string> swapped = lines;
      std::swap(swapped[n], swapped[n + 1]);
      copies.push_back(
          {"adjacent lines swapped", at, Join(swapped), SwapLeavesAnotherSoundFile(roles[n], roles[n + 1])});
    }

    if (roles[n].fieldKinds && roles[n].fieldKinds->find_first_not_of('-') != std::string::npos) {
      const std::string line = WithoutLineEnd(lines[n]);
      std::vector<std::string> longer = lines;
      longer[n] = line + ",1\r\n";
      copies.push_back({"a data line with a field more", at, Join(longer)});
      std::vector<std::string> shorter = lines;
      const std::size_t lastComma = line.rfind(',');
      shorter[n] = (lastComma == std::string::npos ? "" : line.substr(0, lastComma)) + "\r\n";
      // The converted file's layer lines lack the fill flag too, but it keeps its tests in the older
      // section: in the program's layout the short line is damage.
      copies.push_back({IsLayerLine(roles[n]) ? "a layer line without its fill flag"
                                              : "a data line without its last field",
                        at, Join(shorter)});
    }
  }
  // Cut inside a line: the bytes before the cut end neither with a line end nor at the file's end.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    if (bytes[cut - 1] != '\r' && bytes[cut - 1] != '\n')
      copies.push_back(
          {CutInLastField(bytes, cut) ? "cut in the last field of a line" : "cut elsewhere in a line",
           "after byte " + std::to_string(cut), bytes.substr(0, cut)});
  }
  ReplaceFields(lines, roles, "dio", "x", "a letter in a number field", copies);
  ReplaceFields(lines, roles, "dio", "1e999", "a number beyond the range of double", copies);
  // An optional value emptied is a value not given.
  ReplaceFields(lines, roles, "dio", "", "one field emptied", copies, "o");
  ReplaceFields(lines, roles, "i", "4294967596", "an integer beyond the range of int", copies);
  ReplaceFields(lines, roles, "i", "2.5", "a fraction in an integer field", copies);
  const std::string countsHeading = "\"" + cp932::FromUtf8("地層数、貫入試験数") + "\"";
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
    if (WithoutLineEnd(lines[n]) != countsHeading) continue;
    const std::string counts = WithoutLineEnd(lines[n + 1]);
    const std::string layers = counts.substr(0, counts.find(','));
    const std::string tests = counts.substr(counts.find(',') + 1);
    for (const std::string& changed :
         {"101," + tests, layers + ",101", std::string("150,150"), "4294967301," + tests}) {
      std::vector<std::string> copy = lines;
      copy[n + 1] = changed + "\r\n";
      copies.push_back({"a count above 100", changed, Join(copy)});
    }
  }
  return copies;
}

struct Tally {
  int copies = 0, refused = 0, recorded = 0, sameValues = 0, silent = 0, silentBeyondReach = 0;
};

class ProjectFileSweep : public testing::TestWithParam<const char*> {};

TEST_P(ProjectFileSweep, EveryDamagedCopyThatReadsOtherValuesIsRefusedOrRecorded) {
  const fs::path folder =
      fs::temp_directory_path() / ("vrn_sweep_" + std::to_string(::getpid()) + "_" + GetParam());
  fs::create_directories(folder);
  const std::string original = ReadBytes(fs::path(VRN_SOURCE_DIR "/samples") / GetParam());
  ASSERT_GT(LinesOf(original).size(), 70u);
  CAsciiDB db;
  const fs::path path = folder / "copy.dat";
  auto read = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    InitNewDocument();
    CalcModeMask = 0;
    RoadH14LevelFlags = 0;
    return db.ReadProjectFile(path.string());
  };
  ASSERT_EQ(read(original), 1);
  ASSERT_FALSE(db.LastReadDamage().Any());
  const ReadState sound = Capture();

  std::map<std::string, Tally> tallies;
  for (const DamagedCopy& copy : DamagedCopiesOf(original)) {
    Tally& tally = tallies[copy.kind];
    ++tally.copies;
    if (read(copy.bytes) == 0) {
      ++tally.refused;
    } else if (db.LastReadDamage().Any()) {
      ++tally.recorded;
    } else if (Capture() == sound) {
      ++tally.sameValues;
    } else {
      ++tally.silent;
      if (copy.beyondReach)
        ++tally.silentBeyondReach;
      else
        ADD_FAILURE() << copy.kind << ", " << copy.what << ": read other values without damage";
    }
  }
  FreeDocument();
  fs::remove_all(folder);

  int copies = 0, silent = 0, beyondReach = 0;
  for (const auto& [kind, t] : tallies) {
    std::cout << GetParam() << ": " << kind << ": " << t.copies << " copies, " << t.refused << " refused, "
              << t.recorded << " with damage recorded, " << t.sameValues << " read the same values, "
              << t.silent << " read other values without damage (" << t.silentBeyondReach
              << " of them another sound form)\n";
    copies += t.copies;
    silent += t.silent;
    beyondReach += t.silentBeyondReach;
  }
  std::cout << GetParam() << ": " << copies << " damaged copies, " << silent
            << " read other values without damage (" << beyondReach << " of them another sound form)\n";
}

INSTANTIATE_TEST_SUITE_P(Samples, ProjectFileSweep,
                         testing::Values("fill_gravel.dat", "port_tau.dat", "sand_cgs.dat", "sand_si.dat"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
