// SPDX-License-Identifier: MIT
#include "document/results.h"

#include <gtest/gtest.h>

#include <memory>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "platform/cp932text.h"

namespace {

// Marks each slot's PL and FL[5] with the slot number (1-3) so a lookup shows which slot it read.
void MarkSlots(RoadResultTable& t) {
  for (int s = 0; s < 3; ++s) {
    if (t.level[s] == nullptr) continue;
    t.level[s]->PL = s + 1;
    t.level[s]->settlement = 10 * (s + 1);
    t.level[s]->FL[5] = 100 * (s + 1);
    t.level[s]->L[5] = 1000 * (s + 1);
    t.level[s]->R[5] = 10000 * (s + 1);
    t.level[s]->DE[5] = 100000 * (s + 1);
  }
}

struct LookupCase {
  FigureKind kind;
  int slotOfCurve[4];  // curves 0-3 → slot 1-3, 0 = none
};

TEST(RoadResultTable, PicksTheLevelOfKindAndCurve) {
  RoadResultTable all(1, 1, 1);
  MarkSlots(all);
  const LookupCase cases[] = {
      {14, {0, 2, 3, 0}}, {16, {0, 2, 3, 0}}, {22, {0, 2, 3, 0}},
      {15, {0, 1, 0, 0}}, {18, {0, 1, 0, 0}}, {21, {0, 1, 0, 0}}, {25, {0, 1, 0, 0}},
      {17, {0, 1, 3, 0}}, {24, {0, 1, 3, 0}},
      {19, {0, 3, 0, 0}}, {26, {0, 3, 0, 0}},
      {0, {0, 0, 0, 0}}, {1, {0, 0, 0, 0}}, {13, {0, 0, 0, 0}}, {20, {0, 0, 0, 0}}, {23, {0, 0, 0, 0}},
      {27, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}},
  };
  for (const LookupCase& c : cases) {
    for (int curve = 0; curve < 4; ++curve) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " curve " << curve);
      const int slot = c.slotOfCurve[curve];
      EXPECT_EQ(all.GetLevelResult(c.kind, curve), slot == 0 ? nullptr : all.level[slot - 1]);
      EXPECT_DOUBLE_EQ(all.GetPL(c.kind, curve), slot == 0 ? -1.0 : slot);
      EXPECT_DOUBLE_EQ(all.GetSettlement(c.kind, curve), slot == 0 ? -1.0 : 10.0 * slot);
      EXPECT_DOUBLE_EQ(all.GetFL(c.kind, curve, 5), slot == 0 ? -1.0 : 100.0 * slot);
      EXPECT_DOUBLE_EQ(all.GetL(c.kind, curve, 5), slot == 0 ? -1.0 : 1000.0 * slot);
      EXPECT_DOUBLE_EQ(all.GetR(c.kind, curve, 5), slot == 0 ? -1.0 : 10000.0 * slot);
      EXPECT_DOUBLE_EQ(all.GetDE(c.kind, curve, 5), slot == 0 ? -1.0 : 100000.0 * slot);
    }
  }
}

TEST(RoadResultTable, AbsentSlotsAnswerMinusOne) {
  RoadResultTable gas(1, 0, 1);
  MarkSlots(gas);
  EXPECT_EQ(gas.level[1], nullptr);
  EXPECT_DOUBLE_EQ(gas.GetPL(19, 1), 3.0);
  EXPECT_DOUBLE_EQ(gas.GetPL(19, 2), -1.0);
  RoadResultTable h14(0, 1, 1);
  MarkSlots(h14);
  EXPECT_DOUBLE_EQ(h14.GetFL(14, 1, 5), 200.0);
  EXPECT_DOUBLE_EQ(h14.GetFL(15, 1, 5), -1.0);  // slot 1 does not exist on road H14
}

class ResultStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    m_document = std::make_unique<BoringRecord>();
    g_Document = m_document.get();
  }
  void TearDown() override {
    FreeResultStore();
    g_Document = nullptr;
    CalcModeMask = 0;
  }
  std::unique_ptr<BoringRecord> m_document;
};

