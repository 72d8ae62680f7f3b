// SPDX-License-Identifier: MIT
// Bringing the document into the shape that the file writer, the calculation and the display
// expect, and the conversion between the SI and the gravitational unit systems.
#include <cmath>
#include <utility>
#include <vector>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/unitconversion.h"

namespace {

// Packed fields are exchanged by value, never through references.
#define SWAP_AT(field, i, j)          \
  do {                                \
    auto tmp_ = d.field[i];           \
    d.field[i] = d.field[j];          \
    d.field[j] = tmp_;                \
  } while (false)

// The same row index is exchanged in every per-layer array, so a layer's values stay together when
// SortByDepth moves it.
void SwapLayers(BoringRecord& d, int i, int j) {
  SWAP_AT(layerBottom, i, j);
  SWAP_AT(gammaT, i, j);
  SWAP_AT(gammaSat, i, j);
  SWAP_AT(soilCode, i, j);
  SWAP_AT(layerName, i, j);
  SWAP_AT(nonLiquefiable, i, j);
  SWAP_AT(fillLayer, i, j);
  SWAP_AT(userClassCode, i, j);
}

// As for layers, every per-test array is exchanged at the same index so each test moves as a
// whole.
void SwapTests(BoringRecord& d, int i, int j) {
  SWAP_AT(sptStart, i, j);
  SWAP_AT(nValue, i, j);
  SWAP_AT(penetration, i, j);
  SWAP_AT(calcDepth, i, j);
  SWAP_AT(d50, i, j);
  SWAP_AT(d10, i, j);
  SWAP_AT(fc, i, j);
  SWAP_AT(silt, i, j);
  SWAP_AT(clay, i, j);
  SWAP_AT(ip, i, j);
  SWAP_AT(formulaKind, i, j);
  SWAP_AT(gradingClass, i, j);
  SWAP_AT(rlGiven, i, j);
  SWAP_AT(reservedValue, i, j);
  SWAP_AT(tauMax, i, j);
  SWAP_AT(nef, i, j);
  SWAP_AT(lGiven, i, j);
}
#undef SWAP_AT

// Exchanges the first neighbours out of order until none is; equal depths keep their order.
template <typename Depth, typename Swap>
void SortByDepth(int count, Depth depth, Swap swap) {
  // Restarts from the front after each single exchange: depths 3,1,2 become 1,3,2, then 1,2,3, and
  // a last pass with no exchange ends the loop.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i < count; ++i) {
      // Strict comparison: equal depths are never exchanged, which keeps their order and lets the
      // loop end.
      if (depth(i - 1) > depth(i)) {
        swap(i - 1, i);
        swapped = true;
        break;
      }
    }
  }
}

// Keeps a count taken from the record inside 0..max before it indexes the fixed arrays: -3 gives 0
// and max+5 gives max.
int Clamped(int count, int max) { return count < 0 ? 0 : count > max ? max : count; }

// Fines from silt and clay, taking only the parts that are given (>= 0).
double FinesFromSiltAndClay(double silt, double clay) {
  // Both given: the sum, so 20 and 15 give 35; only one given: that one; neither: 0, which the
  // callers treat as no fines because they require more than 0.
  if (silt >= 0 && clay >= 0) return silt + clay;
  if (silt < 0 && clay >= 0) return clay;
  if (silt >= 0) return silt;
  return 0;
}

}  // namespace

// Returns the layer indices in depth order without moving the record: the bottoms are sorted on a
// copy while rows is exchanged in step, so bottoms 5,2,8 give rows 1,0,2.
std::vector<int> LayerRowsOnceSorted(const BoringRecord& d) {
  const int layers = Clamped(d.layerCount, kMaxLayers);
  std::vector<double> bottoms(layers);
  std::vector<int> rows(layers);
  for (int i = 0; i < layers; ++i) {
    bottoms[i] = d.layerBottom[i];
    rows[i] = i;
  }
  SortByDepth(layers, [&](int i) { return bottoms[i]; }, [&](int i, int j) {
    std::swap(bottoms[i], bottoms[j]);
    std::swap(rows[i], rows[j]);
  });
  return rows;
}

void CAsciiDB::NormaliseBeforeSave() {
  if (g_Document != nullptr) NormaliseBeforeSave(*g_Document);
}

