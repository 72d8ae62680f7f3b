// SPDX-License-Identifier: MIT
// One full calculation of every standard on a borehole of 10 layers and 100 tests: store allocation,
// parameter check and run, as the calculation command does them. Not a test; run by hand.
#include <benchmark/benchmark.h>

#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"

namespace {

// Fills a new document with 10 layers 3 m thick down to 30 m, the fourth of them non-liquefiable.
// It adds kMaxTests tests 0.3 m apart from 0.5 m, with N = (i·7) mod 30 + 3 (3 to 32) and an Ip of
// 12 on every fifth test only.
void MakeBorehole() {
  InitNewDocument();
  BoringRecord& d = *g_Document;
  d.fcSetting = 1;
  d.groundwaterDepth = 1.2;
  d.naturalFrequency = 1.1;
  d.layerCount = 10;
  for (int j = 0; j < 10; ++j) {
    d.layerBottom[j] = 3.0 * (j + 1);
    d.gammaT[j] = 17.0 + 0.2 * j;
    d.gammaSat[j] = 18.0 + 0.2 * j;
    d.nonLiquefiable[j] = j == 3 ? 1 : 0;
  }
  d.testCount = kMaxTests;
  for (int i = 0; i < kMaxTests; ++i) {
    d.sptStart[i] = 0.3 * i + 0.5;
    d.penetration[i] = 30;
    d.calcDepth[i] = d.sptStart[i] + 0.15;
    d.nValue[i] = 3 + (i * 7) % 30;
    d.fc[i] = (i * 13) % 60;
    d.d50[i] = 0.05 + 0.01 * (i % 40);
    d.d10[i] = -1;
    d.ip[i] = (i % 5 == 0) ? 12 : -1;
    d.clay[i] = (i * 3) % 25;
    d.gradingClass[i] = 1;
    d.tauMax[i] = 20 + 0.5 * i;
    d.nef[i] = 5;
  }
}

void BM_EveryStandardOneBorehole(benchmark::State& state) {
  // Collects the boxes the run would show; any box, a notice included, marks the benchmark as
  // failed.
  MessageBoxHook quiet;
  g_DisplayUnit = 0;
  g_ConvertRate = 9.81;
  MakeBorehole();
  CAsciiDB db;
  CCaliculate calc(&db);
  // Selects the thirteen standards listed, so that one iteration runs each of them on the same
  // borehole.
  CalcModeMask = calcmode::kRoadOld | calcmode::kPort | calcmode::kFireNew | calcmode::kGas |
                 calcmode::kRoadH8 | calcmode::kReclaim | calcmode::kRoadH14 | calcmode::kRoadH24 |
                 calcmode::kBuild1988 | calcmode::kBuild2001 | calcmode::kRoadH29 | calcmode::kBuild2019 |
                 calcmode::kPlant;
  for (auto _ : state) {
    // The store is allocated inside the timed loop, so its cost counts in each iteration; it is
    // freed once, after the loop.
    AllocResultStore();
    // The && skips RunCalculation when the parameter check fails, and the 0 result then fails the
    // benchmark.
    const int ok = calc.CheckCalcParameters() && calc.RunCalculation();
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("the calculation stopped");
    if (!quiet.boxes().empty()) state.SkipWithError(quiet.boxes()[0].text.c_str());
  }
  FreeResultStore();
  FreeDocument();
}
BENCHMARK(BM_EveryStandardOneBorehole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
