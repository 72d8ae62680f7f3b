// SPDX-License-Identifier: MIT
// The survey title on the list sheets stands on a line of its own that must end at the sheet's
// right margin: a title of the 80 bytes a file holds at most is made smaller to fit, on screen (a
// narrow window, whose fonts follow the screen's dots per inch) and printed at true scale. The
// sheets are rendered through the Qt context with the installed fonts.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QPainter>

#include "platform/cp932text.h"
#include "platform/drawing/qtdc.h"
#include "tests/views/figures/figurerender.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/listpainters.h"

namespace {

TEST(ListTitleLine, ALongTitleEndsAtTheRightMarginOnScreenAndPrinted) {
  listtest::Borehole b;
  std::string title;
  for (int i = 0; i < 40; ++i) title += "長";
  b.doc->title.Assign(cp932::FromUtf8(title));
  const struct {
    const char* name;
    FigureKind kind;
    double titleTop, margin;  // paper mm: the top of the title line, the end of its field
    int printedPage;          // the page that carries the title when printed
  } sheets[] = {
      {"level list, road H29 level 2", figure::kRoadH29Level2, 23, 200, 0},
      {"judgement sheet, older road bridge", figure::kRoadOld, 20, 197, 1},
  };
  // A narrow window at 96 dpi (about 2.9 pixels a millimetre), and a printer at 254 dpi.
  const struct {
    const char* name;
    int printing;
    int width, dpi;
  } devices[] = {{"screen", 0, 600, 96}, {"printed", 1, 2100, 254}};
  figtest::App();
  for (const auto& sheet : sheets) {
    for (const auto& device : devices) {
      SCOPED_TRACE(std::string(sheet.name) + ", " + device.name);
      const int height = device.width * 297 / 210;
      const double perMm = device.width / 210.0;
      QImage image = draw::MakeImage(device.width, height, device.dpi);
      QPainter painter(&image);
      {
        draw::QtDc dc(painter, draw::CapsOf(image));
        CConvertCoord coord;
        PaperRect frame{0, 0, 210, 297};
        coord.Convert(SetWorld, nullptr, nullptr, &frame);
        const draw::Rect page{0, 0, device.width, height};
        SetDeviceRect(coord, page);
        lists::DrawListOfKind(lists::ListCall{dc, coord, page, device.printing, sheet.kind, 0,
                                              device.printing ? sheet.printedPage : 0},
                              b.Inputs());
      }
      painter.end();
      // Ink in the rows of the title line between two x (mm).
      auto inked = [&](double from, double to) {
        for (int y = static_cast<int>(sheet.titleTop * perMm);
             y < static_cast<int>((sheet.titleTop + 4) * perMm); ++y)
          for (int x = static_cast<int>(from * perMm);
               x < std::min(device.width, static_cast<int>(to * perMm)); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128) return true;
        return false;
      };
      EXPECT_TRUE(inked(sheet.margin - 30, sheet.margin)) << "the title is drawn towards the margin";
      if (inked(sheet.margin + 0.5, 210)) {
        ADD_FAILURE() << "the title runs past the margin";
        image.save(QDir::current().absoluteFilePath(
            QStringLiteral("titleline_%1_%2.png").arg(sheet.kind).arg(device.printing)));
      }
    }
  }
}

}  // namespace
