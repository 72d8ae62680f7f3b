// SPDX-License-Identifier: MIT
// Documents for the page model tests.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "document/boringrecord.h"
#include "platform/cp932text.h"

namespace sheettest {

inline std::string Sj(const char* utf8) { return cp932::FromUtf8(utf8); }

// `layers` layers (bottom k m, 83-byte double-byte names, codes on every third layer) and `tests`
// tests with every column filled in a way the pages show and read back unchanged.
inline std::unique_ptr<BoringRecord> MakeDocument(int layers, int tests, int unitSystem = 0) {
  auto d = std::make_unique<BoringRecord>();
  std::memset(static_cast<void*>(d.get()), 0, sizeof(BoringRecord));
  d->unitSystem = unitSystem;
  std::string title;
  for (int i = 0; i < 41; ++i) title += Sj("液");
  d->title.Assign(title + "X");  // 83 bytes: the whole field
  d->boringNo.Assign(Sj("Ｂ－１２"));
  d->groundElevation = 12.34;
  d->groundwaterDepth = 1.5;
  d->layerCount = layers;
  for (int k = 0; k < layers; ++k) {
    d->layerBottom[k] = 0.5 * (k + 1);
    std::string name = std::to_string(k + 1);
    while (name.size() + 2 <= 83) name += Sj("砂");
    d->layerName[k].Assign(name, 83);
    d->gammaT[k] = 17 + 0.1 * (k % 10);
    d->gammaSat[k] = 18.5 + k % 3;
    d->nonLiquefiable[k] = k % 2;
    d->fillLayer[k] = (k / 2) % 2;
    if (k % 3 == 0) d->userClassCode[k].Assign("C" + std::to_string(k));
  }
  d->testCount = tests;
  for (int i = 0; i < tests; ++i) {
    d->sptStart[i] = 1.0 + i;
    d->penetration[i] = 30;
    d->nValue[i] = 3 + i % 40;
    d->calcDepth[i] = d->sptStart[i] + d->penetration[i] / 200;
    d->fc[i] = 10 + i % 50;
    d->silt[i] = i % 2 ? -1 : 12.5;
    d->clay[i] = i % 3 ? -1 : 4;
    d->d50[i] = 0.25 + 0.01 * (i % 7);
    d->d10[i] = i % 4 ? 0.01 : -1;
    d->ip[i] = i % 5 ? -1 : 20;
    d->rlGiven[i] = i % 6 ? -1 : 0.31;
    d->formulaKind[i] = i % 2;
    d->tauMax[i] = i % 4 ? 0 : 15;
    d->gradingClass[i] = i % 2;
    d->nef[i] = i % 3 ? -1 : 10;
    d->lGiven[i] = i % 7 ? -1 : 0.2;
  }
  d->fcSetting = 2;
  d->fillThickness = 1.25;
  d->fillUnitWeight = 18;
  d->fillTopIsSurface = 0;
  return d;
}

inline bool SameBytes(const BoringRecord& a, const BoringRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace sheettest
