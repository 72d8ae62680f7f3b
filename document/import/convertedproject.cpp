// SPDX-License-Identifier: MIT
#include "document/import/convertedproject.h"

#include <algorithm>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/import/depthplacement.h"
#include "document/import/importsettings.h"
#include "document/import/referencetables.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/filereplacement.h"

namespace {

// Asks the reference-table question when the tables are still wanted and it was not asked yet.
bool UseReferenceTables() {
  // The question is put only while the tables are still wanted and it was not asked yet;
  // g_UseRefTables is read again after the prompt, so this call already returns what the prompt
  // left there. Clearing g_AskUseRefTables keeps the question to one asking per conversion,
  // although this is called for each layer without samples and each test without a sample.
  if (g_UseRefTables == 1 && g_AskUseRefTables == 1) {
    // Without a prompt callback the current choice stands as it is.
    if (GetImportPrompts().askUseReferenceTable) GetImportPrompts().askUseReferenceTable();
    g_AskUseRefTables = 0;
  }
  return g_UseRefTables == 1;
}

class Writer {
 public:
  // The headings are written as UTF-8 literals and converted to cp932 because the whole file is
  // cp932.
  void Heading(const char* utf8) { Line("\"" + cp932::FromUtf8(utf8) + "\""); }
  void Line(const std::string& cp932Text) {
    m_text += cp932Text;
    // Every line ends in CR LF, as the project file layout has it.
    m_text += "\r\n";
  }
  // A mutable reference so the caller can append preformatted sections and move the text out at
  // the end.
  std::string& text() { return m_text; }

 private:
  std::string m_text;
};

// Why a layer without samples got no unit weight from the reference tables (kNone when it got one:
// a range may hold the code of a name of no class as well).
UnitWeightGap ReferenceGap(const ImportLayerNode& layer, bool tablesUsed, const SoilParamNode* reference) {
  // A reference with a positive γt counts as a unit weight even when the layer's name found no
  // soil class.
  if (tablesUsed && reference && reference->gammaT > 0.0) return UnitWeightGap::kNone;
  // Reasons are tried in this order: no class, tables declined, code in no range, table without
  // values.
  if (layer.soilCode == kSoilCodeNotFound) return UnitWeightGap::kNoSoilClass;
  if (!tablesUsed) return UnitWeightGap::kReferenceTablesNotUsed;
  if (!RangeOfCode(layer.soilCode)) return UnitWeightGap::kCodeInNoRange;
  return UnitWeightGap::kNoReferenceValues;
}

ConvertedLayer ConvertLayer(const BoreholeImportRecord& record, const ImportLayerNode& layer,
                            double previousBottom) {
  double sum = 0.0;
  int count = 0;
  // The unit weight is the mean wet density of the samples within the layer. Example: densities
  // 1.8, -1 and 2.0 give (1.8 + 2.0) / 2 = 1.9.
  for (const ImportLabTestNode& s : record.labTestList) {
    // A density that was not measured (-1) never enters the mean.
    if (SampleWithinLayer(s, previousBottom, layer.bottom) && s.wetDensity > 0.0) {
      sum += s.wetDensity;
      ++count;
    }
  }
  ConvertedLayer out{.bottom = layer.bottom,
                     .name = layer.soilName,
                     .soilCode = layer.soilCode,
                     .soilClassFound = layer.soilClassFound,
                     .soilClassName = layer.soilClassName};
  const SoilParamNode* reference = ReferenceRecordForCode(layer.soilCode);
  if (count > 0) {
    double gamma = sum / count;
    if (g_Document->unitSystem == 0) gamma *= g_ConvertRate;
    // The same value is written for γt and γsat.
    out.gammaT = out.gammaSat = gamma;
    // A laboratory mean still takes the non-liquefiable flag from the table record when one
    // exists.
    out.notLiquefiable = reference ? reference->flag : 0;
  } else {
    // The reference-table question is reached only for a layer without measured densities.
    const bool tablesUsed = UseReferenceTables();
    if (tablesUsed && reference) {
      out.gammaT = reference->gammaT;
      out.gammaSat = reference->gammaSat;
      out.notLiquefiable = reference->flag;
    }
    // Set even when the tables supplied values; ReferenceGap then returns kNone.
    out.gap = ReferenceGap(layer, tablesUsed, reference);
  }
  // With record.cg at most 1.0 and a geology unit starting with 'D' or 'T', the layer is marked
  // non-liquefiable whatever the sample or table said.
  if (record.cg <= 1.0 && !layer.geologyUnit.empty() &&
      (layer.geologyUnit[0] == 'D' || layer.geologyUnit[0] == 'T'))
    out.notLiquefiable = 1;
  return out;
}

std::string LayerLine(const ConvertedLayer& layer) {
  // The name is written as stored (cp932) inside quotes; the numbers use %g.
  return cnum::Format("%g,%g,%g,%i,%i,", layer.bottom, layer.gammaT, layer.gammaSat, layer.notLiquefiable,
                      layer.soilCode) +
         "\"" + layer.name + "\"";
}

// Writes the three lines of the test; true when its D50, fines content or D10 came from nowhere.
bool TestLines(const BoreholeImportRecord& record, const ImportSptNode& test, bool extraTest, Writer& out) {
  // A sample value of 0 or more is taken; a negative one counts as not given and falls back to the
  // table record for the test, else 0.
  const ImportLabTestNode* sample = SampleOfTest(record, test);
  double d50 = 0.0, silt = 0.0, clay = 0.0, d10 = 0.0, ip = 0.0;
  bool grainMissing = true;
  if (sample) {
    const SoilParamNode* ref = FindReferenceRecord(record, test);
    auto orRef = [&](double value, double SoilParamNode::*field) {
      return value >= 0.0 ? value : (ref ? ref->*field : 0.0);
    };
    d50 = orRef(sample->d50, &SoilParamNode::d50);
    bool siltGiven = true;
    if (sample->silt >= 0.0) {
      silt = sample->silt;
    } else if (!extraTest && sample->clay < 0.0 && (sample->gravel >= 0.0 || sample->sand >= 0.0)) {
      silt = 100.0 - std::max(sample->gravel, 0.0) - std::max(sample->sand, 0.0);
    } else {
      silt = ref ? ref->fc : 0.0;
      // The fines count as given only when a table record supplied them.
      siltGiven = ref != nullptr;
    }
    clay = sample->clay >= 0.0 ? sample->clay : 0.0;
    d10 = orRef(sample->d10, &SoilParamNode::d10);
    ip = orRef(sample->ip, &SoilParamNode::ip);
    // With a table record every missing value is filled from it, so values are missing only when
    // there is no record and one of D50, D10 or fines was absent.
    grainMissing = !ref && (sample->d50 < 0.0 || sample->d10 < 0.0 || !siltGiven);
  } else if (UseReferenceTables()) {
    const ImportLayerNode* layer = LayerOfTest(record, test);
    if (const SoilParamNode* ref = layer ? ReferenceRecordForCode(layer->soilCode) : nullptr) {
      d50 = ref->d50;
      d10 = ref->d10;
      ip = ref->ip;
      silt = ref->fc;
      grainMissing = false;
    }
  }
  // Three lines per test: top, blows, penetration; then D50, 1, fines, clay, Ip; then 0, 0, D10.
  out.Line(cnum::Format("%g,%i,%i", test.top, test.blows, test.penetration));
  out.Line(cnum::Format("%g,1,%g,%g,%g", d50, silt, clay, ip));
  out.Line(cnum::Format("0,0,%g", d10));
  return grainMissing;
}

}  // namespace

