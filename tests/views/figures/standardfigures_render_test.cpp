// SPDX-License-Identifier: MIT
// The port, reclaimed-land and fire-service figures of calculated samples, rendered through the Qt
// context into screen images and true-scale A4 PDFs and checked for what matters: the page size, the
// title, a value at its row; and on the port chart of a real calculation, that every plotted point
// lies in the zone of the rank the calculation gave it. The images and PDFs stay in the build folder
// (figures_render_*) for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "calc/calcglobals.h"
#include "calc/caliculate.h"
#include "calc/portzone.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"
#include "tests/views/figures/figurerender.h"
#include "tests/views/figures/pdfcheck.h"
#include "views/figures/firenewgraph.h"
#include "views/figures/firenewsheet.h"
#include "views/figures/firestage1chart.h"
#include "views/figures/firestage1figure.h"
#include "views/figures/firestage1sheet.h"
#include "views/figures/portgraph.h"
#include "views/figures/portsubgraph.h"
#include "views/figures/reclaimgraph.h"
#include "views/figures/reclaimsubgraph.h"
#include "views/figures/sheetparts.h"

namespace {

using figures::FigureCall;
using figures::FigureInputs;

// Calculates a sample for the given standards; the records stay in the result store.
void Calculate(const char* sample, std::uint32_t standards) {
  SetMessageBoxPresenter([](const MessageBoxRequest& box) {
    ADD_FAILURE() << "message box: " << box.caption << ": " << box.text;
    return DefaultButtonOf(box.flags);
  });
  FreeResultStore();
  InitNewDocument();
  CAsciiDB db;
  ASSERT_TRUE(db.ReadProjectFile(std::string(VRN_SOURCE_DIR "/samples/") + sample));
  g_DisplayUnit = g_Document->unitSystem;
  db.NormaliseBeforeSave();
  CalcModeMask = standards;
  AllocResultStore();
  CCaliculate calc(&db);
  ASSERT_TRUE(calc.CheckCalcParameters());
  ASSERT_TRUE(calc.RunCalculation());
}

FigureInputs Inputs() {
  FigureInputs in;
  in.document = g_Document;
  in.stress = g_ResultStore.stress;
  in.params = &g_StandardParams;
  in.displayUnit = g_DisplayUnit;
  in.conversionFactor = g_ConversionFactor;
  return in;
}

using Routine = std::function<void(const FigureCall&)>;
figtest::FigureDraw Draw(FigureKind kind, Routine routine) {
  return [kind, routine](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
    routine(FigureCall{dc, coord, rect, printing, kind});
  };
}

QString OutPath(const std::string& name) {
  return QDir::current().absoluteFilePath(QString::fromStdString(name));
}

// Renders a sheet into a screen image (its frame fitted like the window does) and a PDF; returns the
// PDF's words (empty without pdftotext).
std::vector<figtest::Word> Render(const std::string& stem, FigureKind kind, Routine routine, bool portrait) {
  PaperRect frame = portrait ? PaperRect{0, 0, 210, 297} : PaperRect{0, 0, 297, 210};
  if (kind == figure::kFireStage1Chart) frame = PaperRect{0, 0, 124, 170};  // the small sheet
  const QImage image = portrait ? figtest::RenderImage(760, 1075, Draw(kind, routine), frame)
                                : figtest::RenderImage(1920, 1080, Draw(kind, routine), frame);
  image.save(OutPath("figures_render_" + stem + ".png"));
  EXPECT_GT(figtest::NonWhitePixels(image), 3000) << stem;
  const QString pdf = OutPath("figures_render_" + stem + ".pdf");
  EXPECT_TRUE(figtest::RenderPdf(pdf, Draw(kind, routine), portrait ? QPageLayout::Portrait : QPageLayout::Landscape)) << stem;
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
  figtest::ExpectA4(pdf, portrait);
  return figtest::PdfWords(pdf);
}

class StandardFigures : public testing::Test {
 protected:
  void TearDown() override {
    FreeResultStore();
    FreeDocument();
    SetMessageBoxPresenter({});
  }
};

TEST_F(StandardFigures, PortSheetAndChart) {
  Calculate("port_tau.dat", calcmode::kPort);
  ASSERT_NE(g_ResultStore.port, nullptr);
  const PortResult& port = *g_ResultStore.port;
  const std::vector<figtest::Word> words = Render(
      "port", figure::kPort,
      [](const FigureCall& call) { figures::DrawPortGraph(call, Inputs(), g_ResultStore.port); }, false);
  if (!words.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(words, "平成30年版"));
    // The first judged point's rank numeral bottom-centred in the last column on its row.
    const figures::DepthScale scale = figures::PortDepthScale(g_Document);
    for (int i = 0; i < g_Document->testCount; ++i) {
      if (port.alphaEq[i] < 0) continue;
      EXPECT_TRUE(figtest::HasWordAt(words, figures::RankNumeral(port.rank[i]), 255,
                                     scale.Y(g_Document->calcDepth[i])))
          << i;
      break;
    }
  }
  const std::vector<figtest::Word> chartWords = Render(
      "port_chart", figure::kPortChart,
      [](const FigureCall& call) { figures::DrawPortSubGraph(call, Inputs(), g_ResultStore.port); }, true);
  if (!chartWords.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(chartWords, "算定結果図"));
  }
  // Every plotted point of the real calculation lies in the zone of its rank.
  figures::ZoneChartPage page;
  figures::SelectPortMarks(*g_Document, port, &page);
  ASSERT_FALSE(page.marks.empty());
  std::size_t k = 0;
  for (int i = 0; i < g_Document->testCount && k < page.marks.size(); ++i) {
    if (page.marks[k].label != figures::Format("%.1f", g_Document->calcDepth[i])) continue;
    EXPECT_EQ(GetPortZone(page.marks[k].a, page.marks[k].n), port.rank[i]) << "test " << i;
    ++k;
  }
  EXPECT_EQ(k, page.marks.size());
}

