// SPDX-License-Identifier: MIT
// A sample borehole calculated for road bridge H29, H8 and the older road bridge, and the building
// guideline 1988, 2001 and 2019, its sheets (and the compact building sheet) rendered through the Qt context
// into screen images and into true-scale A4 PDFs, and checked for what matters: the sheet size, the title, a
// point's FL at its row and the PL value. The images and PDFs stay in the build folder (figures_render_*) for
// a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <cmath>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/rounding.h"
#include "tests/calc/calculatedsample.h"
#include "tests/views/figures/figurerender.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphcompact.h"
#include "tests/views/figures/pdfcheck.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/figurelayout.h"
#include "views/figures/graphroad14.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace {

// The sample is calculated once for the suite. Every test reads the shared document and result
// store it leaves behind.
class CalculatedSample : public CalculatedSampleSuite {
 protected:
  static void SetUpTestSuite() {
    // All six calculation modes are run in one pass. The H8 type flags of 3 give both types, which
    // the H8 sheet below draws.
    Calculate(VRN_SOURCE_DIR "/samples/sand_si.dat",
              calcmode::kRoadH29 | calcmode::kBuild2001 | calcmode::kBuild2019 | calcmode::kRoadOld |
                  calcmode::kRoadH8 | calcmode::kBuild1988,
              /*roadH8Types=*/3);
  }

  // Fresh inputs are built from the shared state for every draw. The printing flag is ignored, so
  // the screen and PDF paths get the same inputs.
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
  // The kind is captured by value, so the closure can be kept and called once for the image and
  // again for the PDF.
  static figtest::FigureDraw Road(FigureKind kind) {
    return [kind](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
      figures::DrawRoadGraph(figures::FigureCall{dc, coord, rect, printing, kind}, Inputs(printing),
                             g_ResultStore.roadH29, g_Document->wholeDepth);
    };
  }
  // The 2001 kind draws the `build` table, and any other kind draws `build2019`.
  static figtest::FigureDraw Build(FigureKind kind) {
    return [kind](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
      figures::DrawBuildGraphNew(figures::FigureCall{dc, coord, rect, printing, kind}, Inputs(printing),
                                 kind == figure::kBuild2001 ? g_ResultStore.build : g_ResultStore.build2019);
    };
  }

  // The files are written relative to the current directory, so they land where the test runs.
  static QString OutPath(const char* name) { return QDir::current().absoluteFilePath(name); }

};

// The FL of a point as the building sheets show it: fixed width 5, without the leading blank.
QString FixedWidthFL(double fl) {
  // Below 10 the FL gets three decimals, otherwise two: 1.234 gives "1.234" and 12.5 gives
  // "12.50".
  char text[32];
  std::snprintf(text, sizeof text, fl < 10 ? "%5.3f" : "%5.2f", fl);
  return QString(text).trimmed();
}

using figtest::ExpectA4Landscape;
using figtest::ExpectA4Portrait;
using figtest::HasWordAt;
using figtest::HasWordContaining;
using figtest::NonWhitePixels;
using figtest::PdfWords;
using figtest::Word;

TEST_F(CalculatedSample, RoadH29SheetOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  ASSERT_GE(g_Document->testCount, 4);
  // The landscape frame is stretched over a 1920 x 1080 image.
  const QImage image = figtest::RenderImage(1920, 1080, Road(figure::kRoadH29Level2));
  image.save(OutPath("figures_render_road_h29.png"));
  // More than 5000 non-white pixels is taken as a sign that the sheet was actually drawn.
  EXPECT_GT(NonWhitePixels(image), 5000);
  // The frame's top-left corner (14, 45 mm) is drawn.
  EXPECT_NE(image.pixel(static_cast<int>(14 * 1920 / 297.0), static_cast<int>(45 * 1080 / 210.0)),
            qRgb(255, 255, 255));

  const QString pdf = OutPath("figures_render_road_h29.pdf");
  ASSERT_TRUE(figtest::RenderPdf(pdf, Road(figure::kRoadH29Level2)));
  // The PDF is already written when the text checks are skipped, so it stays for a look by eye.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  figtest::ExpectA4Landscape(pdf);
  const std::vector<figtest::Word> words = figtest::PdfWords(pdf);
  EXPECT_TRUE(figtest::HasWordContaining(words, "道路橋示方書"));
  // Point 3 at its row: FL of curve 1 (level 2 type I) centred in column 21 (x 192), bottom on the
  // row's line at 75 + z·s.
  const int i = 3;
  // The FL is rounded to three decimals, as the sheet prints it with %.3f.
  double fl = g_ResultStore.roadH29->GetFL(figure::kRoadH29Level2, 1, i);
  RoundToDecimals(&fl, 3);
  const double z = g_Document->GetCalcDepth(i);
  // The same layout helpers as the sheet, with its top at 75 mm, give the expected row line.
  const double s =
      figures::MakeDepthScale(figures::RoadDepthRange(g_Document, g_Document->wholeDepth), 75).scale;
  EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%.3f", fl), 192, 75 + z * s)) << fl << " at " << z;
  double pl = g_ResultStore.roadH29->GetPL(figure::kRoadH29Level2, 1);
  RoundToDecimals(&pl, 2);
  // b is the bottom of the depth axis. The PL value is expected 5 mm below it, in the same column.
  const double b = 75 + s * figures::RoadDepthRange(g_Document, g_Document->wholeDepth);
  EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%.2f", pl), 192, b + 5)) << pl;
}

