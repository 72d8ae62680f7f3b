// SPDX-License-Identifier: MIT
// The judgement sheets and the port sheet on a recording context with a hand-built borehole: the
// frame's layout chain and soil-name wrapping, each result part's rows, star and bracket rules,
// printed pages (the layer page, the results page and its continuation), a missing record, and the
// kinds without a sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/judgesheet.h"
#include "views/lists/listpainters.h"

namespace {

using listtest::Borehole;
using listtest::Page;
using Texts = std::vector<std::string>;

void ExpectAt(const Page& page, const std::string& text, double x, double y) {
  const auto at = page.At(text);
  EXPECT_NEAR(at.first, x, 0.2) << text;
  EXPECT_NEAR(at.second, y, 0.2) << text;
}

struct Sheet {
  Borehole b;
  StandardParamRecord params{};
  lists::ListInputs in;
  Sheet() {
    params.cz = 1.0, params.cg = 1.2, params.ci = 0.8, params.ks = 0.14, params.ksDirect = 0;
    params.nu1 = 1.0, params.nu2 = 1.5, params.nu = 1.1, params.fireKs = 0.25, params.fireKsDirect = 0;
    params.alphaMax = 200;
    in = b.Inputs();
    in.params = &params;
    in.fireNewLabel = "消防法新基準の方法)";
  }
  void Draw(Page& page, FigureKind kind, VariantKind variant = 0, int printing = 0, int printedPage = 0) {
    lists::ListCall call = page.Call(kind, printing, 0, printedPage);
    call.variant = variant;
    lists::DrawListOfKind(call, in);
  }
};

TEST(JudgeSheet, FrameChainAndLayerRows) {
  Sheet s;
  Page page;
  s.Draw(page, figure::kBuild1988);
  ExpectAt(page, "液状化簡易判定結果（建築基礎構造設計指針（1988年）)", 114, 11);
  EXPECT_EQ(page.dc.FindText("液状化簡易判定結果（建築基礎構造設計指針（1988年）)")->align & draw::ta::kCenter,
            draw::ta::kCenter);
  ExpectAt(page, "工  事  名    : 試験", 31, 20);
  ExpectAt(page, "ボーリングNo. : B-1", 31, 26);
  ExpectAt(page, "１.  地層データ ", 31, 32);
  ExpectAt(page, "土質名", 66, 38);
  ExpectAt(page, "γ’", 159, 38);
  ExpectAt(page, "(kN/m3)", 94, 42);
  // Depth, soil name, γt, γsat, γ' = γsat − CONVERT_RATE.
  EXPECT_EQ(page.Row(50), (Texts{"  5.00", "盛土", " 18.0", " 19.0", "  9.2"}));
  EXPECT_EQ(page.Row(54), (Texts{" 25.00", "砂", " 17.5", " 18.5", "  8.7"}));
  ExpectAt(page, "２.  計算結果 ", 31, 62);  // 54 + 4 · 2 layers
  // The sheet font is 4 mm through the mapping (8 units per mm), the table font 3.2 mm.
  EXPECT_EQ(page.dc.FindText("工  事  名    : 試験")->font, (draw::Font{"ＭＳ ゴシック", 32, 400, 0}));
  EXPECT_EQ(page.dc.FindText("Ｎ値")->font.height, 25);
  EXPECT_EQ(page.dc.FindText("工  事  名    : 試験")->bkMode, draw::BkMode::Transparent);

  s.in.convertRate = 10.0;
  s.in.displayUnit = 1;
  Page cgs;
  s.Draw(cgs, figure::kBuild1988);
  EXPECT_EQ(cgs.Row(50), (Texts{"  5.00", "盛土", "18.00", "19.00", "18.00"}));  // γw 1.0 in CGS
  EXPECT_TRUE(cgs.Has("(tf/m3)"));
}

TEST(JudgeSheet, TitlesAndTheReclaimedLandSubtitle) {
  struct Case {
    FigureKind kind;
    VariantKind variant;
    std::string title;
    double resultsY;
  };
  const Case cases[] = {
      {figure::kRoadOld, 0, "液状化簡易判定結果（道路橋示方書の方法：旧年度版)", 62},
      {figure::kFireNew, 0, "液状化簡易判定結果（消防法新基準の方法)", 62},
      {figure::kBuild2001, 0, "液状化簡易判定結果（建築基礎構造設計指針（2001年）)", 62},
      {figure::kBuild2019, 0, "液状化簡易判定結果（建築基礎構造設計指針（2019年）)", 62},
      {figure::kReclaim, 0, "液状化簡易判定結果（埋立地の液状化対策ハンドブック（改訂版）の方法)", 62},
      {figure::kReclaim, 3, "液状化簡易判定結果（埋立地の液状化対策ハンドブック（改訂版）の方法)", 68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.variant);
    Sheet s;
    Page page;
    s.Draw(page, c.kind, c.variant);
    ExpectAt(page, c.title, 114, 11);
    ExpectAt(page, "２.  計算結果 ", 31, c.resultsY);
    EXPECT_EQ(page.Has("「簡易算定法による判定」"), c.variant != 0);
    if (c.variant) ExpectAt(page, "ボーリングNo. : B-1", 31, 32);
  }
}

TEST(JudgeSheet, SoilNamesWrapByLengthInBytes) {
  const std::string a31(31, 'a');
  struct Case {
    std::string cp932;
    Texts lines;
    double dy;  // first line's offset below the row in mm (8 units per mm)
    int height;
  };
  const Case cases[] = {
      {"", {}, 0, 0},
      {std::string(16, 's'), {std::string(16, 's')}, 0, 32},
      {std::string(17, 's'), {std::string(17, 's')}, 1, 16},  // half the name font's line (16 / 2)
      {std::string(32, 's'), {std::string(32, 's')}, 1, 16},
      {std::string(33, 's'), {std::string(32, 's'), "s"}, 0, 16},
      // A lead byte at position 31 keeps its trail byte: 33 bytes on the first line.
      {a31 + cp932::FromUtf8("砂") + "b", {a31 + "砂", "b"}, 0, 16},
      // A half-width katakana byte is a single byte.
      {a31 + cp932::FromUtf8("ｱ") + "bb", {a31 + "ｱ", "bb"}, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp932.size());
    Sheet s;
    s.b.doc->layerName[0].Assign(c.cp932);
    Page page;
    s.Draw(page, figure::kBuild1988);
    std::vector<const draw::DrawRecord*> names;
    for (const draw::DrawRecord* r : page.dc.Texts())
      if (std::abs(r->points[0].x / listtest::kUnitsPerMm - 59) < 0.2) names.push_back(r);
    // The second layer's "砂" stands at x 59 as well.
    ASSERT_EQ(names.size(), c.lines.size() + 1);
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      EXPECT_EQ(names[k]->text, c.lines[k]);
      EXPECT_EQ(names[k]->font.height, c.height);
      EXPECT_NEAR(names[k]->points[0].y / listtest::kUnitsPerMm, 50 + c.dy + 2.0 * k, 0.01);
    }
    EXPECT_EQ(names.back()->font.height, 32);  // the sheet font is selected again
  }
}

