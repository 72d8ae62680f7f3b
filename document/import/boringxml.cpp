// SPDX-License-Identifier: MIT
#include "document/import/boringxml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "document/import/importpaths.h"
#include "document/import/importsettings.h"
#include "document/textfile.h"
#include "numlib/layermembership.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"

namespace {

constexpr const char* kCaption = "XMLファイル読込";

// Walker modes: 0-10 borehole file, 11-16 soil-test file.
enum Mode {
  kRoot = 0,
  kTitle = 1,
  kCore = 2,
  kSurvey = 3,
  kBoringBasics = 4,
  kGeologyLayer = 5,
  kSoilRockLayer = 6,
  kRockSoilLayer = 7,
  kEngineeringLayer = 8,
  kSpt = 9,
  kWater = 10,
  kSoilTestRoot = 11,
  kSoilTest = 12,
  kSample = 13,
  kGeneral = 14,
  kGrading = 15,
  kConsistency = 16,
};

struct ParseFailure {
  enum Kind { kUnreadable, kEmpty, kMalformed, kDeclaresEntities };
  Kind kind = kMalformed;
  std::string url;
  std::string reason;  // the system's or the parser's own text (English)
  int line = 0;        // 0 when the parser names none
  std::string sourceText;
};

// The temporary test of one "標準貫入試験" element.
struct SptReading {
  std::optional<double> start;  // none: the record gives no depth, and is no test
  long blows[3] = {0, 0, 0};
  long penetration[3] = {0, 0, 0};
  long totalBlows = -1;
  long totalPenetration = -1;
};

void Message(const std::string& text, const char* caption = kCaption) {
  ShowMessageBox(ImportMessageOwner(), text, caption, mb::kOk | mb::kIconStop);
}

bool NameIs(const xmlChar* name, const char* expected) {
  return std::strcmp(reinterpret_cast<const char*>(name), expected) == 0;
}

// An element's text as the walk collects it: its text and CDATA pieces joined, comments and
// processing instructions left out; none when it holds no piece at all (UTF-8).
using ElementText = std::optional<std::string>;

// The element's value: its text with blanks and line breaks around it removed; the fallback when it
// holds no text piece at all.
std::string ValueOf(const ElementText& text, const char* fallback) {
  if (!text) return fallback;
  std::size_t first = text->find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  std::size_t last = text->find_last_not_of(" \t\r\n");
  return text->substr(first, last - first + 1);
}

double RealOf(const ElementText& text, const char* fallback) {
  return cnum::ToDouble(ValueOf(text, fallback));
}

// Deliveries mark a depth they do not have with -99, -99.99 or -9999.99.
constexpr double kHighestDepthMark = -99.0;

// A depth below ground (m): none when the element is empty, holds text that is not a number (as
// "0-2.30") or a mark of no depth.
std::optional<double> DepthOf(const ElementText& text) {
  const std::optional<double> depth = cnum::ParseDouble(ValueOf(text, ""));
  if (!depth || *depth <= kHighestDepthMark) return std::nullopt;
  return depth;
}

// The kind code "水位種別コード" has two digits: the water (1 清水位, 2 泥水位, 9 その他), then its
// state, where 1 is 水位無し: no water was found at that time (11, 21, 91). The depth of such a
// record is a placeholder (0, -99.99, 999.99) or the depth the hole had reached. Deliveries without
// a code write no water found as a depth of 999.99 or 999.00.
constexpr double kNoWaterDepth = 999.0;

bool CodeSaysNoWater(double code) {
  return code >= 10.0 && code < 100.0 && code == std::floor(code) && static_cast<int>(code) % 10 == 1;
}

// The temporary reading of one "孔内水位" element.
struct WaterReading {
  std::optional<double> depth;  // none: the record gives no depth
  std::optional<double> code;   // the kind code; none when empty or not a number
};

// The level a record gives; none when it gives no depth or says no water was found. Every other
// record gives one, whatever its code (92 or 99 with the remark 無水 is a level taken while the hole
// was drilled without water) and without a code, and measured it when it lies within the hole
// (WithinHole).
std::optional<double> MeasuredLevelOf(const WaterReading& water) {
  if (!water.depth || *water.depth >= kNoWaterDepth) return std::nullopt;
  if (water.code && CodeSaysNoWater(*water.code)) return std::nullopt;
  return water.depth;
}

// What the file says of its hole: the deepest depth it reached (the drilled length, a layer's bottom,
// a test's end) and the levels its groundwater records give, in the file's order. The level is
// chosen once the whole file is read, so that a record written before the layers or tests is judged
// against the whole hole.
struct HoleReadings {
  std::optional<double> bottom;  // none while no depth of the hole was given
  std::vector<double> levels;

