// SPDX-License-Identifier: MIT
// The figure window draws this library's sheets once they are registered: each kind reaches its
// routine with the record of its standard from the result store and the shell's display settings.
#include "app/figureregistry.h"

#include <gtest/gtest.h>

#include "document/displayswitches.h"
#include "platform/cp932text.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/views/figures/figurefixture.h"
#include "views/canvas/graphview.h"
#include "views/canvas/printermetrics.h"

namespace {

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
  for (FigureKind kind : {13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26}) {
    EXPECT_TRUE(CGraphViewWindow::HasFigureRoutine(kind)) << kind;
  }
  EXPECT_FALSE(CGraphViewWindow::HasFigureRoutine(figure::kBuild1988));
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
  EXPECT_TRUE(missing.TextsEqual(" 6.30").empty());
}

TEST_F(FigureRegistryTest, PrintingReadsThePrinterColourPlanes) {
  CGraphViewWindow view(nullptr, "/nonexistent/VRN24.INI");
  view.SetKind(figure::kRoadH29Level2);
  PaperRect frame{0, 0, 297, 210};
  view.Coord().Convert(SetWorld, nullptr, nullptr, &frame);
  const PrinterMetrics saved = g_PrinterMetrics;
  g_PrinterMetrics.colourPlanes = 1;
  figtest::Sheet printed(1);
  view.DrawFigure(1, printed.dc, draw::Rect{0, 0, 2376, 1680});
  g_PrinterMetrics = saved;
  EXPECT_FALSE(printed.TextsEqual("Ｎ値の深度分布　●").empty());
}

}  // namespace
