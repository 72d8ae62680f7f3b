// SPDX-License-Identifier: MIT
// The project data file (.dat): cp932 text, CR LF line ends on writing, CR LF or LF on reading.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/filereplacement.h"
#include "platform/rounding.h"
#include "platform/textinput.h"

namespace {

struct Heading {
  const char* utf8;
  ProjectSectionId id;
};

constexpr std::array<Heading, 20> kHeadings{{
    {"補正係数", kSectionCoefficients},
    {"Ｍ，αmax，αB, αmaxKa, αB(港湾)", kSectionMLine},
    {"Ｍ，αmax，αB,αmaxKa", kSectionMLine},
    {"標高、地下水位", kSectionElevation},
    {"基盤深度", kSectionBaseDepth},
    {"地層数、貫入試験数", kSectionCounts},
    {"地層データ", kSectionLayers},
    {"Ｎ値データ", kSectionTestsOld},
    {"道路橋新基準係数", kSectionRoadNewOld},
    {"地盤種別", kSectionGroundType},
    {"低減係数", kSectionGammaD},
    {"埋立地の液状化対策", kSectionReclaim},
    {"道路橋係数(H08)", kSectionRoadH08},
    {"道路橋係数(H24)", kSectionRoadH24},
    {"高圧ガス係数", kSectionGas},
    {"上載盛土", kSectionFill},
    {"FC設定", kSectionFcSetting},
    {"Ｎ値データ2", kSectionTests},
    {"その他の係数", kSectionOther},
    {"製造設備係数", kSectionPlant},
}};

// The heading texts in cp932, built once.
const std::vector<std::pair<std::string, ProjectSectionId>>& EncodedHeadings() {
  static const auto encoded = [] {
    std::vector<std::pair<std::string, ProjectSectionId>> list;
    for (const Heading& h : kHeadings) list.emplace_back(cp932::FromUtf8(h.utf8), h.id);
    return list;
  }();
  return encoded;
}

const std::string& HeadingText(const char* utf8) {
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    if (std::string_view(kHeadings[i].utf8) == utf8) return EncodedHeadings()[i].first;
  }
  static const std::string none;
  return none;
}

bool IsLead(std::string_view s, std::size_t i) {
  return cp932::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size();
}