std::string FormatConvertedProject(const BoreholeImportRecord& record,
                                   std::vector<ConvertedLayer>* converted) {
  if (!g_Document) return {};
  const bool zentrix = ReadZentrixMode() == 1;

  // The borehole down to 20 m, and the first layer and test below.
  std::vector<const ImportLayerNode*> layers;
  // Layers down to the judgement depth plus the first layer below it.
  const std::size_t layerCount = ConvertedLayerCount(record);
  for (std::size_t k = 0; k < layerCount; ++k) layers.push_back(&record.layerList[k]);
  std::vector<const ImportSptNode*> tests;
  for (const ImportSptNode& test : record.sptList) {
    tests.push_back(&test);
    // The first test whose mid-depth lies below the judgement depth is kept and ends the list.
    if (BelowJudgementDepth(test.MidDepth())) break;
  }

  Writer out;
  if (g_DisplayUnit == 0) out.Line("(UNIT=SI)");
  out.Line("\"" + record.surveyName + "\"");
  out.Line("\"" + record.boringName + "\"");
  // The mode picks both the code list written here and the first value of the line under
  // "Ｍ，αmax，αB,αmaxKa".
  out.Line("\"" + cp932::FromUtf8(zentrix ? "建2001 " : "道24L1 道24L2 ") + "\"");
  out.Heading("補正係数");
  out.Line(cnum::Format("1,1.2,1.1,%g,%g,%g,0.2,%g,1", record.cz, record.cg, record.ci, 0.0));
  out.text() += CAsciiDB::FormatSeismicSections(*g_Document);
  out.Heading("Ｍ，αmax，αB,αmaxKa");
  out.Line(zentrix ? "7.5,200,170,0" : "8,200,170,0");
  out.Heading("標高、地下水位");
  out.Line(cnum::Format("%g,%g", record.elevation, record.waterLevel));
  out.Heading("基盤深度");
  out.Line("0");
  out.Heading("地層数、貫入試験数");
  out.Line(cnum::Format("%i,%i", static_cast<int>(layers.size()), static_cast<int>(tests.size())));
  out.Heading("地層データ");
  // Starts at the ground surface and follows the layers in file order, so each layer gets the
  // samples between the bottom above it and its own bottom.
  double previousBottom = 0.0;
  // Cleared so that converted indices equal indices in record.layerList, which the test loop below
  // relies on.
  if (converted) converted->clear();
  for (const ImportLayerNode* layer : layers) {
    const ConvertedLayer written = ConvertLayer(record, *layer, previousBottom);
    out.Line(LayerLine(written));
    if (converted) converted->push_back(written);
    previousBottom = layer->bottom;
  }
  out.Heading("Ｎ値データ");
  for (const ImportSptNode* test : tests) {
    // The extra test below the judgement depth is passed as such, so its fines are not derived
    // from gravel and sand.
    const bool grainMissing = TestLines(record, *test, BelowJudgementDepth(test->MidDepth()), out);
    if (!converted) continue;
    // Told by the layer whose values the test takes, as the notice names layers.
    const ImportLayerNode* layer = LayerOfTest(record, *test);
    const std::size_t index =
        layer ? static_cast<std::size_t>(layer - record.layerList.data()) : converted->size();
    if (index >= converted->size()) continue;
    if (grainMissing) (*converted)[index].grainValuesMissing = true;
    if (TestBelowLoggedLayers(record, *test)) (*converted)[index].testsBelowLog.push_back(test->top);
  }
  // The accumulated text is moved out rather than copied.
  return std::move(out.text());
}

bool WriteConvertedProject(const BoreholeImportRecord& record, const std::string& path,
                           std::vector<ConvertedLayer>* layers) {
  if (!g_Document) return false;
  // An empty text from a missing document cannot reach here, because g_Document was checked first.
  return ReplaceFileContents(path, FormatConvertedProject(record, layers));
}
