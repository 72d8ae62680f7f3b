// SPDX-License-Identifier: MIT
// The host's project record and reference-value list entry, byte for byte: packed, little-endian,
// 32-bit integers, 64-bit doubles, and short strings (a length byte and n bytes of cp932 text).
// Per-row arrays hold 100 entries, entry k (1-100) at index k - 1. Many doubles lie at offsets
// that are not multiples of 8: read and write fields through recordfields.h (memcpy), never
// through references or pointers to members.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lithora/lithora_api.h"

namespace lithora {
constexpr int kMaxRows = 100;
}

#pragma pack(push, 1)

template <std::size_t N>
struct ShortString {
  std::uint8_t length;
  char text[N];
};

struct BearingProjectRecord {
  // ground data
  ShortString<81> title;
  ShortString<21> boring;
  double groundElevation;
  double waterLevel;
  std::uint8_t unused120[8];
  std::int32_t layerCount;
  double layerBottom[100];  // negative: empty
  double layerGammaT[100];
  double layerGammaSat[100];
  std::uint8_t unused2532[400];
  ShortString<81> soilName[100];
  ShortString<9> layerSymbol[100];
  std::int32_t layerNumber[100];  // <= 0: empty
  // strata
  std::int32_t testCount;
  double testStart[100];
  std::int32_t testN[100];  // negative: empty
  double testPenetration[100];
  double testDepth[100];
  double testFc[100];
  double testSilt[100];
  double testClay[100];
  double testPhi[100];
  double testE[100];
  double testNu[100];
  ShortString<9> testSymbol[100];
  std::int32_t testLayerNumber[100];
  // bearing capacity
  double bearingSurface;
  double bearingLongSide;
  double bearingShortSide;
  std::int32_t bearingCount;
  double bearingBottom[100];  // >= 9999: empty
  std::uint8_t unused22364[400];
  ShortString<81> bearingName[100];
  double bearingGammaT[100];
  double bearingGammaSat[100];
  double bearingC[100];
  double bearingPhi[100];
  // immediate settlement
  double immediateSurface;
  double immediateBaseTop;
  double immediateLongSide;
  double immediateShortSide;
  double immediateLoad;
  std::int32_t immediateCount;
  double immediateBottom[100];
  std::uint8_t unused35008[400];
  ShortString<81> immediateName[100];
  double immediateE[100];
  double immediateNu[100];
  // consolidation
  double consolidationSurface;
  double consolidationLeft;
  double consolidationRight;
  double consolidationLoad;
  std::int32_t lineCount;
  double lineX[100];  // negative: empty
  std::int32_t consolidationCount;
  double consolidationBottom[100];
  double consolidationGammaT[100];
  double consolidationGammaSat[100];
  std::uint8_t unused48448[400];
  ShortString<81> consolidationName[100];
  std::int32_t nonConsolidating[100];  // negative: empty
  ShortString<81> elogpName[100];
  // surface acceleration
  std::int32_t waveIndex;
  std::int32_t accelerationCount;
  std::int32_t layerClass[100];  // 1 sandy, 2 cohesive; negative: empty
  double accelerationBottom[100];
  std::uint8_t unused66856[400];
  ShortString<81> accelerationName[100];
  double accelerationGammaT[100];
  double accelerationGammaSat[100];
  double averageN[100];
};

// One entry of the host's reference-value list. The fields up to Pc are the 32-bit layout; on
// this 64-bit platform the next pointer at 120 makes the entry 128 bytes (no file carries it).
struct UserRefNode {
  ShortString<9> code;
  ShortString<49> name;
  double gammaT;
  double gammaSat;
  double fc;
  double pc;
  std::uint8_t reserved92[28];
  UserRefNode* next;
};

#pragma pack(pop)

