// SPDX-License-Identifier: MIT
// A sample borehole calculated for road bridge H29 and the building guideline 2001 and 2019, its
// sheets rendered through the Qt context into screen images and into true-scale A4 PDFs, and checked
// for what matters: the sheet size, the title, a point's FL at its row and the PL value. The images
// and PDFs stay in the build folder (figures_render_*) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <cmath>

#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"
#include "platform/rounding.h"
#include "tests/views/figures/figurerender.h"
#include "tests/views/figures/pdfcheck.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/figurelayout.h"
#include "views/figures/graphroad14.h"

namespace {

class CalculatedSample : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetMessageBoxPresenter([](const MessageBoxRequest& box) {
      ADD_FAILURE() << "message box: " << box.caption << ": " << box.text;
      return DefaultButtonOf(box.flags);
    });
    InitNewDocument();
    s_db = new CAsciiDB;
    ASSERT_TRUE(s_db->ReadProjectFile(VRN_SOURCE_DIR "/samples/sand_si.dat"));
    g_DisplayUnit = g_Document->unitSystem;
    s_db->NormaliseBeforeSave();
    CalcModeMask = calcmode::kRoadH29 | calcmode::kBuild2001 | calcmode::kBuild2019;
    AllocResultStore();
    CCaliculate calc(s_db);
    ASSERT_TRUE(calc.CheckCalcParameters());
    ASSERT_TRUE(calc.RunCalculation());
  }
  static void TearDownTestSuite() {
    FreeResultStore();
    FreeDocument();
    delete s_db;
    SetMessageBoxPresenter({});
  }

  static figures::FigureInputs Inputs(int /*printing*/) {
    figures::FigureInputs in;
    in.document = g_Document;
    in.stress = g_ResultStore.stress;
    in.params = &g_StandardParams;
    in.displayUnit = g_DisplayUnit;
    in.conversionFactor = g_ConversionFactor;
    in.depthReductionSlope = g_DepthReductionSlope;
    in.showBuildingPL = 1;
    in.colourPlanes = 3;
    return in;
  }
  static figtest::FigureDraw Road(FigureKind kind) {
    return [kind](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
      figures::DrawRoadGraph(figures::FigureCall{dc, coord, rect, printing, kind}, Inputs(printing),
                             g_ResultStore.roadH29, g_Document->wholeDepth);
    };
  }
  static figtest::FigureDraw Build(FigureKind kind) {
    return [kind](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
      figures::DrawBuildGraphNew(figures::FigureCall{dc, coord, rect, printing, kind}, Inputs(printing),
                                 kind == figure::kBuild2001 ? g_ResultStore.build : g_ResultStore.build2019);
    };
  }

  static QString OutPath(const char* name) { return QDir::current().absoluteFilePath(name); }

  static inline CAsciiDB* s_db = nullptr;
};

using figtest::NonWhitePixels;

TEST_F(CalculatedSample, RoadH29SheetOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  ASSERT_GE(g_Document->testCount, 4);
  const QImage image = figtest::RenderImage(1920, 1080, Road(figure::kRoadH29Level2));
  image.save(OutPath("figures_render_road_h29.png"));
  EXPECT_GT(NonWhitePixels(image), 5000);
  // The frame's top-left corner (14, 45 mm) is drawn.
  EXPECT_NE(image.pixel(static_cast<int>(14 * 1920 / 297.0), static_cast<int>(45 * 1080 / 210.0)),
            qRgb(255, 255, 255));

  const QString pdf = OutPath("figures_render_road_h29.pdf");
  ASSERT_TRUE(figtest::RenderPdf(pdf, Road(figure::kRoadH29Level2)));
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  figtest::ExpectA4Landscape(pdf);
  const std::vector<figtest::Word> words = figtest::PdfWords(pdf);
  EXPECT_TRUE(figtest::HasWordContaining(words, "道路橋示方書"));
  // Point 3 at its row: FL of curve 1 (level 2 type I) centred in column 21 (x 192), bottom on the
  // row's line at 75 + z·s.
  const int i = 3;
  double fl = g_ResultStore.roadH29->GetFL(figure::kRoadH29Level2, 1, i);
  RoundToDecimals(&fl, 3);
  const double z = g_Document->GetCalcDepth(i);
  const double s =
      figures::MakeDepthScale(figures::RoadDepthRange(g_Document, g_Document->wholeDepth), 75).scale;
  EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%.3f", fl), 192, 75 + z * s)) << fl << " at " << z;
  double pl = g_ResultStore.roadH29->GetPL(figure::kRoadH29Level2, 1);
  RoundToDecimals(&pl, 2);
  const double b = 75 + s * figures::RoadDepthRange(g_Document, g_Document->wholeDepth);
  EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%.2f", pl), 192, b + 5)) << pl;
}

TEST_F(CalculatedSample, Building2001And2019SheetsOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.build, nullptr);
  ASSERT_NE(g_ResultStore.build2019, nullptr);
  for (FigureKind kind : {figure::kBuild2001, figure::kBuild2019}) {
    SCOPED_TRACE(kind);
    const std::string stem =
        std::string("figures_render_build_") + (kind == figure::kBuild2001 ? "2001" : "2019");
    const QImage image = figtest::RenderImage(1920, 1080, Build(kind));
    image.save(OutPath((stem + ".png").c_str()));
    EXPECT_GT(NonWhitePixels(image), 5000);
    const QString pdf = OutPath((stem + ".pdf").c_str());
    ASSERT_TRUE(figtest::RenderPdf(pdf, Build(kind)));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    figtest::ExpectA4Landscape(pdf);
    const std::vector<figtest::Word> words = figtest::PdfWords(pdf);
    EXPECT_TRUE(figtest::HasWordContaining(words, kind == figure::kBuild2001 ? "2001年" : "2019年"));
    const BuildResult& result = kind == figure::kBuild2001 ? *g_ResultStore.build : *g_ResultStore.build2019;
    const figures::DepthScale scale = figures::MakeDepthScale(figures::BuildDepthRange(kind, g_Document), 71);
    // Point 2's FL (fixed width 5), centred on x18 + 5, bottom on the row's line.
    const int i = 2;
    const double x18 = g_Document->fillThickness != 0 ? 200 : 190;
    char expected[32];
    std::snprintf(expected, sizeof expected, result.FL[i] < 10 ? "%5.3f" : "%5.2f", result.FL[i]);
    EXPECT_TRUE(
        figtest::HasWordAt(words, QString(expected).trimmed(), x18 + 5, scale.Y(g_Document->GetCalcDepth(i))))
        << expected;
    // PL box: the value at the left quarter point, below the Dcy box.
    EXPECT_TRUE(figtest::HasWordContaining(words, QString::asprintf("%5.2f", result.PL).trimmed()))
        << result.PL;
  }
}

}  // namespace