TEST(JudgeSheet, RoadOldAndFireServiceRows) {
  Sheet s;
  Page page;
  s.Draw(page, figure::kRoadOld);
  const double top = 62;
  ExpectAt(page, "ＣＺ＝ 1.00", 67, top + 8);
  ExpectAt(page, "ｋｓ　＝ 0.14", 148, top + 12);
  ExpectAt(page, "Ｈｗ ＝－  1.50  (m)", 148, top + 16);
  ExpectAt(page, "(kN/m2)", 61, top + 28);
  // Tests at 18.3 and 19.3 m; the next (20.3 m) ends the table.
  EXPECT_EQ(page.Row(top + 36), (Texts{"18.30", "10", "300.00", "200.00", " 0.250", " 12.5", " 0.110", " 0.020",
                                       " 0.050", " 0.180", " 0.250", " 0.720"}));
  ExpectAt(page, " 12.5", 108, top + 36);
  EXPECT_FALSE(page.Has("20.30"));
  // A test in binary a hair beyond 20 m lies on it: listed, as the calculation judges it.
  s.b.doc->calcDepth[2] = std::nextafter(20.0, 21.0);
  Page onLimit;
  s.Draw(onLimit, figure::kRoadOld);
  EXPECT_TRUE(onLimit.Has("20.00"));
  s.b.doc->calcDepth[2] = 20.3;
  ExpectAt(page, "地盤液状化指数　PL=   0.00", 33, top + 44 + 4);
  ExpectAt(page, "σｖ　　：　　全応力", 33, top + 44 + 16);
  ExpectAt(page, "ＦＬ　　：　　液状化抵抗率", 33, top + 44 + 40);

  // A directly entered ks from 0.0001: the labels alone and the entered ks.
  s.params.ksDirect = 0.0001;
  s.b.roadOld->rlGiven[1] = 1;
  s.b.roadOld->FL[0] = s.b.roadOld->R[0] = 2.0;  // both 2.0: starred
  Page direct;
  s.Draw(direct, figure::kRoadOld);
  ExpectAt(direct, "ＣＺ＝", 67, top + 8);
  ExpectAt(direct, "ｋｓ　＝ 0.00", 148, top + 12);
  EXPECT_EQ(direct.Row(top + 36), (Texts{"18.30", "10", "300.00", "200.00", " 0.250", " 12.5", "******",
                                         "******", "******", "******", "******", "******"}));
  EXPECT_EQ(direct.Row(top + 40)[9], "[ 0.190]");

  // Fire service: its own columns with N1, "νl", all L given leaves the groundwater line alone.
  Page fire;
  s.Draw(fire, figure::kFireNew);
  ExpectAt(fire, "νl＝ 1.10", 67, top + 16);
  EXPECT_EQ(fire.Row(top + 36).back(), "******");  // N1 of 0
  ExpectAt(fire, " 0.720", 176, top + 36);
  s.b.fireNew->allLGiven = 1;
  s.b.fireNew->N1[0] = 3.25;
  Page allL;
  s.Draw(allL, figure::kFireNew);
  EXPECT_FALSE(allL.Has("地域別補正係数"));
  ExpectAt(allL, "地下水位(GL.)", 112, top + 16);
  ExpectAt(allL, "   3.2", 189, top + 36);
}

