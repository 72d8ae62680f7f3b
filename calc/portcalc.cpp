// SPDX-License-Identifier: MIT
// The port facility standard and the reclaimed-land handbook: ranks on the port zone chart.
#include <algorithm>

#include "calc/caliculate.h"
#include "calc/oldroadformulas.h"
#include "calc/portformulas.h"
#include "calc/portzone.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/results.h"

// Forwards to the free function, which ranks the point on the polygons of the port zone chart.
int CCaliculate::GetPortZone(double acceleration, double nValue) {
  return ::GetPortZone(acceleration, nValue);
}

void CCaliculate::CalcPort(PortResult* record) {
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  for (int i = 0; i < doc.testCount; ++i) record->notTarget[i] = st.notTarget[i];

  for (int i = 0; i < doc.testCount; ++i) {
    // -1 marks a value as not calculated; skipped and unjudged points keep it.
    record->alphaEq[i] = record->nEq1[i] = record->nEq2[i] = -1.0;
    if (record->notTarget[i]) continue;
    const bool judged = PortTarget(doc, st, i) != TargetVerdict::kNotTarget;
    // The 1 is provisional for judged points and is replaced in the switch below; points judged
    // not target keep 0.
    record->rank[i] = judged ? 1 : 0;
    if (!judged) continue;

    const double n = doc.nValue[i];
    // The port formulas take kN/m2, so a stress shown in the other unit is converted by
    // g_ConvertRate first.
    const double sigma = g_DisplayUnit == 0 ? st.sigmaVe[i] : st.sigmaVe[i] * g_ConvertRate;
    const int soilClass = port::SoilClass(doc.fc[i], doc.ip[i]);
    double n65 = port::EquivalentN65(n, sigma);
    // Classes 1 and 2 divide by the fines factor: Fc 10 gives 0.75, so an n65 of 10 becomes 13.33.
    if (soilClass == 1 || soilClass == 2) n65 /= port::FinesFactor(doc.fc[i]);
    const double nPlastic = port::PlasticityCorrectedN(n, doc.ip[i]);
    if (soilClass >= 2) record->nEq2[i] = nPlastic;
    record->nEq1[i] = n65;

    // With a zero σ'v, alphaEq stays -1 and Dr, d1 and cα are not written.
    if (st.sigmaVe[i] != 0.0) {
      double dr = port::RelativeDensity(n, sigma);
      // WaveCountExponent can clamp dr to 1, so the clamped value is what Dr stores.
      const double d1 = port::WaveCountExponent(soilClass, &dr);
      const double cAlpha = port::WaveCountCorrection(doc.nef[i], d1);
      // The stress at the time of the earthquake can vanish under an excavation: no acceleration.
      const double effective = st.GetEffectiveStress(i);
      // For example, τmax 0.3, effective stress 100 and cα 1 give 0.7·0.3·980/100 = 2.058.
      if (effective > 0.0) record->alphaEq[i] = 0.7 * doc.tauMax[i] * 980.0 / effective / cAlpha;
      record->Dr[i] = dr;
      record->d1[i] = d1;
      record->cAlpha[i] = cAlpha;
    }

    const double a = record->alphaEq[i];
    switch (soilClass) {
      case 0:
      case 1:
        record->rank[i] = GetPortZone(a, n65);
        record->rankCase[i] = 1;
        break;
      // Class 2 ranks both equivalent N-values and lets Class2RankCase combine the two zones.
      case 2: {
        const port::RankCase rc =
            port::Class2RankCase(GetPortZone(a, n65), GetPortZone(a, nPlastic), n65, nPlastic);
        record->rank[i] = rc.rank;
        record->rankCase[i] = rc.caseNo;
        break;
      }
      default:
        // Class 3 discards n65 and ranks by the plasticity-corrected N alone.
        record->nEq1[i] = -1.0;
        record->rank[i] = GetPortZone(a, nPlastic);
        record->rankCase[i] = 2;
        break;
    }
  }
}

void CCaliculate::CalcReclaim(ReclaimResult* record) {
  BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  for (int i = 0; i < doc.testCount; ++i) {
    const bool notTarget = ReclaimTarget(doc, st, i) == TargetVerdict::kNotTarget;
    // Only rank row 0 is cleared for a point that is not a target; rows 1 to 3 are left as they
    // were.
    if (notTarget) record->rank[0][i] = 0;
    record->notTarget[i] = notTarget ? 1 : 0;
  }

  for (int i = 0; i < doc.testCount; ++i) {
    if (record->notTarget[i]) continue;
    // The estimate is computed on the first target test and written into the document. Every later
    // test, and a later run, reuses it; a positive value already present is never recomputed.
    if (doc.estimatedAcceleration <= 0.0)
      doc.estimatedAcceleration =
          reclaim::EstimatedAcceleration(doc.naturalFrequency, doc.baseAcceleration, doc.waveKind);
    const double alphaEst = doc.estimatedAcceleration;
    const double z = doc.calcDepth[i];
    const double c = reclaim::DepthFactor(z, doc.waveKind);
    const double sv = st.sigmaV[i], sve = st.sigmaVe[i];
    // Row 0 comes from τmax; rows 1 to 3 are c·αest·σv/σ'v times 0.455, 0.945 and 0.7·tauFactor.
    // For example, c 0.81, αest 200 and σv/σ'v 2 give a ratio of 324, so rows 1 and 2 are 147.42
    // and 306.18. With σ'v 0, all four stay 0.
    double accel[4] = {0.0, 0.0, 0.0, 0.0};
    if (sve != 0.0) {
      const double ratio = c * alphaEst * sv / sve;
      accel[0] = 0.7 * doc.tauMax[i] * 980.0 / sve;
      accel[1] = 0.455 * ratio;
      accel[2] = 0.945 * ratio;
      accel[3] = 0.7 * doc.tauFactor * ratio;
    }
    const double n = doc.nValue[i];
    const double nPrime =
        reclaim::EquivalentN(n, oldroad::StressKgfPerCm2(sve, g_DisplayUnit, g_ConvertRate));
    bool retest = false;
    const double neq = reclaim::ChartN(n, nPrime, doc.fc[i], doc.ip[i], &retest);
    const bool ranked = RankedOnTheZoneChart(doc, i);
    for (int v = 0; v < 4; ++v) {
      record->alphaEq[v][i] = accel[v];
      int rank = GetPortZone(accel[v], neq);
      // For the retest class, a zone other than 1 or 2 is tried again with N'/0.5 (floored at 0):
      // zone 0 stays 0, and any other zone becomes 3.
      if (retest && rank != 1 && rank != 2)
        rank = GetPortZone(accel[v], std::max(nPrime / 0.5, 0.0)) == 0 ? 0 : 3;
      // The accelerations are stored either way, but a point not ranked on the chart gets rank 0
      // on every row.
      record->rank[v][i] = ranked ? rank : 0;
    }
    record->nEq[i] = neq;
  }
}
