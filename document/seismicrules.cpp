// SPDX-License-Identifier: MIT
#include "document/seismicrules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/rounding.h"

namespace seismicrule {

namespace {

using GroundRow = std::array<double, kGroundTypeCount>;
// [level][groundType]
constexpr std::array<GroundRow, 3> kH24Khg0{{{0.12, 0.15, 0.18}, {0.5, 0.45, 0.4}, {0.8, 0.7, 0.6}}};
constexpr std::array<GroundRow, 3> kH14Khg0{
    {{0.16, 0.2, 0.24}, {0.3, 0.3500000000001, 0.4}, {0.8, 0.7, 0.6}}};
// [area][level]: Cz, CIz, CIIz
constexpr const char* kAreaFactors[kAreaCount][3] = {{"1.0", "1.2", "1.0"},
                                                     {"1.0", "1.0", "1.0"},
                                                     {"0.85", "1.2", "0.85"},
                                                     {"0.85", "1.0", "0.85"},
                                                     {"0.7", "0.8", "0.7"}};
constexpr int kAreaRegion[kAreaCount] = {0, 0, 1, 1, 2};
constexpr int kFirstArea[kRegionCount] = {0, 2, 4};
constexpr const char* kRegionFactors[kRegionCount] = {"1.0", "0.85", "0.7"};

constexpr std::array<double, kImportanceItems> kImportance{1.0, 0.8, 0.65, 0.5};
constexpr std::array<std::array<double, kRegionalItems>, 2> kRegional{
    {{1.0, 0.8, 0.6, 0.4}, {1.0, 0.8, 0.7, 0.7}}};
constexpr std::array<double, kGroundItems> kGround{1.4, 2.0, 2.0, 2.0};
constexpr std::array<double, kProductionItems> kProduction{0.8, 0.65, 0.5, 0.35};
constexpr std::array<double, kHazardItems> kHazard{1.0, 0.8, 0.65, 0.5, 0.35};

bool InRange(int index, int count) { return index >= 0 && index < count; }

double Khg0(const std::array<GroundRow, 3>& table, int level, int groundType) {
  if (!InRange(level, 3) || !InRange(groundType, kGroundTypeCount)) return 0.0;
  return table[static_cast<std::size_t>(level)][static_cast<std::size_t>(groundType)];
}

template <std::size_t N>
double ItemOf(const std::array<double, N>& items, int index) {
  return InRange(index, static_cast<int>(N)) ? items[static_cast<std::size_t>(index)] : 0.0;
}

}  // namespace

double Round2(double value) {
  RoundToDecimals(&value, 2);
  return value;
}

double RoadH24Khg0(int level, int groundType) { return Khg0(kH24Khg0, level, groundType); }
double RoadH14Khg0(int level, int groundType) { return Khg0(kH14Khg0, level, groundType); }

const char* RoadH24AreaFactorText(int area, int level) {
  return InRange(area, kAreaCount) && InRange(level, 3) ? kAreaFactors[area][level] : "";
}
int RoadH24AreaRegion(int area) { return InRange(area, kAreaCount) ? kAreaRegion[area] : 0; }
int RoadH24FirstAreaOf(int region) { return InRange(region, kRegionCount) ? kFirstArea[region] : 0; }
const char* RegionFactorText(int region) {
  return InRange(region, kRegionCount) ? kRegionFactors[region] : "";
}
int RegionOfFactor(double cz) {
  if (cz < 0.71) return 2;
  if (cz < 0.86) return 1;
  return 0;
}

double RoadH24Khg(double factor, int level, int groundType) {
  return Round2(factor * RoadH24Khg0(level, groundType));
}
double RoadH14Khg(double cz, int level, int groundType) {
  return Round2(cz * RoadH14Khg0(level, groundType));
}
double RoadH02Ks(double cz, double cg, double ci) { return Round2(cz * cg * ci * 0.15); }

bool DirectKsInForce(double direct) { return std::fabs(direct) >= 0.0001; }

double FireNu1OfIndex(int index) {
  if (index == 0) return 0.7;
  if (index == 1) return 0.85;
  return 1.0;
}
int FireNu1Index(double nu1) {
  if (nu1 < 0.71) return 0;
  if (nu1 < 0.86) return 1;
  return 2;
}
double FireKs(double nu1, double nu2, double nu) { return Round2(nu1 * nu2 * nu * 0.15); }

double GasKh(int level, double beta1, double beta2, double beta3) {
  const double floorFactor = level == 2 ? 0.099 : 0.0495;
  const double base = level == 2 ? 0.3 : 0.15;
  if (beta1 * beta2 <= 0.33) return Round2(floorFactor * beta3);
  return Round2(base * beta1 * beta2 * beta3);
}

double PlantKh(double alpha0, double alpha1a, double alpha1b, double alpha2, double alpha3) {
  const double m = std::max(alpha1a, alpha1b);
  if (alpha2 * m <= 0.33) return Round2(0.15 * alpha0 * 0.33 * alpha3);
  return Round2(0.15 * alpha0 * m * alpha2 * alpha3);
}

double ImportanceFactor(int index) { return ItemOf(kImportance, index); }
double RegionalFactor(int level, int index) { return ItemOf(kRegional[level == 2 ? 1 : 0], index); }
double GroundFactor(int index) { return ItemOf(kGround, index); }
double ProductionFactor(int index) { return ItemOf(kProduction, index); }
double HazardFactor(int index) { return ItemOf(kHazard, index); }

double BaseAccelerationItem(double baseAcceleration) {
  if (baseAcceleration > 250.0) return 300.0;
  if (baseAcceleration > 200.0) return 250.0;
  return 200.0;
}

double EstimatedAcceleration(double f, double baseItem, int waveKind) {
  if (f < 0.5) return 0.0;
  const bool above200 = baseItem > 200.0;
  const bool above250 = baseItem > 250.0;
  if (waveKind == 0) {
    if (!above200) return f <= 1.3 ? 177.0 * f : 230.0;
    if (!above250) return f <= 1.5 ? 200.0 * f : 300.0;
    return f <= 1.6 ? 200.0 * f : 320.0;
  }
  if (f <= 1.0) return 190.0 * f;
  if (!above200) return f <= 5.0 ? 27.5 * f + 162.5 : 300.0;
  if (!above250) return f <= 4.0 ? 53.3 * f + 136.7 : 350.0;
  return f <= 5.0 ? 52.5 * f + 137.5 : 400.0;
}

}  // namespace seismicrule