TEST(JudgeSheet, BuildingRows) {
  Sheet s;
  s.b.build->rlGiven[1] = 1;
  s.b.build->lGiven[1] = 1;
  s.b.build->beta1988[1] = 0.75;
  Page page;
  s.Draw(page, figure::kBuild1988);
  const double top = 62;
  ExpectAt(page, "αｍａｘ =   200.0  （ｇａｌ）", 67, top + 8);
  ExpectAt(page, "　　Ｈｗ =－  1.50  （ｍ）", 67, top + 12);
  // Point 0 is not a target: "***" for Na and stars for R, L, FL and the factor; contents stay.
  EXPECT_EQ(page.Row(top + 32), (Texts{"18.30", "10", "300.0", "200.0", " 12.5", "  5.0", " 8.0", "***", "******",
                                       "******", "******", "******"}));
  EXPECT_EQ(page.Row(top + 36), (Texts{"19.30", "12", "310.0", "205.0", " 12.5", "  5.0", " 13.25", "[0.210]",
                                       "[0.300]", " 0.700", " 0.750"}));
  EXPECT_FALSE(page.Has("20.30"));
  ExpectAt(page, "地盤液状化指数　PL=   0.00", 33, top + 40 + 4);

  // 2019: m/s2, γcy, every test (no depth limit), PL only with [BUILD] PL, settlement always.
  s.b.build2019->Dcy = 0.0123;
  s.b.doc->fcSetting = -1;
  Page b2019;
  s.Draw(b2019, figure::kBuild2019);
  ExpectAt(b2019, "αｍａｘ =   2.000  （m/s2）", 67, top + 8);
  EXPECT_TRUE(b2019.Has("22.30"));
  EXPECT_FALSE(b2019.Has("Fc"));
  EXPECT_FALSE(b2019.Has(" 12.5"));  // the Fc column is left empty, the others stay
  ExpectAt(b2019, "  5.0", 103, top + 32);
  EXPECT_EQ(b2019.Row(top + 36).back(), "1.234");
  const double after = top + 32 + 5 * 4;
  ExpectAt(b2019, " 残留沈下量 S=   1.23 cm", 93, after + 4);
  EXPECT_FALSE(b2019.Has("地盤液状化指数　PL=   0.00"));
  ExpectAt(b2019, "σｖ　　：　　全応力", 33, after + 16);
  s.in.showBuildingPL = 1;
  Page withPl;
  s.Draw(withPl, figure::kBuild2019);
  ExpectAt(withPl, "地盤液状化指数　PL=   0.00", 33, after + 4);
}

