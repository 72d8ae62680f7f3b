// SPDX-License-Identifier: MIT
// A sample borehole calculated for road bridge H29 and the building guideline 2001 and 2019, its
// sheets rendered through the Qt context into screen images and into true-scale A4 PDFs, and checked
// for what matters: the sheet size, the title, a point's FL at its row and the PL value. The images
// and PDFs stay in the build folder (figures_render_*) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/rounding.h"
#include "tests/calc/calculatedsample.h"
#include "tests/views/figures/figurerender.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/figurelayout.h"
#include "views/figures/graphroad14.h"

namespace {

class CalculatedSample : public CalculatedSampleSuite {
 protected:
  static void SetUpTestSuite() {
    Calculate(VRN_SOURCE_DIR "/samples/sand_si.dat",
              calcmode::kRoadH29 | calcmode::kBuild2001 | calcmode::kBuild2019);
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

  // Words of a PDF page with their boxes in points (pdftotext -bbox); empty without the tool.
  struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
  };
  static std::vector<Word> PdfWords(const QString& pdf) {
    std::vector<Word> words;
    QProcess tool;
    tool.start("pdftotext", {"-bbox", pdf, "-"});
    if (!tool.waitForFinished(20000)) return words;
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      words.push_back(Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
  }
  // Page width and height in points (pdfinfo); 0, 0 without the tool.
  static std::pair<double, double> PageSize(const QString& pdf) {
    QProcess tool;
    tool.start("pdfinfo", {pdf});
    if (!tool.waitForFinished(20000)) return {0, 0};
    const QString info = QString::fromUtf8(tool.readAllStandardOutput());
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    return m.hasMatch() ? std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()} : std::pair{0.0, 0.0};
  }
  // A4 landscape: 297 x 210 mm (the PDF rounds its page box to whole points).
  static void ExpectA4Landscape(const QString& pdf) {
    const auto [width, height] = PageSize(pdf);
    EXPECT_NEAR(width, 297 * 72 / 25.4, 0.6);
    EXPECT_NEAR(height, 210 * 72 / 25.4, 0.6);
  }
  // A word of the text whose box lies around paper x and has its bottom near paper y (mm).
  static bool HasWordAt(const std::vector<Word>& words, const QString& text, double xMm, double yBottomMm,
                        double toleranceMm = 1.5) {
    const double pt = 72.0 / 25.4;
    for (const Word& w : words) {
      if (w.text != text) continue;
      if (xMm * pt < w.xMin - toleranceMm * pt || xMm * pt > w.xMax + toleranceMm * pt) continue;
      if (std::abs(w.yMax - yBottomMm * pt) <= toleranceMm * pt) return true;
    }
    return false;
  }
  static bool HasWordContaining(const std::vector<Word>& words, const QString& part) {
    for (const Word& w : words) {
      if (w.text.contains(part)) return true;
    }
    return false;
  }
  static QString OutPath(const char* name) { return QDir::current().absoluteFilePath(name); }

};

int NonWhitePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) count += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return count;
}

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
  ExpectA4Landscape(pdf);
  const std::vector<Word> words = PdfWords(pdf);
  EXPECT_TRUE(HasWordContaining(words, "道路橋示方書"));
  // Point 3 at its row: FL of curve 1 (level 2 type I) centred in column 21 (x 192), bottom on the
  // row's line at 75 + z·s.
  const int i = 3;
  double fl = g_ResultStore.roadH29->GetFL(figure::kRoadH29Level2, 1, i);
  RoundToDecimals(&fl, 3);
  const double z = g_Document->GetCalcDepth(i);
  const double s =
      figures::MakeDepthScale(figures::RoadDepthRange(g_Document, g_Document->wholeDepth), 75).scale;
  EXPECT_TRUE(HasWordAt(words, QString::asprintf("%.3f", fl), 192, 75 + z * s)) << fl << " at " << z;
  double pl = g_ResultStore.roadH29->GetPL(figure::kRoadH29Level2, 1);
  RoundToDecimals(&pl, 2);
  const double b = 75 + s * figures::RoadDepthRange(g_Document, g_Document->wholeDepth);
  EXPECT_TRUE(HasWordAt(words, QString::asprintf("%.2f", pl), 192, b + 5)) << pl;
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
    ExpectA4Landscape(pdf);
    const std::vector<Word> words = PdfWords(pdf);
    EXPECT_TRUE(HasWordContaining(words, kind == figure::kBuild2001 ? "2001年" : "2019年"));
    const BuildResult& result = kind == figure::kBuild2001 ? *g_ResultStore.build : *g_ResultStore.build2019;
    const figures::DepthScale scale = figures::MakeDepthScale(figures::BuildDepthRange(kind, g_Document), 71);
    // Point 2's FL (fixed width 5), centred on x18 + 5, bottom on the row's line.
    const int i = 2;
    const double x18 = g_Document->fillThickness != 0 ? 200 : 190;
    char expected[32];
    std::snprintf(expected, sizeof expected, result.FL[i] < 10 ? "%5.3f" : "%5.2f", result.FL[i]);
    EXPECT_TRUE(HasWordAt(words, QString(expected).trimmed(), x18 + 5, scale.Y(g_Document->GetCalcDepth(i))))
        << expected;
    // PL box: the value at the left quarter point, below the Dcy box.
    EXPECT_TRUE(HasWordContaining(words, QString::asprintf("%5.2f", result.PL).trimmed())) << result.PL;
  }
}

}  // namespace
