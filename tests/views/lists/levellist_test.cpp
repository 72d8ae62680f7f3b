// SPDX-License-Identifier: MIT
// The level-result sheets on a recording context: layout chain, values and star rules per column,
// the kinds' differences, fonts, printing and the continuation of a long table.
#include <gtest/gtest.h>

#include <set>

#include "document/results.h"
#include "platform/cnumber.h"
#include "document/seismiccoef.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/levellist.h"
#include "views/lists/listpainters.h"

namespace {

using listtest::Borehole;
using listtest::Page;
using Texts = std::vector<std::string>;

void ExpectNear(std::pair<double, double> at, double x, double y) {
  EXPECT_NEAR(at.first, x, 0.2);
  EXPECT_NEAR(at.second, y, 0.2);
}

TEST(LevelList, LayoutChainBelowTenLayers) {
  Borehole b;
  for (int i = 2; i < 10; ++i) b.AddLayer(i, 25.0 + i, "砂", 18, 19, 0);
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH24Level2), b.Inputs());
  // Title centred at 110 mm (its alignment is recorded, not its extent).
  ExpectNear(page.At(cp932::ToUtf8(GetResultTitle(figure::kRoadH24Level2))), 110, 10);
  ExpectNear(page.At("【　工　事　名　】：試験"), 20, 23);
  ExpectNear(page.At("【ボーリング番号】：B-1"), 20, 30);
  EXPECT_EQ(page.Row(88).size(), 6u);  // the tenth layer
  ExpectNear(page.At("【計　算　条　件】"), 20, 92);
  ExpectNear(page.At("地下水位(GL-m)=1.500"), 34, 98.5);
  ExpectNear(page.At("【計　算　結　果】"), 20, 111);
  ExpectNear(page.At("深度"), 24, 117);
  ExpectNear(page.At("GL -m"), 24, 123);
  ExpectNear(page.At("18.30"), 28, 131);
  ExpectNear(page.At("22.30"), 28, 143);
  // The PL block 9.5 mm below the last row's pitch: 131 + 15 + 9.5.
  ExpectNear(page.At("【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】"), 20, 155.5);
  EXPECT_DOUBLE_EQ(lists::FirstResultRowY(10), 131.0);
}

TEST(LevelList, LayerRowsInSiAndCgs) {
  Borehole b;
  Page si;
  lists::DrawListOfKind(si.Call(figure::kRoadH24Level1), b.Inputs());
  EXPECT_EQ(si.Row(52), (Texts{"5.000", "盛土", "18.00", "19.00", "9.19", "0"}));
  EXPECT_EQ(si.Row(56), (Texts{"25.000", "砂", "17.50", "18.50", "8.69", "1"}));
  EXPECT_TRUE(si.Has("(kN/m3)"));
  EXPECT_TRUE(si.Has("kN/㎡"));
  lists::ListInputs in = b.Inputs();
  in.displayUnit = 1;
  Page cgs;
  lists::DrawListOfKind(cgs.Call(figure::kRoadH24Level1), in);
  EXPECT_EQ(cgs.Row(52), (Texts{"5.000", "盛土", "18.000", "19.000", "18.000", "0"}));
  EXPECT_TRUE(cgs.Has("(tf/m3)"));
  EXPECT_TRUE(cgs.Has("tf/㎡"));
  EXPECT_TRUE(cgs.Has("300.000"));  // σv with 3 decimals in CGS
}

TEST(LevelList, TwoCurveRowAndConditions) {
  Borehole b;
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH24Level2), b.Inputs());
  // Depth, N, stresses, N1, C1, C2, Na, RL, then L, R, FL of level 2 type I and type II.
  EXPECT_EQ(page.Row(99), (Texts{"18.30", " 10", "300.00", "200.00", "5.000", "1.100", "0.200", "7.000", "0.300",
                                 "0.200", "0.400", "1.500", "0.300", "0.600", "1.500"}));
  ExpectNear(page.At("0.300"), 147.5, 99);
  ExpectNear(page.At("0.600"), 171.5, 99);
  // The second line of kinds 16 and 22 carries Cz and Khg of type II.
  ExpectNear(page.At("地域別補正係数Ｃz=1.20"), 94, 66.5);
  ExpectNear(page.At("ﾀｲﾌﾟⅠ：Khg=0.60"), 132.5, 66.5);
  ExpectNear(page.At("地域別補正係数Ｃz=1.00"), 94, 70.5);
  ExpectNear(page.At("ﾀｲﾌﾟⅡ：Khg=0.70"), 132.5, 70.5);
  ExpectNear(page.At("地盤種別=Ⅱ"), 71, 66.5);
  EXPECT_TRUE(page.Has("（タイプⅠ）"));
  EXPECT_TRUE(page.Has("液状化指数ＰL=13.500"));  // slot 3
}

