// SPDX-License-Identifier: MIT
// The figure window draws this library's sheets once they are registered: each kind reaches its
// routine with the record of its standard from the result store and the shell's display settings.
#include "app/figureregistry.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "calc/calcglobals.h"
#include "document/calcmode.h"
#include "document/displayswitches.h"
#include "platform/cp932text.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/views/figures/figurefixture.h"
#include "tests/views/figures/pdfcheck.h"
#include "views/canvas/graphview.h"
#include "views/canvas/printermetrics.h"
#include "views/canvas/printout.h"

namespace {

// Every test in this fixture registers the figure routines, builds a record with one layer and two
// tests, sets FL values in the road and building results, and points the result store at them.
// TearDown clears the pointers so no later test reads these tables after they are destroyed.
class FigureRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    figures::RegisterMainFigures();
    figtest::AddLayer(*m_doc, 10, 300);
    figtest::AddTest(*m_doc, 3.3, 10);
    figtest::AddTest(*m_doc, 6.3, 14);
    m_road.level[1]->FL[1] = 0.5;
    m_build.FL[1] = 0.75;
    m_build.Dcy = 0.3;
    g_Document = m_doc.get();
    g_ResultStore.stress = &m_stress;
    g_ResultStore.roadH29 = &m_road;
    g_ResultStore.build = &m_build;
  }
  void TearDown() override {
    g_Document = nullptr;
    g_ResultStore.stress = nullptr;
    g_ResultStore.roadH29 = nullptr;
    g_ResultStore.build = nullptr;
  }
  std::unique_ptr<BoringRecord> m_doc = figtest::MakeDocument();
  StressTable m_stress;
  RoadResultTable m_road{1, 1, 1};
  BuildResult m_build;
};

TEST_F(FigureRegistryTest, EveryKindOfTheLibraryHasARoutine) {
  // Kind 12 is not in this list.
  for (FigureKind kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                          25, 26}) {
    EXPECT_TRUE(CGraphViewWindow::HasFigureRoutine(kind)) << kind;
  }
}

TEST_F(FigureRegistryTest, OlderRoadAndBuildingKindsDrawTheirRecords) {
  CGraphViewWindow view(nullptr, "/nonexistent/VRN24.INI");
  PaperRect frame{0, 0, 297, 210};
  // Every drawing test sets a 297 by 210 world (A4 landscape in millimetres). The draw rectangle
  // of 2376 by 1680 gives exactly 8 device units per millimetre in both directions.
  view.Coord().Convert(SetWorld, nullptr, nullptr, &frame);
  RoadResultTable h8{0, 1, 1};
  h8.level[2]->FL[1] = 0.625;
  RoadOldResult old;
  old.FL[1] = 0.875;
  g_ResultStore.roadH8 = &h8;
  g_ResultStore.roadOld = &old;
  // The type flags are a global, so they are saved here and restored after both road sheets are
  // drawn.
  const int savedFlags = RoadH8TypeFlags;
  RoadH8TypeFlags = 2;  // type II alone: its columns start at 157
  figtest::Sheet roadH8;
  view.SetKind(figure::kRoadH8);
  view.DrawFigure(0, roadH8.dc, draw::Rect{0, 0, 2376, 1680});
  EXPECT_NE(roadH8.TextAt("0.625", 182, 75 + 6.3 * 5), nullptr);
  EXPECT_FALSE(roadH8.TextsEqual("ﾀｲﾌﾟⅡ地震動").empty());
  figtest::Sheet roadOld;
  view.SetKind(figure::kRoadOld);
  view.DrawFigure(0, roadOld.dc, draw::Rect{0, 0, 2376, 1680});
  EXPECT_NE(roadOld.TextAt("0.875", 182, 71 + 6.3 * 5), nullptr);
  RoadH8TypeFlags = savedFlags;
  g_ResultStore.roadH8 = nullptr;
  g_ResultStore.roadOld = nullptr;

  figtest::Sheet building;
  view.SetKind(figure::kBuild1988);
  view.DrawFigure(0, building.dc, draw::Rect{0, 0, 2376, 1680});
  EXPECT_NE(building.TextAt("0.750", 195, 71 + 6.3 * 5), nullptr);
  figtest::Sheet compact;
  view.SetKind(figure::kBuildCompact);
  view.DrawFigure(0, compact.dc, draw::Rect{0, 0, 2376, 1680});
  // The compact building kind draws its own heading and the 0.750 of the same building record.
  EXPECT_TRUE(compact.HasTextContaining("建築基礎構造設計指針）"));
  EXPECT_FALSE(compact.TextsEqual("0.750").empty());
}