  void Reached(std::optional<double> depth) {
    if (depth && (!bottom || *depth > *bottom)) bottom = depth;
  }
};

// No level is measured below the bottom of its hole: such a record holds an elevation or a
// placeholder (100.00) written as the level, and measured none. A level on the bottom within
// kSameDepth is at it. Without a bottom there is nothing to judge a level against.
bool WithinHole(double level, const HoleReadings& hole) {
  return !hole.bottom || !numlib::DepthBelow(level, *hole.bottom);
}

// The first measured level within the hole; kNoWaterRecord without one.
double GroundwaterLevelOf(const HoleReadings& hole) {
  for (double level : hole.levels)
    if (WithinHole(level, hole)) return level;
  return kNoWaterRecord;
}

long IntOf(const ElementText& text, const char* fallback) { return cnum::ToLong(ValueOf(text, fallback)); }
std::string TextOf(const ElementText& text, std::size_t maxBytes) {
  return ImportText(cp932::FromUtf8(ValueOf(text, "")), maxBytes);
}

// Appends "・" and the second name when it is not empty.
void AppendSecondName(ImportLayerNode& layer, const ElementText& text) {
  std::string second = TextOf(text, kImportSoilNameBytes);
  if (second.empty()) return;
  layer.soilName = ImportText(layer.soilName + cp932::FromUtf8("・") + second, kImportSoilNameBytes);
}

// A penetration read from the file in cm; version 4 files give millimetres.
long Penetration(const ElementText& text, const char* fallback, double version) {
  long value = IntOf(text, fallback);
  if (version >= 4.0 && value != -1) value /= 10;
  return value;
}

// The total when it is given (not negative), otherwise the sum of the three stages; a value out of
// the count's range is refused like a field that is not a number.
std::int32_t StageSum(long total, const long (&stages)[3]) {
  if (total >= 0) return ImportCount(static_cast<double>(total));
  std::int32_t sum = 0;
  for (long stage : stages) AddImportCount(sum, ImportCount(static_cast<double>(stage)));
  return sum;
}

// The most text one value keeps (XmlWalk::Text).
constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;

// The four layer elements of the format, with their depth and name elements.
struct LayerElement {
  const char* element;
  Mode mode;
  const char* depth;
  const char* name;
  const char* secondName;  // appended after "・"; null when the element has none
};
constexpr LayerElement kLayerElements[] = {
    {"地質区分", kGeologyLayer, "地質区分_深度", "地質区分_地質名称1", "地質区分_地質名称2"},
    {"土質岩種区分", kSoilRockLayer, "土質岩種区分_下端深度", "土質岩種区分_土質岩種区分1",
     "土質岩種区分_土質岩種区分2"},
    {"岩石土区分", kRockSoilLayer, "岩石土区分_下端深度", "岩石土区分_岩石土名", nullptr},
    {"工学的地質区分名現場土質名", kEngineeringLayer, "工学的地質区分名現場土質名_下端深度",
     "工学的地質区分名現場土質名_工学的地質区分名現場土質名", nullptr},
};

// The walk of one file, element by element as the parser reads them: each element is read by the
// mode of its parent, as a container whose children are read in a mode of their own, a record (a
// layer, a test, a groundwater record, a sample) stored when it ends, a value, or passed over with
// its whole subtree. Only the text of the value being read is kept, so a file of any size is walked
// in little memory.
class XmlWalk {
 public:
  // The file's root must be rootName with a "DTD_version" attribute; its children are read in
  // rootMode. The borehole file fills *record (its layer codes from *lookup), the soil-test file
  // *samples.
  XmlWalk(const char* rootName, Mode rootMode, BoreholeImportRecord* record, const SoilCodeLookup* lookup,
          std::vector<ImportLabTestNode>* samples)
      : m_rootName(rootName), m_rootMode(rootMode), m_record(record), m_lookup(lookup), m_samples(samples) {}

