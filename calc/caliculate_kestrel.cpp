// SPDX-License-Identifier: MIT
#include "calc/caliculate_kestrel.h"

#include "calc/calcmessages.h"
#include "calc/oldroadformulas.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/checkedmath.h"

namespace {
constexpr double kSiteDepthLimit = 20.0;
}

// The constructor only stores its arguments through the setters; the pointers are kept as given,
// and each must stay valid for every later Calculate or per-point call.
CCaliculate_Kestrel::CCaliculate_Kestrel(double parameterA, double parameterB, BoringRecord* boring,
                                         StressTable* stressTable, FireNewResult* result) {
  SetSiteParameters(parameterA, parameterB);
  SetBoring(boring);
  SetResult(result);
  SetStressTable(stressTable);
}

CCaliculate_Kestrel::~CCaliculate_Kestrel() = default;

void CCaliculate_Kestrel::SetSiteParameters(double parameterA, double parameterB) {
  m_parameterA = parameterA;
  m_parameterB = parameterB;
}

// Each test's notTarget and lGiven flags are reset first. A test the three-term rule does not
// judge within the fixed 20 m gets DE 1 and FL 2, and its N1 is still stored. A judged test stores
// R before the L check, so a stop leaves that point's R set but its FL unchanged.
int CCaliculate_Kestrel::Calculate() {
  const BoringRecord& doc = *m_boring;
  for (int i = 0; i < doc.testCount; ++i) {
    m_result->notTarget[i] = 0;
    m_result->lGiven[i] = 0;
    if (ThreeTermTarget(doc, *m_stressTable, i, kSiteDepthLimit, true) != TargetVerdict::kJudged) {
      m_result->notTarget[i] = 1;
      m_result->DE[i] = 1.0;
      m_result->FL[i] = 2.0;
      CalcN1(i);
      continue;
    }
    const double n1 = CalcN1(i);
    const double l = CalcL(i);
    // The site formula applies only when Fc <= 20 and 7 <= N1 <= 25. For example, Fc 10 and N1 16
    // give A·4 + B. Both branches call CalcN1 again, which rewrites the same N1.
    const double r = (doc.fc[i] > 20.0 || n1 < 7.0 || n1 > 25.0) ? CalcStandardR(i) : CalcSiteR(i);
    m_result->R[i] = r;
    if (l == 0.0) {
      ShowCalcBox(calcmsg::kDivisionByZero);
      ShowCalcBox(calcmsg::kSiteStrengthFailed);
      return 0;
    }
    // DE is computed after FL is stored, because the reduction factor reads FL from the record.
    m_result->FL[i] = r / l;
    CalcReductionFactor(i);
  }
  return 1;
}

// σ'v is multiplied by g_ConvertRate when g_DisplayUnit is not 0, so that it meets the constant 70
// in one unit system. For example, N 10 with σ'v 30 gives 170·10/100 = 17.
double CCaliculate_Kestrel::CalcN1(int index) {
  double sigma = m_stressTable->sigmaVe[index];
  if (g_DisplayUnit != 0) sigma *= g_ConvertRate;
  const double n1 = 170.0 * m_boring->nValue[index] / (sigma + 70.0);
  m_result->N1[index] = n1;
  return n1;
}

// L takes the stresses as stored, without the unit conversion that N1 applies.
double CCaliculate_Kestrel::CalcL(int index) {
  const double ks = oldroad::EffectiveSeismicCoef(g_StandardParams.fireKs, g_StandardParams.fireKsDirect);
  const double l = oldroad::SeismicLoad(m_boring->calcDepth[index], ks, m_stressTable->sigmaV[index],
                                        m_stressTable->sigmaVe[index]);
  m_result->L[index] = l;
  return l;
}

double CCaliculate_Kestrel::CalcSiteR(int index) {
  const double n1 = CalcN1(index);
  return m_parameterA * checked::sqrt(n1) + m_parameterB;
}

double CCaliculate_Kestrel::CalcStandardR(int index) {
  const double n1 = CalcN1(index);
  // The three terms are stored separately, and R is their sum.
  const double r1 = 0.0882 * checked::sqrt(n1 / 1.7);
  const double r2 = oldroad::StrengthR2(m_boring->d50[index]);
  const double r3 = oldroad::StrengthR3(m_boring->fc[index]);
  m_result->R1[index] = r1;
  m_result->R2[index] = r2;
  m_result->R3[index] = r3;
  return r1 + r2 + r3;
}

double CCaliculate_Kestrel::CalcReductionFactor(int index) {
  const double de =
      oldroad::ReductionFactor(m_result->FL[index], m_boring->calcDepth[index], kSiteDepthLimit);
  m_result->DE[index] = de;
  return de;
}
