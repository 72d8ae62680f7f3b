// SPDX-License-Identifier: MIT
// PL, Dcy and settlement through libostracalc. The library sorts the arrays it is given in place,
// so it always gets copies: the document and the result records keep their point order whatever
// order the calculation depths are in.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "numlib/ostracalc.h"

namespace {

// Every per-point array handed to the library has kMaxPoints entries, and the library is told this
// size through its dimension argument.
constexpr int kDim = kMaxPoints;

// Copies the stored layer bottoms into a zero-padded array of kMaxLayers, so entries past
// layerCount are 0.
std::vector<double> StoredLayerBottoms(const BoringRecord& doc) {
  std::vector<double> v(kMaxLayers, 0.0);
  for (int j = 0; j < doc.layerCount; ++j) v[j] = doc.layerBottom[j];
  return v;
}

// Same shape as StoredLayerBottoms but takes each bottom from GetLayerBottomDepth. Only the
// road-family PL and settlement use these.
std::vector<double> ShiftedLayerBottoms(const BoringRecord& doc) {
  std::vector<double> v(kMaxLayers, 0.0);
  for (int j = 0; j < doc.layerCount; ++j) v[j] = doc.GetLayerBottomDepth(j);
  return v;
}

// Non-liquefiable flags per layer, zero-padded to kMaxLayers; the library only reads them.
std::vector<std::int32_t> LayerFlags(const BoringRecord& doc) {
  std::vector<std::int32_t> v(kMaxLayers, 0);
  for (int j = 0; j < doc.layerCount; ++j) v[j] = doc.nonLiquefiable[j];
  return v;
}

// Calculation depths as stored, zero-padded to kDim.
std::vector<double> StoredCalcDepths(const BoringRecord& doc) {
  std::vector<double> v(kDim, 0.0);
  for (int i = 0; i < doc.testCount; ++i) v[i] = doc.calcDepth[i];
  return v;
}

// Calculation depths from GetCalcDepth, zero-padded to kDim, for the road-family integrals.
std::vector<double> ShiftedCalcDepths(const BoringRecord& doc) {
  std::vector<double> v(kDim, 0.0);
  for (int i = 0; i < doc.testCount; ++i) v[i] = doc.GetCalcDepth(i);
  return v;
}

// FL as the integrals define it: a negative FL (a negative strength of the three-term scheme) counts
// as fully liquefied, never as more than that.
std::vector<double> LibraryFL(const double* fl, int count) {
  // For example, FL −0.3 is passed as 0 and FL 1.2 as 1.2. Entries past count stay 0.
  std::vector<double> v(kDim, 0.0);
  for (int i = 0; i < count; ++i) v[i] = std::max(fl[i], 0.0);
  return v;
}

// Copies count values into a zero-padded array of kDim; count must not exceed kDim.
std::vector<double> PointValues(const double* values, int count) {
  std::vector<double> v(kDim, 0.0);
  std::copy(values, values + count, v.begin());
  return v;
}

// The twelve work arrays the library calls share within one run.
struct WorkArrays {
  // Created once per run in RunLibraryIntegration and passed to every library call in turn.
  // Whatever one call leaves in these arrays is what the next call sees. The calculation-layer
  // arrays hold layerCount + 1 entries and the per-point arrays hold kDim.
  explicit WorkArrays(int layerCount)
      : calcTop(layerCount + 1),
        calcBottom(layerCount + 1),
        calcCount(layerCount + 1),
        calcSource(layerCount + 1),
        workValue(kDim),
        workWeight(kDim),
        // One entry per calculation layer: 101 for a document of 100 layers.
        calcFirst(std::max(kDim, layerCount + 1)),
        workDepth(kDim),
        pointSigma(kDim),
        workN(kDim),
        workSigma(kDim),
        workStrain(kDim) {}
  std::vector<double> calcTop, calcBottom;
  std::vector<std::int32_t> calcCount, calcSource;
  std::vector<double> workValue, workWeight;
  std::vector<std::int32_t> calcFirst;
  std::vector<double> workDepth, pointSigma, workN, workSigma, workStrain;
};

// PLSUB or DCYSUB (same arguments) on the stored depths, values being FL or strain in percent.
double StoredDepthIntegral(decltype(PLSUB)* integral, const BoringRecord& doc, int dim, double* calcTop,
                           double* calcBottom, std::int32_t* calcCount, std::int32_t* calcSource,
                           double* workDepth, double* workValue, double* workWeight, std::int32_t* calcFirst,
                           std::vector<double> values) {
  // The library takes every argument by pointer, so the counts and the dimension are copied into
  // int32 locals. The integral is written back through &result.
  std::int32_t nLayers = doc.layerCount, nPoints = doc.testCount, d = dim;
  double top = doc.groundwaterDepth, result = 0.0;
  // Fresh copies are made on each call because the library sorts the depth and value arrays in
  // place.
  std::vector<double> bottoms = StoredLayerBottoms(doc), depths = StoredCalcDepths(doc);
  std::vector<std::int32_t> flags = LayerFlags(doc);
  integral(&nLayers, &nPoints, &top, &d, bottoms.data(), flags.data(), calcTop, calcBottom, calcCount,
           calcSource, workDepth, workValue, workWeight, calcFirst, depths.data(), values.data(), &result);
  return result;
}

// PL of the stored depths (older road bridge, fire-service new standard, building).
double StoredDepthPL(const BoringRecord& doc, int dim, double* calcTop, double* calcBottom,
                     std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
                     double* workWeight, std::int32_t* calcFirst, const double* fl) {
  // PL integrates FL with negatives clamped to 0.
  return StoredDepthIntegral(PLSUB, doc, dim, calcTop, calcBottom, calcCount, calcSource, workDepth,
                             workValue, workWeight, calcFirst, LibraryFL(fl, doc.testCount));
}

}  // namespace

