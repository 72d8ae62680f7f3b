// SPDX-License-Identifier: MIT
// The borehole document: one packed record at fixed byte offsets, shared in place with the table
// library, and the block of standard-wide parameters saved with it.
//
// Layout rules: every struct here is packed, little-endian, with doubles at unaligned offsets. Never
// take a pointer or reference to a field wider than one byte (the build rejects it); read and write
// the fields by member access and swap them by value.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Writes `text` into a length-prefixed field of fieldSize bytes (length byte + text): the text is cut
// to at most min(maxBytes, fieldSize - 1) bytes at a cp932 character boundary, the length byte is set
// and a NUL follows the text when the field has room for it. Returns the stored length.
std::size_t StoreLengthPrefixed(char* field, std::size_t fieldSize, std::string_view text,
                                std::size_t maxBytes);

// A length-prefixed cp932 text field of N bytes, the length byte included.
template <std::size_t N>
struct __attribute__((packed)) PString {
  static constexpr std::size_t kCapacity = N - 1;
  std::uint8_t length;
  char text[N - 1];

  // The text by its length byte, clamped to the field (the table library may store a full field
  // without a NUL, a damaged file a length beyond it).
  std::string_view View() const { return {text, std::min<std::size_t>(length, kCapacity)}; }
  std::string Str() const { return std::string(View()); }
  void Assign(std::string_view value, std::size_t maxBytes = kCapacity) {
    StoreLengthPrefixed(reinterpret_cast<char*>(this), N, value, maxBytes);
  }
  void Clear() {
    length = 0;
    text[0] = '\0';
  }
};
static_assert(sizeof(PString<84>) == 84 && sizeof(PString<24>) == 24 && sizeof(PString<12>) == 12);

constexpr int kMaxLayers = 100;
constexpr int kMaxTests = 100;

// Seismic block of road bridge H8 and H14 (40 bytes).
struct __attribute__((packed)) RoadH14Params {
  std::int32_t direct;      // 1 = khg entered directly
  std::int32_t groundType;  // 0, 1, 2 = Ⅰ, Ⅱ, Ⅲ
  double cz;                // regional correction factor
  double khg[3];            // [0] level 1, [1] level 2 type I, [2] level 2 type II

  // khg0 of the H8/H14 table; level 0 = level 1, 1 = level 2 type I, 2 = level 2 type II.
  // 0 when direct, or when the level or ground type is out of range.
  double StdSeismicCoef(int level) const;
  // "Ⅰ", "Ⅱ" or "Ⅲ" as cp932 bytes; empty when direct or out of range.
  std::string GroundClassName() const;
  void InitDefaults();
};

// Seismic block of road bridge H24 and H29 (36 bytes).
struct __attribute__((packed)) RoadH24Params {
  std::int32_t direct;
  std::int32_t groundType;  // 0, 1, 2 = Ⅰ, Ⅱ, Ⅲ
  std::int32_t area;        // 0 … 4 = A1, A2, B1, B2, C
  double khg[3];

  double ZoneFactor(int level) const;      // 0 when direct or out of range
  double StdSeismicCoef(int level) const;  // 0 when direct or out of range
  std::string GroundClassName() const;     // cp932; empty when direct or out of range
  double GetSeismicCoef(int level) const;  // stored khg[level]; 0 for a level outside 0-2
  void InitDefaults();
};

// High-pressure gas seismic block (24 bytes); GasL1Params and GasL2Params differ only in the
// regional table and the base factor of their default kh.
struct __attribute__((packed)) GasL1Params {
  std::int32_t direct;
  std::int32_t beta1;  // importance index 0 … 3 (Ⅰa, Ⅰ, Ⅱ, Ⅲ)
  std::int32_t beta2;  // regional index 0 … 3 (特A, A, B, C)
  std::int32_t beta3;  // ground class index 0 … 3 (第1種 … 第4種)
  double kh;

  double Beta1() const;   // table values; 0 for an index out of range
  double Beta2() const;
  double Beta3() const;
  double Beta12() const;  // β1·β2, never below 0.33
  double GetSeismicCoef() const { return kh; }
  void InitDefaults();
};

struct __attribute__((packed)) GasL2Params {
  std::int32_t direct;
  std::int32_t beta1;
  std::int32_t beta2;
  std::int32_t beta3;
  double kh;