TEST_F(StandardFigures, ReclaimedLandSheetsAndChartsOfEveryVariant) {
  Calculate("port_tau.dat", calcmode::kReclaim);
  ASSERT_NE(g_ResultStore.reclaim, nullptr);
  for (VariantKind v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    const std::string suffix = std::to_string(v);
    const auto words = Render(
        "reclaim_" + suffix, figure::kReclaim,
        [v](const FigureCall& call) { figures::DrawReclaimGraph(call, Inputs(), g_ResultStore.reclaim, v); },
        false);
    if (!words.empty()) {
      EXPECT_TRUE(figtest::HasWordContaining(words, "埋立地の液状化対策ハンドブック"));
      EXPECT_EQ(figtest::HasWordContaining(words, "簡易算定法による判定"), v != 0);
      EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%.2f", g_Document->calcDepth[0]), 104,
                                     71 + 5 * g_Document->calcDepth[0]));
    }
    Render(
        "reclaim_chart_" + suffix, figure::kReclaimChart,
        [v](const FigureCall& call) {
          figures::DrawReclaimSubGraph(call, Inputs(), g_ResultStore.reclaim, v);
        },
        true);
  }
}

TEST_F(StandardFigures, FireServiceFigures) {
  Calculate("sand_si.dat", calcmode::kFireStage1 | calcmode::kFireNew);
  ASSERT_NE(g_ResultStore.fireNew, nullptr);
  const FireNewResult& fire = *g_ResultStore.fireNew;
  const auto words = Render(
      "fire_new", figure::kFireNew,
      [](const FigureCall& call) {
        figures::DrawFireNewGraph(call, Inputs(), g_ResultStore.fireNew, g_FireNewResultTitle);
      },
      false);
  if (!words.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(words, "消防法新基準"));
    EXPECT_TRUE(figtest::HasWordAt(words, QString::asprintf("%5.2f", fire.PL).trimmed(), 195, 181));
  }
  const auto sheet = Render(
      "fire_new_sheet", figure::kFireNewSheet,
      [](const FigureCall& call) {
        figures::DrawFireNewSheet(call, Inputs(), g_ResultStore.fireNew, g_FireNewSheetTitle);
      },
      true);
  if (!sheet.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(sheet, "新基準の適合確認計算書"));
    EXPECT_TRUE(figtest::HasWordContaining(sheet, QString::asprintf("%.2f", fire.PL)));
  }
  const auto chart = Render(
      "fire_stage1_chart", figure::kFireStage1Chart,
      [](const FigureCall& call) { figures::DrawFireStage1Chart(call, Inputs()); }, true);
  if (!chart.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(chart, "消防法第１段階基準の算定結果図"));
  }
  Render(
      "fire_stage1_figure", figure::kFireStage1Figure,
      [](const FigureCall& call) { figures::DrawFireStage1Figure(call, Inputs()); }, true);
  const auto check = Render(
      "fire_stage1_sheet", figure::kFireStage1Sheet,
      [](const FigureCall& call) { figures::DrawFireStage1Sheet(call, Inputs()); }, true);
  if (!check.empty()) {
    EXPECT_TRUE(figtest::HasWordContaining(check, "第一段階基準の適合確認計算書"));
    // The first point's N-value right-aligned at x 128 with its top on its depth (10 mm per metre).
    const double z = g_Document->calcDepth[0];
    EXPECT_TRUE(figtest::HasWordAt(check, QString::asprintf("%g", g_Document->nValue[0]), 127,
                                   65 + 10 * z + 3.4, 2.0));
  }
}

}  // namespace