  bool rootMatches() const { return m_rootMatches; }
  bool hasVersion() const { return m_version.has_value(); }
  const HoleReadings& hole() const { return m_hole; }

  // attributes: nbAttributes groups of five (local name, prefix, URI, value start, value end).
  void StartElement(const xmlChar* name, int nbAttributes, const xmlChar** attributes) {
    if (m_open.empty()) {
      m_open.push_back(Root(name, nbAttributes, attributes));
      return;
    }
    const Kind parent = m_open.back().kind;
    if (parent == Kind::kValue || parent == Kind::kInValue) {
      if (!m_text) m_text.emplace();  // an element counts as a text piece of the value
      m_open.push_back({Kind::kInValue});
    } else if (parent == Kind::kIgnored) {
      m_open.push_back({Kind::kIgnored});
    } else {
      m_open.push_back(Child(m_open.back().mode, name));
    }
  }

  void EndElement() {
    if (m_open.empty()) return;
    const Open ended = m_open.back();
    m_open.pop_back();
    if (ended.kind == Kind::kValue) {
      m_sink(m_text);
      m_sink = nullptr;
      m_text.reset();
    } else if (ended.kind == Kind::kRecord) {
      EndRecord(ended.mode);
    }
  }

  // Text or CDATA; an entity reference left as it stands counts as a text piece without text.
  // Of a value, the blanks in front are dropped and no more than kMaxValueBytes kept, cut before a
  // character: far more than any name or number of the format, and a bound on what one value holds.
  void Text(const xmlChar* text, int length) {
    if (!InValue()) return;
    if (!m_text) m_text.emplace();
    std::string_view piece(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
    if (m_text->empty()) piece.remove_prefix(std::min(piece.size(), piece.find_first_not_of(" \t\r\n")));
    if (piece.size() > kMaxValueBytes - m_text->size()) {
      std::size_t cut = kMaxValueBytes - m_text->size();
      while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
      piece = piece.substr(0, cut);
    }
    m_text->append(piece);
  }

 private:
  enum class Kind { kContainer, kRecord, kValue, kInValue, kIgnored };
  struct Open {
    Kind kind;
    Mode mode = kRoot;  // how the children of a container or record are read
  };
  using Sink = std::function<void(const ElementText&)>;

  bool InValue() const {
    return !m_open.empty() && (m_open.back().kind == Kind::kValue || m_open.back().kind == Kind::kInValue);
  }

  Open Root(const xmlChar* name, int nbAttributes, const xmlChar** attributes) {
    if (!NameIs(name, m_rootName)) return {Kind::kIgnored};
    m_rootMatches = true;
    for (int i = 0; i < nbAttributes; ++i) {
      const xmlChar** attribute = attributes + 5 * i;
      if (!NameIs(attribute[0], "DTD_version")) continue;
      m_version = cnum::ToDouble(std::string(reinterpret_cast<const char*>(attribute[3]),
                                             reinterpret_cast<const char*>(attribute[4])));
      return {Kind::kContainer, m_rootMode};
    }
    return {Kind::kIgnored};  // without its version the file is not read
  }

  Open Value(Sink sink) {
    m_sink = std::move(sink);
    m_text.reset();
    return {Kind::kValue};
  }

  // How a child named `name` of an element read in `mode` is read.
  Open Child(Mode mode, const xmlChar* name) {
    BoreholeImportRecord* r = m_record;
    switch (mode) {
      case kRoot:
        if (NameIs(name, "標題情報")) return {Kind::kContainer, kTitle};
        if (NameIs(name, "コア情報")) return {Kind::kContainer, kCore};
        break;
      case kTitle:
        if (NameIs(name, "調査基本情報")) return {Kind::kContainer, kSurvey};
        if (NameIs(name, "ボーリング基本情報")) return {Kind::kContainer, kBoringBasics};
        break;
      case kSurvey:
        if (NameIs(name, "調査名"))
          return Value([r](const ElementText& t) { r->surveyName = TextOf(t, kSurveyNameBytes); });
        if (NameIs(name, "ボーリング名"))
          return Value([r](const ElementText& t) { r->boringName = TextOf(t, kBoringNameBytes); });
        break;
      case kBoringBasics:
        if (NameIs(name, "孔口標高"))
          return Value([r](const ElementText& t) { r->elevation = RealOf(t, "-9999.99"); });
        // The drilled length: 総掘進長 up to version 3.00, 総削孔長 from 4.00.
        if (NameIs(name, "総掘進長") || NameIs(name, "総削孔長"))
          return Value([this](const ElementText& t) { m_hole.Reached(DepthOf(t)); });
        break;
      case kCore:
        for (const LayerElement& element : kLayerElements) {
          if (!NameIs(name, element.element)) continue;
          m_layer = ImportLayerNode{};
          return {Kind::kRecord, element.mode};
        }
        if (NameIs(name, "標準貫入試験")) {
          m_spt = SptReading{};
          return {Kind::kRecord, kSpt};
        }
        if (NameIs(name, "孔内水位")) {
          m_water = WaterReading{};
          return {Kind::kRecord, kWater};
        }
        break;
      case kGeologyLayer:
      case kSoilRockLayer:
      case kRockSoilLayer:
      case kEngineeringLayer:
        return LayerValue(mode, name);
      case kSpt:
        return SptValue(name);
      case kWater:
        if (NameIs(name, "孔内水位_孔内水位"))
          return Value([this](const ElementText& t) { m_water.depth = DepthOf(t); });
        if (NameIs(name, "孔内水位_水位種別コード"))
          return Value([this](const ElementText& t) { m_water.code = cnum::ParseDouble(ValueOf(t, "")); });
        break;
      case kSoilTestRoot:
        if (NameIs(name, "試験情報")) {
          // Every property starts at 0: an element left out of the file reads as 0, an element
          // without text as -1 (not given). A sample bottom of 0 means "no sample".
          m_sample = ImportLabTestNode{.sampleTop = 0.0,
                                       .sampleBottom = 0.0,
                                       .wetDensity = 0.0,
                                       .d50 = 0.0,
                                       .d10 = 0.0,
                                       .gravel = 0.0,
                                       .sand = 0.0,
                                       .silt = 0.0,
                                       .clay = 0.0,
                                       .ip = 0.0};
          return {Kind::kRecord, kSoilTest};
        }
        break;
      case kSoilTest:
        if (NameIs(name, "試料情報")) return {Kind::kContainer, kSample};
        if (NameIs(name, "一般")) return {Kind::kContainer, kGeneral};
        if (NameIs(name, "粒度")) return {Kind::kContainer, kGrading};
        if (NameIs(name, "コンシステンシー特性")) return {Kind::kContainer, kConsistency};
        break;
      case kSample:
        if (NameIs(name, "上端深度")) return SampleValue(&ImportLabTestNode::sampleTop, "");
        if (NameIs(name, "下端深度")) return SampleValue(&ImportLabTestNode::sampleBottom, "");
        break;
      case kGeneral:
        if (NameIs(name, "湿潤密度")) return SampleValue(&ImportLabTestNode::wetDensity, "-1");
        break;
      case kGrading: {
        static const std::pair<const char*, double ImportLabTestNode::*> kGradingValues[] = {
            {"礫分", &ImportLabTestNode::gravel},   {"砂分", &ImportLabTestNode::sand},
            {"シルト分", &ImportLabTestNode::silt}, {"粘土分", &ImportLabTestNode::clay},
            {"D50", &ImportLabTestNode::d50},       {"D10", &ImportLabTestNode::d10}};
        for (const auto& [element, field] : kGradingValues)
          if (NameIs(name, element)) return SampleValue(field, "-1");
        break;
      }
      case kConsistency:
        if (NameIs(name, "塑性指数")) return SampleValue(&ImportLabTestNode::ip, "-1");
        break;
    }
    return {Kind::kIgnored};
  }

  Open LayerValue(Mode mode, const xmlChar* name) {
    for (const LayerElement& element : kLayerElements) {
      if (element.mode != mode) continue;
      ImportLayerNode* layer = &m_layer;
      if (NameIs(name, element.depth))
        return Value([this, layer](const ElementText& t) {
          layer->bottom = RealOf(t, "");
          m_hole.Reached(DepthOf(t));
        });
      if (NameIs(name, element.name))
        return Value([layer](const ElementText& t) { layer->soilName = TextOf(t, kImportSoilNameBytes); });
      if (element.secondName && NameIs(name, element.secondName))
        return Value([layer](const ElementText& t) { AppendSecondName(*layer, t); });
    }
    return {Kind::kIgnored};
  }

  Open SptValue(const xmlChar* name) {
    const double v = *m_version;
    const bool v4 = v >= 4.0;
    SptReading* t = &m_spt;
    if (NameIs(name, "標準貫入試験_開始深度"))
      return Value([t](const ElementText& x) { t->start = DepthOf(x); });
    static const char* const kStages[2][3][2] = {
        {{"標準貫入試験_0_10打撃回数", "標準貫入試験_0_10貫入量"},
         {"標準貫入試験_10_20打撃回数", "標準貫入試験_10_20貫入量"},
         {"標準貫入試験_20_30打撃回数", "標準貫入試験_20_30貫入量"}},
        {{"標準貫入試験_0_100打撃回数", "標準貫入試験_0_100貫入量"},
         {"標準貫入試験_100_200打撃回数", "標準貫入試験_100_200貫入量"},
         {"標準貫入試験_200_300打撃回数", "標準貫入試験_200_300貫入量"}}};
    for (int stage = 0; stage < 3; ++stage) {
      if (NameIs(name, kStages[v4][stage][0]))
        return Value([t, stage](const ElementText& x) { t->blows[stage] = IntOf(x, "0"); });
      if (NameIs(name, kStages[v4][stage][1]))
        return Value([t, stage, v](const ElementText& x) { t->penetration[stage] = Penetration(x, "0", v); });
    }
    if (NameIs(name, "標準貫入試験_合計打撃回数"))
      return Value([t](const ElementText& x) { t->totalBlows = IntOf(x, "-1"); });
    if (NameIs(name, "標準貫入試験_合計貫入量"))
      return Value([t, v](const ElementText& x) { t->totalPenetration = Penetration(x, "-1", v); });
    return {Kind::kIgnored};
  }

  Open SampleValue(double ImportLabTestNode::*field, const char* fallback) {
    ImportLabTestNode* sample = &m_sample;
    return Value([sample, field, fallback](const ElementText& t) { sample->*field = RealOf(t, fallback); });
  }

  void EndRecord(Mode mode) {
    switch (mode) {
      case kGeologyLayer:
      case kSoilRockLayer:
      case kRockSoilLayer:
      case kEngineeringLayer:
        if (m_lookup && *m_lookup) (*m_lookup)(m_layer.soilName, &m_layer.soilCode);
        m_record->layerList.push_back(std::move(m_layer));
        break;
      case kSpt: {
        // Deliveries hold records with every field empty: without a depth a record is no test.
        if (!m_spt.start) break;
        ImportSptNode spt;
        spt.top = *m_spt.start;
        spt.blows = StageSum(m_spt.totalBlows, m_spt.blows);
        spt.penetration = StageSum(m_spt.totalPenetration, m_spt.penetration);
        spt.bottom = spt.top + spt.penetration / 100.0;
        m_record->sptList.push_back(spt);
        m_hole.Reached(spt.bottom);
        break;
      }
      case kWater:
        if (const std::optional<double> level = MeasuredLevelOf(m_water)) m_hole.levels.push_back(*level);
        break;
      case kSoilTest:
        if (m_sample.sampleBottom > 0.0) m_samples->push_back(m_sample);
        break;
      default:
        break;
    }
  }

  const char* m_rootName;
  Mode m_rootMode;
  BoreholeImportRecord* m_record;
  const SoilCodeLookup* m_lookup;
  std::vector<ImportLabTestNode>* m_samples;
  bool m_rootMatches = false;
  std::optional<double> m_version;
  HoleReadings m_hole;
  std::vector<Open> m_open;  // the elements open at the parser's position, the root first
  Sink m_sink;               // where the value being read goes
  ElementText m_text;        // the text of the value being read so far
  // The record being read; records do not nest.
  ImportLayerNode m_layer;
  SptReading m_spt;
  WaterReading m_water;
  ImportLabTestNode m_sample;
};

// --- parsing ---

bool IsShiftJisName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : name)
    if (c == '-' || c == '_') c = '_';
  return name == "shift_jis" || name == "sjis" || name == "x_sjis" || name == "ms_kanji" || name == "cp932" ||
         name == "windows_31j" || name == "ms932" || name == "csshiftjis";
}