void CAsciiDB::NormaliseBeforeSave(BoringRecord& d) const {
  d.title.Assign(d.title.Str(), 80);
  d.boringNo.Assign(d.boringNo.Str(), 20);

  const int layers = Clamped(d.layerCount, kMaxLayers);
  const int tests = Clamped(d.testCount, kMaxTests);
  // Only the first layers and tests rows are sorted, layers by bottom depth and tests by start
  // depth.
  SortByDepth(layers, [&](int i) { return d.layerBottom[i]; }, [&](int i, int j) { SwapLayers(d, i, j); });
  SortByDepth(tests, [&](int i) { return d.sptStart[i]; }, [&](int i, int j) { SwapTests(d, i, j); });

  for (int i = 0; i < layers; ++i) {
    d.layerName[i].Assign(d.layerName[i].Str(), 80);
    // code starts as the stored code and is passed by address, so whatever SoilCodeFromName leaves
    // there is written back.
    int code = d.soilCode[i];
    SoilCodeFromName(d.layerName[i].View(), &code);
    d.soilCode[i] = code;
  }
  // The calculation depth is the start plus penetration/200: start 3.0 with penetration 30 gives
  // 3.15.
  for (int i = 0; i < tests; ++i) d.calcDepth[i] = d.sptStart[i] + d.penetration[i] / 200.0;
  // roadH14.cz is taken from the standard parameters on every save.
  d.roadH14.cz = g_StandardParams.cz;
}

void CAsciiDB::ApplyPostLoadFixups() {
  if (g_Document == nullptr) return;
  BoringRecord& d = *g_Document;
  // A zero or negative fc is filled from silt and clay when they give more than 0, so fc 0 with
  // silt 12 and clay -1 becomes 12; any fc of 100 or more is then capped at 100.
  for (int i = 0; i < Clamped(d.testCount, kMaxTests); ++i) {
    // A part that is not given (-1) adds nothing.
    const double fines = FinesFromSiltAndClay(d.silt[i], d.clay[i]);
    if (d.fc[i] <= 0 && fines > 0) d.fc[i] = fines;
    if (d.fc[i] >= 100) d.fc[i] = 100;
  }
}

void CAsciiDB::ApplyFcSetting() {
  if (g_Document != nullptr) ApplyFcSetting(*g_Document);
}

void CAsciiDB::ApplyFcSetting(BoringRecord& d) const {
  for (int i = 0; i < Clamped(d.testCount, kMaxTests); ++i) {
    // fcSetting 1 keeps fc, capped at 100; 2 takes fc from silt and clay when they give more than
    // 0 and keeps it otherwise; any other value, the -1 of a new document included, sets every fc
    // to -1.
    if (d.fcSetting == 1) {
      if (d.fc[i] >= 100) d.fc[i] = 100;
    } else if (d.fcSetting == 2) {
      const double fines = FinesFromSiltAndClay(d.silt[i], d.clay[i]);
      if (fines > 0) d.fc[i] = fines;
    } else {
      d.fc[i] = -1;
    }
  }
}

void CAsciiDB::ConvertUnits(int direction) {
  if (g_Document == nullptr) return;
  const double rate = g_ConvertRate;
  // Direction 0 goes on whatever the rate is; any other direction with a rate within 0.000001 of
  // zero leaves every value unchanged.
  if (direction != 0 && std::fabs(rate) <= 0.000001) return;
  auto convert = [&](double v) { return ConvertedUnitValue(v, direction, rate); };
  BoringRecord& d = *g_Document;
  for (int i = 0; i < Clamped(d.layerCount, kMaxLayers); ++i) {
    d.gammaT[i] = convert(d.gammaT[i]);
    d.gammaSat[i] = convert(d.gammaSat[i]);
  }
  d.fillUnitWeight = convert(d.fillUnitWeight);
  for (int i = 0; i < Clamped(d.testCount, kMaxTests); ++i) {
    // Only a positive tauMax is converted, so 0 and negative values keep their number, while the
    // unit weights above are converted whatever their sign.
    if (d.tauMax[i] > 0) d.tauMax[i] = convert(d.tauMax[i]);
  }
}