bool IsNumberChar(unsigned char b) {
  return (b >= '0' && b <= '9') || b == '.' || b == '+' || b == '-' || b == 'e' || b == 'E';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankLine(std::string_view line) {
  for (char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// An empty field (blanks around it allowed) or a whole number.
bool IsEmptyOrNumber(std::string_view text) {
  return IsBlankLine(text) || cnum::ParseDouble(text).has_value();
}

// One field of a data line: its text, and whether it is sound (empty or a whole number, and ended
// by the line's own separator, so that no field after it has moved).
struct Field {
  std::string text;
  bool sound = true;
};

// Number fields: the number characters form a field, any other character (a double-byte character
// counts as one) ends it, so an empty field between two separators still counts. The field still
// open at the end of the line is taken too, empty after a last separator ("5," is 5 and an empty
// field); blanks at the end of the line belong to no field, and an empty line has no fields. Only a
// comma ends a field soundly: any other character also makes an extra field.
std::vector<Field> NumberFields(std::string_view line, bool digitsOnly = false) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  std::vector<Field> fields;
  std::string current;
  auto take = [&](bool soundlyEnded) {
    fields.push_back({current, soundlyEnded && IsEmptyOrNumber(current)});
    current.clear();
  };
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (digitsOnly ? (b >= '0' && b <= '9') : IsNumberChar(b)) {
      current.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    take(b == ',');
    i += IsLead(line, i) ? 2 : 1;
  }
  if (!line.empty()) take(true);
  return fields;
}

// Comma fields: the line cut at every comma.
std::vector<Field> CommaFields(std::string_view line) {
  std::vector<Field> fields;
  std::string current;
  auto take = [&] {
    fields.push_back({current, IsEmptyOrNumber(current)});
    current.clear();
  };
  for (std::size_t i = 0; i < line.size();) {
    if (IsLead(line, i)) {
      current.append(line.substr(i, 2));
      i += 2;
    } else if (line[i] == ',') {
      take();
      ++i;
    } else {
      current.push_back(line[i++]);
    }
  }
  take();
  return fields;
}

// An empty field, or a whole number within int written as one (no fraction, no exponent).
bool IsEmptyOrInteger(std::string_view text) {
  if (IsBlankLine(text)) return true;
  const std::optional<long> value = cnum::ParseLong(text);
  return value && *value >= INT_MIN && *value <= INT_MAX;
}

// The leading integer, held at the limits of int as it always was. A field that is read otherwise
// than written ("2.5" as 2, "1e3" as 1, an integer beyond int) marks the line as damaged.
int ToInt(std::string_view text, bool& lineDamaged) {
  if (!IsEmptyOrInteger(text)) lineDamaged = true;
  const long v = cnum::ToLong(text);
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// The fields of one line, by index; a missing field leaves its target alone. Converting a field
// that is not sound marks the line as damaged.
class Fields {
 public:
  Fields(std::vector<Field> items, bool& lineDamaged)
      : m_items(std::move(items)), m_lineDamaged(lineDamaged) {}
  bool Has(std::size_t i) const { return i < m_items.size(); }
  // A field every writer fills: read empty, it reads as 0 and marks the line as damaged.
  double Real(std::size_t i) const { return cnum::ToDouble(Filled(i)); }
  int Int(std::size_t i) const { return ToInt(Filled(i), m_lineDamaged); }
  // An optional value: an empty field is "not given".
  double RealOrMinusOne(std::size_t i) const {
    const std::string& text = Text(i);
    return text.empty() ? -1.0 : cnum::ToDouble(text);
  }

 private:
  const std::string& Text(std::size_t i) const {
    if (!m_items[i].sound) m_lineDamaged = true;
    return m_items[i].text;
  }
  // No writer leaves such a field empty: an empty one lost its value.
  const std::string& Filled(std::size_t i) const {
    const std::string& text = Text(i);
    if (IsBlankLine(text)) m_lineDamaged = true;
    return text;
  }

  std::vector<Field> m_items;
  bool& m_lineDamaged;
};

bool StartsWithNumber(std::string_view line, bool digitsOnly) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i >= line.size()) return false;
  const auto b = static_cast<unsigned char>(line[i]);
  return digitsOnly ? (b >= '0' && b <= '9') : (IsNumberChar(b) && b != 'e' && b != 'E');
}

double Rounded2(double value) {
  RoundToDecimals(&value, 2);
  return value;
}

// The unit system a first line names: 0 for "(UNIT=SI)", 1 for "(UNIT=CGS)"; none for a title.
std::optional<int> UnitOfLine(std::string_view line) {
  if (CAscii::ContainsText(line, "(UNIT=SI)")) return 0;
  if (CAscii::ContainsText(line, "(UNIT=CGS)")) return 1;
  return std::nullopt;
}

// Whether a line after the unit line, the title, the boring number and the mode line is a section
// heading: a file without any is another kind of file.
bool HasSectionHeading(const std::vector<std::string>& lines) {
  const std::size_t header = !lines.empty() && UnitOfLine(lines[0]) ? 4 : 3;
  for (std::size_t i = header; i < lines.size(); ++i) {
    if (CAsciiDB::SectionIdFromHeading(lines[i]) != kSectionNone) return true;
  }
  return false;
}

bool IsOlderMLineHeading(std::string_view line) {
  static const std::string quoted = "\"" + cp932::FromUtf8("Ｍ，αmax，αB,αmaxKa") + "\"";
  return line.find(quoted) != std::string_view::npos;
}

class ProjectReader {
 public:
  // lastLineCut: the file ends inside its last line (the program ends every line it writes).
  ProjectReader(const std::vector<std::string>& lines, bool lastLineCut, BoringRecord& d)
      : m_lines(lines), m_lastLineCut(lastLineCut), m_d(d) {}

  // Reads every line, then adds the lines that the sections and the counts called for and the file
  // did not hold.
  ProjectFileDamage Read() {
    ReadLines();
    // A last line without its line end is whole only in a file that goes on to the end its writer
    // gives it; otherwise the end of the file cut it, perhaps inside its last number.
    if (m_lastLineCut && !EndsWhereAWriterEnds()) m_lineDamaged = true;
    CommitLine();
    // A file without the Fc setting reads as one holding "-1": the fines content itself.
    if (m_d.fcSetting != 2) m_d.fcSetting = 1;
    // The lines of a layer or test section whose heading was lost are mostly still in the file,
    // counted as unread: each line is counted once.
    int sectionsMissing = 0;
    if (!m_layersRead) sectionsMissing += m_d.layerCount;
    if (!m_testsRead) sectionsMissing += 3 * m_d.testCount;
    const int missing = m_pending + std::max(0, sectionsMissing - m_unreadLines);
    if (missing > 0) NoteDamage(static_cast<int>(m_lines.size()) + 1, missing);
    // The program writes every layer line whole; the shorter forms are the converted and older
    // files', which keep their tests in the older section.
    if (m_currentTestsRead) {
      for (int lineNumber : m_shortLayerLines) NoteDamage(lineNumber, 1);
    }
    return m_damage;
  }

 private:
  void ReadLines() {
    std::string_view line;
    if (!Next(line)) return;
    const std::optional<int> unit = UnitOfLine(line);
    SetNewDocumentUnit(m_d, unit.value_or(1));
    if (unit && !Next(line)) return;
    std::string text;
    CheckQuoted(line);
    CAscii::ReadQuoted(line, 0, text);
    m_d.title.Assign(text, 82);
    if (!Next(line)) return;
    CheckQuoted(line);
    CAscii::ReadQuoted(line, 0, text);
    m_d.boringNo.Assign(text, 22);
    if (!Next(line)) return;
    CheckQuoted(line);
    // Another text in its place (the boring number, the title) selects nothing.
    if (!CAsciiDB::ParseCalcModeLine(line)) m_lineDamaged = true;

    while (Next(line)) {
      const ProjectSectionId id = CAsciiDB::SectionIdFromHeading(line);
      if (id == kSectionNone) {
        Unread(line);
        continue;
      }
      m_section = id;
      m_olderMLine = id == kSectionMLine && IsOlderMLineHeading(line);
      if (!ReadSection(id)) return;
    }
  }

  // A line that no section reads: blank lines, and the "0,0" line the program writes after the
  // coefficients, belong there; anything else is a line out of place (a doubled or stray line, or a
  // section's data without its heading) whose values are lost.
  void Unread(std::string_view line) {
    const bool afterCoefficients = m_next == m_zeroLineAfter && Trimmed(line) == "0,0";
    if (IsBlankLine(line) || afterCoefficients) return;
    m_lineDamaged = true;
    ++m_unreadLines;
  }

  // The program's writer ends its file with the Fc setting, the converted file (like older files)
  // with the older test section.
  bool EndsWhereAWriterEnds() const {
    return m_section == kSectionFcSetting || m_section == kSectionTestsOld;
  }

  // The title, the boring number and the mode line stand between double quotes in every file
  // written, with no double quote inside; another line in their place means that a header line was
  // lost and the lines after it moved up.
  void CheckQuoted(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.size() < 2 || text.front() != '"' || text.find('"', 1) != text.size() - 1) m_lineDamaged = true;
  }

  // The line read last stays open for damage until the next is read (the end of the file leaves the
  // last line open for Read).
  bool Next(std::string_view& line) {
    if (m_next >= m_lines.size()) return false;
    CommitLine();
    line = m_lines[m_next++];
    if (m_pending > 0) --m_pending;
    return true;
  }

  // Counts the line read last when something in it was damaged.
  void CommitLine() {
    if (m_lineDamaged) NoteDamage(static_cast<int>(m_next), 1);
    m_lineDamaged = false;
  }

  void NoteDamage(int lineNumber, int lines) {
    if (m_damage.firstLine == 0 || lineNumber < m_damage.firstLine) m_damage.firstLine = lineNumber;
    m_damage.lineCount += lines;
  }

  // The fields of a data line to which its section's writers give one of `counts` fields.
  Fields NumberFieldsOf(std::string_view line, std::initializer_list<std::size_t> counts,
                        bool digitsOnly = false) {
    std::vector<Field> fields = NumberFields(line, digitsOnly);
    CheckFieldCount(fields.size(), counts);
    return Fields(std::move(fields), m_lineDamaged);
  }
  Fields CommaFieldsOf(std::string_view line, std::size_t count) {
    std::vector<Field> fields = CommaFields(line);
    CheckFieldCount(IsBlankLine(line) ? 0 : fields.size(), {count});
    return Fields(std::move(fields), m_lineDamaged);
  }

  // A data line with more or fewer fields than its writers give it has lost a field, or stands where
  // another line belongs (a line doubled, dropped or swapped above it): its fields are not read as
  // they were written.
  void CheckFieldCount(std::size_t count, std::initializer_list<std::size_t> counts) {
    if (std::find(counts.begin(), counts.end(), count) == counts.end()) m_lineDamaged = true;
  }

  // A line of one number.
  void CheckSingleNumber(std::string_view line) {
    if (!cnum::ParseDouble(line)) m_lineDamaged = true;
  }
  int IntOf(std::string_view text) { return ToInt(text, m_lineDamaged); }

  // The data lines of a section.
  int LinesOf(ProjectSectionId id) const {
    switch (id) {
      case kSectionNone: return 0;
      case kSectionLayers: return m_d.layerCount;
      case kSectionTestsOld:
      case kSectionTests: return 3 * m_d.testCount;
      case kSectionRoadNewOld: return 6;
      case kSectionGas:
      case kSectionPlant: return 2;
      default: return 1;
    }
  }

  // Returns false when the file ended inside the section.
  bool ReadSection(ProjectSectionId id) {
    m_pending = LinesOf(id);
    switch (id) {
      case kSectionNone: return true;
      case kSectionLayers: return Layers();
      case kSectionTestsOld: return Tests(true);
      case kSectionTests:
        m_currentTestsRead = true;
        return Tests(false);
      case kSectionRoadNewOld: return RoadNewOld();
      case kSectionGas:
        return LevelLines(m_d.gasL1, m_d.gasL2,
                          [this](std::string_view line, auto& block) { Gas(line, block); });
      case kSectionPlant:
        return LevelLines(m_d.plantL1, m_d.plantL2,
                          [this](std::string_view line, PlantSeismicParams& block) { Plant(line, block); });
      default: break;
    }
    // Every other section is one data line.
    std::string_view line;
    if (!Next(line)) return false;
    switch (id) {
      case kSectionCoefficients:
        Coefficients(line);
        m_zeroLineAfter = m_next + 1;
        break;
      case kSectionMLine: MLine(line); break;
      case kSectionElevation: Elevation(line); break;
      case kSectionBaseDepth:
        CheckSingleNumber(line);
        if (StartsWithNumber(line, false)) m_d.baseDepth = cnum::ToDouble(line);
        break;
      case kSectionCounts: Counts(line); break;
      case kSectionGroundType:
        CheckSingleNumber(line);
        if (!StartsWithNumber(line, true)) m_lineDamaged = true;  // "+1" or "-1" reads as 0
        m_d.roadH14.groundType = StartsWithNumber(line, true) ? IntOf(line) : 0;
        m_d.roadH24.groundType = m_d.roadH14.groundType;
        break;
      case kSectionGammaD: GammaD(line); break;
      case kSectionReclaim: Reclaim(line); break;
      case kSectionFcSetting:
        CheckSingleNumber(line);
        m_d.fcSetting = IntOf(line) == 2 ? 2 : 1;
        break;
      case kSectionRoadH08: RoadH08(line); break;
      case kSectionRoadH24: RoadH24(line); break;
      case kSectionFill: Fill(line); break;
      case kSectionOther: {
        const Fields f = CommaFieldsOf(line, 1);
        if (f.Has(0)) m_d.wholeDepth = f.Int(0);
        break;
      }
      default: break;
    }
    return true;
  }

  // A section of two lines, level 1 then level 2, each read by `read`.
  template <typename Level1, typename Level2, typename ReadLine>
  bool LevelLines(Level1& level1, Level2& level2, ReadLine read) {
    std::string_view line;
    if (!Next(line)) return false;
    read(line, level1);
    if (!Next(line)) return false;
    read(line, level2);
    return true;
  }

  void Coefficients(std::string_view line) {
    StandardParamRecord& p = g_StandardParams;
    const Fields f = NumberFieldsOf(line, {9});
    if (f.Has(0)) p.cz = f.Real(0);
    if (f.Has(1)) p.cg = f.Real(1);
    if (f.Has(2)) {
      p.ci = f.Real(2);
      p.ks = Rounded2(p.cz * p.cg * p.ci * 0.15);
    }
    if (f.Has(3)) p.nu1 = f.Real(3);
    if (f.Has(4)) p.nu2 = f.Real(4);
    if (f.Has(5)) {
      p.nu = f.Real(5);
      p.fireKs = Rounded2(p.nu1 * p.nu2 * p.nu * 0.15);
    }
    if (f.Has(6)) p.ksDirect = f.Real(6);
    if (f.Has(7)) p.fireKsDirect = f.Real(7);
    if (f.Has(8)) p.fireRegion = f.Int(8);
  }

  // The older heading's line is read as the current one; the converted file gives it four values.
  void MLine(std::string_view line) {
    const Fields f = m_olderMLine ? NumberFieldsOf(line, {4, 6}) : NumberFieldsOf(line, {6});
    if (f.Has(0)) g_StandardParams.magnitude = f.Real(0);
    if (f.Has(1)) g_StandardParams.alphaMax = f.Real(1);
    if (f.Has(2)) g_AlphaB = f.Real(2);
    if (f.Has(3)) g_AlphaMaxKa = f.Real(3);
    if (f.Has(4)) g_PortAlphaB = f.Real(4);
    if (f.Has(5)) g_MLineOption = f.Int(5);
  }

  void Elevation(std::string_view line) {
    const Fields f = NumberFieldsOf(line, {2});
    if (f.Has(0)) m_d.groundElevation = f.Real(0);
    if (f.Has(1)) m_d.groundwaterDepth = std::max(f.Real(1), 0.0);
  }

  // A count above 100 is held at 100; the layers or tests beyond it are lost, so it is damage.
  void Counts(std::string_view line) {
    const Fields f = NumberFieldsOf(line, {2}, true);
    if (f.Has(0)) m_d.layerCount = Capped(f.Int(0), kMaxLayers);
    if (f.Has(1)) m_d.testCount = Capped(f.Int(1), kMaxTests);
  }

  int Capped(int count, int most) {
    if (count > most) m_lineDamaged = true;
    return std::min(count, most);
  }

  // The slope is kept as stored; the choice shown is the nearest of the three at or above it, and a
  // slope beyond them falls back to 0.015. A line without a number leaves the default.
  void GammaD(std::string_view line) {
    CheckSingleNumber(line);
    if (!StartsWithNumber(line, false)) return;
    const double c = cnum::ToDouble(line);
    if (c < 0.0271) {
      SetGammaDSlopeChoice(c < 0.0151 ? 0 : c < 0.0171 ? 1 : 2);
      g_GammaDSlope = c;
    } else {
      SetGammaDSlopeChoice(0);
    }
  }

  void Reclaim(std::string_view line) {
    const Fields f = NumberFieldsOf(line, {5});
    if (f.Has(0)) m_d.naturalFrequency = f.Real(0);
    if (f.Has(1)) m_d.baseAcceleration = f.Real(1);
    if (f.Has(2)) m_d.waveKind = f.Int(2);
    if (f.Has(3)) m_d.estimatedAcceleration = f.Real(3);
    if (f.Has(4)) m_d.tauFactor = f.Real(4);
  }

  void RoadH08(std::string_view line) {
    const Fields f = CommaFieldsOf(line, 6);
    if (f.Has(0)) m_d.roadH14.direct = f.Int(0);
    if (f.Has(1)) m_d.roadH14.groundType = f.Int(1);
    if (f.Has(2)) m_d.roadH14.cz = f.Real(2);
    for (int j = 0; j < 3; ++j) {
      if (f.Has(3 + j)) m_d.roadH14.khg[j] = f.Real(3 + j);
    }
  }

  void RoadH24(std::string_view line) {
    const Fields f = CommaFieldsOf(line, 6);
    if (f.Has(0)) m_d.roadH24.direct = f.Int(0);
    if (f.Has(1)) m_d.roadH24.groundType = f.Int(1);
    if (f.Has(2)) m_d.roadH24.area = f.Int(2);
    for (int j = 0; j < 3; ++j) {
      if (f.Has(3 + j)) m_d.roadH24.khg[j] = f.Real(3 + j);
    }
  }

  // The blocks are packed with alignment 1, so they (not their fields) bind to references.
  template <typename GasBlock>
  void Gas(std::string_view line, GasBlock& block) {
    const Fields f = CommaFieldsOf(line, 5);
    if (f.Has(0)) block.direct = f.Int(0);
    if (f.Has(1)) block.beta1 = f.Int(1);
    if (f.Has(2)) block.beta2 = f.Int(2);
    if (f.Has(3)) block.beta3 = f.Int(3);
    if (f.Has(4)) block.kh = f.Real(4);
  }

  void Plant(std::string_view line, PlantSeismicParams& block) {
    const Fields f = CommaFieldsOf(line, 7);
    if (f.Has(0)) block.direct = f.Int(0);
    if (f.Has(1)) block.alpha0 = f.Real(1);
    if (f.Has(2)) block.alpha1a = f.Int(2);
    if (f.Has(3)) block.alpha1b = f.Int(3);
    if (f.Has(4)) block.alpha2 = f.Int(4);
    if (f.Has(5)) block.alpha3 = f.Int(5);
    if (f.Has(6)) block.kh = f.Real(6);
  }

  void Fill(std::string_view line) {
    const Fields f = CommaFieldsOf(line, 3);
    if (f.Has(0)) m_d.fillThickness = f.Real(0);
    if (f.Has(1)) m_d.fillUnitWeight = f.Real(1);
    if (f.Has(2)) m_d.fillTopIsSurface = f.Int(2);
  }

  bool Layers() {
    m_layersRead = true;
    for (int i = 0; i < m_d.layerCount; ++i) {
      std::string_view line;
      if (!NextItemLine(line)) return false;
      Layer(i, line);
    }
    return true;
  }

  // A line of a layer or a test: a blank one stands where numbers belong.
  bool NextItemLine(std::string_view& line) {
    if (!Next(line)) return false;
    if (IsBlankLine(line)) m_lineDamaged = true;
    return true;
  }

  void Layer(int i, std::string_view line) {
    enum State { kBottom, kGammaT, kGammaSat, kNonLiquefiable, kSoilCode, kName, kFill, kDone };
    m_d.soilCode[i] = 3;
    m_d.layerName[i].Clear();
    int state = kBottom;
    std::string field;
    auto store = [&](const std::string& value) {
      if (state != kName && !IsEmptyOrNumber(value)) m_lineDamaged = true;
      switch (state) {
        case kBottom: m_d.layerBottom[i] = cnum::ToDouble(value); break;
        case kGammaT: m_d.gammaT[i] = cnum::ToDouble(value); break;
        case kGammaSat: m_d.gammaSat[i] = cnum::ToDouble(value); break;
        case kNonLiquefiable: m_d.nonLiquefiable[i] = IntOf(value); break;
        case kSoilCode: m_d.soilCode[i] = IntOf(value); break;
        case kName: m_d.layerName[i].Assign(value, 82); break;
        case kFill: m_d.fillLayer[i] = IntOf(value); break;
        default: break;
      }
    };
    std::size_t pos = 0;
    std::size_t afterName = 0;
    while (pos < line.size() && state != kDone) {
      if (state == kName) {
        if (line[pos] == '"') {
          store(field);
          field.clear();
          state = kFill;
          afterName = ++pos;
        } else if (IsLead(line, pos)) {
          field.append(line.substr(pos, 2));
          pos += 2;
        } else {
          field.push_back(line[pos++]);
        }
        continue;
      }
      const auto b = static_cast<unsigned char>(line[pos]);
      if (IsNumberChar(b)) {
        field.push_back(static_cast<char>(b));
        ++pos;
        continue;
      }
      const std::size_t separator = pos;
      pos += IsLead(line, pos) ? 2 : 1;
      // Commas and blanks separate the numbers (the opening quote may end the code); anything else
      // stands where a number belongs and moves the fields after it.
      const char c = line[separator];
      const bool quoteAfterCode = state == kSoilCode && !field.empty() && c == '"';
      if (c != ',' && !IsBlank(c) && !quoteAfterCode) m_lineDamaged = true;
      if (field.empty()) continue;  // repeated separators are harmless
      store(field);
      field.clear();
      if (state == kSoilCode) {
        // Skip the opening double quote after the code's separator (the separator itself when the
        // quote follows the code directly), never half a double-byte character.
        if (line[separator] != '"' && pos < line.size()) {
          if (line[pos] != '"') m_lineDamaged = true;  // the name is not quoted
          pos += IsLead(line, pos) ? 2 : 1;
        }
        state = kName;
      } else {
        state = state == kFill ? kDone : state + 1;
      }
    }
    // Each stored field advances the state by one. The writers close the name with its double quote
    // and put nothing but the fill flag after it.
    std::size_t fields = state;
    const bool nameOpen = state == kName;
    if (nameOpen || !field.empty()) {
      store(field);
      ++fields;
    }
    if (nameOpen || (state == kDone && !IsBlankLine(line.substr(pos)))) m_lineDamaged = true;
    // A separator after the name calls for the fill flag: an empty one would read as 0.
    if (state == kFill && field.empty() && !IsBlankLine(line.substr(afterName))) m_lineDamaged = true;
    // Seven fields as the program writes them, six (no fill flag) as the converted file does, and
    // bottom, γt and γsat alone as older files hold them. Which of them a file may hold is known
    // only once its test section tells the layout (Read).
    CheckFieldCount(fields, {3, 6, 7});
    if (fields != 7 && !m_lineDamaged) m_shortLayerLines.push_back(static_cast<int>(m_next));
  }

  bool Tests(bool olderSection) {
    m_testsRead = true;
    for (int i = 0; i < m_d.testCount; ++i) {
      std::string_view line;
      if (!NextItemLine(line)) return false;
      TestLine1(i, line);
      if (!NextItemLine(line)) return false;
      TestLine2(i, line);
      if (!NextItemLine(line)) return false;
      TestLine3(i, line, olderSection);
    }
    return true;
  }

  void TestLine1(int i, std::string_view line) {
    const Fields f = NumberFieldsOf(line, {3});
    if (f.Has(0)) m_d.sptStart[i] = f.Real(0);
    if (f.Has(1)) m_d.nValue[i] = f.Real(1);
    if (f.Has(2)) {
      m_d.penetration[i] = f.Real(2);
      m_d.calcDepth[i] = m_d.sptStart[i] + m_d.penetration[i] / 200.0;
    }
  }

  void TestLine2(int i, std::string_view line) {
    const Fields f = NumberFieldsOf(line, {5});
    if (f.Has(0)) {
      m_d.d50[i] = f.Real(0);
      m_d.formulaKind[i] = m_d.d50[i] >= 2.0 ? 1 : 0;
    }
    if (f.Has(1)) m_d.gradingClass[i] = f.Int(1) > 0 ? 1 : f.Int(1);
    if (f.Has(2)) m_d.silt[i] = f.Real(2);
    if (f.Has(3)) m_d.clay[i] = f.Real(3);
    if (f.Has(4)) m_d.ip[i] = f.RealOrMinusOne(4);
  }

  // Eight fields as the program writes them; the older section's line, as the converted file writes
  // it, holds the reserved value, τmax and D10 alone; a line of the reserved value and τmax alone
  // leaves the rest as a new document has it.
  void TestLine3(int i, std::string_view line, bool olderSection) {
    const Fields f = olderSection ? NumberFieldsOf(line, {2, 3, 8}) : NumberFieldsOf(line, {2, 8});
    const bool tauMaxInCgs = olderSection && m_d.unitSystem == 0;
    if (f.Has(0)) m_d.reservedValue[i] = f.Real(0);
    if (f.Has(1)) {
      double tau = f.Real(1);
      // The older section held τmax in tf/m² even in SI files.
      if (tauMaxInCgs && tau > 0) tau *= g_ConvertRate;
      m_d.tauMax[i] = tau;
    }
    if (f.Has(2)) m_d.d10[i] = f.RealOrMinusOne(2);
    if (f.Has(3)) m_d.fc[i] = f.RealOrMinusOne(3);
    if (f.Has(4)) m_d.formulaKind[i] = f.Int(4);
    if (f.Has(5)) m_d.rlGiven[i] = f.RealOrMinusOne(5);
    if (f.Has(6)) m_d.lGiven[i] = f.RealOrMinusOne(6);
    if (f.Has(7)) m_d.nef[i] = f.RealOrMinusOne(7);
  }

  bool RoadNewOld() {
    m_d.roadH14.direct = 0;
    for (int block = 0; block < 2; ++block) {
      for (int row = 0; row < 3; ++row) {
        std::string_view line;
        if (!Next(line)) return false;
        // Each line holds at least the four numbers read from the line of the ground type: how many
        // more the older files wrote is not known.
        std::vector<Field> fields = NumberFields(line);
        if (fields.size() < 4 ||
            std::any_of(fields.begin(), fields.end(), [](const Field& field) { return !field.sound; }))
          m_lineDamaged = true;
        if (row != m_d.roadH14.groundType) continue;
        const Fields f(std::move(fields), m_lineDamaged);
        if (f.Has(1)) m_d.roadH14.cz = f.Real(1);
        if (f.Has(3)) {
          const double x = f.Real(3);
          if (std::fabs(x) >= 0.0001) {
            m_d.roadH14.khg[1 + block] = x;
            m_d.roadH14.direct = 1;
          }
        }
      }
    }
    m_d.roadH24.direct = 0;
    m_d.roadH24.groundType = m_d.roadH14.groundType;
    m_d.roadH24.area = m_d.roadH14.cz < 0.71 ? 4 : m_d.roadH14.cz < 0.86 ? 2 : 0;
    return true;
  }

  const std::vector<std::string>& m_lines;
  const bool m_lastLineCut;
  std::size_t m_next = 0;
  BoringRecord& m_d;
  // m_next while the line after the coefficients' data line is read: the "0,0" line stands there.
  std::size_t m_zeroLineAfter = 0;
  bool m_olderMLine = false;
  // The section whose heading was read last.
  ProjectSectionId m_section = kSectionNone;
  int m_unreadLines = 0;
  // Data lines the current section still calls for.
  int m_pending = 0;
  bool m_layersRead = false;
  bool m_testsRead = false;
  // A test section of the layout the program writes ("Ｎ値データ2") was read.
  bool m_currentTestsRead = false;
  // Line numbers of sound layer lines without the fill flag (six fields, or three).
  std::vector<int> m_shortLayerLines;
  bool m_lineDamaged = false;
  ProjectFileDamage m_damage;
};