TEST_F(FigureRegistryTest, WindowDrawsTheKindFromTheResultStore) {
  CGraphViewWindow view(nullptr, "/nonexistent/VRN24.INI");
  figtest::Sheet sheet;
  view.SetKind(figure::kRoadH29Level2);
  PaperRect frame{0, 0, 297, 210};
  view.Coord().Convert(SetWorld, nullptr, nullptr, &frame);
  view.DrawFigure(0, sheet.dc, draw::Rect{0, 0, 2376, 1680});
  EXPECT_NE(sheet.TextAt(cp932::ToUtf8(GetResultTitle(figure::kRoadH29Level2)), 148.5, 25), nullptr);
  EXPECT_NE(sheet.TextAt("0.500", 192, 75 + 6.3 * 5), nullptr);

  figtest::Sheet building;
  g_ShowBuildingPL = 1;
  view.SetKind(figure::kBuild2001);
  view.DrawFigure(0, building.dc, draw::Rect{0, 0, 2376, 1680});
  g_ShowBuildingPL = 0;
  EXPECT_NE(building.TextAt("0.750", 195, 71 + 6.3 * 5), nullptr);
  EXPECT_FALSE(building.TextsEqual("PL法").empty());
  EXPECT_FALSE(building.TextsEqual("大").empty());  // Dcy 0.3 m

  // Kind 23 was not calculated: the sheet without rows.
  figtest::Sheet missing;
  view.SetKind(figure::kBuild2019);
  view.DrawFigure(0, missing.dc, draw::Rect{0, 0, 2376, 1680});
  EXPECT_TRUE(missing.HasTextContaining("2019年"));
  // Without a kind-23 result, no row text such as the depth " 6.30" is drawn.
  EXPECT_TRUE(missing.TextsEqual(" 6.30").empty());
}

TEST_F(FigureRegistryTest, ReclaimedLandAndFireServiceKindsReadTheWindowAndTheCalculation) {
  CGraphViewWindow view(nullptr, "/nonexistent/VRN24.INI");
  PaperRect frame{0, 0, 297, 210};
  view.Coord().Convert(SetWorld, nullptr, nullptr, &frame);
  ReclaimResult reclaim;
  reclaim.alphaEq[2][1] = 432.1;
  g_ResultStore.reclaim = &reclaim;
  view.SetKind(figure::kReclaim);
  // The reclaimed-land sheet takes the window's variant; the upper-limit variant prints its
  // alphaEq entry 432.1.
  view.SetVariant(variant::kUpperLimit);
  figtest::Sheet upper;
  view.DrawFigure(0, upper.dc, draw::Rect{0, 0, 2376, 1680});
  g_ResultStore.reclaim = nullptr;
  EXPECT_FALSE(upper.TextsEqual("「簡易算定法による判定」").empty());
  EXPECT_NE(upper.TextAt("432.1", 182, 71 + 6.3 * 5), nullptr);

  FireNewResult fire;
  g_ResultStore.fireNew = &fire;
  // The fire-service title comes from a global, which is saved and restored around the drawing.
  // The sheet prints it centred at x 148.5, half of 297.
  const std::string saved = g_FireNewResultTitle;
  g_FireNewResultTitle = "液状化簡易判定結果（消防法新基準）霞津仕様";
  view.SetKind(figure::kFireNew);
  figtest::Sheet fireSheet;
  view.DrawFigure(0, fireSheet.dc, draw::Rect{0, 0, 2376, 1680});
  g_FireNewResultTitle = saved;
  g_ResultStore.fireNew = nullptr;
  EXPECT_NE(fireSheet.TextAt("液状化簡易判定結果（消防法新基準）霞津仕様", 148.5, 21), nullptr);
}

// The print job of the figure window prints a portrait check sheet on A4 portrait at true scale.
TEST_F(FigureRegistryTest, PortraitSheetPrintsAtTrueScale) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  // The hook replaces the print dialog: it sends the job to a PDF file and returns true, as if the
  // user had accepted.
  SetPrintDialogHook([pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  FireNewResult fire;
  fire.PL = 12.34;
  g_ResultStore.fireNew = &fire;
  QWidget parent;
  parent.resize(800, 600);
  CGraphViewWindow view(&parent, "/nonexistent/VRN24.INI");
  view.SetKind(figure::kFireNewSheet);
  PrintView(&view);
  SetPrintDialogHook({});
  g_ResultStore.fireNew = nullptr;
  const auto [width, height] = figtest::PageSize(pdf);
  // PageSize gives a width of 0 when pdfinfo cannot read the file, and the PDF checks are then
  // skipped.
  if (width == 0) GTEST_SKIP() << "pdfinfo is not installed";
  figtest::ExpectA4(pdf, true);
  // "PL = 12.34" left-aligned at (152, 242) mm, 3 mm high.
  EXPECT_TRUE(figtest::HasWordAt(figtest::PdfWords(pdf), "12.34", 160, 245, 2.5));
}

TEST_F(FigureRegistryTest, PrintingReadsThePrinterColourPlanes) {
  CGraphViewWindow view(nullptr, "/nonexistent/VRN24.INI");
  view.SetKind(figure::kRoadH29Level2);
  PaperRect frame{0, 0, 297, 210};
  view.Coord().Convert(SetWorld, nullptr, nullptr, &frame);
  // The printer metrics are a global, so they are saved and restored around the printed drawing
  // with one colour plane.
  const PrinterMetrics saved = g_PrinterMetrics;
  g_PrinterMetrics.colourPlanes = 1;
  figtest::Sheet printed(1);
  view.DrawFigure(1, printed.dc, draw::Rect{0, 0, 2376, 1680});
  g_PrinterMetrics = saved;
  EXPECT_FALSE(printed.TextsEqual("Ｎ値の深度分布　●").empty());
}

}  // namespace
