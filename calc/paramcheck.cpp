// SPDX-License-Identifier: MIT
// The inputs a run cannot do without, checked before it: layers and tests for every standard, depths,
// thicknesses and elevations within the borehole bounds, the per-test values of the port and
// reclaimed-land standards.
#include <algorithm>
#include <optional>
#include <string>

#include "calc/calcmessages.h"
#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/pageentries.h"
#include "document/results.h"
#include "platform/cnumber.h"

namespace {
bool GradingOutOfRange(int flag) { return flag < 0 || flag > 1; }

// A stop followed by where its value is typed: the page by its tab caption and, for a layer's or a
// test's value, its row number on its page (they are in depth order by then, as shown).
std::string StopText(const char* stop, const char* page, int rowIndex = -1) {
  std::string where = std::string("（") + page + "のページ";
  if (rowIndex >= 0) where += "の" + std::to_string(rowIndex + 1) + "行目";
  return std::string(stop) + "\n" + where + "で入力して下さい）";
}

// Where a value must lie, in the unit its page shows it in.
struct Extent {
  double low, high;
  const char* unit;
};
constexpr Extent kElevation{-kMaxElevation, kMaxElevation, "m"};
constexpr Extent kDepth{0.0, kMaxBoreholeLength, "m"};
constexpr Extent kWaterDepth{-kMaxBoreholeLength, kMaxBoreholeLength, "m"};
constexpr Extent kThickness{-kMaxBoreholeLength, kMaxBoreholeLength, "m"};
constexpr double kCentimetresPerMetre = 100.0;

// A test's penetration, in cm, as its stop words it: the test must not reach below
// kMaxBoreholeLength (the preparation deepens the last layer to where the deepest test reaches).
Extent PenetrationExtent(double start) {
  return {0.0, (kMaxBoreholeLength - start) * kCentimetresPerMetre, "cm"};
}

bool Within(double value, const Extent& extent) { return value >= extent.low && value <= extent.high; }

std::string BoundsStop(const pageentry::NumberEntry& entry, const Extent& extent, const char* page,
                       int row = -1) {
  const std::string bounds = cnum::Format("%g～%g%s", extent.low, extent.high, extent.unit);
  return StopText(cnum::Format(calcmsg::kOutOfBounds, entry.name, bounds.c_str()).c_str(), page, row);
}

// The stop of the first value beyond the borehole bounds: the ground values, the tests, then the
// layers, since a test beyond the bounds has deepened the last layer to it; nothing when every value
// lies within them.
std::optional<std::string> OutOfBoundsStop(const BoringRecord& doc) {
  namespace pe = pageentry;
  using calcmsg::kSoilPageCaption, calcmsg::kTestPageCaption;
  if (!Within(doc.groundElevation, kElevation))
    return BoundsStop(pe::kGroundElevation, kElevation, kSoilPageCaption);
  if (!Within(doc.groundwaterDepth, kWaterDepth))
    return BoundsStop(pe::kGroundwaterDepth, kWaterDepth, kSoilPageCaption);
  if (!Within(doc.fillThickness, kThickness))
    return BoundsStop(pe::kFillThickness, kThickness, kSoilPageCaption);
  for (int i = 0; i < std::min(static_cast<int>(doc.testCount), kMaxTests); ++i) {
    if (!Within(doc.sptStart[i], kDepth)) return BoundsStop(pe::kStart, kDepth, kTestPageCaption, i);
    if (!(doc.penetration[i] >= 0.0 && TestReach(doc, i) <= kMaxBoreholeLength))
      return BoundsStop(pe::kPenetration, PenetrationExtent(doc.sptStart[i]), kTestPageCaption, i);
  }
  for (int k = 0; k < std::min(static_cast<int>(doc.layerCount), kMaxLayers); ++k)
    if (!Within(doc.layerBottom[k], kDepth)) return BoundsStop(pe::kLayerBottom, kDepth, kSoilPageCaption, k);
  return std::nullopt;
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
  if (const std::optional<std::string> stop = OutOfBoundsStop(*doc)) {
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
        ShowCalcBox(StopText(text, calcmsg::kTestPageCaption, i).c_str(), calcmsg::kPortCaption);
        result = 0;
        break;
      }
    }
  }
  if ((CalcModeMask & calcmode::kReclaim) && g_ResultStore.reclaim) {
    if (doc->naturalFrequency < 0.5) {
      ShowCalcBox(StopText(calcmsg::kFrequencyTooLow, calcmsg::kReclaimPageCaption).c_str(),
                  calcmsg::kReclaimCaption);
      result = 0;
    }
    for (int i = 0; i < doc->testCount; ++i) {
      if (GradingOutOfRange(doc->gradingClass[i])) {
        ShowCalcBox(StopText(calcmsg::kGradingOutOfRange, calcmsg::kTestPageCaption, i).c_str(),
                    calcmsg::kReclaimCaption);
        result = 0;
        break;
      }
    }
  }
  return result;
}
