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
#include <cstring>
#include <new>
#include <optional>
#include <sstream>

#include "document/import/importpaths.h"
#include "document/import/importsettings.h"
#include "document/textfile.h"
#include "platform/textinput.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"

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

// What one walk fills.
struct WalkTarget {
  BoreholeImportRecord* record = nullptr;
  ImportLayerNode* layer = nullptr;
  SptReading* spt = nullptr;
  std::optional<double>* water = nullptr;
  ImportLabTestNode* sample = nullptr;
  const SoilCodeLookup* lookup = nullptr;
};

void Message(const std::string& text, const char* caption = kCaption) {
  ShowMessageBox(ImportMessageOwner(), text, caption, mb::kOk | mb::kIconStop);
}

bool NameIs(const xmlNode* node, const char* name) {
  return node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Comments and processing instructions are no part of a value.
bool HoldsText(const xmlNode* node) {
  for (const xmlNode* child = node->children; child; child = child->next)
    if (child->type != XML_COMMENT_NODE && child->type != XML_PI_NODE) return true;
  return false;
}

// The element's whole text: its text and CDATA pieces joined, comments and processing instructions
// left out (UTF-8, blanks and line breaks around it removed); the fallback when it holds no text
// piece at all.
std::string ValueOf(const xmlNode* node, const char* fallback) {
  if (!HoldsText(node)) return fallback;
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

double RealOf(const xmlNode* node, const char* fallback) { return cnum::ToDouble(ValueOf(node, fallback)); }

// Deliveries mark a depth they do not have with -99, -99.99 or -9999.99.
constexpr double kHighestDepthMark = -99.0;

// A depth below ground (m): none when the element is empty, holds text that is not a number (as
// "0-2.30") or a mark of no depth.
std::optional<double> DepthOf(const xmlNode* node) {
  const std::optional<double> depth = cnum::ParseDouble(ValueOf(node, ""));
  if (!depth || *depth <= kHighestDepthMark) return std::nullopt;
  return depth;
}
long IntOf(const xmlNode* node, const char* fallback) { return cnum::ToLong(ValueOf(node, fallback)); }
std::string TextOf(const xmlNode* node, std::size_t maxBytes) {
  return ImportText(cp932::FromUtf8(ValueOf(node, "")), maxBytes);
}

// Appends "・" and the second name when it is not empty.
void AppendSecondName(ImportLayerNode& layer, const xmlNode* node) {
  std::string second = TextOf(node, kImportSoilNameBytes);
  if (second.empty()) return;
  layer.soilName = ImportText(layer.soilName + cp932::FromUtf8("・") + second, kImportSoilNameBytes);
}

// A penetration read from the file in cm; version 4 files give millimetres.
long Penetration(const xmlNode* node, const char* fallback, double version) {
  long value = IntOf(node, fallback);
  if (version >= 4.0 && value != -1) value /= 10;
  return value;
}

void ReadBoringXmlData(const xmlNode* parent, int mode, double version, const WalkTarget& target);

// The total when it is given (not negative), otherwise the sum of the three stages; a value out of
// the count's range is refused like a field that is not a number.
std::int32_t StageSum(long total, const long (&stages)[3]) {
  if (total >= 0) return ImportCount(static_cast<double>(total));
  std::int32_t sum = 0;
  for (long stage : stages) AddImportCount(sum, ImportCount(static_cast<double>(stage)));
  return sum;
}

void ReadSptElement(const xmlNode* n, double v, SptReading& t) {
  const bool v4 = v >= 4.0;
  if (NameIs(n, "標準貫入試験_開始深度"))
    t.start = DepthOf(n);
  else if (NameIs(n, v4 ? "標準貫入試験_0_100打撃回数" : "標準貫入試験_0_10打撃回数"))
    t.blows[0] = IntOf(n, "0");
  else if (NameIs(n, v4 ? "標準貫入試験_0_100貫入量" : "標準貫入試験_0_10貫入量"))
    t.penetration[0] = Penetration(n, "0", v);
  else if (NameIs(n, v4 ? "標準貫入試験_100_200打撃回数" : "標準貫入試験_10_20打撃回数"))
    t.blows[1] = IntOf(n, "0");
  else if (NameIs(n, v4 ? "標準貫入試験_100_200貫入量" : "標準貫入試験_10_20貫入量"))
    t.penetration[1] = Penetration(n, "0", v);
  else if (NameIs(n, v4 ? "標準貫入試験_200_300打撃回数" : "標準貫入試験_20_30打撃回数"))
    t.blows[2] = IntOf(n, "0");
  else if (NameIs(n, v4 ? "標準貫入試験_200_300貫入量" : "標準貫入試験_20_30貫入量"))
    t.penetration[2] = Penetration(n, "0", v);
  else if (NameIs(n, "標準貫入試験_合計打撃回数"))
    t.totalBlows = IntOf(n, "-1");
  else if (NameIs(n, "標準貫入試験_合計貫入量"))
    t.totalPenetration = Penetration(n, "-1", v);
}

void ReadCoreElement(const xmlNode* n, double v, const WalkTarget& target) {
  BoreholeImportRecord& record = *target.record;
  static const std::pair<const char*, int> kLayerElements[] = {
      {"地質区分", kGeologyLayer},
      {"土質岩種区分", kSoilRockLayer},
      {"岩石土区分", kRockSoilLayer},
      {"工学的地質区分名現場土質名", kEngineeringLayer},
  };
  for (const auto& [name, mode] : kLayerElements) {
    if (!NameIs(n, name)) continue;
    ImportLayerNode layer;
    WalkTarget sub = target;
    sub.layer = &layer;
    ReadBoringXmlData(n, mode, v, sub);
    if (target.lookup && *target.lookup) (*target.lookup)(layer.soilName, &layer.soilCode);
    record.layerList.push_back(std::move(layer));
    return;
  }
  if (NameIs(n, "標準貫入試験")) {
    SptReading t;
    WalkTarget sub = target;
    sub.spt = &t;
    ReadBoringXmlData(n, kSpt, v, sub);
    // Deliveries hold records with every field empty: without a depth a record is no test.
    if (!t.start) return;
    ImportSptNode spt;
    spt.top = *t.start;
    spt.blows = StageSum(t.totalBlows, t.blows);
    spt.penetration = StageSum(t.totalPenetration, t.penetration);
    spt.bottom = spt.top + spt.penetration / 100.0;
    record.sptList.push_back(spt);
  } else if (NameIs(n, "孔内水位")) {
    std::optional<double> level;
    WalkTarget sub = target;
    sub.water = &level;
    ReadBoringXmlData(n, kWater, v, sub);
    if (level && record.waterLevel <= kNoWaterRecord) record.waterLevel = *level;  // the first level wins
  }
}

void ReadBoringXmlData(const xmlNode* parent, int mode, double v, const WalkTarget& target) {
  for (const xmlNode* n = parent->children; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    BoreholeImportRecord* record = target.record;
    ImportLayerNode* layer = target.layer;
    ImportLabTestNode* sample = target.sample;
    switch (mode) {
      case kRoot:
        if (NameIs(n, "標題情報"))
          ReadBoringXmlData(n, kTitle, v, target);
        else if (NameIs(n, "コア情報"))
          ReadBoringXmlData(n, kCore, v, target);
        break;
      case kTitle:
        if (NameIs(n, "調査基本情報"))
          ReadBoringXmlData(n, kSurvey, v, target);
        else if (NameIs(n, "ボーリング基本情報"))
          ReadBoringXmlData(n, kBoringBasics, v, target);
        break;
      case kSurvey:
        if (NameIs(n, "調査名"))
          record->surveyName = TextOf(n, kSurveyNameBytes);
        else if (NameIs(n, "ボーリング名"))
          record->boringName = TextOf(n, kBoringNameBytes);
        break;
      case kBoringBasics:
        if (NameIs(n, "孔口標高")) record->elevation = RealOf(n, "-9999.99");
        break;
      case kCore:
        ReadCoreElement(n, v, target);
        break;
      case kGeologyLayer:
        if (NameIs(n, "地質区分_深度"))
          layer->bottom = RealOf(n, "");
        else if (NameIs(n, "地質区分_地質名称1"))
          layer->soilName = TextOf(n, kImportSoilNameBytes);
        else if (NameIs(n, "地質区分_地質名称2"))
          AppendSecondName(*layer, n);
        break;
      case kSoilRockLayer:
        if (NameIs(n, "土質岩種区分_下端深度"))
          layer->bottom = RealOf(n, "");
        else if (NameIs(n, "土質岩種区分_土質岩種区分1"))
          layer->soilName = TextOf(n, kImportSoilNameBytes);
        else if (NameIs(n, "土質岩種区分_土質岩種区分2"))
          AppendSecondName(*layer, n);
        break;
      case kRockSoilLayer:
        if (NameIs(n, "岩石土区分_下端深度"))
          layer->bottom = RealOf(n, "");
        else if (NameIs(n, "岩石土区分_岩石土名"))
          layer->soilName = TextOf(n, kImportSoilNameBytes);
        break;
      case kEngineeringLayer:
        if (NameIs(n, "工学的地質区分名現場土質名_下端深度"))
          layer->bottom = RealOf(n, "");
        else if (NameIs(n, "工学的地質区分名現場土質名_工学的地質区分名現場土質名"))
          layer->soilName = TextOf(n, kImportSoilNameBytes);
        break;
      case kSpt:
        ReadSptElement(n, v, *target.spt);
        break;
      case kWater:
        if (NameIs(n, "孔内水位_孔内水位")) *target.water = DepthOf(n);
        break;
      case kSoilTestRoot:
        if (NameIs(n, "試験情報")) {
          // Every property starts at 0: an element left out of the file reads as 0, an element
          // without text as -1 (not given). A sample bottom of 0 means "no sample".
          ImportLabTestNode s{.sampleTop = 0.0, .sampleBottom = 0.0, .wetDensity = 0.0, .d50 = 0.0,
                              .d10 = 0.0, .gravel = 0.0, .sand = 0.0, .silt = 0.0, .clay = 0.0,
                              .ip = 0.0};
          WalkTarget sub = target;
          sub.sample = &s;
          ReadBoringXmlData(n, kSoilTest, v, sub);
          if (s.sampleBottom > 0.0) record->labTestList.push_back(s);
        }
        break;
      case kSoilTest:
        if (NameIs(n, "試料情報"))
          ReadBoringXmlData(n, kSample, v, target);
        else if (NameIs(n, "一般"))
          ReadBoringXmlData(n, kGeneral, v, target);
        else if (NameIs(n, "粒度"))
          ReadBoringXmlData(n, kGrading, v, target);
        else if (NameIs(n, "コンシステンシー特性"))
          ReadBoringXmlData(n, kConsistency, v, target);
        break;
      case kSample:
        if (NameIs(n, "上端深度"))
          sample->sampleTop = RealOf(n, "");
        else if (NameIs(n, "下端深度"))
          sample->sampleBottom = RealOf(n, "");
        break;
      case kGeneral:
        if (NameIs(n, "湿潤密度")) sample->wetDensity = RealOf(n, "-1");
        break;
      case kGrading:
        if (NameIs(n, "礫分"))
          sample->gravel = RealOf(n, "-1");
        else if (NameIs(n, "砂分"))
          sample->sand = RealOf(n, "-1");
        else if (NameIs(n, "シルト分"))
          sample->silt = RealOf(n, "-1");
        else if (NameIs(n, "粘土分"))
          sample->clay = RealOf(n, "-1");
        else if (NameIs(n, "D50"))
          sample->d50 = RealOf(n, "-1");
        else if (NameIs(n, "D10"))
          sample->d10 = RealOf(n, "-1");
        break;
      case kConsistency:
        if (NameIs(n, "塑性指数")) sample->ip = RealOf(n, "-1");
        break;
      default:
        break;
    }
  }
}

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
           " は文書型宣言の中で実体（<!ENTITY …>）を宣言しているため、読み込みません。\n"
           "ボーリング交換用データと土質試験結果のファイルは実体を宣言しません。";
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

// An entity declared in the document's own internal subset is refused before it is used: one such
// entity referenced many times expands, value by value, far past the file's size. The format's
// files declare none; the DTDs of the dtd folder (the external subset) are the program's own.
void RefuseOwnEntities(void* context, const xmlChar* name, int type, const xmlChar* publicId,
                       const xmlChar* systemId, xmlChar* content) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
  if (ctxt->inSubset == 1) {
    *static_cast<bool*>(ctxt->_private) = true;  // the file declares entities
    xmlStopParser(ctxt);
    return;
  }
  xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
}

struct ContextDeleter {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

struct DocDeleter {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

// Parses the file; shows the parse error and returns null when it does not parse.
DocPtr ParseFile(const std::string& path) {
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
    return nullptr;
  }
  const std::string& bytes = *read;
  if (IsBlankText(bytes)) {
    failure.kind = ParseFailure::kEmpty;
    ShowXmlParseError(failure);
    return nullptr;
  }
  const char* encoding = nullptr;
  bool cp932Source = false;
  if (IsShiftJisName(DeclaredEncoding(bytes))) {
    cp932Source = !IsValidUtf8(bytes);
    encoding = cp932Source ? "CP932" : "UTF-8";
  }
  std::unique_ptr<xmlParserCtxt, ContextDeleter> ctxt(xmlNewParserCtxt());
  if (!ctxt) {
    Message("データ取得に失敗");
    return nullptr;
  }
  bool declaresEntities = false;
  ctxt->_private = &declaresEntities;
  ctxt->sax->entityDecl = RefuseOwnEntities;
  xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(LoadDtdOnly);
  xmlSetStructuredErrorFunc(&failure, CollectError);
  static_assert(kMaxInputFileBytes <= INT_MAX, "the parser takes the size as an int");
  DocPtr doc(
      xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), path.c_str(), encoding,
                        XML_PARSE_NONET | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_NOWARNING));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlSetExternalEntityLoader(previous);
  if (declaresEntities) {
    ParseFailure refusal;
    refusal.kind = ParseFailure::kDeclaresEntities;
    refusal.url = path;
    ShowXmlParseError(refusal);
    return nullptr;
  }
  if (!doc) {
    std::string line = LineOf(bytes, failure.line);
    line.erase(0, std::min(line.size(), line.find_first_not_of(" \t")));  // the indentation says nothing
    failure.sourceText = cp932Source ? cp932::ToUtf8(line) : line;
    ShowXmlParseError(failure);
  }
  return doc;
}