// The text of a length-prefixed field up to its NUL.
std::string_view FieldText(std::string_view view) {
  const std::size_t nul = view.find('\0');
  return nul == std::string_view::npos ? view : view.substr(0, nul);
}

// A text as it can stand between double quotes on one line: a double quote becomes a single quote
// and a control character (line break, tab) a blank, so the file reads back as it was written. A
// lead byte without its second byte is dropped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (cp932::IsLeadByte(b)) {
      if (i + 1 < text.size()) out.append(text.substr(i, 2));
      ++i;
    } else if (b == '"') {
      out.push_back('\'');
    } else if (b < 0x20 || b == 0x7F) {
      out.push_back(' ');
    } else {
      out.push_back(static_cast<char>(b));
    }
  }
  out.push_back('"');
  return out;
}

class ProjectWriter {
 public:
  explicit ProjectWriter(const BoringRecord& d) : m_d(d) {}

  std::string Write() {
    const StandardParamRecord& p = g_StandardParams;
    if (m_d.unitSystem == 0) Line("(UNIT=SI)");
    Line(Quoted(FieldText(m_d.title.View())));
    Line(Quoted(FieldText(m_d.boringNo.View())));
    Line(CAsciiDB::FormatCalcModeLine());
    Line("");

    Heading("補正係数");
    Line(cnum::Format("%g,%g,%g,%g,%g,%g,%g,%g,%d", p.cz, p.cg, p.ci, p.nu1, p.nu2, p.nu, p.ksDirect,
                      p.fireKsDirect, p.fireRegion));
    Line("0,0");
    SeismicSections();
    PlantSections();
    Heading("その他の係数");
    Line(cnum::Format("%d", m_d.wholeDepth));
    Heading("低減係数");
    Line(cnum::Format("%g", g_GammaDSlope));
    Heading("埋立地の液状化対策");
    Line(cnum::Format("%g,%g,%d,%g,%g", m_d.naturalFrequency, m_d.baseAcceleration, m_d.waveKind,
                      m_d.estimatedAcceleration, m_d.tauFactor));
    Heading("Ｍ，αmax，αB, αmaxKa, αB(港湾)");
    Line(cnum::Format("%g,%g,%g,%g,%g,%i", p.magnitude, p.alphaMax, g_AlphaB, g_AlphaMaxKa, g_PortAlphaB,
                      g_MLineOption));
    Heading("標高、地下水位");
    Line(cnum::Format("%g,%g", m_d.groundElevation, m_d.groundwaterDepth));
    Heading("基盤深度");
    Line(cnum::Format("%g", m_d.baseDepth));

    const int layers = std::clamp(static_cast<int>(m_d.layerCount), 0, kMaxLayers);
    const int tests = std::clamp(static_cast<int>(m_d.testCount), 0, kMaxTests);
    Heading("地層数、貫入試験数");
    Line(cnum::Format("%d,%d", layers, tests));
    Heading("地層データ");
    for (int i = 0; i < layers; ++i) {
      Line(cnum::Format("%.2f,%g,%g,%d,%d,", m_d.layerBottom[i], m_d.gammaT[i], m_d.gammaSat[i],
                        m_d.nonLiquefiable[i], m_d.soilCode[i]) +
           Quoted(FieldText(m_d.layerName[i].View())) + cnum::Format(",%d", m_d.fillLayer[i]));
    }
    Heading("Ｎ値データ2");
    for (int i = 0; i < tests; ++i) {
      Line(cnum::Format("%g,%g,%g", m_d.sptStart[i], m_d.nValue[i], m_d.penetration[i]));
      Line(cnum::Format("%g,%d,%g,%g,%g", m_d.d50[i], m_d.gradingClass[i], m_d.silt[i], m_d.clay[i],
                        m_d.ip[i]));
      Line(cnum::Format("%g,%g,%g,%g,%d,%g,%g,%g", m_d.reservedValue[i], m_d.tauMax[i], m_d.d10[i],
                        m_d.fc[i], m_d.formulaKind[i], m_d.rlGiven[i], m_d.lGiven[i], m_d.nef[i]));
    }
    Heading("FC設定");
    Line(cnum::Format("%d", m_d.fcSetting));
    return Take();
  }