  double Beta1() const;
  double Beta2() const;
  double Beta3() const;
  double Beta12() const;
  double GetSeismicCoef() const { return kh; }
  void InitDefaults();
};

// Manufacturing facility seismic block, one per level (36 bytes). kh is computed by the table page.
struct __attribute__((packed)) PlantSeismicParams {
  std::int32_t direct;
  double alpha0;         // seismic level factor
  std::int32_t alpha1a;  // production and delivery importance index (Ga … Gd)
  std::int32_t alpha1b;  // disaster hazard index (Ⅰa … Ⅳ)
  std::int32_t alpha2;   // regional index (特A … C)
  std::int32_t alpha3;   // surface amplification index (第1種 … 第4種)
  double kh;

  double GetSeismicCoef() const { return kh; }
  void InitDefaults(int level);  // level 1 or 2
};

// The document of one borehole (26,404 bytes). Depths are metres below the natural ground surface
// (GL-m); unit weights and τmax are in the unit system named by unitSystem. Optional per-test reals
// use -1 for "not given" (rlGiven, nef, lGiven; d10, fc, ip when a file leaves them empty); tauMax
// uses 0 for none. Per-layer arrays are valid below layerCount, per-test arrays below testCount.
struct __attribute__((packed)) BoringRecord {
  std::int32_t unitSystem;  // 0 SI, 1 CGS
  PString<84> title;
  PString<24> boringNo;
  double naturalFrequency;       // Hz
  double baseAcceleration;       // gal
  std::int32_t waveKind;         // 0 "S-252 NS Base", other "S-1210 E41S"
  double estimatedAcceleration;  // gal
  double tauFactor;
  RoadH14Params roadH14;
  RoadH24Params roadH24;
  GasL1Params gasL1;
  GasL2Params gasL2;
  PlantSeismicParams plantL1;
  PlantSeismicParams plantL2;
  double groundElevation;   // m
  double groundwaterDepth;  // GL-m
  double baseDepth;         // GL-m
  std::int32_t layerCount;  // 0 … 100
  double layerBottom[kMaxLayers];
  double gammaT[kMaxLayers];
  double gammaSat[kMaxLayers];
  std::int32_t soilCode[kMaxLayers];
  PString<84> layerName[kMaxLayers];
  std::int32_t nonLiquefiable[kMaxLayers];
  std::int32_t fillLayer[kMaxLayers];
  PString<12> userClassCode[kMaxLayers];
  std::int32_t testCount;  // 0 … 100
  double sptStart[kMaxTests];
  double nValue[kMaxTests];
  double penetration[kMaxTests];  // cm
  double calcDepth[kMaxTests];    // sptStart + penetration / 200
  double d50[kMaxTests];
  double d10[kMaxTests];
  double fc[kMaxTests];
  double silt[kMaxTests];
  double clay[kMaxTests];
  double ip[kMaxTests];
  std::int32_t formulaKind[kMaxTests];   // 0 sand, 1 gravel
  std::int32_t gradingClass[kMaxTests];  // 1 inside the grain range
  double rlGiven[kMaxTests];
  double reservedValue[kMaxTests];  // carried through the project file only
  double tauMax[kMaxTests];
  double nef[kMaxTests];
  double lGiven[kMaxTests];
  std::int32_t fcSetting;  // 1 Fc, 2 silt + clay, -1 none chosen
  double fillThickness;    // m; negative = excavation
  double fillUnitWeight;
  std::int32_t fillTopIsSurface;
  std::int32_t wholeDepth;

  // Depths as reported: the stored depth plus fillThickness (with its sign) when fillTopIsSurface
  // is non-zero. No bounds test: callers pass 0 <= i < the count.
  double GetGroundwaterDepth() const;
  double GetLayerBottomDepth(int i) const;
  double GetCalcDepth(int i) const;
  double GetGroundElevation() const;
};

// The one block of standard-wide parameters (100 bytes).
struct __attribute__((packed)) StandardParamRecord {
  std::int32_t fireRegion;  // 0 region A, non-zero region B
  double cz;
  double cg;
  double ci;
  double ks;        // Cz·CG·CI·0.15 to 2 decimals
  double ksDirect;  // replaces ks when |ksDirect| >= 0.0001
  double nu1;
  double nu2;
  double nu;
  double fireKs;        // ν1·ν'2·ν·0.15 to 2 decimals
  double fireKsDirect;  // replaces fireKs when |fireKsDirect| >= 0.0001
  double magnitude;
  double alphaMax;  // gal
};

