// SPDX-License-Identifier: MIT
#include "tables/referencefill.h"

#include <cstring>

#include "document/boringrecord.h"
#include "document/reftable.h"
#include "numlib/layermembership.h"
#include "tables/cellnumber.h"
#include "tables/soillayersheet.h"
#include "tables/testdatasheet.h"

namespace {

// The bottom depth in a grid row: 0 when empty, nothing when not a number.
std::optional<double> BottomOf(const SoilLayerSheet& soil, int row, std::optional<std::string>* message) {
  const std::string& text = soil.cells().cell(SoilLayerSheet::kBottom, row);
  if (text.empty()) return 0.0;
  const std::optional<double> value = cellnum::Parse(text);
  if (!value) *message = NotANumberMessage(text);
  return value;
}

}  // namespace

ReferenceFillResult ApplyReferenceEntry(const RefValueNode& entry, SoilLayerSheet& soil, TestDataSheet& tests,
                                        BoringRecord* document, bool overwrite) {
  ReferenceFillResult result;
  const int s = soil.selectedDataRow();
  if (s < 0) return result;
  result.applied = true;
  const std::string code(entry.code, strnlen(entry.code, sizeof entry.code));
  if (document) document->userClassCode[s - 2].Assign(code);
  soil.setReferenceCode(s, code);

  GridCells& layers = soil.cells();
  auto fill = [&](int column, const std::string& text) {
    if (overwrite || layers.isEmpty(column, s)) layers.setCell(column, s, text);
  };
  fill(SoilLayerSheet::kGammaT, cellnum::Format(entry.gammaT));
  fill(SoilLayerSheet::kGammaSat, cellnum::Format(entry.gammaSat));
  fill(SoilLayerSheet::kNonLiquefiable, cellnum::FormatInt(entry.nonLiquefiable));

  const std::optional<double> bottom = BottomOf(soil, s, &result.message);
  if (!bottom) return result;
  const std::optional<double> top = s == 2 ? 0.0 : BottomOf(soil, s - 1, &result.message);
  if (!top) return result;
  const GridCells::Batch batch(tests.cells());
  for (int row = 2; row <= tests.cells().lastRow(); ++row) {
    const std::string& depthText = tests.cells().cell(TestDataSheet::kCalcDepth, row);
    if (depthText.empty()) continue;
    const std::optional<double> z = cellnum::Parse(depthText);
    if (!z) {
      result.message = NotANumberMessage(depthText);
      return result;
    }
    if (numlib::LayerHoldsDepth(*top, *bottom, s > 2, *z)) tests.fillReference(row, entry, overwrite);
  }
  return result;
}