// The order matters: PL must run first, because DCYSUB reads what PLSUB leaves in the shared work
// arrays. `deep` travels to DCYSUB in calcSource[0], set between the two calls. It is 0 for the
// 1988/2001 record and 1 for the 2019 record.
void CCaliculate::CalcBuildingPLDcy(BuildResult* record, int dim, double* calcTop, double* calcBottom,
                                    std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth,
                                    double* workValue, double* workWeight, std::int32_t* calcFirst,
                                    int deep) {
  const BoringRecord& doc = *g_Document;
  record->PL = StoredDepthPL(doc, dim, calcTop, calcBottom, calcCount, calcSource, workDepth, workValue,
                             workWeight, calcFirst, record->FL);
  // DCYSUB's deep mode reads the collected depths PLSUB has just left in workDepth.
  calcSource[0] = deep;
  // Dcy integrates the point values of γcy as they are, with no clamping, over the same stored
  // depths.
  record->Dcy =
      StoredDepthIntegral(DCYSUB, doc, dim, calcTop, calcBottom, calcCount, calcSource, workDepth, workValue,
                          workWeight, calcFirst, PointValues(record->gammaCy, doc.testCount));
}

// Road-family PL and settlement use the depths from GetLayerBottomDepth and GetCalcDepth, not the
// stored ones. The groundwater top is clamped at 0, so a depth of −1.5 integrates from 0.
void CCaliculate::CalcRoadPLSettlement(LevelResult* level, int dim, double* calcTop, double* calcBottom,
                                       std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth,
                                       double* workValue, double* workWeight, std::int32_t* calcFirst,
                                       double* pointSigma, double* workN, double* workSigma,
                                       double* workStrain) {
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  std::int32_t nLayers = doc.layerCount, nPoints = doc.testCount, d = dim;
  std::int32_t wholeDepth = doc.wholeDepth;
  // Under an excavation the water can lie above the new surface; nothing above it is integrated.
  double top = std::max(doc.GetGroundwaterDepth(), 0.0);
  // One flag array serves both PLSUB and SETSUB because the library does not change it.
  std::vector<std::int32_t> flags = LayerFlags(doc);  // only read by the library

  {
    // Scoped so that PLSUB's sorted copies are dropped and SETSUB below gets new, unsorted copies
    // of the same depths and FL.
    std::vector<double> bottoms = ShiftedLayerBottoms(doc), depths = ShiftedCalcDepths(doc);
    std::vector<double> values = LibraryFL(level->FL, doc.testCount);
    PLSUB(&nLayers, &nPoints, &top, &d, bottoms.data(), flags.data(), calcTop, calcBottom, calcCount,
          calcSource, workDepth, workValue, workWeight, calcFirst, depths.data(), values.data(), &level->PL);
  }

  // With display unit 0 the stored effective stress is divided by g_ConvertRate; in any other unit
  // it is passed unchanged.
  for (int i = 0; i < doc.testCount; ++i)
    pointSigma[i] = g_DisplayUnit == 0 ? st.sigmaVe[i] / g_ConvertRate : st.sigmaVe[i];
  std::vector<double> bottoms = ShiftedLayerBottoms(doc), depths = ShiftedCalcDepths(doc);
  std::vector<double> values = LibraryFL(level->FL, doc.testCount);
  // N values per test, zero-padded to kDim like the other per-point arrays.
  std::vector<double> n(kDim, 0.0);
  for (int i = 0; i < doc.testCount; ++i) n[i] = doc.nValue[i];
  // SETSUB writes the settlement into the level record, with the whole-depth switch passed through
  // wholeDepth.
  SETSUB(&nLayers, &nPoints, &top, &d, bottoms.data(), flags.data(), n.data(), pointSigma, values.data(),
         workDepth, workN, workSigma, workValue, workStrain, calcTop, calcBottom, calcCount, calcFirst,
         calcSource, depths.data(), &wholeDepth, &level->settlement);
}