TEST(LevelList, StarsAndBracketsPerColumn) {
  Borehole b;
  RoadResultTable& t = *b.roadH24;
  t.rlGiven[0] = 1;         // RL from the laboratory: N1, C1, C2, Na starred, RL bracketed
  b.doc->formulaKind[1] = 1;  // gravel: C1, C2 starred
  b.doc->d50[2] = 2.0;        // coarse: C1, C2 starred
  t.lGiven[4] = 1;          // L given: bracketed
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH24Level1), b.Inputs());
  EXPECT_EQ(page.Row(99), (Texts{"18.30", " 10", "300.00", "200.00", "****", "****", "****", "****", "[0.300]",
                                 "0.100", "0.200", "1.500"}));
  EXPECT_EQ(page.Row(102), (Texts{"19.30", " 12", "310.00", "205.00", "6.000", "****", "****", "8.000", "0.310",
                                  "0.110", "0.210", "1.600"}));
  EXPECT_EQ(page.Row(105)[5], "****");
  EXPECT_EQ(page.Row(105)[6], "****");
  EXPECT_EQ(page.Row(105)[4], "7.000");
  // Point 3 is not a target: every value but depth, N and the stresses.
  EXPECT_EQ(page.Row(108), (Texts{"21.30", " 16", "330.00", "215.00", "****", "****", "****", "****", "****",
                                  "****", "****", "****"}));
  EXPECT_EQ(page.Row(111)[9], "[0.140]");
}

TEST(LevelList, KindsDifferInLevelsLabelsAndBlocks) {
  struct Case {
    FigureKind kind;
    std::string firstL;  // L of point 0 in the first L column
    bool plBlock;
    bool settlement;  // with [ROAD] SINK off
    std::string label;  // first PL label, empty for a one-curve sheet
  };
  const Case cases[] = {
      {figure::kRoadH24Level1, "0.100", true, false, ""},
      {figure::kGasLevel1, "0.100", true, true, ""},
      {figure::kGasLevel2, "0.300", true, true, ""},  // level 2 in the single columns
      {figure::kGasBoth, "0.100", true, true, "（レベル1）"},
      {figure::kRoadH14Level2, "0.200", true, false, "（タイプⅠ）"},
      {figure::kPlantBoth, "0.100", false, false, ""},
      {figure::kPlantLevel1, "0.100", false, false, ""},
      {figure::kPlantLevel2, "0.300", false, false, ""},
  };
  const int previousSink = g_ShowRoadSettlement;
  g_ShowRoadSettlement = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Borehole b;
    Page page;
    lists::DrawListOfKind(page.Call(c.kind), b.Inputs());
    EXPECT_TRUE(page.Has(cp932::ToUtf8(GetResultTitle(c.kind))));
    EXPECT_EQ(page.Row(99).at(9), c.firstL);
    EXPECT_EQ(page.Has("【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】"), c.plBlock);
    bool settlement = false;
    for (const draw::DrawRecord* r : page.dc.Texts()) settlement |= r->text.rfind("地表面沈下量 =", 0) == 0;
    EXPECT_EQ(settlement, c.settlement);
    if (!c.label.empty()) {
      EXPECT_TRUE(page.Has(c.label));
    }
    EXPECT_EQ(page.Has("Ⅰ"), lists::IsTwoCurveList(c.kind));  // sub-headings of the two-curve sheets only
  }
  g_ShowRoadSettlement = 1;
  Borehole b;
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH24Level1), b.Inputs());
  EXPECT_TRUE(page.Has("地表面沈下量 =0.010 (m)"));
  g_ShowRoadSettlement = previousSink;
}

TEST(LevelList, AllGivenLLeavesOnlyTheGroundwaterOnTheConditionLine) {
  Borehole b;
  b.roadH24->allLGiven = 1;
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH24Level2), b.Inputs());
  EXPECT_EQ(page.Row(66.5), (Texts{"地下水位(GL-m)=1.500"}));
  EXPECT_TRUE(page.Row(70.5).empty());
}

