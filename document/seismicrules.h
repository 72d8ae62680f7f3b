// SPDX-License-Identifier: MIT
// The rules that turn the parameter pages' selections into seismic coefficients: the road-bridge
// khg, the older road ks, the fire-service ks, the gas and manufacturing kh and the reclaimed-land
// αest. The pages show and store what these return, and every other reader of a coefficient goes
// through the stored values, so the page, the calculation and the figures cannot disagree.
// Coefficients come back rounded to two decimals (RoundToDecimals: halves towards plus infinity);
// αest is not rounded. Every index is counted from 0; an index out of its list counts as factor 0.
#pragma once

namespace seismicrule {

// The two-decimal rounding every computed coefficient goes through.
double Round2(double value);

// Levels of a road block: 0 level 1, 1 level 2 type I, 2 level 2 type II.
// Ground types 0, 1, 2 = Ⅰ, Ⅱ, Ⅲ. Areas of the 2012/2017 editions 0 … 4 = A1, A2, B1, B2, C.
// Regions 0, 1, 2 = A, B, C.
constexpr int kAreaCount = 5;
constexpr int kRegionCount = 3;
constexpr int kGroundTypeCount = 3;

// khg0 of the 2012/2017 and of the 2002 edition. The 2002 level-2 type-I value for ground Ⅱ is
// 0.3500000000001, not 0.35: with the regional factor 0.7 the plain value would round a product of
// 0.245 down to 0.24 instead of the published 0.25. (The document's list accessors keep 0.35: they
// show khg0 itself, not a product.)
double RoadH24Khg0(int level, int groundType);
double RoadH14Khg0(int level, int groundType);
// The factors Cz, CIz, CIIz of an area as the page shows them ("1.0", "0.85" …), by level.
const char* RoadH24AreaFactorText(int area, int level);
int RoadH24AreaRegion(int area);
// The first area of a region (A1, B1, C) and whether an area lies in a region.
int RoadH24FirstAreaOf(int region);
// The regional factor text of the 2002 and 1990 editions: "1.0", "0.85", "0.7".
const char* RegionFactorText(int region);
// The region of a stored regional factor: C below 0.71, B below 0.86, A otherwise.
int RegionOfFactor(double cz);

// khg = factor · khg0 of the level, rounded.
double RoadH24Khg(double factor, int level, int groundType);
double RoadH14Khg(double cz, int level, int groundType);
// ks of the 1990 edition: Cz · CG · CI · 0.15, rounded.
double RoadH02Ks(double cz, double cg, double ci);
// Whether a directly entered ks (1990 edition, fire service) is in force, in place of the computed
// one: when its magnitude is at least 0.0001; a smaller one means "computed".
bool DirectKsInForce(double direct);

// Fire service: ν1 of the list items 0.7, 0.85, 1.0 (index 2 or more, or none: 1.0), the item of a
// stored ν1, and ks = ν1 · ν'2 · ν · 0.15 rounded.
double FireNu1OfIndex(int index);
int FireNu1Index(double nu1);
double FireKs(double nu1, double nu2, double nu);

// High-pressure gas kh (level 1 or 2) from the factor values β1, β2, β3: below the importance floor
// β1 · β2 <= 0.33 the floor takes its place.
double GasKh(int level, double beta1, double beta2, double beta3);
// Manufacturing kh from α0 and the factor values: m = max(α1a, α1b); α2 · m <= 0.33 takes 0.33.
double PlantKh(double alpha0, double alpha1a, double alpha1b, double alpha2, double alpha3);

// The lists of the gas and manufacturing page: how many items each has and the factor value of an
// item (0 for an index outside the list, which selects no item).
constexpr int kImportanceItems = 4;  // β1: Ⅰa, Ⅰ, Ⅱ, Ⅲ
constexpr int kRegionalItems = 4;    // β2 and α2: 特A, A, B, C (level 2 values differ)
constexpr int kGroundItems = 4;      // β3 and α3: 第1種 … 第4種
constexpr int kProductionItems = 4;  // α1a: Ga … Gd
constexpr int kHazardItems = 5;      // α1b: Ⅰa … Ⅳ
double ImportanceFactor(int index);
double RegionalFactor(int level, int index);  // level 1 or 2
double GroundFactor(int index);
double ProductionFactor(int index);
double HazardFactor(int index);

// Reclaimed land: the base acceleration item (200, 250 or 300 gal) a value falls into (above 250:
// 300, above 200: 250, else 200), and αest (gal) from f (Hz), the item and the wave (0 "S-252 NS
// Base", other "S-1210 E41S"); 0 below 0.5 Hz.
double BaseAccelerationItem(double baseAcceleration);
double EstimatedAcceleration(double f, double baseItem, int waveKind);

}  // namespace seismicrule
