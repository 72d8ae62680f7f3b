// SPDX-License-Identifier: MIT
// The building 2001/2019 sheet drawn into a recording context: title and depth scale by edition,
// a point row (R, L, FL, judgement, marks), the 20 m cut of 2001, Dcy and PL boxes, the αmax
// superscript, dense rows and the empty sheets.
#include "views/figures/buildgraphnew.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

struct BuildCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  BuildResult result;
  StandardParamRecord params{};

  explicit BuildCase(std::vector<double> depths = {2.3, 5.3, 8.3, 11.3, 15.3}) {
    figtest::AddLayer(*doc, 6.0, 300);
    figtest::AddLayer(*doc, 16.0, 600);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      stress.sigmaV[i] = 18.0 * doc->calcDepth[i];
      stress.sigmaVe[i] = 9.0 * doc->calcDepth[i];
      result.FL[i] = 1.25;
      result.R[i] = 0.25;
      result.L[i] = 0.2;
      result.Na[i] = 15;
      result.beta[i] = 1;
    }
    // Only the second point (5.3 m with the default depths) falls below FL 1, so it is the one
    // judged "Ｘ" while the others read "○".
    result.FL[1] = 0.75;
    result.Dcy = 0.1234;
    result.PL = 15;
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
  // The inputs point into this case's own members, so the case must outlive each call; drawing
  // again into a new Sheet reuses the same data, which lets a test change `result` between two
  // sheets.
  void Draw(Sheet& sheet, FigureKind kind) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    figures::DrawBuildGraphNew(sheet.Call(kind), sheet.inputs, &result);
  }
};

TEST(BuildGraph, TitleYearAndDepthScaleFollowTheEdition) {
  BuildCase data({2.0, 4.0, 6.0, 8.5});
  Sheet sheet2001;
  // The 2001 edition writes its αmax line in gal with one decimal from params.alphaMax 200, while
  // the 2019 sheet below writes the same 200 as "2.000 m/s", a hundredth of it.
  data.Draw(sheet2001, figure::kBuild2001);
  EXPECT_NE(sheet2001.TextAt("液状化簡易判定結果（建築基礎構造設計指針（2001年））", 148.5, 21), nullptr);
  EXPECT_NE(sheet2001.TextAt("20", 26, 70 + 20 * 5), nullptr);  // D = 21, S = 5
  EXPECT_TRUE(sheet2001.HasTextContaining("αｍａｘ＝200.0 gal"));

  Sheet sheet2019;
  data.Draw(sheet2019, figure::kBuild2019);
  EXPECT_NE(sheet2019.TextAt("液状化簡易判定結果（建築基礎構造設計指針（2019年））", 148.5, 21), nullptr);
  // D = 9 is raised to 21 (more than 0.5 m per test); a single test keeps its own range.
  EXPECT_NE(sheet2019.TextAt(" 5", 26, 70 + 5 * 5), nullptr);
  // A single test at 8.5 m gives its own depth range D = 9 instead of being raised, so its 5 m
  // tick lands at 70 + 57.5 = 127.5.
  BuildCase single({8.5});
  Sheet one;
  single.Draw(one, figure::kBuild2019);
  EXPECT_NE(one.TextAt(" 5", 26, 70 + 5 * 11.5), nullptr);  // D = 9, S = 11.5
  EXPECT_EQ(one.TextsEqual(" 5").size(), 2u);               // no tick at 10 m
}

TEST(BuildGraph, AlphaMaxSuperscriptFollowsTheTextByItsCp932Length) {
  BuildCase data;
  Sheet sheet;
  data.Draw(sheet, figure::kBuild2019);
  ASSERT_NE(sheet.TextAt("αｍａｘ＝2.000 m/s", 180, 55), nullptr);
  // The superscript "2" stands 28 mm right of the text's anchor and 0.3 mm above it, in weight
  // 600, an offset the test expects from the text's length.
  const draw::DrawRecord* two = sheet.TextAt("2", 180 + 28, 54.7);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->font.weight, 600);
  // With every L entered, both the αmax line and the magnitude line "Ｍ＝" are left out.
  data.result.allLGiven = 1;
  Sheet given;
  data.Draw(given, figure::kBuild2019);
  EXPECT_FALSE(given.HasTextContaining("αｍａｘ"));
  EXPECT_FALSE(given.HasTextContaining("Ｍ＝"));
}