TEST(JudgeSheet, ReclaimedLandVariants) {
  Sheet s;
  s.b.doc->naturalFrequency = 1.5;
  s.b.doc->baseAcceleration = 120;
  s.b.doc->estimatedAcceleration = 180;
  s.b.doc->tauFactor = 0.8;
  s.b.doc->waveKind = 1;
  Page v0;
  s.Draw(v0, figure::kReclaim, 0);
  const double top = 62;
  ExpectAt(v0, "分類", 89, top + 8);
  EXPECT_FALSE(v0.Has("地震波形"));
  // Point 0 is outside the grain-size range: "****" for the equivalent N, the rest shown.
  EXPECT_EQ(v0.Row(top + 16), (Texts{"18.30", "10", "300.0", "200.0", "範囲外", " 12.5", "  8.0", "40.00",
                                     "100.0", "****", "Ⅳ"}));
  ExpectAt(v0, "Ⅳ", 174, top + 16);
  EXPECT_EQ(v0.Row(top + 20), (Texts{"19.30", "12", "310.0", "205.0", "範囲内", " 12.5", "41.00", "101.0", " 10.5",
                                     "Ⅰ"}));
  ExpectAt(v0, " Ⅳ", 33, top + 16 + 8 + 8 + 32);

  Page v3;
  s.Draw(v3, figure::kReclaim, 3);
  const double top3 = 68;
  ExpectAt(v3, "　　　　　　     1.5  （Ｈｚ）", 67, top3 + 8);
  ExpectAt(v3, "　　　　　　 S-1210 E41S", 67, top3 + 20);
  ExpectAt(v3, "　　　　　　 γd(z) = 1.0 - 0.026z", 67, top3 + 24);
  ExpectAt(v3, "τｍａｘ =　 0.80τｅｓｔ", 67, top3 + 28);
  ExpectAt(v3, "分類", 89, top3 + 36);
  // τmax = αeq · σv' / 686 with the variant's αeq (250 gal at point 0), rank of variant 3.
  const auto row = v3.Row(top3 + 44);
  EXPECT_EQ(row[7], cnum::Format("%5.2f", 250.0 * 200.0 / 686));
  EXPECT_EQ(row[8], "250.0");
  EXPECT_EQ(row[10], "Ⅲ");
}

