// SPDX-License-Identifier: MIT
// Coefficient tables of the road-bridge and high-pressure-gas seismic blocks and their defaults.
#include <algorithm>
#include <array>

#include "document/boringrecord.h"
#include "document/seismiccoef.h"
#include "document/seismicrules.h"
#include "platform/cp932text.h"

namespace {

template <std::size_t N>
double At(const std::array<double, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : 0.0;
}

using GroundRow = std::array<double, 3>;
// [level][groundType]; level 0 = level 1, 1 = level 2 type I, 2 = level 2 type II.
constexpr std::array<GroundRow, 3> kRoadH14Khg0{{{0.16, 0.20, 0.24}, {0.30, 0.35, 0.40}, {0.80, 0.70, 0.60}}};
constexpr std::array<GroundRow, 3> kRoadH24Khg0{{{0.12, 0.15, 0.18}, {0.50, 0.45, 0.40}, {0.80, 0.70, 0.60}}};
// [level][area A1, A2, B1, B2, C]
constexpr std::array<std::array<double, 5>, 3> kRoadH24Zone{
    {{1.0, 1.0, 0.85, 0.85, 0.7}, {1.2, 1.0, 1.2, 1.0, 0.8}, {1.0, 1.0, 0.85, 0.85, 0.7}}};

template <std::size_t N>
double TableByLevel(const std::array<std::array<double, N>, 3>& table, int level, int index) {
  if (level < 0 || level > 2) return 0.0;
  return At(table[static_cast<std::size_t>(level)], index);
}

std::string GroundClassNameOf(int direct, int groundType) {
  if (direct != 0 || groundType < 0 || groundType > 2) return {};
  static const std::array<std::string, 3> names{cp932::FromUtf8("Ⅰ"), cp932::FromUtf8("Ⅱ"),
                                                cp932::FromUtf8("Ⅲ")};
  return names[static_cast<std::size_t>(groundType)];
}

}  // namespace

double RoadH14Params::StdSeismicCoef(int level) const {
  return direct != 0 ? 0.0 : TableByLevel(kRoadH14Khg0, level, groundType);
}
std::string RoadH14Params::GroundClassName() const { return GroundClassNameOf(direct, groundType); }
void RoadH14Params::InitDefaults() {
  direct = 0;
  groundType = 2;
  cz = 1.0;
  for (int j = 0; j < 3; ++j) khg[j] = StdSeismicCoef(j) * cz;
}

double RoadH24Params::ZoneFactor(int level) const {
  return direct != 0 ? 0.0 : TableByLevel(kRoadH24Zone, level, area);
}
double RoadH24Params::StdSeismicCoef(int level) const {
  return direct != 0 ? 0.0 : TableByLevel(kRoadH24Khg0, level, groundType);
}
std::string RoadH24Params::GroundClassName() const { return GroundClassNameOf(direct, groundType); }
double RoadH24Params::GetSeismicCoef(int level) const {
  return level >= 0 && level <= 2 ? khg[level] : 0.0;
}
void RoadH24Params::InitDefaults() {
  direct = 0;
  groundType = 2;
  area = 0;
  for (int j = 0; j < 3; ++j) khg[j] = ZoneFactor(j) * StdSeismicCoef(j);
}

double GasL1Params::Beta1() const { return seismicrule::ImportanceFactor(beta1); }
double GasL1Params::Beta2() const { return seismicrule::RegionalFactor(1, beta2); }
double GasL1Params::Beta3() const { return seismicrule::GroundFactor(beta3); }
double GasL1Params::Beta12() const { return std::max(Beta1() * Beta2(), 0.33); }
void GasL1Params::InitDefaults() {
  direct = beta1 = beta2 = beta3 = 0;
  kh = Beta3() * (Beta12() * 0.15);
}

double GasL2Params::Beta1() const { return seismicrule::ImportanceFactor(beta1); }
double GasL2Params::Beta2() const { return seismicrule::RegionalFactor(2, beta2); }
double GasL2Params::Beta3() const { return seismicrule::GroundFactor(beta3); }
double GasL2Params::Beta12() const { return std::max(Beta1() * Beta2(), 0.33); }
void GasL2Params::InitDefaults() {
  direct = beta1 = beta2 = beta3 = 0;
  kh = Beta3() * (Beta12() * 0.3);
}

