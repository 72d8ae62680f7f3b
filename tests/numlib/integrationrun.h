// SPDX-License-Identifier: MIT
// Runs the PL/Dcy and settlement exports on one borehole with every array sized exactly as the
// interface asks (layer outputs nLayers + 1, point arrays nPoints), so that the sanitizer build
// catches any access beyond them. Work and output arrays start filled with sentinels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

constexpr double kUnwritten = -777.0;
constexpr std::int32_t kUnwrittenIndex = -777;
constexpr double kStaleWeight = 1.0e9;

struct PlInput {
  std::vector<double> bottoms;
  std::vector<std::int32_t> flags;
  double top = 0.0;
  std::vector<double> depths;
  std::vector<double> values;  // FL, or strain in percent for Dcy
};

struct PlRun {
  double result = kUnwritten;
  std::vector<double> bottoms, depths, values;  // the caller's arrays after the call
  std::vector<std::int32_t> flags;
  std::vector<double> calcTop, calcBottom, workDepth, workValue, workWeight;
  std::vector<std::int32_t> calcCount, calcSource, calcFirst;
};

// call has the argument list of PLSUB / DCYSUB in numlib/ostracalc.h. sourceOnEntry goes to
// calcSource[1] and workDepthOnEntry to the front of workDepth (the Dcy deep-mode inputs).
template <typename Call>
PlRun RunPl(Call call, const PlInput& in, std::int32_t sourceOnEntry = kUnwrittenIndex,
            const std::vector<double>& workDepthOnEntry = {}) {
  PlRun r;
  std::int32_t nLayers = static_cast<std::int32_t>(in.bottoms.size());
  std::int32_t nPoints = static_cast<std::int32_t>(in.depths.size());
  std::int32_t dim = 100;
  double top = in.top;
  r.bottoms = in.bottoms;
  r.flags = in.flags;
  r.depths = in.depths;
  r.values = in.values;
  const std::size_t layerSlots = in.bottoms.size() + 1;
  const std::size_t pointSlots = std::max<std::size_t>(in.depths.size(), 1);
  r.calcTop.assign(layerSlots, kUnwritten);
  r.calcBottom.assign(layerSlots, kUnwritten);
  r.calcCount.assign(layerSlots, kUnwrittenIndex);
  r.calcSource.assign(layerSlots, kUnwrittenIndex);
  r.calcFirst.assign(layerSlots, kUnwrittenIndex);
  r.calcSource[0] = sourceOnEntry;
  r.workDepth.assign(pointSlots, kUnwritten);
  std::copy(workDepthOnEntry.begin(), workDepthOnEntry.end(), r.workDepth.begin());
  r.workValue.assign(pointSlots, kUnwritten);
  r.workWeight.assign(pointSlots, kStaleWeight);
  call(&nLayers, &nPoints, &top, &dim, r.bottoms.data(), r.flags.data(), r.calcTop.data(),
       r.calcBottom.data(), r.calcCount.data(), r.calcSource.data(), r.workDepth.data(),
       r.workValue.data(), r.workWeight.data(), r.calcFirst.data(), r.depths.data(),
       r.values.data(), &r.result);
  return r;
}

template <typename NValue>
struct SettlementInput {
  std::vector<double> bottoms;
  std::vector<std::int32_t> flags;
  double top = 0.0;
  std::vector<double> depths;
  std::vector<NValue> n;
  std::vector<double> sigma;  // tf/m2
  std::vector<double> fl;
  std::int32_t wholeDepth = 0;
};

template <typename NValue>
struct SettlementRun {
  double result = kUnwritten;
  std::vector<double> bottoms, depths, sigma, fl;
  std::vector<NValue> n;
  std::vector<double> workDepth, workSigma, workFL, workStrain, calcTop, calcBottom;
  std::vector<NValue> workN;
  std::vector<std::int32_t> calcCount, calcFirst, calcSource;
};

// call has the argument list of SETSUB in numlib/ostracalc.h (with NValue for N).
template <typename NValue, typename Call>
SettlementRun<NValue> RunSettlement(Call call, const SettlementInput<NValue>& in) {
  SettlementRun<NValue> r;
  std::int32_t nLayers = static_cast<std::int32_t>(in.bottoms.size());
  std::int32_t nPoints = static_cast<std::int32_t>(in.depths.size());
  std::int32_t dim = 100;
  double top = in.top;
  std::int32_t wholeDepth = in.wholeDepth;
  std::vector<std::int32_t> flags = in.flags;
  r.bottoms = in.bottoms;
  r.depths = in.depths;
  r.sigma = in.sigma;
  r.fl = in.fl;
  r.n = in.n;
  const std::size_t layerSlots = in.bottoms.size() + 1;
  const std::size_t pointSlots = std::max<std::size_t>(in.depths.size(), 1);
  r.workDepth.assign(pointSlots, kUnwritten);
  r.workN.assign(pointSlots, NValue(-777));
  r.workSigma.assign(pointSlots, kUnwritten);
  r.workFL.assign(pointSlots, kUnwritten);
  r.workStrain.assign(pointSlots, kUnwritten);
  r.calcTop.assign(layerSlots, kUnwritten);
  r.calcBottom.assign(layerSlots, kUnwritten);
  r.calcCount.assign(layerSlots, kUnwrittenIndex);
  r.calcFirst.assign(layerSlots, kUnwrittenIndex);
  r.calcSource.assign(layerSlots, kUnwrittenIndex);
  call(&nLayers, &nPoints, &top, &dim, r.bottoms.data(), flags.data(), r.n.data(),
       r.sigma.data(), r.fl.data(), r.workDepth.data(), r.workN.data(), r.workSigma.data(),
       r.workFL.data(), r.workStrain.data(), r.calcTop.data(), r.calcBottom.data(),
       r.calcCount.data(), r.calcFirst.data(), r.calcSource.data(), r.depths.data(),
       &wholeDepth, &r.result);
  return r;
}

// The borehole used throughout: four layers, the first non-liquefiable, groundwater at 2 m and
// seven points, one of them below 20 m.
inline PlInput ReferenceBorehole() {
  PlInput in;
  in.bottoms = {3.0, 8.0, 15.0, 25.0};
  in.flags = {1, 0, 0, 0};
  in.top = 2.0;
  in.depths = {4.0, 6.0, 9.0, 12.0, 14.0, 18.0, 21.0};
  in.values = {0.8, 1.2, 0.6, 0.9, 1.0, 0.5, 0.7};
  return in;
}

template <typename NValue>
SettlementInput<NValue> ReferenceSettlement(std::int32_t wholeDepth) {
  const PlInput pl = ReferenceBorehole();
  SettlementInput<NValue> in;
  in.bottoms = pl.bottoms;
  in.flags = pl.flags;
  in.top = pl.top;
  in.depths = pl.depths;
  in.fl = pl.values;
  in.n = {5, 12, 8, 15, 20, 10, 25};
  in.sigma = {3.0, 5.0, 7.0, 9.0, 10.5, 13.0, 15.0};
  in.wholeDepth = wholeDepth;
  return in;
}