#define LITHORA_AT(field, offset) static_assert(offsetof(BearingProjectRecord, field) == (offset))
LITHORA_AT(title, 0);
LITHORA_AT(boring, 82);
LITHORA_AT(groundElevation, 104);
LITHORA_AT(waterLevel, 112);
LITHORA_AT(unused120, 120);
LITHORA_AT(layerCount, 128);
LITHORA_AT(layerBottom, 132);
LITHORA_AT(layerGammaT, 932);
LITHORA_AT(layerGammaSat, 1732);
LITHORA_AT(unused2532, 2532);
LITHORA_AT(soilName, 2932);
LITHORA_AT(layerSymbol, 11132);
LITHORA_AT(layerNumber, 12132);
LITHORA_AT(testCount, 12532);
LITHORA_AT(testStart, 12536);
LITHORA_AT(testN, 13336);
LITHORA_AT(testPenetration, 13736);
LITHORA_AT(testDepth, 14536);
LITHORA_AT(testFc, 15336);
LITHORA_AT(testSilt, 16136);
LITHORA_AT(testClay, 16936);
LITHORA_AT(testPhi, 17736);
LITHORA_AT(testE, 18536);
LITHORA_AT(testNu, 19336);
LITHORA_AT(testSymbol, 20136);
LITHORA_AT(testLayerNumber, 21136);
LITHORA_AT(bearingSurface, 21536);
LITHORA_AT(bearingLongSide, 21544);
LITHORA_AT(bearingShortSide, 21552);
LITHORA_AT(bearingCount, 21560);
LITHORA_AT(bearingBottom, 21564);
LITHORA_AT(unused22364, 22364);
LITHORA_AT(bearingName, 22764);
LITHORA_AT(bearingGammaT, 30964);
LITHORA_AT(bearingGammaSat, 31764);
LITHORA_AT(bearingC, 32564);
LITHORA_AT(bearingPhi, 33364);
LITHORA_AT(immediateSurface, 34164);
LITHORA_AT(immediateBaseTop, 34172);
LITHORA_AT(immediateLongSide, 34180);
LITHORA_AT(immediateShortSide, 34188);
LITHORA_AT(immediateLoad, 34196);
LITHORA_AT(immediateCount, 34204);
LITHORA_AT(immediateBottom, 34208);
LITHORA_AT(unused35008, 35008);
LITHORA_AT(immediateName, 35408);
LITHORA_AT(immediateE, 43608);
LITHORA_AT(immediateNu, 44408);
LITHORA_AT(consolidationSurface, 45208);
LITHORA_AT(consolidationLeft, 45216);
LITHORA_AT(consolidationRight, 45224);
LITHORA_AT(consolidationLoad, 45232);
LITHORA_AT(lineCount, 45240);
LITHORA_AT(lineX, 45244);
LITHORA_AT(consolidationCount, 46044);
LITHORA_AT(consolidationBottom, 46048);
LITHORA_AT(consolidationGammaT, 46848);
LITHORA_AT(consolidationGammaSat, 47648);
LITHORA_AT(unused48448, 48448);
LITHORA_AT(consolidationName, 48848);
LITHORA_AT(nonConsolidating, 57048);
LITHORA_AT(elogpName, 57448);
LITHORA_AT(waveIndex, 65648);
LITHORA_AT(accelerationCount, 65652);
LITHORA_AT(layerClass, 65656);
LITHORA_AT(accelerationBottom, 66056);
LITHORA_AT(unused66856, 66856);
LITHORA_AT(accelerationName, 67256);
LITHORA_AT(accelerationGammaT, 75456);
LITHORA_AT(accelerationGammaSat, 76256);
LITHORA_AT(averageN, 77056);
#undef LITHORA_AT
static_assert(sizeof(BearingProjectRecord) == 77856);

static_assert(offsetof(UserRefNode, code) == 0);
static_assert(offsetof(UserRefNode, name) == 10);
static_assert(offsetof(UserRefNode, gammaT) == 60);
static_assert(offsetof(UserRefNode, gammaSat) == 68);
static_assert(offsetof(UserRefNode, fc) == 76);
static_assert(offsetof(UserRefNode, pc) == 84);
static_assert(offsetof(UserRefNode, next) == 120);
static_assert(sizeof(UserRefNode) == 128);
