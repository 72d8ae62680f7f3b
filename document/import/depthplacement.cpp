// SPDX-License-Identifier: MIT
#include "document/import/depthplacement.h"

#include <algorithm>

#include "numlib/layermembership.h"

namespace {

// Whether a sample other than `sample` ends at depth: the top of `sample` is then a boundary.
bool AnotherSampleEndsAt(const BoreholeImportRecord& record, const ImportLabTestNode& sample, double depth) {
  // Compared by address, so another sample with identical depths still counts as another.
  return std::any_of(record.labTestList.begin(), record.labTestList.end(), [&](const ImportLabTestNode& s) {
    return &s != &sample && numlib::OnBoundary(s.sampleBottom, depth);
  });
}

}  // namespace

std::size_t ConvertedLayerCount(const BoreholeImportRecord& record) {
  const auto& layers = record.layerList;
  const auto below = std::find_if(layers.begin(), layers.end(), [](const ImportLayerNode& layer) {
    return BelowJudgementDepth(layer.bottom);
  });
  // Example with a 20 m judgement depth: bottoms 5, 18, 22, 30 stop at 22 (index 2), giving 3
  // layers; with no bottom below the judgement depth every layer is kept.
  return below == layers.end() ? layers.size() : static_cast<std::size_t>(below - layers.begin()) + 1;
}

const ImportLayerNode* LayerAtDepth(const BoreholeImportRecord& record, double m) {
  double previous = 0.0;
  // Only the first layer is passed a closed top, so depth 0 belongs to it; every later top belongs
  // to the layer above.
  bool first = true;
  for (const ImportLayerNode& layer : record.layerList) {
    if (numlib::LayerHoldsDepth(previous, layer.bottom, !first, m)) return &layer;
    previous = layer.bottom;
    first = false;
  }
  return nullptr;
}

bool TestBelowLoggedLayers(const BoreholeImportRecord& record, const ImportSptNode& test) {
  const auto& layers = record.layerList;
  // all_of is true on an empty list, so emptiness is checked first to give false without layers.
  return !layers.empty() && std::all_of(layers.begin(), layers.end(), [&](const ImportLayerNode& layer) {
    return numlib::DepthBelow(test.MidDepth(), layer.bottom);
  });
}

const ImportLayerNode* LayerOfTest(const BoreholeImportRecord& record, const ImportSptNode& test) {
  if (const ImportLayerNode* layer = LayerAtDepth(record, test.MidDepth())) return layer;
  if (!TestBelowLoggedLayers(record, test)) return nullptr;
  // The calculation sorts the layers by bottom, equal ones keeping their order, and deepens the last.
  const ImportLayerNode* deepest = nullptr;
  // Only the layers the file holds are searched; >= lets the last of equal bottoms win, as the
  // calculation's stable sort leaves it last.
  const std::size_t written = ConvertedLayerCount(record);
  for (std::size_t k = 0; k < written; ++k) {
    const ImportLayerNode& layer = record.layerList[k];
    if (!deepest || layer.bottom >= deepest->bottom) deepest = &layer;
  }
  return deepest;
}

const ImportLabTestNode* SampleOfTest(const BoreholeImportRecord& record, const ImportSptNode& test) {
  const double m = test.MidDepth();
  for (const ImportLabTestNode& sample : record.labTestList) {
    // The other samples are looked through only for a depth on this one's top.
    const bool topIsBoundary =
        numlib::OnBoundary(sample.sampleTop, m) && AnotherSampleEndsAt(record, sample, sample.sampleTop);
    if (numlib::LayerHoldsDepth(sample.sampleTop, sample.sampleBottom, topIsBoundary, m)) return &sample;
  }
  return nullptr;
}

bool SampleWithinLayer(const ImportLabTestNode& sample, double top, double bottom) {
  // Both ends count within tolerance: a sample from 2.0 to 3.0 lies within a layer from 2.0 down
  // to 3.0.
  return numlib::DepthAtOrBelow(sample.sampleTop, top) && numlib::DepthAtOrAbove(sample.sampleBottom, bottom);
}
