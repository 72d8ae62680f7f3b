// SPDX-License-Identifier: MIT
// FL of the road-type standards (road bridge H8, H14, H24, H29, high-pressure gas, manufacturing).
#include "calc/calcglobals.h"
#include "calc/caliculate.h"
#include "calc/roadfamilyruns.h"
#include "calc/roadformulas.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "numlib/layermembership.h"

// Returns 1 only when there is at least one target point and every target point has its flag set.
// No target points, a count of 0 included, gives 0.
int CCaliculate::CheckTargetFlags(const int* givenFlags, const int* notTargetFlags, int count) {
  bool anyTarget = false;
  for (int i = 0; i < count; ++i) {
    if (notTargetFlags[i] != 0) continue;
    anyTarget = true;
    if (givenFlags[i] == 0) return 0;
  }
  return anyTarget ? 1 : 0;
}

// Returns 0 for a standard outside the range, or as soon as a selected level has L 0 at a target
// point. In that case the points already calculated stay written. Otherwise it returns 1.
int CCaliculate::CalcRoadFL(RoadResultTable* table, double kh1, double kh2, double kh3, int standard,
                            int wholeDepth) {
  if (standard < kRoadFamilyH8 || standard > kRoadFamilyPlant) return 0;
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  const double kh[3] = {kh1, kh2, kh3};
  // A level that is not selected is not calculated: nothing shows it, and its coefficient, which
  // nothing checks, must not stop the run.
  LevelResult* level[3] = {};
  for (int k = 0; k < 3; ++k)
    if (LevelSlotSelected(RoadFamilyModeBit(standard), k)) level[k] = table->level[k];
  const int count = doc.testCount;

  for (int i = 0; i < count; ++i) {
    const double zr = doc.GetCalcDepth(i);
    const double effective = st.GetEffectiveStress(i);
    // Cleared for each point, so a flag from an earlier run does not carry over.
    table->lGiven[i] = 0;
    const bool notTarget = RoadFamilyTarget(doc, st, i, standard, wholeDepth) != TargetVerdict::kJudged;
    const double rd = 1.0 - g_GammaDSlope * zr;
    // Without a positive effective stress, L is not written and keeps the table's earlier value.
    if (effective > 0.0) {
      for (int k = 0; k < 3; ++k) {
        if (!level[k]) continue;
        // A given L comes first, then τmax/σ'. Only when neither is present is L the rd·kh·σv/σ'
        // estimate, which is the one case that leaves lGiven at 0.
        if (doc.lGiven[i] > 0.0) {
          level[k]->L[i] = doc.lGiven[i];
          table->lGiven[i] = 1;
        } else if (doc.tauMax[i] > 0.0) {
          level[k]->L[i] = doc.tauMax[i] / effective;
          table->lGiven[i] = 1;
        } else {
          level[k]->L[i] = rd * kh[k] * st.GetTotalStress(i) / effective;
        }
      }
    }
    if (notTarget) {
      // A point that is not a target gets FL 2.0 on every selected level.
      for (LevelResult* lv : level)
        if (lv) lv->FL[i] = 2.0;
    }
    table->notTarget[i] = notTarget ? 1 : 0;
  }
  table->allLGiven = CheckTargetFlags(table->lGiven, table->notTarget, count);

  for (int i = 0; i < count; ++i) {
    if (table->notTarget[i]) continue;
    const double n1 = roadfl::NormalisedN(doc.nValue[i], st.sigmaVe[i], standard, g_DisplayUnit);
    double na;
    // The gravel formula comes first for every standard. H29 uses its own single fines factor; the
    // others use c1 and c2.
    if (roadfl::IsGravel(standard, doc.formulaKind[i], doc.d50[i])) {
      na = roadfl::GravelCorrectedN(n1, doc.d50[i]);
    } else if (standard == kRoadFamilyH29) {
      const double cfc = roadfl::H29FinesFactor(doc.fc[i]);
      na = roadfl::H29CorrectedN(n1, cfc);
      table->c1[i] = cfc;
    } else {
      const roadfl::FinesCoefficients c = roadfl::SandFinesCoefficients(doc.fc[i]);
      // For example, Fc 30 gives c1 1.4 and c2 1.11, so N1 10 becomes Na 15.11.
      na = c.c1 * n1 + c.c2;
      table->c1[i] = c.c1;
      table->c2[i] = c.c2;
    }
    double rl = roadfl::StrengthRatioRL(standard, na);
    table->N1[i] = n1;
    table->Na[i] = na;
    table->rlGiven[i] = 0;
    // A given RL replaces the calculated one, but N1 and Na are still stored.
    if (doc.rlGiven[i] > 0.0) {
      rl = doc.rlGiven[i];
      table->rlGiven[i] = 1;
    }
    table->RL[i] = rl;

    if (level[0]) level[0]->R[i] = rl;
    if (level[1]) level[1]->R[i] = rl;
    // Only the type II level scales R by the correction factor.
    if (level[2]) level[2]->R[i] = roadfl::TypeIICorrection(rl) * rl;
    for (int k : {1, 2, 0}) {
      if (!level[k]) continue;
      // A zero L returns at once, before FL is divided, and later points are left unwritten.
      if (level[k]->L[i] == 0.0) return 0;
      level[k]->FL[i] = level[k]->R[i] / level[k]->L[i];
    }
    const double zr = doc.GetCalcDepth(i);
    const bool withinLimit = numlib::DepthAtOrAbove(zr, g_JudgeDepthLimit);
    // Level 1 reduces deeper points only within the judgement depth limit. Both level 2 types also
    // reduce them when the whole-depth switch is 1.
    if (level[0]) level[0]->DE[i] = roadfl::ReductionFactor(level[0]->FL[i], rl, zr, withinLimit);
    for (int k : {1, 2}) {
      if (!level[k]) continue;
      level[k]->DE[i] =
          roadfl::ReductionFactor(level[k]->FL[i], level[k]->R[i], zr, withinLimit || wholeDepth == 1);
    }
  }
  return 1;
}