// Steps common to both files: parse, find the root, read DTD_version. Returns the root, or null
// (after the message, or silently for another root element).
const xmlNode* OpenRoot(const DocPtr& doc, const char* rootName, double* version) {
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root) {
    Message("ルートの取得に失敗");
    return nullptr;
  }
  if (!NameIs(root, rootName)) return nullptr;
  xmlChar* attr = xmlGetProp(root, reinterpret_cast<const xmlChar*>("DTD_version"));
  if (!attr) {
    Message("データ取得に失敗");
    return nullptr;
  }
  *version = cnum::ToDouble(reinterpret_cast<const char*>(attr));
  xmlFree(attr);
  return root;
}

}  // namespace

int ImportBoringXml(const std::string& path, const SoilCodeLookup& lookup) {
  BoreholeImportRecord& record = StartBoreholeImport();
  record.waterLevel = kNoWaterRecord;
  DocPtr doc = ParseFile(path);
  if (!doc) return 0;
  double version = 0.0;
  const xmlNode* root = OpenRoot(doc, "ボーリング情報", &version);
  if (!root) return 0;
  try {
    WalkTarget target;
    target.record = &record;
    target.lookup = &lookup;
    ReadBoringXmlData(root, kRoot, version, target);
  } catch (const std::bad_alloc&) {
    Message("データ取得に失敗");
    return 0;
  }
  return 1;
}

int ImportSoilTestXml(const std::string& path) {
  if (!g_BoreholeImport) return 0;
  DocPtr doc = ParseFile(path);
  if (!doc) return 0;
  double version = 0.0;
  const xmlNode* root = OpenRoot(doc, "SOILTESTLIST", &version);
  if (!root) return 0;
  try {
    WalkTarget target;
    target.record = g_BoreholeImport.get();
    ReadBoringXmlData(root, kSoilTestRoot, version, target);
  } catch (const std::bad_alloc&) {
    Message("データ取得に失敗");
    return 0;
  }
  return 1;
}