// Runs the integrals in a fixed order over one set of work arrays: older road bridge PL, building
// PL/Dcy, fire-service new PL, then the road-family levels. Each step is skipped when its mode bit
// is off or its record is missing. It always returns 1.
int CCaliculate::RunLibraryIntegration() {
  const BoringRecord& doc = *g_Document;
  ResultStore& store = g_ResultStore;
  const std::uint32_t mask = CalcModeMask;
  WorkArrays w(doc.layerCount);

  if ((mask & calcmode::kRoadOld) && store.roadOld)
    store.roadOld->PL = StoredDepthPL(doc, kDim, w.calcTop.data(), w.calcBottom.data(), w.calcCount.data(),
                                      w.calcSource.data(), w.workDepth.data(), w.workValue.data(),
                                      w.workWeight.data(), w.calcFirst.data(), store.roadOld->FL);
  auto building = [&](BuildResult* record, int deep) {
    CalcBuildingPLDcy(record, kDim, w.calcTop.data(), w.calcBottom.data(), w.calcCount.data(),
                      w.calcSource.data(), w.workDepth.data(), w.workValue.data(), w.workWeight.data(),
                      w.calcFirst.data(), deep);
  };
  // The 1988 and 2001 building modes share store.build and its normal Dcy mode (0); the 2019
  // record uses the deep mode (1).
  if ((mask & (calcmode::kBuild1988 | calcmode::kBuild2001)) && store.build) building(store.build, 0);
  if ((mask & calcmode::kBuild2019) && store.build2019) building(store.build2019, 1);
  if ((mask & calcmode::kFireNew) && store.fireNew)
    store.fireNew->PL = StoredDepthPL(doc, kDim, w.calcTop.data(), w.calcBottom.data(), w.calcCount.data(),
                                      w.calcSource.data(), w.workDepth.data(), w.workValue.data(),
                                      w.workWeight.data(), w.calcFirst.data(), store.fireNew->FL);

  // Skips a whole standard when its bit is off or its table is missing. Within a standard, it
  // skips each listed slot that has no level record or that LevelSlotSelected turns down.
  auto road = [&](std::uint32_t bit, RoadResultTable* table, std::initializer_list<int> slots) {
    if (!(mask & bit) || !table) return;
    for (int slot : slots) {
      if (!table->level[slot] || !LevelSlotSelected(bit, slot)) continue;
      CalcRoadPLSettlement(table->level[slot], kDim, w.calcTop.data(), w.calcBottom.data(),
                           w.calcCount.data(), w.calcSource.data(), w.workDepth.data(), w.workValue.data(),
                           w.workWeight.data(), w.calcFirst.data(), w.pointSigma.data(), w.workN.data(),
                           w.workSigma.data(), w.workStrain.data());
    }
  };
  // The slot lists differ: H8 and H14 use levels 1 and 2, H24 and H29 use 0, 1 and 2, and gas and
  // plant use 0 and 2.
  road(calcmode::kRoadH8, store.roadH8, {1, 2});
  road(calcmode::kRoadH14, store.roadH14, {1, 2});
  road(calcmode::kRoadH24, store.roadH24, {0, 1, 2});
  road(calcmode::kRoadH29, store.roadH29, {0, 1, 2});
  road(calcmode::kGas, store.gas, {0, 2});
  road(calcmode::kPlant, store.plant, {0, 2});
  return 1;
}