// The encoding named in the XML declaration, "" when there is none.
std::string DeclaredEncoding(const std::string& bytes) {
  if (bytes.rfind("<?xml", 0) != 0 && bytes.rfind("\xEF\xBB\xBF<?xml", 0) != 0) return {};
  std::size_t end = bytes.find("?>");
  std::string decl = bytes.substr(0, end == std::string::npos ? 200 : end);
  std::size_t at = decl.find("encoding");
  if (at == std::string::npos) return {};
  std::size_t quote = decl.find_first_of("\"'", at);
  if (quote == std::string::npos) return {};
  std::size_t close = decl.find(decl[quote], quote + 1);
  if (close == std::string::npos) return {};
  return decl.substr(quote + 1, close - quote - 1);
}

bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra == 1 && c < 0xC2)) return false;
    if (extra > 0 && i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// The format's DTDs come only from the dtd folder, by file name; anything else is an empty entity,
// so a document can make the parser read no other file and reach no network.
xmlParserInputPtr LoadDtdOnly(const char* url, const char* /*id*/, xmlParserCtxtPtr ctxt) {
  std::string name = url ? url : "";
  std::size_t cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  std::string found =
      name.empty() ? std::string() : importpath::FindFileNoCase(GetImportSettings().dtdFolder, name);
  if (!found.empty()) return xmlNewInputFromFile(ctxt, found.c_str());
  return xmlNewStringInputStream(ctxt, reinterpret_cast<const xmlChar*>(""));
}

void CollectError(void* userData, xmlErrorPtr error) {
  auto* failure = static_cast<ParseFailure*>(userData);
  if (!error || error->level < XML_ERR_ERROR || !failure->reason.empty()) return;
  failure->reason = error->message ? error->message : "";
  while (!failure->reason.empty() && (failure->reason.back() == '\n' || failure->reason.back() == '\r'))
    failure->reason.pop_back();
  failure->line = error->line;
}

std::string LineOf(const std::string& text, int line) {
  if (line <= 0) return {};
  std::istringstream in(text);
  std::string current;
  for (int i = 0; i < line && std::getline(in, current); ++i) {
  }
  while (!current.empty() && current.back() == '\r') current.pop_back();
  return current;
}

// At most maxBytes of UTF-8 text, cut before a character; "…" marks the cut.
std::string ShortenedUtf8(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}

// The file and the line in Japanese first; the parser's English text only after them.
void ShowXmlParseError(const ParseFailure& f) {
  std::string text;
  if (f.kind == ParseFailure::kUnreadable) {
    text = "XMLファイル " + f.url + " を開けません。";
  } else if (f.kind == ParseFailure::kDeclaresEntities) {
    text = "XMLファイル " + f.url +
           " は文書型宣言の中で実体を宣言しているため、読み込みません。\n"
           "ボーリング交換用データと土質試験結果のファイルは実体（<!ENTITY …>）を宣言しません。";
  } else if (f.kind == ParseFailure::kEmpty) {
    text = "XMLファイル " + f.url + " は空です。";
  } else if (f.line > 0) {
    text = "XMLファイル " + f.url + " の " + std::to_string(f.line) +
           " 行目に XML の書式の誤りがあります。\n" + std::to_string(f.line) +
           "行目: " + ShortenedUtf8(f.sourceText, 120);
  } else {
    text = "XMLファイル " + f.url + " は XML の書式ではありません。";
  }
  if (!f.reason.empty()) text += "\n（" + f.reason + "）";
  ShowMessageBox(ImportMessageOwner(), text, "ファイルエラー！", mb::kOk | mb::kIconStop);
}

// Nothing but blanks and line ends, after a byte order mark.
bool IsBlankText(const std::string& bytes) {
  const std::size_t start = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  return bytes.find_first_not_of(" \t\r\n", start) == std::string::npos;
}

// What the parser's callbacks reach: the walk, and why it stopped the parser.
struct ParseSession {
  XmlWalk* walk = nullptr;
  bool declaresEntities = false;
  bool outOfMemory = false;
};

ParseSession& SessionOf(void* context) {
  return *static_cast<ParseSession*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

// Runs a step of the walk; memory running out stops the parser (no exception crosses it).
template <class Step>
void WalkStep(void* context, Step step) {
  ParseSession& session = SessionOf(context);
  if (session.outOfMemory) return;
  try {
    step(*session.walk);
  } catch (const std::bad_alloc&) {
    session.outOfMemory = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
  }
}

void OnStartElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                    int nbAttributes, int, const xmlChar** attributes) {
  WalkStep(context, [&](XmlWalk& walk) { walk.StartElement(name, nbAttributes, attributes); });
}
void OnEndElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  WalkStep(context, [](XmlWalk& walk) { walk.EndElement(); });
}
void OnText(void* context, const xmlChar* text, int length) {
  WalkStep(context, [&](XmlWalk& walk) { walk.Text(text, length); });
}
void OnReference(void* context, const xmlChar*) {
  WalkStep(context, [](XmlWalk& walk) { walk.Text(reinterpret_cast<const xmlChar*>(""), 0); });
}

