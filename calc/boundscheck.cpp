// SPDX-License-Identifier: MIT
#include "calc/boundscheck.h"

#include <algorithm>
#include <cmath>

#include "calc/calcbounds.h"
#include "calc/calcmessages.h"
#include "calc/calcpreparation.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/pageentries.h"
#include "document/seismicrules.h"
#include "platform/cnumber.h"

namespace {

namespace cb = calcbound;
namespace cm = calcmode;
namespace pe = pageentry;
using calcmsg::PageWhere;
using cb::Bounds;

// The unit a value is shown in, and the shown value per stored one.
struct Shown {
  const char* unit;
  double perStored = 1.0;
};
constexpr Shown kNoUnit{""}, kMetres{"m"}, kCentimetres{"cm"}, kBlows{"回"}, kPercent{"%"},
    kMillimetres{"mm"}, kGal{"gal"}, kHertz{"Hz"};
Shown UnitWeightShown(int unit) { return {calcmsg::UnitWeightUnit(unit)}; }
Shown TauMaxShown(int unit) {
  return {unit == 0 ? "kN/m2" : "kgf/cm2", 1.0 / pe::TauMaxStoredPerShown(unit)};
}

// One end of the bounds as a box names it: exactly when "%g" holds it (the bounds kept in round
// figures), else rounded inwards to four significant digits (a bound derived with the CGS -> SI
// factor), so that every value the check refuses lies outside what the box names.
std::string ShownEnd(double end, bool low) {
  const std::string exact = cnum::Format("%g", end);
  if (cnum::ToDouble(exact) == end) return exact;
  const double scale = std::pow(10.0, 3.0 - std::floor(std::log10(std::fabs(end))));
  return cnum::Format("%.4g", (low ? std::ceil(end * scale) : std::floor(end * scale)) / scale);
}

// Checks values in the order given and keeps the stop of the first one beyond its bounds; after it,
// nothing more is checked. Both ends of the bounds lie within them.
class BoundsCheck {
 public:
  void Value(const char* name, double value, const Bounds& bounds, const Shown& shown,
             const std::string& where) {
    if (m_stop || (value >= bounds.low && value <= bounds.high)) return;
    const std::string extent = ShownEnd(bounds.low * shown.perStored, true) + "～" +
                               ShownEnd(bounds.high * shown.perStored, false) + shown.unit;
    m_stop = calcmsg::StopText(cnum::Format(calcmsg::kOutOfBounds, name, extent.c_str()).c_str(), where);
  }
  const std::optional<std::string>& stop() const { return m_stop; }