TEST(BuildGraph, PointRowShowsRLFLJudgementAndMarksAtItsDepth) {
  BuildCase data;
  Sheet sheet;
  data.Draw(sheet, figure::kBuild2001);
  // Rows sit at 71 + 5 mm per metre of depth; the columns read depth at x 92, R at 175, L at 185,
  // FL at 195 and the judgement at 204.
  const double y = 71 + 5.3 * 5;  // 97.5
  const draw::DrawRecord* fl = sheet.TextAt("0.750", 195, y);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_NE(sheet.TextAt("0.250", 175, y), nullptr);
  EXPECT_NE(sheet.TextAt("0.200", 185, y), nullptr);
  EXPECT_NE(sheet.TextAt("Ｘ", 204, y), nullptr);
  EXPECT_NE(sheet.TextAt("○", 204, 71 + 2.3 * 5), nullptr);
  EXPECT_NE(sheet.TextAt(" 5.30", 92, y), nullptr);
  // N 12 at x21 + 9.6 (black), FL 0.75 at x21 + 15 (white).
  bool nMark = false, flMark = false;
  // Ellipse boxes are in device units, so their centres are converted with Mm and matched to the
  // row within 0.3 mm.
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    const double cx = Mm(e->box.left + e->box.right) / 2;
    const double cy = Mm(e->box.top + e->box.bottom) / 2;
    if (std::abs(cy - y) > 0.3) continue;
    if (std::abs(cx - 229.6) < 0.3 && e->brush.colour == draw::kBlack) nMark = true;
    if (std::abs(cx - 235) < 0.3 && e->brush.colour == draw::kWhite) flMark = true;
  }
  EXPECT_TRUE(nMark);
  EXPECT_TRUE(flMark);
  // Entered strength and L: brackets.
  data.result.rlGiven[1] = 1;
  data.result.lGiven[1] = 1;
  Sheet given;
  data.Draw(given, figure::kBuild2001);
  EXPECT_NE(given.TextAt("[0.250]", 175, y), nullptr);
  EXPECT_NE(given.TextAt("[0.200]", 185, y), nullptr);
}

TEST(BuildGraph, Edition2001CutsAt20Metres) {
  // With 2001's 20 m cut, 20.8 m is the first point past it and is written on the frame bottom,
  // while 21.8 m is dropped; 2019 has no cut and draws it at 71 + 98.1 = 169.1.
  BuildCase data({10.0, 19.5, 20.8, 21.8});
  Sheet sheet;
  data.Draw(sheet, figure::kBuild2001);
  // 20.8 m on the frame bottom (176) with stars and "*"; 21.8 m not drawn.
  EXPECT_NE(sheet.TextAt("20.80", 92, 176), nullptr);
  EXPECT_EQ(sheet.TextsEqual("*****").size(), 4u);  // β, R, L, FL
  EXPECT_NE(sheet.TextAt("*", 204, 176), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("21.80").empty());

  Sheet sheet2019;
  data.Draw(sheet2019, figure::kBuild2019);
  EXPECT_NE(sheet2019.TextAt("21.80", 92, 71 + 21.8 * 4.5), nullptr);  // D = 22, S = 4.5
  EXPECT_TRUE(sheet2019.TextsEqual("*****").empty());
}

TEST(BuildGraph, PointThatIsNotATarget) {
  BuildCase data;
  // The third point (8.3 m) is flagged as not a target: its FL of 2.0 and its Na are replaced by
  // stars and it is judged "○".
  data.result.notApplicable[2] = 1;
  data.result.FL[2] = 2.0;
  Sheet sheet;
  data.Draw(sheet, figure::kBuild2001);
  const double y = 71 + 8.3 * 5;
  EXPECT_NE(sheet.TextAt("*****", 162, y), nullptr);  // Na
  EXPECT_NE(sheet.TextAt("*****", 195, y), nullptr);  // FL
  EXPECT_NE(sheet.TextAt("○", 204, y), nullptr);
}