// An entity declared in the document's own internal subset is refused before it is used: one such
// entity referenced many times expands, value by value, far past the file's size. The format's
// files declare none; the DTDs of the dtd folder (the external subset) are the program's own.
void OnEntityDeclaration(void* context, const xmlChar* name, int type, const xmlChar* publicId,
                         const xmlChar* systemId, xmlChar* content) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
  if (ctxt->inSubset == 1) {
    SessionOf(context).declaresEntities = true;
    xmlStopParser(ctxt);
    return;
  }
  xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
}

struct ContextDeleter {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// Parses the file and walks its elements as the parser reads them; no tree of the elements is
// built. false after the message when the file cannot be read, does not parse, declares entities,
// or the memory runs out.
bool WalkFile(const std::string& path, XmlWalk& walk) {
  ParseFailure failure;
  failure.url = path;
  FileReadError why = FileReadError::kNone;
  const std::optional<std::string> read = ReadWholeFile(path, &why);
  if (!read) {
    if (why == FileReadError::kCannotOpen) {
      failure.kind = ParseFailure::kUnreadable;
      failure.reason = std::strerror(errno);
      ShowXmlParseError(failure);
    } else {
      Message(FileReadErrorText(why, path), "ファイルエラー！");
    }
    return false;
  }
  const std::string& bytes = *read;
  if (IsBlankText(bytes)) {
    failure.kind = ParseFailure::kEmpty;
    ShowXmlParseError(failure);
    return false;
  }
  const char* encoding = nullptr;
  bool cp932Source = false;
  if (IsShiftJisName(DeclaredEncoding(bytes))) {
    cp932Source = !IsValidUtf8(bytes);
    encoding = cp932Source ? "CP932" : "UTF-8";
  }
  std::unique_ptr<xmlParserCtxt, ContextDeleter> ctxt(
      xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, path.c_str()));
  if (!ctxt || xmlCtxtResetPush(ctxt.get(), nullptr, 0, path.c_str(), encoding) != 0) {
    Message("データ取得に失敗");
    return false;
  }
  // The encoding chosen above stands: the declaration's name is not switched to half-way through.
  xmlCtxtUseOptions(ctxt.get(), XML_PARSE_NONET | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR |
                                    XML_PARSE_NOWARNING | (encoding ? XML_PARSE_IGNORE_ENC : 0));
  ParseSession session{&walk};
  ctxt->_private = &session;
  // The document's DTD is kept as the parser keeps it (for attribute defaults); its elements go to
  // the walk alone.
  xmlSAXHandler& sax = *ctxt->sax;
  sax.startElementNs = OnStartElement;
  sax.endElementNs = OnEndElement;
  sax.characters = OnText;
  sax.ignorableWhitespace = OnText;
  sax.cdataBlock = OnText;
  sax.reference = OnReference;
  sax.comment = nullptr;
  sax.processingInstruction = nullptr;
  sax.entityDecl = OnEntityDeclaration;
  xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(LoadDtdOnly);
  xmlSetStructuredErrorFunc(&failure, CollectError);
  // Handed over in pieces, the file is never copied whole: the parser keeps what it has not read.
  constexpr std::size_t kPieceBytes = 1 << 16;
  for (std::size_t at = 0; at < bytes.size(); at += kPieceBytes) {
    const int piece = static_cast<int>(std::min(kPieceBytes, bytes.size() - at));
    if (xmlParseChunk(ctxt.get(), bytes.data() + at, piece, 0) != XML_ERR_OK) break;
  }
  xmlParseChunk(ctxt.get(), nullptr, 0, 1);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlSetExternalEntityLoader(previous);
  const bool parsed = ctxt->wellFormed != 0;
  xmlFreeDoc(ctxt->myDoc);  // the DTD alone
  ctxt->myDoc = nullptr;
  if (session.declaresEntities) {
    ParseFailure refusal;
    refusal.kind = ParseFailure::kDeclaresEntities;
    refusal.url = path;
    ShowXmlParseError(refusal);
    return false;
  }
  if (session.outOfMemory) {
    Message("データ取得に失敗");
    return false;
  }
  if (!parsed) {
    std::string line = LineOf(bytes, failure.line);
    line.erase(0, std::min(line.size(), line.find_first_not_of(" \t")));  // the indentation says nothing
    failure.sourceText = cp932Source ? cp932::ToUtf8(line) : line;
    ShowXmlParseError(failure);
    return false;
  }
  return true;
}