TEST(LevelList, CnlIsRoundedHalfUpFromPl) {
  const std::pair<double, std::string> cases[] = {
      {5, "0.000"}, {12.5, "0.500"}, {20, "1.000"}, {20.1, "1.000"}, {5.0075, "0.001"}, {-1, ""}};
  for (const auto& [pl, cnl] : cases) {
    Borehole b;
    b.roadH24->level[0]->PL = pl;
    Page page;
    lists::DrawListOfKind(page.Call(figure::kRoadH24Level1), b.Inputs());
    EXPECT_TRUE(page.Has("流動力の補正係数ＣNL=" + cnl)) << pl;
  }
}

TEST(LevelList, RoadH8ShowsTheSelectedTypesOnly) {
  Borehole b;
  lists::ListInputs in = b.Inputs();
  in.h8TypeFlags = 2;
  Page page;
  lists::DrawListOfKind(page.Call(figure::kRoadH8), in);
  EXPECT_TRUE(page.Has("道路橋示方書　Ⅴ耐震設計編による液状化判定結果"));
  EXPECT_TRUE(page.Has("ﾀｲﾌﾟⅡ：ｋhc=0.35"));
  EXPECT_TRUE(page.Has("地域別補正係数Ｃz=0.85"));
  EXPECT_TRUE(page.Has("地盤種別=Ⅱ"));
  EXPECT_TRUE(page.All("ﾀｲﾌﾟⅠ：ｋhc=0.30").empty());
  EXPECT_FALSE(page.Has("（タイプⅠ）"));
  EXPECT_TRUE(page.Has("（タイプⅡ）"));
  EXPECT_EQ(page.All("Ⅰ").size(), 0u);
  EXPECT_EQ(page.All("Ⅱ").size(), 3u);
  // C1 and C2 stay; only the type II L, R and FL follow (slot 3).
  EXPECT_EQ(page.Row(99), (Texts{"18.30", " 10", "300.00", "200.00", "5.000", "1.100", "0.200", "7.000", "0.300",
                                 "0.300", "0.600", "1.500"}));
  ExpectNear(page.At("0.600"), 171.5, 99);
  // The type II PL line keeps its own step of 5 mm below the heading when type I is not shown.
  const double heading = page.At("【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】").second;
  EXPECT_NEAR(page.At("液状化指数ＰL=13.500").second, heading + 5, 0.2);
  EXPECT_TRUE(page.Has("地表面沈下量 =0.030 (m)"));
}

TEST(LevelList, RoadH14ShowsBothTypesWhateverTheH8Flags) {
  for (int flags : {0, 1, 2, 3}) {
    Borehole b;
    lists::ListInputs in = b.Inputs();
    in.h8TypeFlags = flags;
    Page page;
    lists::DrawListOfKind(page.Call(figure::kRoadH14Level2), in);
    EXPECT_TRUE(page.Has("（タイプⅠ）")) << flags;
    EXPECT_TRUE(page.Has("（タイプⅡ）")) << flags;
    EXPECT_EQ(page.Row(99).size(), 15u) << flags;
  }
}

TEST(LevelList, MissingRecordOrDocumentDrawsTheFrameOnly) {
  Borehole b;
  Page page;
  lists::DrawLevelListTwo(page.Call(figure::kRoadH24Level2), b.Inputs(), nullptr);
  EXPECT_TRUE(page.Has("【計　算　結　果】"));
  EXPECT_TRUE(page.Has("ＦLの計算結果"));
  EXPECT_FALSE(page.Has("18.30"));
  EXPECT_TRUE(page.Has("液状化指数ＰL="));
  EXPECT_TRUE(page.Has("流動力の補正係数ＣNL="));

  Page empty;
  lists::ListInputs none;
  lists::DrawListOfKind(empty.Call(figure::kRoadH8), none);
  EXPECT_TRUE(empty.Has("【　工　事　名　】："));
  EXPECT_TRUE(empty.Has("地下水位(GL-m)="));
  ExpectNear(empty.At("【計　算　条　件】"), 20, 52);
  for (FigureKind kind = 0; kind < figure::kCount; ++kind) {
    Page any;
    lists::DrawListOfKind(any.Call(kind), none);  // no kind dereferences a missing record
  }
}

