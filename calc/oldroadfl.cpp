// SPDX-License-Identifier: MIT
// FL of the older road-bridge specifications and of the fire-service new standard (three-term R).
#include <optional>
#include <string>

#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "calc/caliculate.h"
#include "calc/caliculate_kestrel.h"
#include "calc/kestrelparams.h"
#include "calc/oldroadformulas.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "document/textfile.h"

namespace {

// The three strength terms of one test, the R used for FL, and whether that R came from an entered
// RL.
struct StrengthTerms {
  double r1, r2, r3, r;
  bool rlGiven;
};

// An RL above 0 replaces R1 + R2 + R3 as R, though all three terms are still worked out and
// stored. For example, an RL of 0.3 gives R = 0.3 whatever R1 to R3 are.
StrengthTerms ThreeTermStrength(const BoringRecord& doc, const StressTable& st, int i) {
  const double sk = oldroad::StressKgfPerCm2(st.sigmaVe[i], g_DisplayUnit, g_ConvertRate);
  StrengthTerms t;
  t.r1 = oldroad::StrengthR1(doc.nValue[i], sk);
  t.r2 = oldroad::StrengthR2(doc.d50[i]);
  t.r3 = oldroad::StrengthR3(doc.fc[i]);
  t.rlGiven = doc.rlGiven[i] > 0.0;
  t.r = t.rlGiven ? doc.rlGiven[i] : t.r1 + t.r2 + t.r3;
  return t;
}

// Pass 2 of both standards for the judged points. clampFL: a negative FL becomes 0.
template <typename Record>
int ThreeTermPass(const BoringRecord& doc, const StressTable& st, Record* r, bool clampFL) {
  // Tests marked notTarget in pass 1 are skipped and keep the DE 1 and FL 2 set there.
  for (int i = 0; i < doc.testCount; ++i) {
    if (r->notTarget[i]) continue;
    const StrengthTerms t = ThreeTermStrength(doc, st, i);
    r->R1[i] = t.r1;
    r->R2[i] = t.r2;
    r->R3[i] = t.r3;
    r->R[i] = t.r;
    r->rlGiven[i] = t.rlGiven ? 1 : 0;
    // A zero L stops the whole pass with a message box and a 0 return. The tests before it keep
    // the values already written.
    if (r->L[i] == 0.0) {
      ShowCalcBox(calcmsg::kDivisionByZero);
      return 0;
    }
    // FL = R / L; for example, R 0.25 and L 0.5 give FL 0.5, and with it the DE for that FL and
    // depth.
    double fl = t.r / r->L[i];
    // Only the older road bridge passes clampFL; the fire-service new standard keeps a negative
    // FL, which LibraryFL still counts as 0 when it integrates PL.
    if (clampFL && fl < 0.0) fl = 0.0;
    r->FL[i] = fl;
    r->DE[i] = oldroad::ReductionFactor(fl, doc.calcDepth[i], g_JudgeDepthLimit);
  }
  return 1;
}

}  // namespace

// Pass 1 sets L for each test with non-zero effective stress and marks tests outside the target
// rule with DE 1 and FL 2. Pass 2 (ThreeTermPass) then computes R, FL and DE for the rest,
// clamping negative FL.
int CCaliculate::CalcRoadOldFL(RoadOldResult* record) {
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  const double ks = oldroad::EffectiveSeismicCoef(g_StandardParams.ks, g_StandardParams.ksDirect);
  for (int i = 0; i < doc.testCount; ++i) {
    const bool notTarget = ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, true) != TargetVerdict::kJudged;
    // SeismicLoad divides by σv', so L is only set when σv' is not 0. Otherwise the record keeps
    // whatever L it held.
    if (st.sigmaVe[i] != 0.0)
      record->L[i] = oldroad::SeismicLoad(doc.calcDepth[i], ks, st.sigmaV[i], st.sigmaVe[i]);
    if (notTarget) {
      record->DE[i] = 1.0;
      record->FL[i] = 2.0;
    }
    record->notTarget[i] = notTarget ? 1 : 0;
  }
  return ThreeTermPass(doc, st, record, true);
}

int CCaliculate::CalcFireNewFL(FireNewResult* record) {
  // The parameter file is looked up with its name matched in any letter case.
  const std::string sitePath = FindFileNoCase(kKestrelFileName);
  FileReadError unread = FileReadError::kNone;
  std::optional<KestrelParameters> site = ReadKestrelFile(sitePath, &unread);
  // A parameter file that is there but cannot be read cannot drive the site formula either.
  if (ShowFileReadError(nullptr, unread, sitePath, calcmsg::kCalcErrorCaption)) return 0;
  // With a readable file the site formula replaces the standard block entirely. Without one, the
  // code below runs.
  if (site) {
    // A parameter file without both numbers cannot drive the site formula.
    if (!site->Complete()) {
      ShowCalcBox(calcmsg::kKestrelIncomplete);
      return 0;
    }
    // The variant calculates with A and B and writes into the same record. The result titles and
    // method label get the site suffix.
    CCaliculate_Kestrel variant(*site->parameterA, *site->parameterB, g_Document, g_ResultStore.stress,
                                record);
    g_FireNewResultTitle = std::string(calcmsg::kFireNewResultTitle) + calcmsg::kKestrelSuffix;
    g_FireNewSheetTitle = std::string(calcmsg::kFireNewSheetTitle) + calcmsg::kKestrelSuffix;
    g_FireNewMethodLabel = std::string(calcmsg::kFireNewMethodLabel) + " " + calcmsg::kKestrelSuffix;
    const int done = variant.Calculate();
    // The variant never sets the given-L flags, so allLGiven is reset here.
    record->allLGiven = 0;
    return done;
  }

  // The standard block sets the plain titles again, so a suffix from an earlier site-formula run
  // does not remain.
  g_FireNewResultTitle = calcmsg::kFireNewResultTitle;
  g_FireNewSheetTitle = calcmsg::kFireNewSheetTitle;
  g_FireNewMethodLabel = calcmsg::kFireNewMethodLabel;
  const BoringRecord& doc = *g_Document;
  const StressTable& st = *g_ResultStore.stress;
  const double ks = oldroad::EffectiveSeismicCoef(g_StandardParams.fireKs, g_StandardParams.fireKsDirect);
  for (int i = 0; i < doc.testCount; ++i) {
    // A given L needs no stress: such a test is judged even without effective stress.
    const bool lGiven = doc.lGiven[i] > 0.0;
    // Stress is required for the target rule only when no L is entered.
    const bool notTarget = ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, !lGiven) != TargetVerdict::kJudged;
    // The flag is cleared for each test first, so a test whose L is no longer entered does not
    // keep an old flag.
    record->lGiven[i] = 0;
    if (lGiven) {
      record->L[i] = doc.lGiven[i];
      record->lGiven[i] = 1;
    } else if (st.sigmaVe[i] != 0.0) {
      record->L[i] = oldroad::SeismicLoad(doc.calcDepth[i], ks, st.sigmaV[i], st.sigmaVe[i]);
    }
    if (notTarget) {
      record->DE[i] = 1.0;
      record->FL[i] = 2.0;
    }
    record->notTarget[i] = notTarget ? 1 : 0;
  }
  record->allLGiven = CheckTargetFlags(record->lGiven, record->notTarget, doc.testCount);
  // Unlike the older road bridge, a negative FL is kept (clampFL false).
  return ThreeTermPass(doc, st, record, false);
}
