// SPDX-License-Identifier: MIT
#include "calc/stresses.h"

#include <iterator>
#include <optional>
#include <string>

#include "calc/calcmessages.h"
#include "calc/caliculate.h"
#include "calc/effectivestressstop.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"

namespace {

// Linear interpolation of σv and σv' at depth z on the profile. 1 when done, 0 when z lies deeper
// than the last entry (nothing written), -1 on a zero-length step.
int InterpolateProfile(const OverburdenProfile& p, double z, double* sv, double* sve) {
  for (int k = 1; k < p.count; ++k) {
    if (z > p.depth[k]) continue;
    const double step = p.depth[k] - p.depth[k - 1];
    if (step == 0.0) return -1;
    const double f = (z - p.depth[k - 1]) / step;
    *sv = p.sigmaV[k - 1] + (p.sigmaV[k] - p.sigmaV[k - 1]) * f;
    *sve = p.sigmaVe[k - 1] + (p.sigmaVe[k] - p.sigmaVe[k - 1]) * f;
    return 1;
  }
  return 0;
}

// The unit-weight stops say where: the layer's row number on the layer page and its name.
std::string LayerStopText(const char* stop, const BoringRecord& doc, int layer, int row) {
  std::string text = std::string(stop) + "\n第" + std::to_string(row + 1) + "層";
  const std::string name = cp932::ToUtf8(doc.layerName[layer].View());
  if (!name.empty()) text += "（" + name + "）";
  return text;
}

}  // namespace

std::optional<std::string> ComputeStresses(const BoringRecord& doc, std::uint32_t mask,
                                           const std::vector<int>& layerRows, OverburdenProfile& p,
                                           StressTable& st) {
  const double gw = doc.groundwaterDepth;
  const double gammaW = WaterUnitWeight(g_DisplayUnit, g_ConvertRate);

  p.count = 1;
  p.depth[0] = p.sigmaV[0] = p.sigmaVe[0] = 0.0;
  auto append = [&p](double depth, double dV, double dE) {
    // One entry per layer bottom plus the surface and the water level can exceed the room.
    if (p.count >= static_cast<int>(std::size(p.depth))) return false;
    p.depth[p.count] = depth;
    p.sigmaV[p.count] = p.sigmaV[p.count - 1] + dV;
    p.sigmaVe[p.count] = p.sigmaVe[p.count - 1] + dE;
    ++p.count;
    return true;
  };
  double prevBottom = 0.0;
  bool waterPending = true;
  for (int j = 0; j < doc.layerCount; ++j) {
    const double gt = doc.gammaT[j], gs = doc.gammaSat[j], bottom = doc.layerBottom[j];
    if (gt <= 0.0) return LayerStopText(calcmsg::kGammaTNotPositive, doc, j, layerRows[j]);
    if (gs <= 0.0) return LayerStopText(calcmsg::kGammaSatNotPositive, doc, j, layerRows[j]);
    bool ok = true;
    if (gw > bottom) {
      const double d = bottom - prevBottom;
      ok = append(bottom, d * gt, d * gt);
    } else if (waterPending) {
      const double d1 = gw - prevBottom, d2 = bottom - gw;
      if (d1 > 0.0) ok = append(gw, d1 * gt, d1 * gt);
      if (ok && d2 > 0.0) ok = append(bottom, d2 * gs, d2 * (gs - gammaW));
      waterPending = false;
    } else {
      const double d = bottom - prevBottom;
      ok = append(bottom, d * gs, d * (gs - gammaW));
    }
    if (!ok) return calcmsg::kProfileTooLong;
    prevBottom = bottom;
  }

  // An excavation takes off the stresses of what lay above its bottom (below 0: none).
  const double excavatedTo = -doc.fillThickness;
  for (int i = 0; i < doc.testCount; ++i) {
    const double z = doc.calcDepth[i];
    st.notTarget[i] = 0;
    st.fillLayer[i] = 0;
    double prev = 0.0;
    for (int j = 0; j < doc.layerCount; ++j) {
      // The same layer the PL, Dcy and settlement integrations count the point in.
      if (numlib::LayerHoldsDepth(prev, doc.layerBottom[j], j > 0, z)) {
        st.notTarget[i] = doc.nonLiquefiable[j] ? 1 : 0;
        st.fillLayer[i] = doc.fillLayer[j] ? 1 : 0;
        break;
      }
      prev = doc.layerBottom[j];
    }
    // A test on the excavation's bottom takes the stresses of that bottom, which the excavation then
    // takes off to exactly 0, not to a rounding error's worth either side.
    const double at = excavatedTo > 0.0 && numlib::OnBoundary(excavatedTo, z) ? excavatedTo : z;
    st.sigmaV[i] = st.sigmaVe[i] = 0.0;
    if (InterpolateProfile(p, at, &st.sigmaV[i], &st.sigmaVe[i]) < 0) return calcmsg::kDivisionByZero;
  }

  if (excavatedTo > 0.0) {
    double sv = 0.0, sve = 0.0;
    const int found = InterpolateProfile(p, excavatedTo, &sv, &sve);
    if (found < 0) return calcmsg::kDivisionByZero;
    // Dug below the last layer, the excavation takes all of it, whatever weight it was typed with.
    if (found == 0) {
      sv = p.sigmaV[p.count - 1];
      sve = p.sigmaVe[p.count - 1];
    }
    st.SetOffsets(-sv, -sve);
  }
  return NoEffectiveStressStop(doc, st, mask, gammaW, layerRows);
}

int CCaliculate::BuildStresses() {
  const BoringRecord& doc = *g_Document;
  // The document is in depth order by now: its rows are the layer page's.
  const std::optional<std::string> stop = ComputeStresses(doc, CalcModeMask, LayerRowsOnceSorted(doc),
                                                          *g_ResultStore.overburden, *g_ResultStore.stress);
  if (!stop) return 1;
  ShowCalcBox(stop->c_str());
  return 0;
}