TEST(LevelList, FontsFollowTheResolutionAndOnlyScreenZoom) {
  EXPECT_EQ(lists::ListFontHeight(96, 0, 0, 7), -9);
  EXPECT_EQ(lists::ListFontHeight(96, 1, 0, 7), -13);
  EXPECT_EQ(lists::ListFontHeight(96, 2, 0, 7), -16);
  EXPECT_EQ(lists::ListFontHeight(96, -3, 0, 7), -9);
  EXPECT_EQ(lists::ListFontHeight(96, 2, 1, 7), -9);  // printing ignores the zoom
  EXPECT_EQ(lists::ListFontHeight(600, 0, 1, 10.5), -87);

  Borehole b;
  Page zoomed;
  lists::DrawListOfKind(zoomed.Call(figure::kRoadH24Level1, 0, 1), b.Inputs());
  EXPECT_EQ(zoomed.dc.FindText("18.30")->font.height, -static_cast<int>(static_cast<int>(203 * 1.4) * 7 / 72.0));
  EXPECT_EQ(zoomed.dc.FindText("【　工　事　名　】：試験")->font.face, "ＭＳ 明朝");
  Page printed;
  lists::DrawListOfKind(printed.Call(figure::kRoadH24Level1, 1, 3), b.Inputs());
  EXPECT_EQ(printed.dc.FindText("18.30")->font.height, -19);  // 203 · 7 / 72
  EXPECT_EQ(printed.dc.FindText(cp932::ToUtf8(GetResultTitle(figure::kRoadH24Level1)))->font.weight, 600);
}

TEST(LevelList, PrintingMapsTheWholePageAndPutsTheFrameBack) {
  Borehole b;
  Page page;
  PaperRect zoomed{42, 59.4, 168, 237.6};
  page.coord.Convert(SetWorld, nullptr, nullptr, &zoomed);
  lists::ListCall call = page.Call(figure::kRoadH24Level1, 1);
  call.deviceRect = draw::Rect{0, 0, 840, 1188};  // 4 units per mm
  lists::DrawListOfKind(call, b.Inputs());
  const draw::DrawRecord* title = page.dc.FindText("【　工　事　名　】：試験");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->points[0], (draw::Point{80, 92}));
  PaperRect after;
  page.coord.Convert(GetWorld, nullptr, nullptr, &after);
  EXPECT_DOUBLE_EQ(after.left, 42);
  EXPECT_DOUBLE_EQ(after.bottom, 237.6);
}

TEST(LevelList, HundredTestsPrintOnTwoPagesWithoutLosingARow) {
  Borehole b;
  for (int i = 2; i < 10; ++i) b.AddLayer(i, 25.0 + i, "砂", 18, 19, 0);
  BoringRecord& d = *b.doc;
  d.testCount = 100;
  for (int i = 0; i < 100; ++i) d.calcDepth[i] = 1.3 + 0.5 * i;
  const lists::ListInputs in = b.Inputs();
  ASSERT_EQ(lists::LevelListPageCount(in), 2);
  // On screen one page holds every row, below the paper's end on a device tall enough; the device
  // of the paper's height leaves out what lies below it.
  Page tall(0);
  lists::DrawListOfKind(tall.Call(figure::kRoadH24Level2), in);
  EXPECT_TRUE(tall.Has("50.80"));
  Page screen;
  lists::DrawListOfKind(screen.Call(figure::kRoadH24Level2), in);
  EXPECT_TRUE(screen.Has("1.30"));
  EXPECT_FALSE(screen.Has("50.80"));
  std::multiset<std::string> depths;
  bool plBlock[2] = {};
  for (int p = 0; p < 2; ++p) {
    Page page;
    lists::DrawListOfKind(page.Call(figure::kRoadH24Level2, 1, 0, p), in);
    for (const draw::DrawRecord* r : page.dc.Texts()) {
      EXPECT_LT(r->points[0].y / listtest::kUnitsPerMm, 287.0) << r->text;
      if (r->points[0].x == static_cast<int>(28 * listtest::kUnitsPerMm) && r->text.find('.') != std::string::npos)
        depths.insert(r->text);
    }
    plBlock[p] = page.Has("【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】");
    EXPECT_EQ(page.Has("【　工　事　名　】：試験"), p == 0);
    EXPECT_TRUE(page.Has("ＦLの計算結果"));  // the headings repeat
  }
  EXPECT_EQ(depths.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(depths.count(cnum::Format("%.2f", 1.3 + 0.5 * i)), 1u) << i;
  EXPECT_FALSE(plBlock[0]);
  EXPECT_TRUE(plBlock[1]);
  // A page beyond the last draws nothing.
  Page beyond;
  lists::DrawListOfKind(beyond.Call(figure::kRoadH24Level2, 1, 0, 2), in);
  EXPECT_TRUE(beyond.dc.Texts().empty());
}

}  // namespace