TEST(JudgeSheet, PrintedPagesAndContinuation) {
  Sheet s;
  Page first;
  s.Draw(first, figure::kBuild2019, 0, 1, 1);
  EXPECT_TRUE(first.Has("１.  地層データ "));
  EXPECT_FALSE(first.Has("２.  計算結果 "));
  Page second;
  s.Draw(second, figure::kBuild2019, 0, 1, 2);
  EXPECT_TRUE(second.Has("ボーリングNo. : B-1"));
  EXPECT_FALSE(second.Has("１.  地層データ "));
  ExpectAt(second, "２.  計算結果 ", 31, 30);
  EXPECT_EQ(lists::JudgeSheetPageCount(figure::kBuild2019, 0, s.in), 2);

  // 60 tests of the 2019 sheet: rows from 62 mm, 56 on page 2, the rest and the legend on page 3.
  BoringRecord& d = *s.b.doc;
  d.testCount = 60;
  for (int i = 0; i < 60; ++i) d.calcDepth[i] = 1.0 + 0.5 * i, d.nValue[i] = 10;
  EXPECT_EQ(lists::JudgeSheetPageCount(figure::kBuild2019, 0, s.in), 3);
  Page p2;
  s.Draw(p2, figure::kBuild2019, 0, 1, 2);
  EXPECT_TRUE(p2.Has(" 1.00"));
  EXPECT_TRUE(p2.Has("28.50"));  // row 55 at 282 mm
  EXPECT_FALSE(p2.Has("29.00"));
  EXPECT_FALSE(p2.Has("σｖ　　：　　全応力"));
  Page p3;
  s.Draw(p3, figure::kBuild2019, 0, 1, 3);
  ExpectAt(p3, "２.  計算結果 ", 31, 30);
  ExpectAt(p3, "29.00", 33, 62);
  EXPECT_TRUE(p3.Has("σｖ　　：　　全応力"));
  EXPECT_TRUE(p3.Has("深度"));  // headings repeated
  // 70 layers: rows 0-58 on page 1, the rest on page 2, the results from page 3.
  for (int i = 2; i < 70; ++i) s.b.AddLayer(i, 25.0 + i, "砂", 18, 19, 0);
  EXPECT_EQ(lists::JudgeSheetPageCount(figure::kBuild2019, 0, s.in), 4);
  Page l1, l2, r1;
  s.Draw(l1, figure::kBuild2019, 0, 1, 1);
  s.Draw(l2, figure::kBuild2019, 0, 1, 2);
  s.Draw(r1, figure::kBuild2019, 0, 1, 3);
  EXPECT_EQ(l1.Row(50 + 4 * 58).front(), " 83.00");
  EXPECT_FALSE(l1.Has(" 84.00"));
  ExpectAt(l2, " 84.00", 36, 50);
  EXPECT_TRUE(l2.Has("１.  地層データ "));
  EXPECT_FALSE(l2.Has("２.  計算結果 "));
  ExpectAt(r1, "２.  計算結果 ", 31, 30);
  ExpectAt(r1, " 1.00", 33, 62);
  // Printing never moves the window's mapping.
  EXPECT_EQ(PaperFrameOf(p3.coord).right, 210.0);
}

TEST(JudgeSheet, MissingRecordDrawsTheFrameOnly) {
  for (FigureKind kind : {figure::kRoadOld, figure::kFireNew, figure::kBuild1988, figure::kBuild2001,
                          figure::kBuild2019, figure::kReclaim}) {
    SCOPED_TRACE(kind);
    Sheet s;
    s.b.store.roadOld = nullptr;
    s.b.store.fireNew = nullptr;
    s.b.store.build = nullptr;
    s.b.store.build2019 = nullptr;
    s.b.store.reclaim = nullptr;
    Page page;
    s.Draw(page, kind);
    EXPECT_TRUE(page.Has("１.  地層データ "));
    EXPECT_TRUE(page.Has("２.  計算結果 "));
    EXPECT_FALSE(page.Has("18.30"));
    EXPECT_EQ(lists::JudgeSheetPageCount(kind, 0, s.in), 2);
  }
}

TEST(JudgeSheet, KindsWithoutASheetStayEmpty) {
  for (FigureKind kind : {figure::kBlankA3, figure::kBuildCompact}) {
    Sheet s;
    Page page;
    s.Draw(page, kind);
    EXPECT_TRUE(page.dc.Texts().empty());
    EXPECT_FALSE(lists::HasListSheet(kind));
  }
  EXPECT_TRUE(lists::HasListSheet(figure::kReclaim));
}

