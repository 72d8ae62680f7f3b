// SPDX-License-Identifier: MIT
// Where the borehole conversion places a test and a laboratory sample by depth, by the calculation's
// rule (numlib/layermembership.h): a depth within 1 µm of a boundary lies on it, and a depth on the
// boundary between two layers, or between two samples, belongs to the one above. Depths are metres
// below ground; a test stands at its mid-depth.
#pragma once

#include <cstddef>

#include "document/import/boreholeimport.h"

// How many layers, from the first, the converted file holds: those down to kJudgementDepth and the
// first below it.
std::size_t ConvertedLayerCount(const BoreholeImportRecord& record);

// The layer holding depth m as the calculation places the converted test: the first with previous
// bottom < m <= bottom (0 <= m in the first). Null when no layer holds m.
const ImportLayerNode* LayerAtDepth(const BoreholeImportRecord& record, double m);

// Whether the test lies below the bottom of every logged layer (false without layers).
bool TestBelowLoggedLayers(const BoreholeImportRecord& record, const ImportSptNode& test);

// The layer whose values a converted test takes: the layer holding it (LayerAtDepth); for a test
// below every logged layer, the deepest layer the file holds (the last of equal bottoms), which the
// calculation deepens to hold the test. Null when no layer holds the test otherwise (no layers, a
// test above ground, or one between layers out of depth order).
const ImportLayerNode* LayerOfTest(const BoreholeImportRecord& record, const ImportSptNode& test);

// The laboratory sample whose values a converted test takes: the first in the list that holds it. A
// sample holds the depths below its top down to and including its bottom, and a depth on its top as
// well when no other sample ends there (a depth between two samples belongs to the one above).
// Samples need be neither in depth order nor contiguous. Null when no sample holds the test.
const ImportLabTestNode* SampleOfTest(const BoreholeImportRecord& record, const ImportSptNode& test);

// Whether a sample lies within the layer from top down to bottom, an end on the layer's edge within:
// the samples whose wet densities give the layer its unit weights.
bool SampleWithinLayer(const ImportLabTestNode& sample, double top, double bottom);