// --- the document and the values kept beside it (one user-interface thread) ---

// The open document; null before the first new or open. Owned by the main frame, created only by
// InitNewDocument (newdocument.h).
extern BoringRecord* g_Document;
extern StandardParamRecord g_StandardParams;

// Carried through the project file's M line, used by nothing else.
extern double g_AlphaB;       // gal
extern double g_AlphaMaxKa;   // gal
extern double g_PortAlphaB;   // gal
extern int g_MLineOption;

// Slope of the depth reduction γd = 1 − slope·z and its choice 0, 1, 2 (0.015, 0.017, 0.027).
extern double g_GammaDSlope;
extern int g_GammaDSlopeChoice;
constexpr int kGammaDSlopeChoices = 3;
// The slope of a choice; any other choice gives 0.015.
double GammaDSlopeOfChoice(int choice);
// Sets the choice and its slope together; a choice outside 0-2 becomes 0.
void SetGammaDSlopeChoice(int choice);

// Display unit system (0 SI, 1 gravitational "CGS") and the CGS → SI factor ([SI] CONVERT_RATE).
extern int g_DisplayUnit;
extern double g_ConvertRate;

// The unit weight of water that an effective stress takes off γsat, in the unit system given (0 SI,
// else gravitational): the CGS → SI factor in kN/m3, 1 tf/m3 otherwise.
inline double WaterUnitWeight(int unitSystem, double convertRate) {
  return unitSystem == 0 ? convertRate : 1.0;
}

// The same two values under the names the figure code uses.
inline double& g_ConversionFactor = g_ConvertRate;
inline double& g_DepthReductionSlope = g_GammaDSlope;

// --- the layout is an interface with the table library: pin every offset ---

