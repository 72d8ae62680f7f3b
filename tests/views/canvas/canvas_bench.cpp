// SPDX-License-Identifier: MIT
// Benchmark (not a test): paints the blank A3 sheet with a full boring-log column of hatched soil
// cells into a 1920 x 1080 screen image and into a 300 dpi A3 printer image, and prints the median
// time of each. Run: canvas_bench [repetitions [folder to write the two images to]]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/drawing/qtdc.h"
#include "views/canvas/graphview.h"
#include "views/canvas/pattern.h"

namespace {

// One code per metre of a 21 m column: single classes, composites and the digit-driven codes.
const unsigned kColumn[] = {101, 300, 12003, 500, 600, 700,  800,   900, 68101, 70145, 29,
                            96,  201, 325,   426, 553, 2503, 73010, 95,  922,   68300};

// The blank A3 sheet and a boring-log column 10 mm wide at x 20 mm, 5 mm per metre from y 71 mm.
void DrawBenchSheet(CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect) {
  view.DrawGraphAll(printing, dc, rect);
  SetDeviceRect(view.Coord(), rect);
  for (int i = 0; i < 21; ++i) {
    const draw::Point tl = ToDevice(view.Coord(), 20.0, 71.0 + 5.0 * i);
    const draw::Point br = ToDevice(view.Coord(), 30.0, 76.0 + 5.0 * i);
    PaintSoilCell(dc, draw::Rect{tl.x, tl.y, br.x, br.y}, kColumn[i], printing != 0);
  }
}

double MedianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double Run(CGraphViewWindow& view, QImage& image, int printing, int repetitions) {
  std::vector<double> samples;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    {
      QPainter painter(&image);
      draw::QtDc dc(painter, draw::CapsOf(image));
      const draw::Rect rect{0, 0, image.width(), image.height()};
      if (printing) {
        dc.FillRect(rect, draw::kWhite);
        view.SetA3Flag(1);
        view.DrawFigure(1, dc, rect);  // the printer frame is the sheet itself here
      } else {
        view.OnPaintFigure(dc, rect);
      }
    }
    samples.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return MedianMs(samples);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  QWidget frame;
  frame.resize(1920, 1080);
  CGraphViewWindow view(&frame, "");
  CGraphViewWindow::RegisterFigureRoutine(12, DrawBenchSheet);
  view.SetKind(12);
  view.OnFitPaperFrame();  // 0, 0, 420, 297

  QImage screen = draw::MakeImage(1920, 1080, 96);
  const double screenMs = Run(view, screen, 0, repetitions);
  QImage printer = draw::MakeImage(4961, 3508, 300);  // A3 landscape at 300 dpi
  const double printerMs = Run(view, printer, 1, repetitions);
  std::printf("blank A3 sheet + 21-cell soil column, median of %d runs\n", repetitions);
  std::printf("  screen 1920 x 1080:          %.2f ms\n", screenMs);
  std::printf("  printer A3 300 dpi (4961 x 3508): %.2f ms\n", printerMs);
  if (argc > 2) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    screen.save(folder + "/bench-screen.png");
    printer.save(folder + "/bench-printer.png");
  }
  return 0;
}
