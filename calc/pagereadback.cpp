// SPDX-License-Identifier: MIT
#include "calc/pagereadback.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/pageentries.h"
#include "document/seismicrules.h"
#include "platform/cnumber.h"

namespace {

namespace pe = pageentry;
namespace sr = seismicrule;
using pe::NumberEntry;

// Reads the entries of one page in the page's order and keeps the report of the first it refuses;
// a read after that gives its stored value back and reports nothing more.
class EntryModel {
 public:
  // Returns the value the entry gives back, or `stored` when it is refused. Only the first refusal
  // is reported, and it names the field.
  double Field(const NumberEntry& entry, double stored) {
    const std::optional<double> back = Next(entry, stored);
    if (!back) Refuse(pe::FieldText(entry.name));
    return back.value_or(stored);
  }
  // A grid cell of data row `row` (from 1).
  double Cell(int row, const NumberEntry& entry, double stored) {
    // Same as Field, but a refusal names the grid row and column.
    const std::optional<double> back = Next(entry, stored);
    if (!back) Refuse(pe::RowText(row, entry.name));
    return back.value_or(stored);
  }
  // An edit field the page has left empty.
  void EmptyField(const NumberEntry& entry) {
    // Guarded because Refuse overwrites: without the check, a later empty field would replace the
    // first report.
    if (!m_report) Refuse(pe::FieldText(entry.name));
  }
  const std::optional<std::string>& report() const { return m_report; }

 private:
  // Once a report exists, entries are no longer read back and just return their stored value, so
  // Field and Cell cannot refuse a second time.
  std::optional<double> Next(const NumberEntry& entry, double stored) const {
    return m_report ? std::optional<double>(stored) : pe::ReadBack(entry, stored);
  }
  void Refuse(std::string text) { m_report = std::move(text); }