  // The seismic blocks and the fill, from "道路橋係数(H08)" to the "上載盛土" line.
  void SeismicSections() {
    Heading("道路橋係数(H08)");
    Line(cnum::Format("%d,%d,%g,%g,%g,%g", m_d.roadH14.direct, m_d.roadH14.groundType, m_d.roadH14.cz,
                      m_d.roadH14.khg[0], m_d.roadH14.khg[1], m_d.roadH14.khg[2]));
    Heading("道路橋係数(H24)");
    Line(cnum::Format("%d,%d,%d,%g,%g,%g", m_d.roadH24.direct, m_d.roadH24.groundType, m_d.roadH24.area,
                      m_d.roadH24.khg[0], m_d.roadH24.khg[1], m_d.roadH24.khg[2]));
    Heading("高圧ガス係数");
    Line(cnum::Format("%d,%d,%d,%d,%g", m_d.gasL1.direct, m_d.gasL1.beta1, m_d.gasL1.beta2,
                      m_d.gasL1.beta3, m_d.gasL1.kh));
    Line(cnum::Format("%d,%d,%d,%d,%g", m_d.gasL2.direct, m_d.gasL2.beta1, m_d.gasL2.beta2,
                      m_d.gasL2.beta3, m_d.gasL2.kh));
    Heading("上載盛土");
    Line(cnum::Format("%g,%g,%d", m_d.fillThickness, m_d.fillUnitWeight, m_d.fillTopIsSurface));
  }

