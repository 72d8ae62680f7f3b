// SPDX-License-Identifier: MIT
// The CNL rule below the road-family, gas and road H8 tables through the Qt context, on screens of
// two sizes and on a 600 dpi printer: no subscript runs into a character of its line, however the
// whole-unit font heights of the device stretch or shrink the text against the layout's millimetres.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/views/figures/figurefixture.h"
#include "tests/views/figures/figurerender.h"
#include "views/figures/graphroad14.h"
#include "views/figures/roadh8graph.h"

namespace {

// Records every text with its font while drawing it.
class TextLogDc : public draw::QtDc {
 public:
  using QtDc::QtDc;
  struct Entry {
    int x, y;
    std::string text;
    draw::Font font;
  };
  std::vector<Entry> texts;

 protected:
  void DrawText(int x, int y, std::string_view utf8) override {
    texts.push_back({x, y, std::string(utf8), CurrentFont()});
    QtDc::DrawText(x, y, utf8);
  }
};

// The device cells [left, right) of the non-blank characters of a left-aligned text.
std::vector<std::pair<int, int>> CharacterCells(draw::Dc& dc, const TextLogDc::Entry& line) {
  dc.SelectFont(line.font);
  std::vector<std::pair<int, int>> cells;
  int x = line.x;
  std::size_t at = 0;
  while (at < line.text.size()) {
    std::size_t next = at + 1;
    while (next < line.text.size() && (static_cast<unsigned char>(line.text[next]) & 0xC0) == 0x80) ++next;
    const std::string_view ch(line.text.data() + at, next - at);
    const int width = dc.GetTextExtent(ch).cx;
    if (ch != " ") cells.emplace_back(x, x + width);
    x += width;
    at = next;
  }
  return cells;
}

struct Device {
  const char* name;
  int dpi;
  draw::Rect rect;  // the sheet's device rectangle
  int printing;
};

using Routine = void (*)(const figures::FigureCall&, const figures::FigureInputs&, const RoadResultTable*);

TEST(CnlLegend, SubscriptsStayClearOfTheCharactersOfTheirLine) {
  figtest::App();
  auto doc = figtest::MakeDocument();
  figtest::AddLayer(*doc, 10.0, 300);
  for (double z : {2.3, 5.3, 8.3}) figtest::AddTest(*doc, z, 12);
  StressTable stress;
  figtest::FillStresses(*doc, stress);
  RoadResultTable result{1, 1, 1};
  figures::FigureInputs in;
  in.document = doc.get();
  in.stress = &stress;

  const Device devices[] = {{"screen 1920 x 1080", 96, {0, 0, 1920, 1080}, 0},
                            {"screen 1024 x 700", 96, {0, 0, 1024, 700}, 0},
                            {"printer 600 dpi", 600, {0, 0, 7016, 4961}, 1}};
  struct Sheet {
    const char* name;
    FigureKind kind;
    Routine draw;
  };
  const Sheet sheets[] = {
      {"road H29 level 2", figure::kRoadH29Level2,
       [](const figures::FigureCall& call, const figures::FigureInputs& inputs,
          const RoadResultTable* table) { figures::DrawRoadGraph(call, inputs, table, 0); }},
      {"gas levels 1 and 2", figure::kGasBoth,
       [](const figures::FigureCall& call, const figures::FigureInputs& inputs,
          const RoadResultTable* table) { figures::DrawRoadGraph(call, inputs, table, 0); }},
      {"road H8", figure::kRoadH8, figures::DrawRoadGraphH8Both},
  };
  const std::string lines[] = {"P  による補正係数C", "P  による補正係数Ｃ", "P  ≦5    ;C  =０",
                               "5＜P  ≦20;C  =(0.2 P -1) / 3", "20＜P     ;C  =１"};
  for (const Device& device : devices) {
    for (const Sheet& sheet : sheets) {
      SCOPED_TRACE(std::string(device.name) + ", " + sheet.name);
      // Only the sheet's device coordinates matter: a small image keeps the test fast.
      QImage image = draw::MakeImage(64, 64, device.dpi);
      QPainter painter(&image);
      TextLogDc dc(painter, draw::CapsOf(image));
      CConvertCoord coord;
      PaperRect frame{0, 0, 297, 210};
      coord.Convert(SetWorld, nullptr, nullptr, &frame);
      sheet.draw(figures::FigureCall{dc, coord, device.rect, device.printing, sheet.kind}, in, &result);
      int checked = 0;
      for (std::size_t i = 0; i < dc.texts.size(); ++i) {
        const TextLogDc::Entry line = dc.texts[i];
        bool isLine = false;
        for (const std::string& text : lines) isLine = isLine || line.text == text;
        if (!isLine) continue;
        const std::vector<std::pair<int, int>> cells = CharacterCells(dc, line);
        // The subscripts follow their line.
        for (std::size_t k = i + 1;
             k < dc.texts.size() && (dc.texts[k].text == "L" || dc.texts[k].text == "NL"); ++k) {
          const TextLogDc::Entry& sub = dc.texts[k];
          dc.SelectFont(sub.font);
          const int right = sub.x + dc.GetTextExtent(sub.text).cx;
          for (const auto& [left, end] : cells)
            EXPECT_TRUE(right <= left || sub.x >= end)
                << "\"" << sub.text << "\" at " << sub.x << "-" << right << " over a character at " << left
                << "-" << end << " of \"" << line.text << "\"";
          ++checked;
        }
      }
      EXPECT_EQ(checked, 9);
    }
  }
}

}  // namespace