TEST_F(CalculatedSample, Building2001And2019SheetsOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.build, nullptr);
  ASSERT_NE(g_ResultStore.build2019, nullptr);
  // A skip inside the loop ends the whole test, so without pdftotext the 2019 sheet is never
  // rendered.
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
    // The building sheets put the top of their depth axis at 71 mm.
    const figures::DepthScale scale = figures::MakeDepthScale(figures::BuildDepthRange(kind, g_Document), 71);
    // Point 2's FL (fixed width 5), centred on x18 + 5, bottom on the row's line.
    const int i = 2;
    // The FL column moves 10 mm to the right when the document has a fill.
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

namespace {

// The older road-bridge and H8 sheets, each checked for its title, one FL and one PL.
TEST_F(CalculatedSample, OlderRoadBridgeAndRoadH8SheetsOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.roadOld, nullptr);
  ASSERT_NE(g_ResultStore.roadH8, nullptr);
  const figtest::FigureDraw old = [](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect,
                                     int printing) {
    figures::DrawRoadOldGraph(figures::FigureCall{dc, coord, rect, printing, figure::kRoadOld},
                              Inputs(printing), g_ResultStore.roadOld);
  };
  const figtest::FigureDraw h8 = [](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect,
                                    int printing) {
    // RoadH8TypeFlags comes from the shared calculation state, so the sheet shows the types that
    // were calculated.
    figures::DrawRoadGraphH8ByFlags(figures::FigureCall{dc, coord, rect, printing, figure::kRoadH8},
                                    Inputs(printing), g_ResultStore.roadH8, RoadH8TypeFlags);
  };
  const QImage oldImage = figtest::RenderImage(1920, 1080, old);
  oldImage.save(OutPath("figures_render_road_old.png"));
  EXPECT_GT(NonWhitePixels(oldImage), 5000);
  const QImage h8Image = figtest::RenderImage(1920, 1080, h8);
  h8Image.save(OutPath("figures_render_road_h8.png"));
  EXPECT_GT(NonWhitePixels(h8Image), 5000);
  // The narrower sheet of type II alone.
  const QImage typeII = figtest::RenderImage(
      1920, 1080, [](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
        // Type 2 alone is drawn to produce the narrower single-type sheet.
        figures::DrawRoadGraphH8(figures::FigureCall{dc, coord, rect, printing, figure::kRoadH8},
                                 Inputs(printing), g_ResultStore.roadH8, 2);
      });
  typeII.save(OutPath("figures_render_road_h8_type2.png"));
  EXPECT_GT(NonWhitePixels(typeII), 5000);