  // Only when the page has changed them, so that a file without such changes is the same as
  // always for every reader.
  void PlantSections() {
    if (IsPlantDefault(m_d.plantL1, 1) && IsPlantDefault(m_d.plantL2, 2)) return;
    Heading("製造設備係数");
    for (const PlantSeismicParams* block : {&m_d.plantL1, &m_d.plantL2})
      Line(cnum::Format("%d,%g,%d,%d,%d,%d,%g", block->direct, block->alpha0, block->alpha1a,
                        block->alpha1b, block->alpha2, block->alpha3, block->kh));
  }

  static bool IsPlantDefault(const PlantSeismicParams& block, int level) {
    PlantSeismicParams defaults{};
    defaults.InitDefaults(level);
    return std::memcmp(&block, &defaults, sizeof block) == 0;
  }

  std::string Take() { return std::move(m_out); }

 private:
  void Line(std::string_view text) {
    m_out.append(text);
    m_out.append("\r\n");
  }
  void Heading(const char* utf8) { Line("\"" + HeadingText(utf8) + "\""); }

  const BoringRecord& m_d;
  std::string m_out;
};

}  // namespace

ProjectSectionId CAsciiDB::SectionIdFromHeading(std::string_view line) {
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) return kSectionNone;
  std::size_t i = open + 1;
  while (i < line.size() && line[i] != '"') i += IsLead(line, i) ? 2 : 1;
  if (i >= line.size()) return kSectionNone;
  const std::string_view text = line.substr(open + 1, i - open - 1);
  if (text.size() > 127) return kSectionNone;
  for (const auto& [bytes, id] : EncodedHeadings()) {
    if (text == bytes) return id;
  }
  return kSectionNone;
}

std::string CAsciiDB::FormatSeismicSections(const BoringRecord& document) {
  ProjectWriter writer(document);
  writer.SeismicSections();
  return writer.Take();
}

int CAsciiDB::ReadProjectFile(const std::string& path) {
  m_lastReadDamage = {};
  m_lastReadRefusal = {};
  if (g_Document == nullptr) return 0;
  bool lastLineEnded = true;
  const auto lines = ReadTextLines(path, &m_lastReadRefusal.readError, &lastLineEnded);
  if (!lines) return 0;
  if (!HasSectionHeading(*lines)) {
    m_lastReadRefusal.notProjectFile = true;
    return 0;
  }
  m_lastReadDamage = ProjectReader(*lines, !lastLineEnded, *g_Document).Read();
  return 1;
}

int CAsciiDB::WriteProjectFile(const std::string& path) {
  if (g_Document == nullptr || !ReplaceFileContents(path, ProjectWriter(*g_Document).Write())) {
    ShowMessageBox(m_messageOwner, "ファイルを保存できませんでした", "警告", mb::kOk | mb::kIconStop);
    return 0;
  }
  return 1;
}
