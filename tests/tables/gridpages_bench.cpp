// SPDX-License-Identifier: MIT
// Timings of the two grid pages of the built library (not a test; run it by hand):
// Transfer of a 100-layer, 100-test document into both pages and Get back, and the switch from
// the soil layer page to the test data page with the test page painted into an image.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

#include "platform/gui/windowmessage.h"
#include "platform/sharedlib.h"
#include "tables/tabwerk.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/sheetfixture.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Body>
double MeanMilliseconds(int runs, Body body) {
  body();  // warm-up
  const auto start = Clock::now();
  for (int i = 0; i < runs; ++i) body();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs;
}

}  // namespace

int main() {
  GuiTestApp();
  SharedLibrary library(TABWERK_PATH);
  if (!library.IsLoaded()) {
    std::fprintf(stderr, "cannot load %s\n", TABWERK_PATH);
    return 1;
  }
  auto transfer1 = library.FindAs<TransferStructTbl1Fn>("TransferStructTbl1");
  auto transfer2 = library.FindAs<TransferBoringFn>("TransferStructTbl2");
  auto get1 = library.FindAs<GetBoringFn>("GetStructTbl1");
  auto get2 = library.FindAs<GetBoringFn>("GetStructTbl2");
  auto showSoil = library.FindAs<ShowTableFn>("ShowSoilTable");
  auto showProp = library.FindAs<ShowTableFn>("ShowPropTable");
  auto hideSoil = library.FindAs<HideTableFn>("HideSoilTable");
  auto hideProp = library.FindAs<HideTableFn>("HidePropTable");

  QWidget host;
  host.resize(1024, 720);
  host.show();
  library.FindAs<CreateSoilTableFn>("CreateSoilTable")(&host, "", "", "");
  const WindowHandle prop = library.FindAs<CreateTableFn>("CreatePropTable")(&host);
  const TablePlacement placement{0, 28, 1016, 652};
  showSoil(&host, &placement);
  QCoreApplication::processEvents();

  auto document = sheettest::MakeDocument(100, 100);
  const double roundTrip = MeanMilliseconds(50, [&] {
    transfer1(document.get(), 1);
    transfer2(document.get());
    if (!get1(document.get()) || !get2(document.get())) std::fprintf(stderr, "Get failed\n");
  });

  // The backing store's format: painting needs no conversion afterwards.
  QImage image(1016, 652, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> switches;
  constexpr int kSwitches = 50;
  for (int i = 0; i <= kSwitches; ++i) {
    showSoil(&host, &placement);
    hideProp();
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    showProp(&host, &placement);
    hideSoil();
    WidgetOf(prop)->render(&image);
    if (i > 0)
      switches.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());  // 0: warm-up
  }
  std::sort(switches.begin(), switches.end());
  const double switchAndPaint = std::accumulate(switches.begin(), switches.end(), 0.0) / kSwitches;
  std::printf("Transfer 1+2 and Get 1+2, 100 layers and 100 tests: %.3f ms\n", roundTrip);
  std::printf("switch soil -> test page and paint it: mean %.3f ms, median %.3f ms\n", switchAndPaint,
              switches[switches.size() / 2]);
  return 0;
}
