// SPDX-License-Identifier: MIT
// lists_benchmark [repetitions]: paints the two-curve level-result sheet of a 100-test borehole
// (the longest list sheet) into a 1920 x 1080 image, as the list window does on a full-screen
// repaint, and prints the median and the slowest time. Not a test: nothing is asserted.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/drawing/qtdc.h"
#include "tests/views/lists/listfixture.h"
#include "views/lists/listpainters.h"

namespace {

void Measure(const char* name, int width, int height, const lists::ListInputs& in, int repetitions) {
  QImage image = draw::MakeImage(width, height, 96);
  CConvertCoord coord;
  PaperRect frame{0, 0, 210, 297};
  coord.Convert(SetWorld, nullptr, nullptr, &frame);
  const draw::Rect page{0, 0, width, static_cast<int>(width / 210.0 * 297.0)};
  std::vector<double> times;
  for (int r = 0; r < repetitions; ++r) {
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(&image);
    {
      draw::QtDc dc(painter, draw::CapsOf(image));
      dc.FillRect(draw::Rect{0, 0, width, height}, draw::kWhite);
      SetDeviceRect(coord, page);
      lists::DrawListOfKind(lists::ListCall{dc, coord, page, 0, figure::kRoadH24Level2, 0, 0}, in);
    }
    painter.end();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("level-result list, 100 tests, %s: median %.2f ms, slowest %.2f ms (%d runs)\n", name,
              times[times.size() / 2], times.back(), repetitions);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  listtest::Borehole b;
  for (int i = 2; i < 20; ++i) b.AddLayer(i, 25.0 + i, "砂", 18, 19, 0);
  b.doc->testCount = 100;
  for (int i = 0; i < 100; ++i) b.doc->calcDepth[i] = 0.5 * (i + 1);
  const lists::ListInputs in = b.Inputs();

  // The screen as the list window paints it (the rows below 1080 pixels are not drawn), and the
  // whole page at the same width with every row.
  Measure("screen 1920 x 1080", 1920, 1080, in, repetitions);
  Measure("whole page 1920 x 2715", 1920, 2715, in, repetitions);
  return 0;
}
