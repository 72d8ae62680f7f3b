// SPDX-License-Identifier: MIT
// The older road-bridge, road H8, building 1988 and compact building sheets never read outside their
// data: no tests, one test, a last depth of 0, 100 tests (all of them deep), no document, no stress
// table and no record each give a valid sheet that ends with the stock objects selected.
#include <gtest/gtest.h>

#include <functional>

#include "tests/views/figures/figurefixture.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphcompact.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"

namespace {

struct Records {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadResultTable h8{0, 1, 1};
  RoadOldResult old;
  BuildResult build;
  StandardParamRecord params{};
};

using Draw = std::function<void(figtest::Sheet&, Records&, bool withResult)>;

struct Figure {
  const char* name;
  const char* title;  // a part of the sheet's title
  Draw draw;
};

const Figure kFigures[] = {
    {"older road bridge", "旧年度版",
     [](figtest::Sheet& s, Records& r, bool withResult) {
       figures::DrawRoadOldGraph(s.Call(figure::kRoadOld), s.inputs, withResult ? &r.old : nullptr);
     }},
    {"road H8 both types", "道路橋示方書",
     [](figtest::Sheet& s, Records& r, bool withResult) {
       figures::DrawRoadGraphH8ByFlags(s.Call(figure::kRoadH8), s.inputs, withResult ? &r.h8 : nullptr, 3);
     }},
    {"road H8 one type", "道路橋示方書",
     [](figtest::Sheet& s, Records& r, bool withResult) {
       figures::DrawRoadGraphH8ByFlags(s.Call(figure::kRoadH8), s.inputs, withResult ? &r.h8 : nullptr, 0);
     }},
    {"building 1988", "1988年",
     [](figtest::Sheet& s, Records& r, bool withResult) {
       figures::DrawBuildGraph1988(s.Call(figure::kBuild1988), s.inputs, withResult ? &r.build : nullptr);
     }},
    {"compact building", "建築基礎構造設計指針）",
     [](figtest::Sheet& s, Records& r, bool withResult) {
       figures::DrawBuildGraphCompact(s.Call(figure::kBuildCompact), s.inputs,
                                      withResult ? &r.build : nullptr);
     }},
};

TEST(FigureEdges, EverySheetStaysInsideItsData) {
  struct Variant {
    const char* name;
    std::vector<double> depths;
    bool document, stress, result;
  };
  std::vector<double> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(0.3 * (i + 1));
  const Variant variants[] = {
      {"no tests", {}, true, true, true},        {"one test", {3.0}, true, true, true},
      {"last depth 0", {0.0}, true, true, true}, {"100 tests", hundred, true, true, true},
      {"no document", {3.0}, false, true, true}, {"no stress table", {3.0}, true, false, true},
      {"no record", {3.0}, true, true, false},
  };
  for (const Figure& figure : kFigures) {
    for (const Variant& v : variants) {
      SCOPED_TRACE(std::string(figure.name) + ", " + v.name);
      Records records;
      figtest::AddLayer(*records.doc, 0.0, 300);  // a layer of no thickness
      figtest::AddLayer(*records.doc, 40.0, 23105);
      for (double z : v.depths) figtest::AddTest(*records.doc, z, 60);
      figtest::FillStresses(*records.doc, records.stress);
      figtest::Sheet sheet;
      sheet.inputs.document = v.document ? records.doc.get() : nullptr;
      sheet.inputs.stress = v.stress ? &records.stress : nullptr;
      sheet.inputs.params = &records.params;
      figure.draw(sheet, records, v.result);
      EXPECT_TRUE(sheet.HasTextContaining(figure.title));
      EXPECT_EQ(sheet.dc.CurrentFont(), draw::SystemFont());
      EXPECT_EQ(sheet.dc.CurrentPen(), draw::BlackPen());
      EXPECT_EQ(sheet.dc.CurrentBrush(), draw::WhiteBrush());
      EXPECT_EQ(sheet.dc.GetBkMode(), draw::BkMode::Opaque);
      // Rows only with every record (the 40 m layer ends on the frame bottom); a sheet of 100 tests
      // stops at the bottom of its frame.
      EXPECT_EQ(!sheet.TextsEqual("40.00").empty(), v.document && v.stress && v.result);
      for (const draw::DrawRecord* text : sheet.dc.Texts()) {
        EXPECT_LE(figtest::Mm(text->points[0].y), 297) << text->text;
      }
    }
  }
}

}  // namespace
