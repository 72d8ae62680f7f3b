// SPDX-License-Identifier: MIT
#include "document/results.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "platform/cp932text.h"

ResultStore g_ResultStore;

// Slot k gets a zeroed level only when the k-th argument is non-zero; the others stay null, so
// readers must check each level.
RoadResultTable::RoadResultTable(int first, int second, int third) {
  const int wanted[3] = {first, second, third};
  for (int slot = 0; slot < 3; ++slot) {
    level[slot] = wanted[slot] != 0 ? new (std::nothrow) LevelResult() : nullptr;
  }
}

// Deletes each owned level and nulls its slot; copying is deleted so no two tables own the same
// levels.
RoadResultTable::~RoadResultTable() {
  for (LevelResult*& slot : level) {
    delete slot;
    slot = nullptr;
  }
}

// Maps the figure kind and curve to slot 1-3: kRoadH24Level2 with curve 2 gives slot 3, kGasBoth
// with curve 2 gives slot 3, kGasLevel1 with curve 2 gives 0 and so null.
LevelResult* RoadResultTable::GetLevelResult(FigureKind kind, int curve) const {
  int slot = 0;  // 1-3; 0 = none
  switch (kind) {
    case figure::kRoadH14Level2:
    case figure::kRoadH24Level2:
    case figure::kRoadH29Level2:
      slot = curve == 1 ? 2 : curve == 2 ? 3 : 0;
      break;
    case figure::kRoadH24Level1:
    case figure::kGasLevel1:
    case figure::kRoadH29Level1:
    case figure::kPlantLevel1:
      slot = curve == 1 ? 1 : 0;
      break;
    case figure::kGasBoth:
    case figure::kPlantBoth:
      slot = curve == 1 ? 1 : curve == 2 ? 3 : 0;
      break;
    case figure::kGasLevel2:
    case figure::kPlantLevel2:
      slot = curve == 1 ? 3 : 0;
      break;
    default:
      break;
  }
  // Slot k lives at level[k - 1]; a slot that was never allocated also yields null.
  return slot == 0 ? nullptr : level[slot - 1];
}

// Each getter returns -1 when no level matches the kind and curve, otherwise the value the picked
// level holds.
double RoadResultTable::GetPL(FigureKind kind, int curve) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->PL : -1.0;
}
double RoadResultTable::GetSettlement(FigureKind kind, int curve) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->settlement : -1.0;
}
double RoadResultTable::GetFL(FigureKind kind, int curve, int i) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->FL[i] : -1.0;
}
double RoadResultTable::GetL(FigureKind kind, int curve, int i) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->L[i] : -1.0;
}
double RoadResultTable::GetR(FigureKind kind, int curve, int i) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->R[i] : -1.0;
}
double RoadResultTable::GetDE(FigureKind kind, int curve, int i) const {
  const LevelResult* r = GetLevelResult(kind, curve);
  return r != nullptr ? r->DE[i] : -1.0;
}

// Both terms get the same product: a 2 m fill of unit weight 18 adds 36 to the total and to the
// effective stress of every point.
void StressTable::SetSurcharge(double thickness, double unitWeight) {
  surchargeV = thickness * unitWeight;
  surchargeE = surchargeV;
}

void StressTable::SetOffsets(double termV, double termE) {
  surchargeV = termV;
  surchargeE = termE;
}

// Assigns a value-initialized record, zeroing every scalar and array; a null pointer is ignored.
void ClearBuildResult(BuildResult* result) {
  if (result != nullptr) *result = BuildResult{};
}

namespace {

// Deletes the record and nulls the pointer, so a second call on the same pointer does nothing.
template <typename T>
void Free(T*& record) {
  delete record;
  record = nullptr;
}

// A record that cannot be allocated stays null; the run skips its standard.
template <typename T, typename... Args>
T* Allocate(Args... args) {
  return new (std::nothrow) T(args...);
}

// Frees the twelve standard records; stress and overburden are handled separately by the callers.
void FreeResults(ResultStore& s) {
  Free(s.roadH8);
  Free(s.roadOld);
  Free(s.roadH14);
  Free(s.roadH24);
  Free(s.roadH29);
  Free(s.gas);
  Free(s.plant);
  Free(s.build);
  Free(s.build2019);
  Free(s.port);
  Free(s.fireNew);
  Free(s.reclaim);
}

}  // namespace