void PlantSeismicParams::InitDefaults(int level) {
  direct = 0;
  alpha0 = level == 2 ? 2.0 : 1.0;
  alpha1a = alpha1b = alpha2 = alpha3 = 0;
  // The kh the page computes from these selections, so that a calculation without the pages and
  // one through them agree.
  kh = seismicrule::PlantKh(alpha0, seismicrule::ProductionFactor(0), seismicrule::HazardFactor(0),
                            seismicrule::RegionalFactor(level, 0), seismicrule::GroundFactor(0));
}

// --- per-kind accessors ---

namespace {
bool IsRoadLevel1(FigureKind kind) { return kind == figure::kRoadH24Level1 || kind == figure::kRoadH29Level1; }
bool IsRoadLevel2(FigureKind kind) { return kind == figure::kRoadH24Level2 || kind == figure::kRoadH29Level2; }
bool IsLevelIndex(int curve) { return curve >= 0 && curve <= 2; }
}  // namespace

double GetZoneFactor(const BoringRecord* document, FigureKind kind, int curve) {
  if (document == nullptr) return -1.0;
  if (kind == figure::kRoadH14Level2) return document->roadH14.direct != 0 ? -1.0 : document->roadH14.cz;
  if (IsRoadLevel1(kind)) return document->roadH24.direct != 0 ? -1.0 : document->roadH24.ZoneFactor(0);
  if (IsRoadLevel2(kind)) return document->roadH24.direct != 0 ? -1.0 : document->roadH24.ZoneFactor(curve);
  return -1.0;
}

double GetStdSeismicCoef(const BoringRecord* document, FigureKind kind, int curve) {
  if (document == nullptr) return -1.0;
  if (kind == figure::kRoadH14Level2) return document->roadH14.StdSeismicCoef(curve);
  if (IsRoadLevel1(kind)) return document->roadH24.StdSeismicCoef(0);
  if (IsRoadLevel2(kind)) return document->roadH24.StdSeismicCoef(curve);
  return -1.0;
}

double GetSeismicCoef(const BoringRecord* document, FigureKind kind, int curve) {
  if (document == nullptr) return -1.0;
  const BoringRecord& d = *document;
  switch (kind) {
    case figure::kRoadH14Level2: return IsLevelIndex(curve) ? d.roadH14.khg[curve] : -1.0;
    case figure::kRoadH24Level1:
    case figure::kRoadH29Level1: return d.roadH24.khg[0];
    case figure::kRoadH24Level2:
    case figure::kRoadH29Level2: return IsLevelIndex(curve) ? d.roadH24.khg[curve] : -1.0;
    case figure::kGasBoth: return curve == 1 ? d.gasL1.kh : curve == 2 ? d.gasL2.kh : -1.0;
    case figure::kGasLevel1: return d.gasL1.kh;
    case figure::kGasLevel2: return d.gasL2.kh;
    case figure::kPlantBoth: return curve == 1 ? d.plantL1.kh : curve == 2 ? d.plantL2.kh : -1.0;
    case figure::kPlantLevel1: return d.plantL1.kh;
    case figure::kPlantLevel2: return d.plantL2.kh;
    default: return -1.0;
  }
}

std::string GetGroundClassName(const BoringRecord* document, FigureKind kind) {
  if (document == nullptr) return {};
  if (kind == figure::kRoadH14Level2) return document->roadH14.GroundClassName();
  if (IsRoadLevel1(kind) || IsRoadLevel2(kind)) return document->roadH24.GroundClassName();
  return {};
}

int HasSettlementColumn(FigureKind kind) {
  if (kind >= figure::kGasBoth && kind <= figure::kGasLevel2) return 1;
  if (kind >= figure::kPlantBoth && kind <= figure::kPlantLevel2) return 0;
  return g_ShowRoadSettlement;
}