// Which records exist, in ResultStore order after stress/overburden.
std::vector<bool> Present(const ResultStore& s) {
  return {s.roadH8 != nullptr,  s.roadH14 != nullptr, s.roadH24 != nullptr, s.roadH29 != nullptr,
          s.gas != nullptr,     s.plant != nullptr,   s.roadOld != nullptr, s.build != nullptr,
          s.build2019 != nullptr, s.port != nullptr,  s.fireNew != nullptr, s.reclaim != nullptr};
}

TEST_F(ResultStoreTest, AllocatesExactlyTheRecordsOfTheMask) {
  struct Case {
    std::uint32_t mask;
    std::vector<bool> present;
  };
  const Case cases[] = {
      {0x1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x8 | 0x10 | 0x4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x1000 | 0x2000, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {0x2000 | 0x8000, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
      {0x100 | 0x400, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x800 | 0x4000 | 0x80 | 0x10000, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      {0x2 | 0x20 | 0x40 | 0x200, {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.mask);
    CalcModeMask = c.mask;
    AllocResultStore();
    EXPECT_NE(g_ResultStore.stress, nullptr);
    EXPECT_NE(g_ResultStore.overburden, nullptr);
    EXPECT_EQ(Present(g_ResultStore), c.present);
  }
}

TEST_F(ResultStoreTest, RoadTablesGetTheirLevelSlots) {
  CalcModeMask = 0x100 | 0x400 | 0x800 | 0x4000 | 0x80 | 0x10000;
  AllocResultStore();
  auto slots = [](const RoadResultTable* t) {
    return std::vector<bool>{t->level[0] != nullptr, t->level[1] != nullptr, t->level[2] != nullptr};
  };
  EXPECT_EQ(slots(g_ResultStore.roadH8), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(slots(g_ResultStore.roadH14), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(slots(g_ResultStore.roadH24), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(slots(g_ResultStore.roadH29), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(slots(g_ResultStore.gas), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(slots(g_ResultStore.plant), (std::vector<bool>{true, false, true}));
}

TEST_F(ResultStoreTest, SurchargeComesFromTheFillWhateverTheSwitch) {
  m_document->fillThickness = 2.0;
  m_document->fillUnitWeight = 18.0;
  m_document->fillTopIsSurface = 0;
  AllocResultStore();
  StressTable& s = *g_ResultStore.stress;
  s.sigmaV[3] = 50.0;
  s.sigmaVe[3] = 40.0;
  EXPECT_NEAR(s.GetTotalStress(3), 86.0, 1e-12);
  EXPECT_NEAR(s.GetEffectiveStress(3), 76.0, 1e-12);
  s.SetOffsets(-5.0, -3.0);
  EXPECT_NEAR(s.GetTotalStress(3), 45.0, 1e-12);
  EXPECT_NEAR(s.GetEffectiveStress(3), 37.0, 1e-12);
}

TEST_F(ResultStoreTest, ANewAllocationStartsFromZero) {
  CalcModeMask = 0x800 | 0x2000;
  AllocResultStore();
  g_ResultStore.roadH24->level[0]->FL[2] = 0.8;
  g_ResultStore.roadH24->notTarget[2] = 1;
  g_ResultStore.build->Dcy = 0.05;
  g_ResultStore.build->gammaCy[1] = 3.0;
  g_ResultStore.stress->sigmaV[0] = 12.0;
  g_ResultStore.overburden->count = 4;
  AllocResultStore();
  EXPECT_EQ(g_ResultStore.roadH24->level[0]->FL[2], 0.0);
  EXPECT_EQ(g_ResultStore.roadH24->notTarget[2], 0);
  EXPECT_EQ(g_ResultStore.build->Dcy, 0.0);
  EXPECT_EQ(g_ResultStore.build->gammaCy[1], 0.0);
  EXPECT_EQ(g_ResultStore.stress->sigmaV[0], 0.0);
  EXPECT_EQ(g_ResultStore.overburden->count, 0);
}

TEST(ResultTitle, RoadFamilyKindsOnly) {
  EXPECT_EQ(cp932::ToUtf8(GetResultTitle(19)), "高圧ガス設備等耐震設計指針 レベル２耐震性能評価（平成２４年）");
  EXPECT_EQ(cp932::ToUtf8(GetResultTitle(14)),
            "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成１４年基準 LEVEL2)");
  for (FigureKind kind = 0; kind < 28; ++kind) {
    EXPECT_EQ(GetResultTitle(kind).empty(), !figure::IsRoadFamily(kind)) << kind;
  }
}

}  // namespace