 private:
  std::optional<std::string> m_stop;
};

// Whether a selected road-type standard among `standards` reads result slot `slot` (its level is
// selected).
bool ReadsSlot(std::uint32_t mask, std::initializer_list<std::uint32_t> standards, int slot) {
  return std::any_of(standards.begin(), standards.end(), [&](std::uint32_t standard) {
    return (mask & standard) != 0 && LevelSlotSelected(standard, slot);
  });
}

// A value its page shows as an empty entry is one not given: the calculation does not read it as a
// value (pageentries.h says which: −1 for silt, clay, D50, D10, Ip, nef and L, 0 or less for RL,
// 0 for τmax).
bool Given(const pe::NumberEntry& entry, double value) { return !pe::ShowsEmpty(entry, value); }

void CheckTest(BoundsCheck& check, const BoringRecord& doc, int i, std::uint32_t mask, int unit,
               double convertRate) {
  const std::string at = PageWhere(calcmsg::kTestPageCaption, i);
  // With the port standard a τmax or a wave count of 0 or less has its own stop after this check.
  const bool port = (mask & cm::kPort) != 0;
  check.Value(pe::kStart.name, doc.sptStart[i], cb::kDepth, kMetres, at);
  constexpr double kCentimetresPerMetre = 100.0;
  check.Value(pe::kPenetration.name, doc.penetration[i], {0.0, cb::kDepth.high * kCentimetresPerMetre},
              kCentimetres, at);
  // The preparation deepens the last layer to where the deepest test reaches.
  check.Value(calcmsg::kTestReachName, TestReach(doc, i), cb::kDepth, kMetres, at);
  check.Value(pe::kNValue.name, doc.nValue[i], cb::kNValue, kBlows, at);
  check.Value(pe::kFc.name, doc.fc[i], cb::kPercentage, kPercent, at);
  const struct {
    const pe::NumberEntry& entry;
    double value;
    Bounds bounds;
    Shown shown;
    bool checked;  // read by a selected standard, and not left to a stop of its own
  } optional[] = {
      {pe::kSilt, doc.silt[i], cb::kPercentage, kPercent, true},
      {pe::kClay, doc.clay[i], cb::kPercentage, kPercent, true},
      {pe::kD50, doc.d50[i], cb::kGrainSize, kMillimetres, true},
      {pe::kD10, doc.d10[i], cb::kGrainSize, kMillimetres, true},
      {pe::kIp, doc.ip[i], cb::kPlasticityIndex, kNoUnit, true},
      {pe::kRl, doc.rlGiven[i], cb::kStressRatio, kNoUnit, true},
      {pe::kTauMax, doc.tauMax[i], cb::kTauMax.Of(unit, convertRate), TauMaxShown(unit),
       !(port && doc.tauMax[i] <= 0.0)},
      // Only the port standard reads the wave count.
      {pe::kNef, doc.nef[i], cb::kWaveCount, kNoUnit, port && doc.nef[i] > 0.0},
      {pe::kLGiven, doc.lGiven[i], cb::kStressRatio, kNoUnit, true},
  };
  for (const auto& v : optional)
    if (v.checked && Given(v.entry, v.value)) check.Value(v.entry.name, v.value, v.bounds, v.shown, at);
}

void CheckLayers(BoundsCheck& check, const BoringRecord& doc, std::uint32_t mask, int unit,
                 double convertRate) {
  const Shown weight = UnitWeightShown(unit);
  const Bounds weightBounds = cb::kUnitWeight.Of(unit, convertRate);
  // The layer the sorting puts last reaches as deep as the preparation deepens it.
  const int last = LastLayerOnceSorted(doc);
  const double deepened = RequiredLastLayerBottom(doc, mask);
  for (int k = 0; k < std::min(static_cast<int>(doc.layerCount), kMaxLayers); ++k) {
    const std::string at = PageWhere(calcmsg::kSoilPageCaption, k);
    check.Value(pe::kLayerBottom.name, doc.layerBottom[k], cb::kDepth, kMetres, at);
    // A γt or γsat of 0 or less has its own stop in the run.
    if (!(doc.gammaT[k] > 0.0)) return;
    check.Value(pe::kGammaT.name, doc.gammaT[k], weightBounds, weight, at);
    if (!(doc.gammaSat[k] > 0.0)) return;
    // The stresses read γsat only below the groundwater: a layer above it may carry its γt there.
    const double bottom = k == last ? std::max<double>(doc.layerBottom[k], deepened) : doc.layerBottom[k];
    if (bottom > doc.groundwaterDepth)
      check.Value(pe::kGammaSat.name, doc.gammaSat[k], weightBounds, weight, at);
  }
}

std::optional<std::string> OutOfBoundsStop(const BoringRecord& doc, const StandardParamRecord& p,
                                           std::uint32_t mask, int unit, double convertRate) {
  namespace sr = seismicrule;
  using namespace calcmsg;
  const auto reads = [mask](std::uint32_t standards) { return (mask & standards) != 0; };
  BoundsCheck check;

  // The factor first: it is also the weight of the water the stresses take off γsat, and it derives
  // the gravitational bounds from the SI ones.
  check.Value(kConvertRateName, convertRate, cb::kConvertRate, kNoUnit, kConvertRateWhere);
  if (check.stop()) return check.stop();
  if (reads(cm::kRoadFamily))
    check.Value(kGammaDSlopeName, g_GammaDSlope, cb::kGammaDSlope, kNoUnit, kGammaDSlopeWhere);

  const std::string soil = PageWhere(kSoilPageCaption);
  check.Value(pe::kGroundElevation.name, doc.groundElevation, cb::kElevation, kMetres, soil);
  check.Value(pe::kGroundwaterDepth.name, doc.groundwaterDepth, cb::kWaterDepth, kMetres, soil);
  check.Value(pe::kFillThickness.name, doc.fillThickness, cb::kFillThickness, kMetres, soil);
  // The fill's weight is read only when there is a fill (an excavation takes off the ground's own).
  if (doc.fillThickness > 0.0)
    check.Value(pe::kFillUnitWeight.name, doc.fillUnitWeight, cb::kFillUnitWeight.Of(unit, convertRate),
                UnitWeightShown(unit), soil);

  const std::string road = PageWhere(kRoadPageCaption);
  // Level 1 of the 2002 edition is kept but not calculated.
  for (int slot : {1, 2})
    if (ReadsSlot(mask, {cm::kRoadH8, cm::kRoadH14}, slot))
      check.Value(pe::kRoadH14Khg[slot].name, doc.roadH14.khg[slot], cb::kSeismicCoefficient, kNoUnit, road);
  for (int slot : {0, 1, 2})
    if (ReadsSlot(mask, {cm::kRoadH24, cm::kRoadH29}, slot))
      check.Value(pe::kRoadH24Khg[slot].name, doc.roadH24.khg[slot], cb::kSeismicCoefficient, kNoUnit, road);
  if (reads(cm::kRoadOld)) {
    // The page keeps the 1990 block hidden: its values come from the project file.
    if (sr::DirectKsInForce(p.ksDirect)) {
      check.Value(pe::kRoadH02Ks.name, p.ksDirect, cb::kSeismicCoefficient, kNoUnit,
                  kProjectFileCorrectionWhere);
    } else {
      check.Value(pe::kRoadH02Cg.name, p.cg, cb::kCorrectionFactor, kNoUnit, kProjectFileCorrectionWhere);
      check.Value(pe::kRoadH02Ci.name, p.ci, cb::kCorrectionFactor, kNoUnit, kProjectFileCorrectionWhere);
    }
  }

  if (reads(cm::kBuilding)) {
    const std::string build = PageWhere(kBuildPageCaption);
    // M 0 is one not given: the run takes 8 (and αmax 0, 200).
    if (p.magnitude != 0.0) check.Value(pe::kMagnitude.name, p.magnitude, cb::kMagnitude, kNoUnit, build);
    check.Value(pe::kAlphaMax.name, p.alphaMax, cb::kAcceleration, kGal, build);
  }

  if (reads(cm::kFireNew)) {
    const std::string fire = PageWhere(kFirePageCaption);
    if (sr::DirectKsInForce(p.fireKsDirect)) {
      check.Value(pe::kFireKsDirect.name, p.fireKsDirect, cb::kSeismicCoefficient, kNoUnit, fire);
    } else {
      check.Value(pe::kFireNu2.name, p.nu2, cb::kCorrectionFactor, kNoUnit, fire);
      check.Value(pe::kFireNu.name, p.nu, cb::kCorrectionFactor, kNoUnit, fire);
    }
  }

  if (reads(cm::kReclaim)) {
    const std::string reclaim = PageWhere(kReclaimPageCaption);
    check.Value(pe::kTauFactor.name, doc.tauFactor, cb::kTauFactor, kNoUnit, reclaim);
    // Below its low end the frequency has its own stop after this check.
    if (doc.naturalFrequency >= cb::kNaturalFrequency.low)
      check.Value(kNaturalFrequencyName, doc.naturalFrequency, cb::kNaturalFrequency, kHertz, reclaim);
    // 0 or less: not entered, the run estimates it.
    if (doc.estimatedAcceleration > 0.0)
      check.Value(pe::kEstimatedAcceleration.name, doc.estimatedAcceleration, cb::kAcceleration, kGal,
                  reclaim);
  }

  // Gas and manufacturing hold their levels 1 and 2 in result slots 0 and 2.
  const std::string gas = PageWhere(kGasPageCaption);
  for (int level : {0, 1}) {
    if (ReadsSlot(mask, {cm::kGas}, level * 2))
      check.Value(pe::kGasKh[level].name, level == 0 ? doc.gasL1.kh : doc.gasL2.kh, cb::kSeismicCoefficient,
                  kNoUnit, gas);
  }
  for (int level : {0, 1}) {
    if (!ReadsSlot(mask, {cm::kPlant}, level * 2)) continue;
    const PlantSeismicParams& block = level == 0 ? doc.plantL1 : doc.plantL2;
    // α0 sets kh unless kh is entered directly.
    if (!block.direct)
      check.Value(pe::kPlantAlpha0[level].name, block.alpha0, cb::kLevelFactor, kNoUnit, gas);
    check.Value(pe::kPlantKh[level].name, block.kh, cb::kSeismicCoefficient, kNoUnit, gas);
  }

  for (int i = 0; i < std::min(static_cast<int>(doc.testCount), kMaxTests); ++i)
    CheckTest(check, doc, i, mask, unit, convertRate);
  CheckLayers(check, doc, mask, unit, convertRate);
  return check.stop();
}

// The text naming what is missing, or null when the borehole has layers and tests.
const char* MissingBoreholeText(const BoringRecord& doc) {
  const bool noLayers = doc.layerCount <= 0, noTests = doc.testCount <= 0;
  if (noLayers && noTests) return calcmsg::kNoLayersNoTests;
  if (noLayers) return calcmsg::kNoLayers;
  if (noTests) return calcmsg::kNoTests;
  return nullptr;
}

}  // namespace

std::optional<std::string> CalcInputStop(const BoringRecord& doc, const StandardParamRecord& params,
                                         std::uint32_t mask, int unitSystem, double convertRate) {
  if (const char* missing = MissingBoreholeText(doc)) return missing;
  return OutOfBoundsStop(doc, params, mask, unitSystem, convertRate);
}
