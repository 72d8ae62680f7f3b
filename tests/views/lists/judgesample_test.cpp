// SPDX-License-Identifier: MIT
// The judgement and port sheets of a calculated sample: samples/sand_si.dat is calculated without a
// window (its own selection, then the port standard alone) and each sheet's first row carries the
// values of the result records, formatted as the sheet shows them.
#include <gtest/gtest.h>

#include "calc/calcglobals.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "tests/calc/calculatedsample.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/listpainters.h"

namespace {

using listtest::Page;

// The text drawn at paper (x, y) within 0.2 mm; empty when there is none.
std::string TextAt(const Page& page, double x, double y) {
  // Returns the first recorded text, in drawing order, whose anchor lies within 0.2 mm of (x, y)
  // on both axes; device units are converted to millimetres by dividing by kUnitsPerMm.
  for (const draw::DrawRecord* r : page.dc.Texts())
    if (std::abs(r->points[0].x / listtest::kUnitsPerMm - x) < 0.2 &&
        std::abs(r->points[0].y / listtest::kUnitsPerMm - y) < 0.2)
      return r->text;
  return {};
}

// Draws from the global document and result store, so the suite's calculation must already have
// run.
void Draw(Page& page, FigureKind kind, VariantKind variant = 0) {
  lists::ListCall call = page.Call(kind);
  call.variant = variant;
  lists::DrawListOfKind(call, lists::ListInputs::FromGlobals());
}

class CalculatedJudgeSheets : public CalculatedSampleSuite {
 protected:
  // Runs once before the suite's tests and calculates the sample with no calculation mode given,
  // so every test reads the same global results.
  static void SetUpTestSuite() { Calculate(VRN_SOURCE_DIR "/samples/sand_si.dat", std::nullopt); }
};

TEST_F(CalculatedJudgeSheets, FirstRowsCarryTheRecordsValues) {
  const BoringRecord& doc = *g_Document;
  const double top = 54 + 4 * doc.layerCount;  // the results heading
  struct Check {
    FigureKind kind;
    std::string title;
    double firstRowOffset, flX;
    const double *fl, *r;
    const int* notTarget;
  };
  const ResultStore& s = g_ResultStore;
  // Checked before the table below dereferences these records.
  ASSERT_TRUE(s.roadOld && s.fireNew && s.build && s.build2019);
  const Check checks[] = {
      {figure::kRoadOld, "道路橋示方書の方法：旧年度版)", 36, 187, s.roadOld->FL, s.roadOld->R, s.roadOld->notTarget},
      {figure::kFireNew, g_FireNewMethodLabel, 36, 176, s.fireNew->FL, s.fireNew->R, s.fireNew->notTarget},
      {figure::kBuild1988, "建築基礎構造設計指針（1988年）)", 32, 173, s.build->FL, s.build->R, s.build->notApplicable},
      {figure::kBuild2001, "建築基礎構造設計指針（2001年）)", 32, 173, s.build->FL, s.build->R, s.build->notApplicable},
      {figure::kBuild2019, "建築基礎構造設計指針（2019年）)", 32, 173, s.build2019->FL, s.build2019->R,
       s.build2019->notApplicable},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.kind);
    Page page;
    Draw(page, c.kind);
    EXPECT_TRUE(page.Has("液状化簡易判定結果（" + c.title));
    EXPECT_FALSE(c.title.empty());
    int judged = 0;
    // Only tests down to 20 m are listed on these sheets, so the loop ends at the first deeper
    // test.
    for (int i = 0; i < doc.testCount && doc.calcDepth[i] <= 20.0; ++i) {
      const double y = top + c.firstRowOffset + 4 * i;
      EXPECT_EQ(TextAt(page, 33, y), cnum::Format("%5.2f", doc.calcDepth[i])) << i;
      // A row is starred when the point is not a target, or when FL and R are both exactly 2.0.
      // For example, FL 2.0 with R 1.5 still prints " 2.000".
      const bool starred = c.notTarget[i] || (c.fl[i] == 2.0 && c.r[i] == 2.0);
      EXPECT_EQ(TextAt(page, c.flX, y), starred ? "******" : cnum::Format("%6.3f", c.fl[i])) << i;
      judged += starred ? 0 : 1;
    }
    // Fails the test if every row was starred, so it cannot pass without comparing a single
    // printed value.
    EXPECT_GT(judged, 0);
  }
}

TEST_F(CalculatedJudgeSheets, ReclaimedLandTauMaxFollowsTheSimplifiedMethod) {
  const BoringRecord& doc = *g_Document;
  const ReclaimResult& r = *g_ResultStore.reclaim;
  const StressTable& st = *g_ResultStore.stress;
  const double top = 54 + 6 + 4 * doc.layerCount;  // below the subtitle
  // Indexed by the variant, which runs from 1 to 3, so slot 0 is never read. Variant 3 uses the
  // document's own τ factor.
  const double factors[] = {0, 0.65, 1.35, doc.tauFactor};
  for (VariantKind v = 1; v <= 3; ++v) {
    SCOPED_TRACE(v);
    Page page;
    Draw(page, figure::kReclaim, v);
    EXPECT_TRUE(page.Has("「簡易算定法による判定」"));
    int checked = 0;
    for (int i = 0; i < doc.testCount && doc.calcDepth[i] <= 20.0; ++i) {
      const double y = top + 44 + 4 * i;
      // The y of a skipped row is still reserved, so later rows keep their 4 mm pitch.
      if (r.notTarget[i]) continue;
      const double z = doc.calcDepth[i];
      const double gammaD = doc.waveKind == 0 ? 1.0 - 0.019 * z : 1.0 - 0.026 * z;
      // For example, factor 0.65, z 10 m on wave kind 0 (γd 0.81), 196 gal (0.2) and σv 100 give
      // 0.65·0.81·0.2·100 = 10.53.
      const double tau = factors[v] * gammaD * (doc.estimatedAcceleration / 980) * st.sigmaV[i];
      EXPECT_EQ(TextAt(page, 131, y), cnum::Format("%5.2f", tau)) << i;
      EXPECT_EQ(TextAt(page, 145, y), cnum::Format("%5.1f", r.alphaEq[v][i])) << i;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}

class CalculatedPortSheet : public CalculatedSampleSuite {
 protected:
  static void SetUpTestSuite() { Calculate(VRN_SOURCE_DIR "/samples/port_tau.dat", calcmode::kPort); }
};

TEST_F(CalculatedPortSheet, RowsCarryTheRecordsValues) {
  const BoringRecord& doc = *g_Document;
  const PortResult& r = *g_ResultStore.port;
  // The comment says 0 means the whole table, so no row is cut at the paper's end.
  Page page(0);  // the whole table, however long
  Draw(page, figure::kPort);
  const double first = 91 + 4 * doc.layerCount;
  int computed = 0;
  for (int i = 0; i < doc.testCount; ++i) {
    // The port sheet's rows are 3 mm apart, not 4 mm as on the judgement sheets, and no depth
    // limit applies.
    const double y = first + 3 * i;
    EXPECT_EQ(TextAt(page, 24, y), cnum::Format("%5.2f", doc.GetCalcDepth(i))) << i;
    // A negative αeq marks a point that was not computed, and it prints as "****".
    EXPECT_EQ(TextAt(page, 178, y), r.alphaEq[i] < 0 ? "****" : cnum::Format("%5.1f", r.alphaEq[i])) << i;
    computed += r.alphaEq[i] >= 0 ? 1 : 0;
  }
  EXPECT_GT(computed, 0);
}

}  // namespace