void AllocResultStore() {
  ResultStore& s = g_ResultStore;
  // The stress table is rebuilt first; without a document its surcharge terms stay zero.
  Free(s.stress);
  s.stress = Allocate<StressTable>();
  if (s.stress != nullptr && g_Document != nullptr) {
    s.stress->SetSurcharge(g_Document->fillThickness, g_Document->fillUnitWeight);
  }

  // Every standard record is freed before allocation, so pointers of standards no longer selected
  // in the mask end up null.
  FreeResults(s);
  const std::uint32_t mask = CalcModeMask;
  // Road H8 and H14 get slots 2 and 3, H24 and H29 all three, gas and manufacturing slots 1 and 3,
  // matching the slots GetLevelResult picks.
  if (mask & calcmode::kRoadH8) s.roadH8 = Allocate<RoadResultTable>(0, 1, 1);
  if (mask & calcmode::kRoadH14) s.roadH14 = Allocate<RoadResultTable>(0, 1, 1);
  if (mask & calcmode::kRoadH24) s.roadH24 = Allocate<RoadResultTable>(1, 1, 1);
  if (mask & calcmode::kRoadH29) s.roadH29 = Allocate<RoadResultTable>(1, 1, 1);
  if (mask & calcmode::kGas) s.gas = Allocate<RoadResultTable>(1, 0, 1);
  if (mask & calcmode::kPlant) s.plant = Allocate<RoadResultTable>(1, 0, 1);
  if (mask & calcmode::kRoadOld) s.roadOld = Allocate<RoadOldResult>();
  // The 1988 and 2001 methods share one record, allocated when either bit is set.
  if (mask & (calcmode::kBuild1988 | calcmode::kBuild2001)) {
    s.build = Allocate<BuildResult>();
    ClearBuildResult(s.build);
  }
  if (mask & calcmode::kBuild2019) {
    s.build2019 = Allocate<BuildResult>();
    ClearBuildResult(s.build2019);
  }
  if (mask & calcmode::kPort) s.port = Allocate<PortResult>();
  if (mask & calcmode::kFireNew) s.fireNew = Allocate<FireNewResult>();
  if (mask & calcmode::kReclaim) s.reclaim = Allocate<ReclaimResult>();

  // The overburden profile is replaced last, whatever the mask selects.
  Free(s.overburden);
  s.overburden = Allocate<OverburdenProfile>();
}

// Releases stress, the standard records and the overburden profile, leaving every pointer of
// g_ResultStore null.
void FreeResultStore() {
  Free(g_ResultStore.stress);
  FreeResults(g_ResultStore);
  Free(g_ResultStore.overburden);
}

std::string GetResultTitle(FigureKind kind) {
  const char* utf8 = nullptr;
  // Only road-family kinds have a title; the literal is converted from UTF-8 to cp932 on each
  // call.
  switch (kind) {
    case figure::kRoadH14Level2: utf8 = "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成１４年基準 LEVEL2)"; break;
    case figure::kRoadH24Level1: utf8 = "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成２４年基準 LEVEL1)"; break;
    case figure::kRoadH24Level2: utf8 = "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成２４年基準 LEVEL2)"; break;
    case figure::kGasBoth: utf8 = "高圧ガス設備等耐震設計指針 レベル１耐震性能評価 レベル２耐震性能評価（平成２４年）"; break;
    case figure::kGasLevel1: utf8 = "高圧ガス設備等耐震設計指針 レベル１耐震性能評価（平成２４年）"; break;
    case figure::kGasLevel2: utf8 = "高圧ガス設備等耐震設計指針 レベル２耐震性能評価（平成２４年）"; break;
    case figure::kRoadH29Level1: utf8 = "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成２９年基準 LEVEL1)"; break;
    case figure::kRoadH29Level2: utf8 = "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果(平成２９年基準 LEVEL2)"; break;
    case figure::kPlantBoth: utf8 = "製造設備等耐震設計指針 レベル1耐震性能評価 レベル2耐震性能評価（2014）"; break;
    case figure::kPlantLevel1: utf8 = "製造設備等耐震設計指針 レベル1耐震性能評価（2014）"; break;
    case figure::kPlantLevel2: utf8 = "製造設備等耐震設計指針 レベル2耐震性能評価（2014）"; break;
    default: return {};
  }
  return cp932::FromUtf8(utf8);
}