  std::optional<std::string> m_report;
};

// The rows a grid page gives back of the `stored` rows it shows: up to the last one whose key cell
// is not empty, or all of them when every key cell is empty.
template <typename KeyShown>
int GridRows(int stored, int most, KeyShown keyShown) {
  // For example, with 5 stored rows whose key cells show at 0 and 2, 3 rows come back; with none
  // showing, all 5 do. A stored count of 120 with most 100 is cut to 100.
  const int shown = std::clamp(stored, 0, most);
  for (int k = shown - 1; k >= 0; --k)
    if (keyShown(k)) return k + 1;
  return shown;
}

// Any non-zero setting counts as 1.
int Switch(int stored) { return stored != 0 ? 1 : 0; }
// A list selection: an index outside the list selects no item (-1).
int Listed(int index, int items) { return index >= 0 && index < items ? index : -1; }
// A factor the page shows as fixed text ("0.85"); no text counts as 0.
double FactorText(const char* text) { return cnum::ParseDouble(text).value_or(0.0); }

// The four fields are read before anything is written, so a refusal leaves d as it was. The layer
// grid then goes row by row.
std::optional<std::string> SoilPage(BoringRecord& d) {
  EntryModel read;
  const double height = read.Field(pe::kGroundElevation, d.groundElevation);
  const double water = read.Field(pe::kGroundwaterDepth, d.groundwaterDepth);
  const double fillThickness = read.Field(pe::kFillThickness, d.fillThickness);
  const double fillWeight = read.Field(pe::kFillUnitWeight, d.fillUnitWeight);
  if (read.report()) return read.report();
  d.title.Assign(pe::TextReadBack(d.title.View()));
  d.boringNo.Assign(pe::TextReadBack(d.boringNo.View()));
  d.groundElevation = height;
  // A negative groundwater depth is kept as 0.
  d.groundwaterDepth = std::max(water, 0.0);
  d.fillThickness = fillThickness;
  d.fillUnitWeight = fillWeight;
  // Only 1 stays 1; any other value becomes 0.
  d.fillTopIsSurface = d.fillTopIsSurface == 1 ? 1 : 0;

  // Trailing rows whose bottom shows empty are dropped from the layer count.
  const int count = GridRows(d.layerCount, kMaxLayers,
                             [&](int k) { return !pe::ShowsEmpty(pe::kLayerBottom, d.layerBottom[k]); });
  for (int k = 0; k < count; ++k) {
    const double bottom = read.Cell(k + 1, pe::kLayerBottom, d.layerBottom[k]);
    const double gammaT = read.Cell(k + 1, pe::kGammaT, d.gammaT[k]);
    const double gammaSat = read.Cell(k + 1, pe::kGammaSat, d.gammaSat[k]);
    // A refusal returns with the earlier rows already written into d. Only the copy made in
    // ApplyPageReadBack is changed, never the caller's document.
    if (read.report()) return read.report();
    d.layerBottom[k] = bottom;
    d.gammaT[k] = gammaT;
    d.gammaSat[k] = gammaSat;
    d.layerName[k].Assign(d.layerName[k].Str(), PString<84>::kCapacity);
    d.nonLiquefiable[k] = Switch(d.nonLiquefiable[k]);
    d.fillLayer[k] = Switch(d.fillLayer[k]);
    d.userClassCode[k].Assign(d.userClassCode[k].Str());
  }
  // The count shrinks to the rows given back, so layers past it are no longer counted.
  d.layerCount = count;
  return std::nullopt;
}

std::optional<std::string> TestPage(BoringRecord& d) {
  EntryModel read;
  const int count =
      GridRows(d.testCount, kMaxTests, [&](int i) { return !pe::ShowsEmpty(pe::kStart, d.sptStart[i]); });
  // τmax is read in the units the page shows and then scaled back. For example, a stored 20 with a
  // scale of 10 shows as 2 and is stored again as 20.
  const double tauScale = pe::TauMaxStoredPerShown(d.unitSystem);
  for (int i = 0; i < count; ++i) {
    const int row = i + 1;
    const double start = read.Cell(row, pe::kStart, d.sptStart[i]);
    const double penetration = read.Cell(row, pe::kPenetration, d.penetration[i]);
    const double n = read.Cell(row, pe::kNValue, d.nValue[i]);
    const double fc = read.Cell(row, pe::kFc, d.fc[i]);
    const double silt = read.Cell(row, pe::kSilt, d.silt[i]);
    const double clay = read.Cell(row, pe::kClay, d.clay[i]);
    const double d50 = read.Cell(row, pe::kD50, d.d50[i]);
    const double d10 = read.Cell(row, pe::kD10, d.d10[i]);
    const double ip = read.Cell(row, pe::kIp, d.ip[i]);
    const double rl = read.Cell(row, pe::kRl, d.rlGiven[i]);
    const double tau = read.Cell(row, pe::kTauMax, d.tauMax[i] / tauScale) * tauScale;
    const double nef = read.Cell(row, pe::kNef, d.nef[i]);
    const double l = read.Cell(row, pe::kLGiven, d.lGiven[i]);
    if (read.report()) return read.report();
    d.sptStart[i] = start;
    d.penetration[i] = penetration;
    d.nValue[i] = n;
    // The depth is derived from the read-back start and penetration. For example, start 3.0 and
    // penetration 30 give 3.0 + 30/200 = 3.15.
    d.calcDepth[i] = start + penetration / 200;
    d.fc[i] = fc;
    d.silt[i] = silt;
    d.clay[i] = clay;
    d.d50[i] = d50;
    d.d10[i] = d10;
    d.ip[i] = ip;
    d.rlGiven[i] = rl;
    // The page shows "S" for 0 and "G" for anything else.
    d.formulaKind[i] = Switch(d.formulaKind[i]);
    d.tauMax[i] = tau;
    // A grading the page shows as empty is set to the entry's defined empty value.
    if (pe::ShowsEmpty(pe::kGrading, d.gradingClass[i]))
      d.gradingClass[i] = static_cast<int>(*pe::kGrading.emptyValue);
    d.nef[i] = nef;
    d.lGiven[i] = l;
  }
  d.testCount = count;
  // Only 2 stays 2; any other setting becomes 1.
  d.fcSetting = d.fcSetting == 2 ? 2 : 1;
  return std::nullopt;
}

// The H14 region is taken from the document's stored cz before anything here changes it, and the
// H24 area fallback below uses it too. cz becomes the factor text of its region; cg and ci become
// their shown numbers, or 0.
std::optional<std::string> RoadPage(BoringRecord& d, StandardParamRecord& p) {
  EntryModel read;
  const int h14Region = sr::RegionOfFactor(d.roadH14.cz);
  const double cz = FactorText(sr::RegionFactorText(sr::RegionOfFactor(p.cz)));
  const double cg = pe::ShownNumber(p.cg).value_or(0.0);
  const double ci = pe::ShownNumber(p.ci).value_or(0.0);
  const bool ksDirect = sr::DirectKsInForce(p.ksDirect);
  // Ks reads back either the direct value in force or the one computed from the normalised cz, cg
  // and ci.
  const double ks = read.Field(pe::kRoadH02Ks, ksDirect ? p.ksDirect : sr::RoadH02Ks(cz, cg, ci));

  RoadH14Params h14 = d.roadH14;
  h14.direct = Switch(h14.direct);
  h14.cz = FactorText(sr::RegionFactorText(h14Region));
  h14.groundType = Listed(h14.groundType, sr::kGroundTypeCount);
  // Each level's khg is either the directly entered value or the one computed from the region
  // factor, the level and the ground type.
  for (int level = 0; level < 3; ++level)
    h14.khg[level] =
        read.Field(pe::kRoadH14Khg[level],
                   h14.direct ? d.roadH14.khg[level] : sr::RoadH14Khg(h14.cz, level, h14.groundType));
  RoadH24Params h24 = d.roadH24;
  h24.direct = Switch(h24.direct);
  h24.groundType = Listed(h24.groundType, sr::kGroundTypeCount);
  // An area outside the list is replaced by the first area of the H14 region.
  if (Listed(h24.area, sr::kAreaCount) < 0) h24.area = sr::RoadH24FirstAreaOf(h14Region);
  for (int level = 0; level < 3; ++level) {
    const double factor = FactorText(sr::RoadH24AreaFactorText(h24.area, level));
    h24.khg[level] =
        read.Field(pe::kRoadH24Khg[level],
                   h24.direct ? d.roadH24.khg[level] : sr::RoadH24Khg(factor, level, h24.groundType));
  }
  if (read.report()) return read.report();
  p.cz = cz;
  p.cg = cg;
  p.ci = ci;
  // Exactly one of ks and ksDirect keeps the read-back value, and the other becomes 0.
  p.ks = ksDirect ? 0.0 : ks;
  p.ksDirect = ksDirect ? ks : 0.0;
  d.roadH14 = h14;
  d.roadH24 = h24;
  d.wholeDepth = Switch(d.wholeDepth);
  return std::nullopt;
}

// M and αmax are taken together, or neither.
void BuildingPage(StandardParamRecord& p) {
  // Never refuses: without two shown numbers both values simply keep their stored contents.
  const std::optional<double> magnitude = pe::ShownNumber(p.magnitude);
  const std::optional<double> alphaMax = pe::ShownNumber(p.alphaMax);
  if (!magnitude || !alphaMax) return;
  p.magnitude = *magnitude;
  p.alphaMax = *alphaMax;
}

std::optional<std::string> FirePage(StandardParamRecord& p) {
  EntryModel read;
  // ν1 becomes the list item its stored value maps to.
  const double nu1 = sr::FireNu1OfIndex(sr::FireNu1Index(p.nu1));
  const double nu2 = read.Field(pe::kFireNu2, p.nu2);
  const double nu = read.Field(pe::kFireNu, p.nu);
  const bool direct = sr::DirectKsInForce(p.fireKsDirect);
  // The direct ks is read back only while it is in force; otherwise it is stored as 0.
  const double ksDirect = direct ? read.Field(pe::kFireKsDirect, p.fireKsDirect) : 0.0;
  if (read.report()) return read.report();
  p.fireRegion = Switch(p.fireRegion);
  p.nu1 = nu1;
  p.nu2 = nu2;
  p.nu = nu;
  // fireKs is always recomputed from the normalised ν values, even when the direct ks is in force.
  p.fireKs = sr::FireKs(nu1, nu2, nu);
  p.fireKsDirect = ksDirect;
  return std::nullopt;
}

// The three fields are read before anything is written; the selections are then normalised.
std::optional<std::string> ReclaimPage(BoringRecord& d) {
  EntryModel read;
  const double factor = read.Field(pe::kTauFactor, d.tauFactor);
  const double frequency = read.Field(pe::kNaturalFrequency, d.naturalFrequency);
  const double alpha = read.Field(pe::kEstimatedAcceleration, d.estimatedAcceleration);
  if (read.report()) return read.report();
  // The base acceleration selection is normalised through BaseAccelerationItem.
  d.baseAcceleration = sr::BaseAccelerationItem(d.baseAcceleration);
  d.waveKind = Switch(d.waveKind);
  d.tauFactor = factor;
  d.naturalFrequency = frequency;
  d.estimatedAcceleration = alpha;
  return std::nullopt;
}

// A directly entered kh as its edit gives it back: rounded to two decimals; below 0 it is not shown,
// and the empty edit is refused.
double DirectKh(EntryModel& read, const NumberEntry& entry, double stored) {
  // The negated test also sends NaN to the empty-field branch. For example, −1 is refused as empty
  // and kept, while 0.456 is read back as 0.46.
  if (!(stored >= 0.0)) {
    read.EmptyField(entry);
    return stored;
  }
  return read.Field(entry, sr::Round2(stored));
}

// The selections outside their lists become −1. kh is the direct edit's value when direct is set,
// otherwise it is computed with level + 1 and the three β factors.
template <typename GasBlock>
void GasLevel(EntryModel& read, GasBlock& block, int level) {
  block.direct = Switch(block.direct);
  block.beta1 = Listed(block.beta1, sr::kImportanceItems);
  block.beta2 = Listed(block.beta2, sr::kRegionalItems);
  block.beta3 = Listed(block.beta3, sr::kGroundItems);
  block.kh = block.direct ? DirectKh(read, pe::kGasKh[level], block.kh)
                          : sr::GasKh(level + 1, block.Beta1(), block.Beta2(), block.Beta3());
}

// Normalises one plant level block in place; any refusal goes to the shared EntryModel.
void PlantLevel(EntryModel& read, PlantSeismicParams& block, int level) {
  block.direct = Switch(block.direct);
  // α0 is not in use while kh is entered directly: what is no number there counts as 0.
  const std::optional<double> alpha0 = pe::ShownNumber(block.alpha0);
  // α0 is read back, and can be refused, only when kh is not direct.
  block.alpha0 = block.direct ? alpha0.value_or(0.0) : read.Field(pe::kPlantAlpha0[level], block.alpha0);
  block.alpha1a = Listed(block.alpha1a, sr::kProductionItems);
  block.alpha1b = Listed(block.alpha1b, sr::kHazardItems);
  block.alpha2 = Listed(block.alpha2, sr::kRegionalItems);
  block.alpha3 = Listed(block.alpha3, sr::kGroundItems);
  // When kh is not direct and α0 shows no number, kh keeps its stored value.
  if (block.direct)
    block.kh = DirectKh(read, pe::kPlantKh[level], block.kh);
  else if (alpha0)
    block.kh = sr::PlantKh(*alpha0, sr::ProductionFactor(block.alpha1a), sr::HazardFactor(block.alpha1b),
                           sr::RegionalFactor(level + 1, block.alpha2), sr::GroundFactor(block.alpha3));
}

// All four blocks are read into copies before the report is checked, so the first refusal among
// them is the one reported and d is left unchanged.
std::optional<std::string> GasPage(BoringRecord& d) {
  EntryModel read;
  GasL1Params l1 = d.gasL1;
  GasL2Params l2 = d.gasL2;
  PlantSeismicParams plant1 = d.plantL1, plant2 = d.plantL2;
  GasLevel(read, l1, 0);
  GasLevel(read, l2, 1);
  PlantLevel(read, plant1, 0);
  PlantLevel(read, plant2, 1);
  if (read.report()) return read.report();
  d.gasL1 = l1;
  d.gasL2 = l2;
  d.plantL1 = plant1;
  d.plantL2 = plant2;
  return std::nullopt;
}

}  // namespace

// The pages are read in a fixed order on copies. The first page that refuses returns its report
// and leaves the document and parameters untouched; only a run with no report writes both back.
std::optional<std::string> ApplyPageReadBack(BoringRecord& document, StandardParamRecord& params) {
  BoringRecord d = document;
  StandardParamRecord p = params;
  if (auto report = SoilPage(d)) return report;
  if (auto report = TestPage(d)) return report;
  if (auto report = RoadPage(d, p)) return report;
  BuildingPage(p);
  if (auto report = FirePage(p)) return report;
  if (auto report = ReclaimPage(d)) return report;
  if (auto report = GasPage(d)) return report;
  document = d;
  params = p;
  return std::nullopt;
}
