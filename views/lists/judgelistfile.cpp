// SPDX-License-Identifier: MIT
#include "views/lists/judgelistfile.h"

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "views/lists/listfiletext.h"

namespace lists {
namespace {

// Counts the tests at 20 m or deeper (one on 20 m within kSameDepth counts); true once the row just
// written was the second of them.
class DepthLimit {
 public:
  explicit DepthLimit(bool active) : m_active(active) {}
  // Thanks to short-circuiting, m_deep counts only tests at or below 20 m, and only while the
  // limit is active. With depths 18, 20 and 21, the call for 21 returns true and the caller stops
  // there. Later calls never see 2 again.
  bool Reached(double depth) { return m_active && numlib::DepthAtOrBelow(depth, 20.0) && ++m_deep == 2; }

 private:
  bool m_active;
  int m_deep = 0;
};

// ",<value>" with format, or "," alone when the value was not given (negative).
void OptionalField(ListFileText& out, const char* format, double value) {
  // Any negative value means not given. Zero is a real value and is written.
  if (value >= 0)
    out.Format(format, value);
  else
    out << ",";
}

// A test whose FL and R are both exactly 2.0 counts as not judged. Every writer gives it stars
// instead of result values.
bool NotJudged(double fl, double r) { return fl == 2.0 && r == 2.0; }

// Common start of a row: depth, N-value, stored σv and σv'.
void RowStart(ListFileText& out, const BoringRecord& doc, const StressTable& stress, int i, const char* nFormat) {
  out.Format("%5.2f", doc.calcDepth[i]);
  out.Format(nFormat, doc.nValue[i]);
  out.Format(",%5.2f,%5.2f", stress.sigmaV[i], stress.sigmaVe[i]);
}

// Older road bridge and the fire-service new standard share their columns.
template <typename Record>
void WriteRTerms(ListFileText& out, const ListInputs& in, const Record& rec) {
  const BoringRecord& doc = *in.document;
  out << "深度,Ｎ値,σv,σv',Ｄ５０,Ｆｃ,Ｒ１,Ｒ２,Ｒ３,Ｒ,Ｌ,ＦＬ\n";
  DepthLimit limit(true);
  for (int i = 0; i < doc.testCount; ++i) {
    RowStart(out, doc, *in.stress, i, ",%2g");
    OptionalField(out, ",%6.4f", doc.d50[i]);
    OptionalField(out, ",%5.1f", doc.fc[i]);
    // Six stars keep a starred row at the twelve fields of the header line.
    if (NotJudged(rec.FL[i], rec.R[i]) || rec.notTarget[i]) {
      out << ",*,*,*,*,*,*";
    } else {
      out.Format(",%6.3f,%6.3f,%6.3f,%6.3f,%6.3f,%6.3f", rec.R1[i], rec.R2[i], rec.R3[i], rec.R[i], rec.L[i],
                 rec.FL[i]);
    }
    out << "\n";
    // The row is written before the check, so the second deep test still appears in the file.
    if (limit.Reached(doc.calcDepth[i])) break;
  }
}

void WriteBuilding(ListFileText& out, FigureKind kind, const ListInputs& in, const BuildResult& rec) {
  const BoringRecord& doc = *in.document;
  // fcSetting 1 switches the first column after the stresses from silt to Fc, in both the header
  // line and the rows.
  const bool fc = doc.fcSetting == 1;
  // Only the 1988 kind leaves out the β and γcy columns.
  const bool withStrain = kind != figure::kBuild1988;
  out << (fc ? "深度,Ｎ値,σv,σv',Fc,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ" : "深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ");
  out << (withStrain ? ",β,γcy,沈下量\n" : "\n");
  // The 2019 kind gets an inactive limit and so writes every test.
  DepthLimit limit(kind != figure::kBuild2019);
  for (int i = 0; i < doc.testCount; ++i) {
    const double depth = doc.calcDepth[i];
    RowStart(out, doc, *in.stress, i, ",%3g");
    OptionalField(out, ",%5.1f", fc ? doc.fc[i] : doc.silt[i]);
    OptionalField(out, ",%5.1f", doc.clay[i]);
    OptionalField(out, ",%5.1f", doc.ip[i]);
    if (rec.notApplicable[i])
      out << ",*";
    else
      out.Format(",%5.1f", rec.Na[i]);
    // Outside 2019, any test below 20 m is starred, as are not-judged and not-applicable tests.
    // The stars replace every result column of the row.
    const bool star = (kind != figure::kBuild2019 && numlib::DepthBelow(depth, 20.0)) ||
                      NotJudged(rec.FL[i], rec.R[i]) || rec.notApplicable[i];
    if (!withStrain)
      star ? out << ",*,*,*" : out.Format(",%5.3f,%5.3f,%5.3f", rec.R[i], rec.L[i], rec.FL[i]);
    else if (star)
      out << ",*,*,*,*,*";
    else
      out.Format(",%5.3f,%5.3f,%5.3f,%5.3f,%5.3f", rec.R[i], rec.L[i], rec.FL[i], rec.beta[i], rec.gammaCy[i]);
    out << "\n";
    if (limit.Reached(depth)) break;
  }
}

void WritePort(ListFileText& out, const ListInputs& in, const PortResult& rec) {
  const BoringRecord& doc = *in.document;
  // displayUnit 1 selects two-decimal stress fields. It also divides τmax by 10 and prints it with
  // three decimals, so 25.0 is written as 2.500.
  const bool cgs = in.displayUnit == 1;
  const char* stressFormat = cgs ? "%5.2f," : "%5.1f,";
  out << "深度,Ｎ値,σv'(計測時),σv'(地震時),Fc,Ip,τmax,nef,Dr,d1,cα,等価N値(N65・N65/Cn),等価N値(N+ΔN),"
         "等価加速度,粒度分類,評価\n";
  // Unlike OptionalField, this writes the value first and always ends with the comma. A missing
  // value leaves an empty field before its separator.
  const auto optional = [&](double value) {
    if (value >= 0) out.Format("%5.1f", value);
    out << ",";
  };
  for (int i = 0; i < doc.testCount; ++i) {
    out.Format("%5.2f,%5g,", doc.GetCalcDepth(i), doc.nValue[i]);
    out.Format(stressFormat, in.stress->sigmaVe[i]);
    out.Format(stressFormat, in.stress->GetEffectiveStress(i));
    optional(doc.fc[i]);
    optional(doc.ip[i]);
    if (cgs)
      out.Format("%5.3f,", doc.tauMax[i] / 10.0);
    else
      out.Format("%5.1f,", doc.tauMax[i]);
    optional(doc.nef[i]);
    // A negative αeq gives four stars in each of Dr, d1 and cα, and in the αeq column below as
    // well.
    if (rec.alphaEq[i] < 0)
      out << "****,****,****,";
    else
      out.Format("%5.2f,%6.3f,%5.3f,", rec.Dr[i], rec.d1[i], rec.cAlpha[i]);
    // The two equivalent-N columns are read as a pair. A negative value gives an empty field when
    // its partner is given, and stars only when both are negative. For example, nEq1 12.0 with
    // nEq2 -1 writes "12.0," then ",".
    const auto equivalentN = [&](double value, double other) {
      if (value >= 0)
        out.Format("%5.1f", value);
      else if (other < 0)
        out << "****";
      out << ",";
    };
    equivalentN(rec.nEq1[i], rec.nEq2[i]);
    equivalentN(rec.nEq2[i], rec.nEq1[i]);
    if (rec.alphaEq[i] >= 0)
      out.Format("%5.1f,", rec.alphaEq[i]);
    else
      out << "****,";
    // notTarget takes precedence over the grading class, and any nonzero class counts as in range.
    out << (rec.notTarget[i] ? "****," : doc.gradingClass[i] != 0 ? "範囲内," : "範囲外,");
    out << RankText(rec.rank[i]) << "\n";
  }
}

void WriteReclaim(ListFileText& out, VariantKind variant, const ListInputs& in, const ReclaimResult& rec) {
  const BoringRecord& doc = *in.document;
  // Variants outside 0 to 3 fall back to 0, which uses the tests' own τmax.
  const int v = variant >= 0 && variant <= 3 ? variant : 0;
  out << "深度,Ｎ値,σv,σv',分類,ＦＣ,Ｉｐ,τmax,αｅｑ,等価Ｎ値,評価\n";
  DepthLimit limit(true);
  for (int i = 0; i < doc.testCount; ++i) {
    RowStart(out, doc, *in.stress, i, ",%2g");
    const int grading = doc.gradingClass[i];
    out << (grading == 0 ? ",範囲外" : grading == 1 ? ",範囲内" : ",Err");
    OptionalField(out, ",%5.1f", doc.fc[i]);
    OptionalField(out, ",%5.1f", doc.ip[i]);
    // The other variants derive τmax from σv' and the variant's αeq. For example, σv' 68.6 and αeq
    // 200.0 give 68.6 × 200 / 686 = 20.00.
    const double tau = v == 0 ? doc.tauMax[i] : in.stress->sigmaVe[i] * rec.alphaEq[v][i] / 686.0;
    out.Format(",%5.2f,%5.1f", tau, rec.alphaEq[v][i]);
    // Equivalent N is written for any nonzero class, including the Err case.
    if (grading != 0)
      out.Format(",%5.1f", rec.nEq[i]);
    else
      out << ",****";
    out << "," << RankText(rec.rank[v][i]) << "\n";
    if (limit.Reached(doc.calcDepth[i])) break;
  }
}

}  // namespace

std::optional<std::string> ExportJudgeList(FigureKind kind, VariantKind variant, const ListInputs& in) {
  // A missing document, stress table or store gives no file, as does a missing record for the kind
  // below.
  if (!in.document || !in.stress || !in.store) return std::nullopt;
  const ResultStore& store = *in.store;
  ListFileText out;
  switch (kind) {
    case figure::kRoadOld:
      if (!store.roadOld) return std::nullopt;
      WriteRTerms(out, in, *store.roadOld);
      break;
    case figure::kFireNew:
      if (!store.fireNew) return std::nullopt;
      WriteRTerms(out, in, *store.fireNew);
      break;
    // Both building kinds before 2019 read the same record, and WriteBuilding tells them apart by
    // kind.
    case figure::kBuild1988:
    case figure::kBuild2001:
      if (!store.build) return std::nullopt;
      WriteBuilding(out, kind, in, *store.build);
      break;
    case figure::kBuild2019:
      if (!store.build2019) return std::nullopt;
      WriteBuilding(out, kind, in, *store.build2019);
      break;
    case figure::kPort:
      if (!store.port) return std::nullopt;
      WritePort(out, in, *store.port);
      break;
    case figure::kReclaim:
      if (!store.reclaim) return std::nullopt;
      WriteReclaim(out, variant, in, *store.reclaim);
      break;
    default:
      return std::nullopt;
  }
  return out.Bytes();
}

}  // namespace lists
