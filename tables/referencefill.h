// SPDX-License-Identifier: MIT
// Applying one entry of the user reference-value table to a layer: the entry's code becomes the
// layer's reference code (in the document and on its grid row), its unit weights and flag go into
// the layer's row, and its grain values into every test whose calculation depth lies in the layer.
// Cells are written when `overwrite` is set or when they are empty; silt is never filled. Only the
// reference code reaches the document here; the rest follows with the pages' next Get.
#pragma once

#include <optional>
#include <string>

class SoilLayerSheet;
class TestDataSheet;
struct BoringRecord;
struct RefValueNode;

struct ReferenceFillResult {
  bool applied = false;                // false: no data row selected on the soil page
  std::optional<std::string> message;  // a depth that is not a number stopped the fill (UTF-8)
};

// The layer is the soil page's selected data row s (layer s - 1); it spans from the bottom in the
// row above (0 for the first layer or an empty cell) to its own bottom (0 when empty); a test at
// depth z belongs to it as the calculation places it (numlib/layermembership.h: top < z <= bottom, a
// test on a boundary belonging to the layer above it, and 0 <= z in the first layer). `document` may
// be null (no code is then stored).
ReferenceFillResult ApplyReferenceEntry(const RefValueNode& entry, SoilLayerSheet& soil, TestDataSheet& tests,
                                        BoringRecord* document, bool overwrite);