// After a walk that parsed: true when the root was the expected element with its version; false
// silently for another root element, after "データ取得に失敗" without the version.
bool RootWasRead(const XmlWalk& walk) {
  if (!walk.rootMatches()) return false;
  if (!walk.hasVersion()) {
    Message("データ取得に失敗");
    return false;
  }
  return true;
}

}  // namespace

int ImportBoringXml(const std::string& path, const SoilCodeLookup& lookup) {
  BoreholeImportRecord& record = StartBoreholeImport();
  record.waterLevel = kNoWaterRecord;
  // Filled aside: a file that turns out not to parse leaves the new record empty.
  BoreholeImportRecord read;
  XmlWalk walk("ボーリング情報", kRoot, &read, &lookup, nullptr);
  if (!WalkFile(path, walk) || !RootWasRead(walk)) return 0;
  read.waterLevel = GroundwaterLevelOf(walk.hole());
  record = std::move(read);
  return 1;
}

int ImportSoilTestXml(const std::string& path) {
  if (!g_BoreholeImport) return 0;
  std::vector<ImportLabTestNode> samples;
  XmlWalk walk("SOILTESTLIST", kSoilTestRoot, nullptr, nullptr, &samples);
  if (!WalkFile(path, walk) || !RootWasRead(walk)) return 0;
  auto& list = g_BoreholeImport->labTestList;
  try {
    list.insert(list.end(), samples.begin(), samples.end());
  } catch (const std::bad_alloc&) {
    Message("データ取得に失敗");
    return 0;
  }
  return 1;
}