namespace {

// Every value of the arrays, each read for the first `points` entries.
bool Finite(std::initializer_list<const double*> arrays, int points) {
  // Stops at the first non-finite entry; each array is read for its first points values.
  for (const double* values : arrays)
    for (int i = 0; i < points; ++i)
      if (!std::isfinite(values[i])) return false;
  return true;
}
bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool RoadTableFinite(const RoadResultTable* r, int n) {
  // A missing table counts as finite; only its double arrays and the scalars and arrays of each
  // present level are checked, not the int flags.
  if (!r) return true;
  if (!Finite({r->N1, r->c1, r->c2, r->Na, r->RL}, n)) return false;
  for (const LevelResult* lv : r->level)
    if (lv && !(Finite({lv->PL, lv->settlement}) && Finite({lv->FL, lv->L, lv->R, lv->DE}, n))) return false;
  return true;
}

// Null counts as finite; otherwise Dcy, PL and the seven double arrays must be finite over n
// points.
bool BuildFinite(const BuildResult* r, int n) {
  return !r ||
         (Finite({r->Dcy, r->PL}) && Finite({r->gammaCy, r->FL, r->L, r->R, r->Na, r->beta1988, r->beta}, n));
}

}  // namespace

bool ResultsAreNumbers(const ResultStore& store, int points) {
  // The count is clamped: 150 points checks 100 entries, -3 checks none, leaving only the scalar
  // values.
  const int n = std::clamp(points, 0, kMaxPoints);
  if (const StressTable* s = store.stress;
      s && !(Finite({s->surchargeV, s->surchargeE}) && Finite({s->sigmaV, s->sigmaVe}, n)))
    return false;
  // The profile is checked over its own count, clamped to 0..kMaxProfileEntries, not over points.
  if (const OverburdenProfile* o = store.overburden;
      o && !Finite({o->depth, o->sigmaV, o->sigmaVe}, std::clamp(o->count, 0, kMaxProfileEntries)))
    return false;
  // The six road-family tables share one check.
  for (const RoadResultTable* table :
       {store.roadH8, store.roadH14, store.roadH24, store.roadH29, store.gas, store.plant})
    if (!RoadTableFinite(table, n)) return false;
  if (const RoadOldResult* r = store.roadOld;
      r && !(Finite({r->PL}) && Finite({r->FL, r->L, r->R, r->R1, r->R2, r->R3, r->DE}, n)))
    return false;
  if (!BuildFinite(store.build, n) || !BuildFinite(store.build2019, n)) return false;
  if (const PortResult* r = store.port;
      r && !Finite({r->alphaEq, r->nEq1, r->nEq2, r->Dr, r->d1, r->cAlpha}, n))
    return false;
  if (const FireNewResult* r = store.fireNew;
      r && !(Finite({r->PL}) && Finite({r->FL, r->L, r->R, r->R1, r->R2, r->R3, r->DE, r->N1}, n)))
    return false;
  // Each of the four variant rows of alphaEq is checked with nEq; the int ranks are not.
  if (const ReclaimResult* r = store.reclaim;
      r && !Finite({r->alphaEq[0], r->alphaEq[1], r->alphaEq[2], r->alphaEq[3], r->nEq}, n))
    return false;
  return true;
}
