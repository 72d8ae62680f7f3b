// SPDX-License-Identifier: MIT
// The survey title is a user's text of up to 80 bytes; on every sheet that prints it in the field
// of its information line it stays within that field: made smaller, and cut at a whole character
// only where even half its size does not fit. The sheets are rendered through the Qt context with
// the installed fonts, and the strip between the title's field and the next label must stay blank.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <functional>

#include "document/boringrecord.h"
#include "document/figurekind.h"
#include "platform/cp932text.h"
#include "platform/drawing/recordingdc.h"
#include "tests/views/figures/figurefixture.h"
#include "tests/views/figures/figurerender.h"
#include "views/figures/buildgraph1988.h"
#include "views/figures/buildgraphnew.h"
#include "views/figures/firenewgraph.h"
#include "views/figures/graphroad14.h"
#include "views/figures/portgraph.h"
#include "views/figures/reclaimgraph.h"
#include "views/figures/roadh8graph.h"
#include "views/figures/roadoldgraph.h"
#include "views/figures/sheetpainter.h"

namespace {

using figures::FigureCall;
using figures::FigureInputs;

// 40 double-byte characters: the 80 bytes a saved title holds at most.
const std::string kLongTitle = [] {
  std::string title;
  for (int i = 0; i < 40; ++i) title += "長";
  return title;
}();

// A field 50 mm wide at x 20 on the recording sheet (8 units per millimetre), 3 mm font.
struct FieldCase {
  const char* name;
  std::string text;
  bool shrunk;  // drawn smaller than the font
  bool cut;     // drawn cut short
};

TEST(TextInField, ATextKeepsItsFontWhenItFitsShrinksAndIsCutOnlyAtAWholeCharacter) {
  const FieldCase cases[] = {
      {"fits: 16 double-byte characters of 3 mm in 50 mm", "件名：" + kLongTitle.substr(0, 13 * 3), false,
       false},
      {"shrunk: 25 double-byte characters", "件名：" + kLongTitle.substr(0, 22 * 3), true, false},
      {"cut: 40 double-byte characters do not fit at half size", "件名：" + kLongTitle, true, true},
      {"cut between half- and double-byte characters",
       "件名：a長b長c長d長e長f長g長h長i長j長k長l長m長n長o長p長q長r長s長t長u長v長w長x長y長z長", true, true},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    figtest::Sheet sheet;
    figures::SheetPainter paint(sheet.dc, sheet.coord, draw::Rect{0, 0, 2376, 1680});
    const draw::Font font = figures::MinchoFont(paint.Length(3));
    sheet.dc.SelectFont(font);
    paint.TextInField(20, 39, 70, c.text);
    EXPECT_EQ(sheet.dc.CurrentFont(), font);
    const auto texts = sheet.dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    const draw::DrawRecord& drawn = *texts[0];
    EXPECT_EQ(drawn.points[0], paint.ToDevice(20, 39));
    EXPECT_EQ(drawn.align & draw::ta::kHorizontalMask, draw::ta::kLeft);
    // Within the field, in at least half the font's height.
    draw::RecordingDc measure(figtest::Sheet::Caps());
    measure.SelectFont(drawn.font);
    EXPECT_LE(drawn.points[0].x + measure.GetTextExtent(drawn.text).cx, paint.DeviceX(70));
    EXPECT_EQ(drawn.font.height < font.height, c.shrunk);
    EXPECT_GE(drawn.font.height, font.height / 2);
    // Cut: a prefix of whole characters, as long as the field allows.
    ASSERT_EQ(c.text.compare(0, drawn.text.size(), drawn.text), 0);
    EXPECT_EQ(drawn.text.size() < c.text.size(), c.cut);
    EXPECT_EQ(draw::DecodeUtf8(drawn.text).find(U'\uFFFD'), std::u32string::npos);
    if (c.cut) {
      // One character more would not have fitted.
      const auto lead = static_cast<unsigned char>(c.text[drawn.text.size()]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      EXPECT_GT(drawn.points[0].x + measure.GetTextExtent(c.text.substr(0, drawn.text.size() + length)).cx,
                paint.DeviceX(70));
    }
  }
}

// A sheet drawn without results: the information line needs the document only.
struct SheetCase {
  const char* name;
  std::function<void(const FigureCall&, const FigureInputs&)> draw;
  FigureKind kind;
  double titleX, fieldEnd, nextLabel, top;  // paper mm
};

TEST(TitleField, ALongTitleStaysInItsFieldOnEverySheetThatPrintsIt) {
  BoringRecord doc{};
  doc.title.Assign(cp932::FromUtf8(kLongTitle));
  doc.boringNo.Assign("B-1");
  doc.groundwaterDepth = 1.5;
  StandardParamRecord params{};
  params.magnitude = 7.5;
  params.alphaMax = 200;
  FigureInputs inputs;
  inputs.document = &doc;
  inputs.params = &params;
  const SheetCase cases[] = {
      {"road H29 level 2",
       [](const FigureCall& call, const FigureInputs& in) { figures::DrawRoadGraph(call, in, nullptr, 0); },
       figure::kRoadH29Level2, 28, 133, 143, 39},
      {"road H8",
       [](const FigureCall& call, const FigureInputs& in) {
         figures::DrawRoadGraphH8Both(call, in, nullptr);
       },
       figure::kRoadH8, 18, 123, 133, 39},
      {"older road bridge",
       [](const FigureCall& call, const FigureInputs& in) { figures::DrawRoadOldGraph(call, in, nullptr); },
       figure::kRoadOld, 40, 140, 150, 37},
      {"building 1988",
       [](const FigureCall& call, const FigureInputs& in) { figures::DrawBuildGraph1988(call, in, nullptr); },
       figure::kBuild1988, 40, 140, 150, 37},
      {"building 2019",
       [](const FigureCall& call, const FigureInputs& in) { figures::DrawBuildGraphNew(call, in, nullptr); },
       figure::kBuild2019, 40, 140, 150, 37},
      {"fire-service new standard",
       [](const FigureCall& call, const FigureInputs& in) {
         figures::DrawFireNewGraph(call, in, nullptr, "液状化簡易判定結果（消防法新基準）");
       },
       figure::kFireNew, 40, 140, 150, 37},
      {"port",
       [](const FigureCall& call, const FigureInputs& in) { figures::DrawPortGraph(call, in, nullptr); },
       figure::kPort, 40, 140, 150, 37},
      {"reclaimed land",
       [](const FigureCall& call, const FigureInputs& in) {
         figures::DrawReclaimGraph(call, in, nullptr, 0);
       },
       figure::kReclaim, 40, 140, 150, 37},
  };
  constexpr double kPixelsPerMm = 10;
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image =
        figtest::RenderImage(static_cast<int>(297 * kPixelsPerMm), static_cast<int>(210 * kPixelsPerMm),
                             [&](draw::Dc& dc, CConvertCoord& coord, const draw::Rect& rect, int printing) {
                               c.draw(FigureCall{dc, coord, rect, printing, c.kind}, inputs);
                             });
    // Ink in the rows of the 3 mm line between two x (mm), clear of the underline below it.
    auto inked = [&](double from, double to) {
      for (int y = static_cast<int>(c.top * kPixelsPerMm); y < static_cast<int>((c.top + 3) * kPixelsPerMm);
           ++y)
        for (int x = static_cast<int>(from * kPixelsPerMm); x < static_cast<int>(to * kPixelsPerMm); ++x)
          if (QColor(image.pixel(x, y)).lightness() < 128) return true;
      return false;
    };
    EXPECT_TRUE(inked(c.fieldEnd - 10, c.fieldEnd)) << "the title is drawn up to its field's end";
    if (inked(c.fieldEnd + 0.5, c.nextLabel - 0.5)) {
      ADD_FAILURE() << "the title runs out of its field";
      image.save(QDir::current().absoluteFilePath(QStringLiteral("titlefield_%1.png").arg(c.kind)));
    }
  }
}

}  // namespace