static_assert(alignof(BoringRecord) == 1 && alignof(StandardParamRecord) == 1);
static_assert(std::is_standard_layout_v<BoringRecord> && std::is_trivially_copyable_v<BoringRecord>);
static_assert(std::is_standard_layout_v<StandardParamRecord> &&
              std::is_trivially_copyable_v<StandardParamRecord>);
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(BoringRecord) == 26404);
static_assert(sizeof(StandardParamRecord) == 100);
static_assert(sizeof(RoadH14Params) == 40 && sizeof(RoadH24Params) == 36);
static_assert(sizeof(GasL1Params) == 24 && sizeof(GasL2Params) == 24);
static_assert(sizeof(PlantSeismicParams) == 36);
static_assert(offsetof(BoringRecord, unitSystem) == 0);
static_assert(offsetof(BoringRecord, title) == 4);
static_assert(offsetof(BoringRecord, boringNo) == 88);
static_assert(offsetof(BoringRecord, naturalFrequency) == 112);
static_assert(offsetof(BoringRecord, baseAcceleration) == 120);
static_assert(offsetof(BoringRecord, waveKind) == 128);
static_assert(offsetof(BoringRecord, estimatedAcceleration) == 132);
static_assert(offsetof(BoringRecord, tauFactor) == 140);
static_assert(offsetof(BoringRecord, roadH14) == 148);
static_assert(offsetof(BoringRecord, roadH24) == 188);
static_assert(offsetof(BoringRecord, gasL1) == 224);
static_assert(offsetof(BoringRecord, gasL2) == 248);
static_assert(offsetof(BoringRecord, plantL1) == 272);
static_assert(offsetof(BoringRecord, plantL2) == 308);
static_assert(offsetof(BoringRecord, groundElevation) == 344);
static_assert(offsetof(BoringRecord, groundwaterDepth) == 352);
static_assert(offsetof(BoringRecord, baseDepth) == 360);
static_assert(offsetof(BoringRecord, layerCount) == 368);
static_assert(offsetof(BoringRecord, layerBottom) == 372);
static_assert(offsetof(BoringRecord, gammaT) == 1172);
static_assert(offsetof(BoringRecord, gammaSat) == 1972);
static_assert(offsetof(BoringRecord, soilCode) == 2772);
static_assert(offsetof(BoringRecord, layerName) == 3172);
static_assert(offsetof(BoringRecord, nonLiquefiable) == 11572);
static_assert(offsetof(BoringRecord, fillLayer) == 11972);
static_assert(offsetof(BoringRecord, userClassCode) == 12372);
static_assert(offsetof(BoringRecord, testCount) == 13572);
static_assert(offsetof(BoringRecord, sptStart) == 13576);
static_assert(offsetof(BoringRecord, nValue) == 14376);
static_assert(offsetof(BoringRecord, penetration) == 15176);
static_assert(offsetof(BoringRecord, calcDepth) == 15976);
static_assert(offsetof(BoringRecord, d50) == 16776);
static_assert(offsetof(BoringRecord, d10) == 17576);
static_assert(offsetof(BoringRecord, fc) == 18376);
static_assert(offsetof(BoringRecord, silt) == 19176);
static_assert(offsetof(BoringRecord, clay) == 19976);
static_assert(offsetof(BoringRecord, ip) == 20776);
static_assert(offsetof(BoringRecord, formulaKind) == 21576);
static_assert(offsetof(BoringRecord, gradingClass) == 21976);
static_assert(offsetof(BoringRecord, rlGiven) == 22376);
static_assert(offsetof(BoringRecord, reservedValue) == 23176);
static_assert(offsetof(BoringRecord, tauMax) == 23976);
static_assert(offsetof(BoringRecord, nef) == 24776);
static_assert(offsetof(BoringRecord, lGiven) == 25576);
static_assert(offsetof(BoringRecord, fcSetting) == 26376);
static_assert(offsetof(BoringRecord, fillThickness) == 26380);
static_assert(offsetof(BoringRecord, fillUnitWeight) == 26388);
static_assert(offsetof(BoringRecord, fillTopIsSurface) == 26396);
static_assert(offsetof(BoringRecord, wholeDepth) == 26400);
static_assert(offsetof(RoadH14Params, direct) == 0);
static_assert(offsetof(RoadH14Params, groundType) == 4);
static_assert(offsetof(RoadH14Params, cz) == 8);
static_assert(offsetof(RoadH14Params, khg) == 16);
static_assert(offsetof(RoadH24Params, direct) == 0);
static_assert(offsetof(RoadH24Params, groundType) == 4);
static_assert(offsetof(RoadH24Params, area) == 8);
static_assert(offsetof(RoadH24Params, khg) == 12);
static_assert(offsetof(GasL1Params, direct) == 0);
static_assert(offsetof(GasL1Params, beta1) == 4);
static_assert(offsetof(GasL1Params, beta2) == 8);
static_assert(offsetof(GasL1Params, beta3) == 12);
static_assert(offsetof(GasL1Params, kh) == 16);
static_assert(offsetof(GasL2Params, direct) == 0);
static_assert(offsetof(GasL2Params, beta1) == 4);
static_assert(offsetof(GasL2Params, beta2) == 8);
static_assert(offsetof(GasL2Params, beta3) == 12);
static_assert(offsetof(GasL2Params, kh) == 16);
static_assert(offsetof(PlantSeismicParams, direct) == 0);
static_assert(offsetof(PlantSeismicParams, alpha0) == 4);
static_assert(offsetof(PlantSeismicParams, alpha1a) == 12);
static_assert(offsetof(PlantSeismicParams, alpha1b) == 16);
static_assert(offsetof(PlantSeismicParams, alpha2) == 20);
static_assert(offsetof(PlantSeismicParams, alpha3) == 24);
static_assert(offsetof(PlantSeismicParams, kh) == 28);
static_assert(offsetof(StandardParamRecord, fireRegion) == 0);
static_assert(offsetof(StandardParamRecord, cz) == 4);
static_assert(offsetof(StandardParamRecord, cg) == 12);
static_assert(offsetof(StandardParamRecord, ci) == 20);
static_assert(offsetof(StandardParamRecord, ks) == 28);
static_assert(offsetof(StandardParamRecord, ksDirect) == 36);
static_assert(offsetof(StandardParamRecord, nu1) == 44);
static_assert(offsetof(StandardParamRecord, nu2) == 52);
static_assert(offsetof(StandardParamRecord, nu) == 60);
static_assert(offsetof(StandardParamRecord, fireKs) == 68);
static_assert(offsetof(StandardParamRecord, fireKsDirect) == 76);
static_assert(offsetof(StandardParamRecord, magnitude) == 84);
static_assert(offsetof(StandardParamRecord, alphaMax) == 92);
