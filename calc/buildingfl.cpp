// SPDX-License-Identifier: MIT
// FL, L, R, Na, β and γcy of the building foundation guideline (1988/2001 and 2019).
#include "calc/buildingformulas.h"
#include "calc/calcglobals.h"
#include "calc/caliculate.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/results.h"

int CCaliculate::CalcBuildingFL(BuildResult* record, int kind) {
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  const int count = doc.testCount;

  for (int i = 0; i < count; ++i) {
    record->lGiven[i] = 0;
    // A test without effective stress is judged: below, as liquefied.
    const TargetVerdict verdict = BuildingTarget(doc, st, i, kind);
    const bool notTarget =
        verdict == TargetVerdict::kNotTarget || verdict == TargetVerdict::kGammaDNotPositive;
    if (notTarget) {
      record->beta1988[i] = 1.0;
      record->beta[i] = 1.0;
      record->FL[i] = 2.0;
    }
    record->notApplicable[i] = notTarget ? 1 : 0;
  }

  if (g_StandardParams.alphaMax == 0.0) g_StandardParams.alphaMax = 200.0;
  if (g_StandardParams.magnitude == 0.0) g_StandardParams.magnitude = 8.0;
  const double alphaMax = g_StandardParams.alphaMax;
  const double rn = 0.1 * (g_StandardParams.magnitude - 1.0);

  for (int i = 0; i < count; ++i) {
    if (record->notApplicable[i]) continue;
    const double z = doc.calcDepth[i];
    const double sv = st.sigmaV[i], sve = st.sigmaVe[i];
    double l;
    if (doc.lGiven[i] > 0.0) {
      l = doc.lGiven[i];
      record->lGiven[i] = 1;
    } else {
      // A judged test whose load comes from γd lies above the depth where γd reaches 0; τmax takes
      // no γd, so it gives the load at any depth.
      const double rd = 1.0 - building::kGammaDSlope * z;
      double tauD = 0.0;
      if (sve != 0.0 && rn != 0.0 && alphaMax != 0.0 && sv != 0.0) {
        if (doc.tauMax[i] != 0.0) {
          tauD = rn * doc.tauMax[i];
          record->lGiven[i] = 1;
        } else {
          tauD = rn * alphaMax * sv * rd / 980.0;
        }
      }
      if (sve != 0.0) l = tauD / sve;
    }
    if (sve == 0.0) {
      // No effective stress: the point is judged liquefied (L 0, FL 0), even over a given L; it has
      // no normalised N, so Na stays 0 and R is the laboratory RL or 0.
      record->L[i] = 0.0;
      record->Na[i] = 0.0;
      record->rlGiven[i] = doc.rlGiven[i] > 0.0 ? 1 : 0;
      record->R[i] = record->rlGiven[i] ? doc.rlGiven[i] : 0.0;
      record->FL[i] = 0.0;
      continue;
    }
    record->L[i] = l;
    // No seismic load at a judged point is a parameter fault, not a liquefied layer.
    if (l == 0.0) return 0;
    const double cn = building::StressCorrection(sve, kind, g_DisplayUnit, g_ConvertRate);
    const double na = cn * doc.nValue[i] + building::FinesCorrection(doc.fc[i]);
    record->Na[i] = na;
    double r = building::ResistanceRatio(na);
    record->rlGiven[i] = 0;
    if (doc.rlGiven[i] > 0.0) {
      r = doc.rlGiven[i];
      record->rlGiven[i] = 1;
    }
    record->R[i] = r;
    record->FL[i] = r <= 0.0 ? 0.0 : r / l;
  }
  record->allLGiven = CheckTargetFlags(record->lGiven, record->notApplicable, count);

  for (int i = 0; i < count; ++i) {
    const double z = doc.calcDepth[i], fl = record->FL[i], na = record->Na[i];
    if (!record->notApplicable[i]) record->beta1988[i] = building::Beta1988(fl, z, na, record->beta1988[i]);
    if (fl >= 1.0)
      record->beta[i] = 1.0;
    else if (!record->notApplicable[i])
      record->beta[i] = building::BetaFromNa(fl, z, na, kind, g_JudgeDepthLimit);
  }

  record->Dcy = 0.0;
  for (int i = 0; i < count; ++i) {
    // The strain curves need a load; a judged point without effective stress takes their largest
    // strain, as a liquefied layer.
    const bool withoutStress = !record->notApplicable[i] && st.sigmaVe[i] == 0.0;
    record->gammaCy[i] = withoutStress
                             ? building::kLargestCyclicStrain
                             : building::CyclicShearStrain(record->FL[i], record->L[i], record->Na[i]);
  }
  return 1;
}