TEST(PortList, SixteenColumnsAndStarRules) {
  Sheet s;
  Page page;
  s.Draw(page, figure::kPort);
  EXPECT_TRUE(page.Has("【地 層 デ ー タ】"));
  ExpectAt(page, "【計　算　条　件】", 20, 60);
  ExpectAt(page, "地下水位(GL-m)=1.500", 34, 66.5);
  ExpectAt(page, "【計　算　結　果】", 20, 79);
  ExpectAt(page, "等価N値", 160, 85);
  ExpectAt(page, "N65,N65/Cn", 154, 91);
  const double y0 = 99;
  // Point 0 is user-flagged (grain column "****"), rank 0 shows "Ⅳ". No point has an nef: its
  // column stays empty (nothing drawn), as do Fc and Ip when not given.
  EXPECT_EQ(page.Row(y0), (Texts{"18.30", "   10", "200.0", "200.0", " 12.5", "  8.0", " 40.0", "55.50",
                                 " 0.125", "0.900", " 11.5", " 13.5", "150.0", "****", "Ⅳ"}));
  // Point 1: no Ip and neither equivalent N.
  EXPECT_EQ(page.Row(y0 + 3), (Texts{"19.30", "   12", "205.0", "205.0", " 12.5", " 41.0", "55.50", " 0.125",
                                     "0.900", "****", "****", "160.0", "範囲内", "Ⅰ"}));
  // Point 2: αeq not computed.
  EXPECT_EQ(page.Row(y0 + 6), (Texts{"20.30", "   14", "210.0", "210.0", " 12.5", "  8.0", " 42.0", "****",
                                     "****", "****", " 13.5", " 13.5", "****", "範囲内", "Ⅱ"}));
  // Point 4: only the first equivalent N computed, the second cell empty (nothing drawn); rank 4 "Ⅳ".
  EXPECT_EQ(page.Row(y0 + 12), (Texts{"22.30", "   18", "220.0", "220.0", " 12.5", "  8.0", " 44.0", "55.50",
                                      " 0.125", "0.900", " 15.5", "190.0", "範囲内", "Ⅳ"}));
  // Given values are printed: Fc 0 and an nef of 1.5.
  s.b.doc->fc[2] = 0;
  s.b.doc->nef[2] = 1.5;
  Page given;
  s.Draw(given, figure::kPort);
  EXPECT_EQ(given.Row(y0 + 6)[4], "  0.0");
  EXPECT_EQ(given.Row(y0 + 6)[7], "  1.5");
  ExpectAt(given, "  1.5", 106, y0 + 6);
  EXPECT_TRUE(page.Has("22.30"));  // no depth limit
  ExpectAt(page, "20.30", 24, y0 + 6);
  EXPECT_EQ(page.dc.FindText("20.30")->align & draw::ta::kHorizontalMask, draw::ta::kCenter);
  // Text in points: 7 pt at 203 dpi; zoom on screen enlarges it, printing never.
  EXPECT_EQ(page.dc.FindText("20.30")->font.height, -19);
  Page zoomed;
  lists::DrawListOfKind(zoomed.Call(figure::kPort, 0, 2), s.in);
  EXPECT_EQ(zoomed.dc.FindText("20.30")->font.height, -35);
  Page printed;
  lists::DrawListOfKind(printed.Call(figure::kPort, 1, 2), s.in);
  EXPECT_EQ(printed.dc.FindText("20.30")->font.height, -19);

  s.in.displayUnit = 1;
  Page cgs;
  s.Draw(cgs, figure::kPort);
  EXPECT_TRUE(cgs.Has("kgf/c㎡"));
  EXPECT_EQ(cgs.Row(y0)[6], "4.000");  // τmax / 10
}

}  // namespace
