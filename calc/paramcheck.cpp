// SPDX-License-Identifier: MIT
// The inputs a run cannot do without, checked before it: layers and tests for every standard, every
// number the run reads within its bounds, the per-test values of the port and reclaimed-land
// standards.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/calcbounds.h"
#include "calc/calcmessages.h"
#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/pageentries.h"
#include "document/results.h"
#include "document/seismicrules.h"
#include "platform/cnumber.h"

namespace {

namespace cb = calcbound;
namespace cm = calcmode;
namespace pe = pageentry;
using cb::Bounds;

bool GradingOutOfRange(int flag) { return flag < 0 || flag > 1; }

// Where a value is typed: the page by its tab caption and, for a layer's or a test's value, its row
// number on its page (they are in depth order by then, as shown).
std::string PageWhere(const char* page, int rowIndex = -1) {
  std::string where = std::string("（") + page + "のページ";
  if (rowIndex >= 0) where += "の" + std::to_string(rowIndex + 1) + "行目";
  return where + "で入力して下さい）";
}

std::string StopText(const char* stop, const std::string& where) { return std::string(stop) + "\n" + where; }

// The unit a value is shown in, and the shown value per stored one.
struct Shown {
  const char* unit;
  double perStored = 1.0;
};
constexpr Shown kNoUnit{""}, kMetres{"m"}, kBlows{"回"}, kPercent{"%"}, kMillimetres{"mm"}, kGal{"gal"},
    kHertz{"Hz"};
Shown UnitWeightShown(int unit) { return {unit == 0 ? "kN/m3" : "tf/m3"}; }
Shown TauMaxShown(int unit) {
  return {unit == 0 ? "kN/m2" : "kgf/cm2", 1.0 / pe::TauMaxStoredPerShown(unit)};
}

// A test's penetration, in cm, as its stop words it: the test must not reach below the deepest depth
// (the preparation deepens the last layer to where the deepest test reaches).
Bounds PenetrationBounds(double start) {
  constexpr double kCentimetresPerMetre = 100.0;
  return {0.0, (cb::kDepth.high - start) * kCentimetresPerMetre};
}

// Checks values in the order given and keeps the stop of the first one beyond its bounds; after it,
// nothing more is checked.
class BoundsCheck {
 public:
  void Value(const char* name, double value, const Bounds& bounds, const Shown& shown,
             const std::string& where) {
    Within(value >= bounds.low && value <= bounds.high, name, bounds, shown, where);
  }
  // `within` decided by the caller; `bounds` are what the stop names.
  void Within(bool within, const char* name, const Bounds& bounds, const Shown& shown,
              const std::string& where) {
    if (m_stop || within) return;
    const std::string extent =
        cnum::Format("%g～%g%s", bounds.low * shown.perStored, bounds.high * shown.perStored, shown.unit);
    m_stop = StopText(cnum::Format(calcmsg::kOutOfBounds, name, extent.c_str()).c_str(), where);
  }
  const std::optional<std::string>& stop() const { return m_stop; }

 private:
  std::optional<std::string> m_stop;
};

// A value its page shows as an empty entry is one not given: the calculation does not read it as a
// value (pageentries.h says which: −1 for silt, clay, D50, D10, Ip, nef and L, 0 or less for RL,
// 0 for τmax).
bool Given(const pe::NumberEntry& entry, double value) { return !pe::ShowsEmpty(entry, value); }

void CheckTest(BoundsCheck& check, const BoringRecord& doc, int i, std::uint32_t mask, int unit) {
  const std::string at = PageWhere(calcmsg::kTestPageCaption, i);
  // With the port standard a τmax or a wave count of 0 or less has its own stop after this check.
  const bool port = (mask & cm::kPort) != 0;
  check.Value(pe::kStart.name, doc.sptStart[i], cb::kDepth, kMetres, at);
  check.Within(doc.penetration[i] >= 0.0 && TestReach(doc, i) <= cb::kDepth.high, pe::kPenetration.name,
               PenetrationBounds(doc.sptStart[i]), {"cm"}, at);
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
      {pe::kTauMax, doc.tauMax[i], cb::kTauMax.Of(unit), TauMaxShown(unit), !(port && doc.tauMax[i] <= 0.0)},
      // Only the port standard reads the wave count.
      {pe::kNef, doc.nef[i], cb::kWaveCount, kNoUnit, port && doc.nef[i] > 0.0},
      {pe::kLGiven, doc.lGiven[i], cb::kStressRatio, kNoUnit, true},
  };
  for (const auto& v : optional)
    if (v.checked && Given(v.entry, v.value)) check.Value(v.entry.name, v.value, v.bounds, v.shown, at);
}