TEST(BuildGraph, DcyAndPLBoxes) {
  BuildCase data;
  Sheet sheet;
  // dcyDecimals sets the decimals of Dcy 0.1234: 2 gives " 0.12 m", 3 gives " 0.123 m".
  sheet.inputs.dcyDecimals = 2;
  data.Draw(sheet, figure::kBuild2001);
  // YB = 176; Dcy box between x15 = 160 and x18 = 190.
  EXPECT_NE(sheet.TextAt("地表最大水平変位Dcy", 175, 177), nullptr);
  EXPECT_NE(sheet.TextAt(" 0.12 m", 167.5, 182), nullptr);
  EXPECT_NE(sheet.TextAt("中", 182.5, 182), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("PL法").empty());
  EXPECT_TRUE(sheet.TextsEqual("PL法による液状化危険度判定").empty());

  Sheet withPL;
  // The PL box and its caption are drawn only when showBuildingPL is set; PL 15 reads "15.00" with
  // "△".
  withPL.inputs.showBuildingPL = 1;
  withPL.inputs.dcyDecimals = 3;
  data.Draw(withPL, figure::kBuild2001);
  EXPECT_NE(withPL.TextAt(" 0.123 m", 167.5, 182), nullptr);
  EXPECT_NE(withPL.TextAt("PL法", 175, 187), nullptr);
  EXPECT_NE(withPL.TextAt("15.00", 167.5, 192), nullptr);
  EXPECT_NE(withPL.TextAt("△", 182.5, 192), nullptr);
  EXPECT_NE(withPL.TextAt("PL法による液状化危険度判定", 193, 194), nullptr);

  // An unreasonable [BUILD] WIDTH from the settings file is held at 6 decimals.
  Sheet wide;
  wide.inputs.dcyDecimals = 100000;
  data.Draw(wide, figure::kBuild2001);
  EXPECT_NE(wide.TextAt(" 0.123400 m", 167.5, 182), nullptr);
}

TEST(BuildGraph, DenseRowsUseAFontOfTheirOwn) {
  std::vector<double> depths;
  for (int i = 1; i <= 30; ++i) depths.push_back(i * 0.66);  // 30 points, rows of 3.3 mm
  BuildCase data(depths);
  Sheet sheet;
  data.Draw(sheet, figure::kBuild2019);
  // 30 points: q = 1, a row font 1.2 times 2.5 mm (24 units at 8 per mm).
  const draw::DrawRecord* depth = sheet.TextsEqual(" 6.60").front();
  EXPECT_EQ(depth->font.height, 24);
}

TEST(BuildGraph, EmptySheetsAreValid) {
  struct Variant {
    const char* name;
    std::vector<double> depths;
    bool document;
    bool result;
  };
  // Six inputs under both editions make twelve drawings, including a null document and a null
  // result.
  const Variant variants[] = {{"no tests", {}, true, true},      {"one test", {3.0}, true, true},
                              {"zero depth", {0.0}, true, true}, {"negative depth", {-1.0}, true, true},
                              {"no document", {}, false, true},  {"no record", {3.0}, true, false}};
  for (FigureKind kind : {figure::kBuild2001, figure::kBuild2019}) {
    for (const Variant& v : variants) {
      SCOPED_TRACE(std::string(v.name) + " kind " + std::to_string(kind));
      BuildCase data(v.depths);
      Sheet sheet;
      sheet.inputs.document = v.document ? data.doc.get() : nullptr;
      sheet.inputs.stress = &data.stress;
      sheet.inputs.params = &data.params;
      figures::DrawBuildGraphNew(sheet.Call(kind), sheet.inputs, v.result ? &data.result : nullptr);
      EXPECT_TRUE(sheet.HasTextContaining("液状化簡易判定結果"));
      EXPECT_FALSE(sheet.TextsEqual("地表最大水平変位Dcy").empty());
      // The subject line "件名：" is drawn exactly when a document is given, while the title and the
      // Dcy label appear in every case.
      EXPECT_EQ(sheet.HasTextContaining("件名："), v.document);
      const draw::DrawRecord* frame = nullptr;
      for (const draw::DrawRecord* box : sheet.OfKind(draw::RecordKind::Rectangle)) {
        // The frame is taken as the last rectangle drawn with a null brush.
        if (box->brush.style == draw::BrushStyle::Null) frame = box;
      }
      ASSERT_NE(frame, nullptr);
      // Whatever the points, the frame bottom stays between 164 and 180 mm.
      EXPECT_GE(Mm(frame->box.bottom), 164);
      EXPECT_LE(Mm(frame->box.bottom), 180);
      // After drawing, the context is back on the system font and the white brush, so the routine
      // restores what it selected.
      EXPECT_EQ(sheet.dc.CurrentFont(), draw::SystemFont());
      EXPECT_EQ(sheet.dc.CurrentBrush(), draw::WhiteBrush());
    }
  }
}

}  // namespace