  const QString oldPdf = OutPath("figures_render_road_old.pdf");
  const QString h8Pdf = OutPath("figures_render_road_h8.pdf");
  ASSERT_TRUE(figtest::RenderPdf(oldPdf, old));
  ASSERT_TRUE(figtest::RenderPdf(h8Pdf, h8));
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  ExpectA4Landscape(oldPdf);
  ExpectA4Landscape(h8Pdf);
  const int i = 2;
  {
    const std::vector<Word> words = PdfWords(oldPdf);
    EXPECT_TRUE(HasWordContaining(words, "旧年度版"));
    // Point 2's FL, left/bottom at x 182 on its row line at 71 + 5·z (stored depth).
    const double fl = g_ResultStore.roadOld->FL[i];
    // The stored depth is used here, at a fixed 5 mm per metre below the 71 mm top.
    const double z = g_Document->calcDepth[i];
    EXPECT_TRUE(HasWordAt(words, QString::asprintf("%5.3f", fl).trimmed(), 184, 71 + 5 * z)) << fl;
    EXPECT_TRUE(HasWordContaining(words, QString::asprintf("%5.2f", g_ResultStore.roadOld->PL).trimmed()));
  }
  {
    const std::vector<Word> words = PdfWords(h8Pdf);
    EXPECT_TRUE(HasWordContaining(words, "道路橋示方書"));
    EXPECT_TRUE(HasWordContaining(words, "ﾀｲﾌﾟⅡ地震動"));
    // Point 2's FL of type II centred on x 219, bottom on 75 + 5·z; PL of type I below the frame.
    double fl = g_ResultStore.roadH8->level[2]->FL[i];
    RoundToDecimals(&fl, 3);
    EXPECT_TRUE(HasWordAt(words, QString::asprintf("%.3f", fl), 219, 75 + 5 * g_Document->GetCalcDepth(i)))
        << fl;
    double pl = g_ResultStore.roadH8->level[1]->PL;
    RoundToDecimals(&pl, 2);
    EXPECT_TRUE(HasWordAt(words, QString::asprintf("%.2f", pl), 182, 185)) << pl;
  }
}

TEST_F(CalculatedSample, Building1988AndCompactSheetsOnScreenAndInAPdf) {
  ASSERT_NE(g_ResultStore.build, nullptr);
  const BuildResult& result = *g_ResultStore.build;
  const figtest::FigureDraw b1988 = [](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect,
                                       int printing) {
    figures::DrawBuildGraph1988(figures::FigureCall{dc, coord, rect, printing, figure::kBuild1988},
                                Inputs(printing), g_ResultStore.build);
  };
  const figtest::FigureDraw compact = [](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect,
                                         int printing) {
    figures::DrawBuildGraphCompact(figures::FigureCall{dc, coord, rect, printing, figure::kBuildCompact},
                                   Inputs(printing), g_ResultStore.build);
  };
  const QImage image1988 = figtest::RenderImage(1920, 1080, b1988);
  image1988.save(OutPath("figures_render_build_1988.png"));
  EXPECT_GT(NonWhitePixels(image1988), 5000);
  // The portrait sheet as the window fits it to a 1920 x 1080 client area: full height, centred.
  const double width = 297.0 * 1920 / 1080;
  const QImage compactImage = figtest::RenderImage(
      1920, 1080, compact, PaperRect{-(width - 210) / 2, 0, width - (width - 210) / 2, 297});
  compactImage.save(OutPath("figures_render_build_compact.png"));
  EXPECT_GT(NonWhitePixels(compactImage), 5000);

  const QString pdf1988 = OutPath("figures_render_build_1988.pdf");
  const QString compactPdf = OutPath("figures_render_build_compact.pdf");
  ASSERT_TRUE(figtest::RenderPdf(pdf1988, b1988));
  // The compact building sheet is the one printed on a portrait page.
  ASSERT_TRUE(figtest::RenderPdf(compactPdf, compact, QPageLayout::Portrait));
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  ExpectA4Landscape(pdf1988);
  ExpectA4Portrait(compactPdf);
  const int i = 2;
  // The stored depth of point 2 serves both sheets. The 1988 sheet uses 5 mm/m below 71 mm, and
  // the compact sheet 10 mm/m below 40 mm.
  const double z = g_Document->calcDepth[i];
  {
    const std::vector<Word> words = PdfWords(pdf1988);
    EXPECT_TRUE(HasWordContaining(words, "1988年"));
    EXPECT_TRUE(HasWordAt(words, FixedWidthFL(result.FL[i]), 195, 71 + 5 * z)) << result.FL[i];
  }
  {
    const std::vector<Word> words = PdfWords(compactPdf);
    EXPECT_TRUE(HasWordContaining(words, "建築基礎構造設計指針"));
    // FL centred on x 105, bottom on 40 + 10·z; the settlement in centimetres.
    EXPECT_TRUE(HasWordAt(words, FixedWidthFL(result.FL[i]), 105, 40 + 10 * z)) << result.FL[i];
    // Dcy is multiplied by 100 to give centimetres, so 0.0123 would read "1.23cm".
    EXPECT_TRUE(HasWordContaining(words, QString::asprintf("%5.2fcm", result.Dcy * 100).trimmed()));
  }
}

}  // namespace