void CheckLayers(BoundsCheck& check, const BoringRecord& doc, int unit, double convertRate) {
  const Shown weight = UnitWeightShown(unit);
  for (int k = 0; k < std::min(static_cast<int>(doc.layerCount), kMaxLayers); ++k) {
    const std::string at = PageWhere(calcmsg::kSoilPageCaption, k);
    check.Value(pe::kLayerBottom.name, doc.layerBottom[k], cb::kDepth, kMetres, at);
    // A γt or γsat of 0 or less has its own stop in the run, which reaches this layer first.
    if (!(doc.gammaT[k] > 0.0)) return;
    check.Value(pe::kGammaT.name, doc.gammaT[k], cb::kUnitWeight.Of(unit), weight, at);
    if (!(doc.gammaSat[k] > 0.0)) return;
    // The stresses read γsat only below the groundwater: a layer above it may carry its γt there.
    if (doc.layerBottom[k] > doc.groundwaterDepth)
      check.Within(cb::WithinSaturatedUnitWeight(doc.gammaSat[k], unit, convertRate), pe::kGammaSat.name,
                   cb::SaturatedUnitWeight(unit, convertRate), weight, at);
  }
}

// The stop of the first number the run reads that lies beyond its bounds, in this order: the
// settings, the values of the pages in the order of their tabs, the tests, then the layers (a test
// beyond the bounds has deepened the last layer to it); nothing when every value lies within them.
// Values of a standard that `mask` does not select are not read, and not checked.
std::optional<std::string> OutOfBoundsStop(const BoringRecord& doc, const StandardParamRecord& p,
                                           std::uint32_t mask, int unit, double convertRate) {
  namespace sr = seismicrule;
  using namespace calcmsg;
  const auto reads = [mask](std::uint32_t standards) { return (mask & standards) != 0; };
  const std::uint32_t roadFamily =
      cm::kRoadH8 | cm::kRoadH14 | cm::kRoadH24 | cm::kRoadH29 | cm::kGas | cm::kPlant;
  BoundsCheck check;

  // The factor first: it is also the weight of the water the γsat bound holds to.
  check.Value(kConvertRateName, convertRate, cb::kConvertRate, kNoUnit, kConvertRateWhere);
  if (reads(roadFamily))
    check.Value(kGammaDSlopeName, g_GammaDSlope, cb::kGammaDSlope, kNoUnit, kGammaDSlopeWhere);

  const std::string soil = PageWhere(kSoilPageCaption);
  check.Value(pe::kGroundElevation.name, doc.groundElevation, cb::kElevation, kMetres, soil);
  check.Value(pe::kGroundwaterDepth.name, doc.groundwaterDepth, cb::kWaterDepth, kMetres, soil);
  check.Value(pe::kFillThickness.name, doc.fillThickness, cb::kFillThickness, kMetres, soil);
  // The fill's weight is read only when there is a fill (an excavation takes off the ground's own).
  if (doc.fillThickness > 0.0)
    check.Value(pe::kFillUnitWeight.name, doc.fillUnitWeight, cb::kFillUnitWeight.Of(unit),
                UnitWeightShown(unit), soil);

  const std::string road = PageWhere(kRoadPageCaption);
  // Level 1 of the 2002 edition is kept but not calculated.
  if (reads(cm::kRoadH8 | cm::kRoadH14))
    for (int level : {1, 2})
      check.Value(pe::kRoadH14Khg[level].name, doc.roadH14.khg[level], cb::kSeismicCoefficient, kNoUnit,
                  road);
  if (reads(cm::kRoadH24 | cm::kRoadH29))
    for (int level : {0, 1, 2})
      check.Value(pe::kRoadH24Khg[level].name, doc.roadH24.khg[level], cb::kSeismicCoefficient, kNoUnit,
                  road);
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

  if (reads(cm::kBuild1988 | cm::kBuild2001 | cm::kBuild2019)) {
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
      check.Value(pe::kNaturalFrequency.name, doc.naturalFrequency, cb::kNaturalFrequency, kHertz, reclaim);
    // 0 or less: not entered, the run estimates it.
    if (doc.estimatedAcceleration > 0.0)
      check.Value(pe::kEstimatedAcceleration.name, doc.estimatedAcceleration, cb::kAcceleration, kGal,
                  reclaim);
  }

  const std::string gas = PageWhere(kGasPageCaption);
  if (reads(cm::kGas)) {
    check.Value(pe::kGasKh[0].name, doc.gasL1.kh, cb::kSeismicCoefficient, kNoUnit, gas);
    check.Value(pe::kGasKh[1].name, doc.gasL2.kh, cb::kSeismicCoefficient, kNoUnit, gas);
  }
  if (reads(cm::kPlant)) {
    for (int level : {0, 1}) {
      const PlantSeismicParams& block = level == 0 ? doc.plantL1 : doc.plantL2;
      // α0 sets kh unless kh is entered directly.
      if (!block.direct)
        check.Value(pe::kPlantAlpha0[level].name, block.alpha0, cb::kLevelFactor, kNoUnit, gas);
      check.Value(pe::kPlantKh[level].name, block.kh, cb::kSeismicCoefficient, kNoUnit, gas);
    }
  }

  for (int i = 0; i < std::min(static_cast<int>(doc.testCount), kMaxTests); ++i)
    CheckTest(check, doc, i, mask, unit);
  CheckLayers(check, doc, unit, convertRate);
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

int CCaliculate::CheckCalcParameters() const {
  const BoringRecord* doc = g_Document;
  if (!doc) return 0;
  // Every standard gives PL 0 on such a borehole: a "no liquefaction" that no input supports.
  if (const char* missing = MissingBoreholeText(*doc)) {
    ShowCalcBox(missing);
    return 0;
  }
  // The values are held in the display unit when a run is made, and the stresses take them so.
  if (const std::optional<std::string> stop =
          OutOfBoundsStop(*doc, g_StandardParams, CalcModeMask, g_DisplayUnit, g_ConvertRate)) {
    ShowCalcBox(stop->c_str());
    return 0;
  }
  int result = 1;
  if ((CalcModeMask & calcmode::kPort) && g_ResultStore.port) {
    for (int i = 0; i < doc->testCount; ++i) {
      const char* text = nullptr;
      if (GradingOutOfRange(doc->gradingClass[i]))
        text = calcmsg::kGradingOutOfRange;
      else if (doc->tauMax[i] <= 0.0)
        text = calcmsg::kTauMaxMissing;
      else if (doc->nef[i] < 0.0)
        text = calcmsg::kNefMissing;
      else if (doc->nef[i] == 0.0)
        text = calcmsg::kNefZero;
      if (text) {
        ShowCalcBox(StopText(text, PageWhere(calcmsg::kTestPageCaption, i)).c_str(), calcmsg::kPortCaption);
        result = 0;
        break;
      }
    }
  }
  if ((CalcModeMask & calcmode::kReclaim) && g_ResultStore.reclaim) {
    if (doc->naturalFrequency < cb::kNaturalFrequency.low) {
      ShowCalcBox(StopText(calcmsg::kFrequencyTooLow, PageWhere(calcmsg::kReclaimPageCaption)).c_str(),
                  calcmsg::kReclaimCaption);
      result = 0;
    }
    for (int i = 0; i < doc->testCount; ++i) {
      if (GradingOutOfRange(doc->gradingClass[i])) {
        ShowCalcBox(StopText(calcmsg::kGradingOutOfRange, PageWhere(calcmsg::kTestPageCaption, i)).c_str(),
                    calcmsg::kReclaimCaption);
        result = 0;
        break;
      }
    }
  }
  return result;
}
