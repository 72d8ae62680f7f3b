// SPDX-License-Identifier: MIT
// The bounds of every number the calculation reads: what no borehole, soil, design earthquake or
// setting can have. A value beyond them is a slip of typing, a unit taken for the other one (tf/m3
// typed where kN/m3 are shown, a project file that lost its "(UNIT=SI)" line and is read in tf/m3)
// or a broken file; calculated, it would give results that look like any others, or values that are
// no numbers. CalcInputStop (boundscheck.h) stops the run at the first value beyond its bounds.
//
// Both ends belong to the bounds. Where the unit matters, a bound is kept once, in SI (kN/m3, kN/m2),
// and the gravitational one (tf/m3, tf/m2) is derived from it with the CGS -> SI factor in force, so
// that a value and its conversion calculate or stop alike, whichever unit the document is shown in
// (g_DisplayUnit) when it is calculated. A value that means "not given" (an empty entry of its page, a
// direct ks below 0.0001, an M of 0, an αest of 0 or less) is not bounded: the calculation does not
// read it as a value.
#pragma once

#include "document/unitconversion.h"

namespace calcbound {

struct Bounds {
  double low, high;
};
// Bounds of a value held in the document's unit system, kept in SI.
struct UnitBounds {
  Bounds si;  // kN/m3, kN/m2
  // The bounds in `unitSystem` (0 SI, else gravitational, tf/m3 or tf/m2): those of SI converted as
  // the document's values are (rounded to 3 decimals), so that no value within them in one unit
  // lies beyond them once converted.
  Bounds Of(int unitSystem, double convertRate) const {
    if (unitSystem == 0) return si;
    return {ConvertedUnitValue(si.low, 1, convertRate), ConvertedUnitValue(si.high, 1, convertRate)};
  }
};

// --- settings ---
// The CGS -> SI factor is the acceleration of gravity (9.80665; 9.81 by default, 10 where round
// figures are used); it is also the unit weight of water in SI.
inline constexpr Bounds kConvertRate{9.0, 11.0};
// The slope c of the depth reduction rd = 1 − c·z (per metre): the choices are 0.015, 0.017 and
// 0.027; a file may hold any slope below 0.0271. Below 0, rd would grow with depth.
inline constexpr Bounds kGammaDSlope{0.0, 0.03};

// --- depths, thicknesses and elevations (m) ---
// No borehole reaches 1 km below the ground and no ground lies 10 km above or below the sea. The
// depths below the surface (layer bottoms, test starts and the depth a test reaches, its start plus
// its penetration) lie within kDepth; the groundwater may lie above the surface (the run takes it
// at the surface); a surcharge fill (or, negative, an excavation) is as thick as a borehole is long.
inline constexpr double kMaxBoreholeLength = 1000.0;
inline constexpr double kMaxElevation = 10000.0;
inline constexpr Bounds kDepth{0.0, kMaxBoreholeLength};
inline constexpr Bounds kWaterDepth{-kMaxBoreholeLength, kMaxBoreholeLength};
inline constexpr Bounds kFillThickness{-kMaxBoreholeLength, kMaxBoreholeLength};
inline constexpr Bounds kElevation{-kMaxElevation, kMaxElevation};

// --- unit weights ---
// γt and γsat of a layer: fen peat weighs down to about 8.5 kN/m3, rock about 27 kN/m3. Weights
// typed in tf/m3 into an SI document (1.6-2.1) and those of a file read in tf/m3 although written in
// kN/m3 (16-21 tf/m3, 157-206 kN/m3) lie outside. A γsat may be lighter than water (peat): what the
// stresses cannot take, an effective stress of 0 or less where a test is judged, stops the run there.
inline constexpr UnitBounds kUnitWeight{{5.0, 30.0}};
// The unit weight of a surcharge fill: as heavy as a layer at most, but a lightweight fill (foamed
// polystyrene blocks, about 0.2 kN/m3) weighs far less than any soil.
inline constexpr UnitBounds kFillUnitWeight{{0.0, 30.0}};

// --- tests ---
// N: the test stops at 50 blows; 50 blows over 1 cm, as 30 cm count them, are 1500.
inline constexpr Bounds kNValue{0.0, 1500.0};
// Fines, silt and clay content (%).
inline constexpr Bounds kPercentage{0.0, 100.0};
// D50 and D10 (mm): a grain of 1 m is a boulder, not a sample of soil. A D50 of 0 is what a file
// holds for a test without grading (the three-term standards leave it out).
inline constexpr Bounds kGrainSize{0.0, 1000.0};
// Ip: the most plastic clays (bentonite) reach about 600.
inline constexpr Bounds kPlasticityIndex{0.0, 1000.0};
// RL and a given L: ratios of a cyclic shear stress to the effective stress, below about 2 for the
// densest soils and the strongest shaking.
inline constexpr Bounds kStressRatio{0.0, 10.0};
// τmax of a response analysis stays below the strength of the soil: some hundreds of kN/m2 at the
// depths assessed, 10 000 kN/m2 that of rock. The test page shows the gravitational value in kgf/cm2,
// a tenth of the tf/m2 held.
inline constexpr UnitBounds kTauMax{{0.0, 10000.0}};
// The effective wave count nef: an earthquake gives some tens of effective cycles at most. The port
// standard's own check asks for a count above 0.
inline constexpr Bounds kWaveCount{0.0, 100.0};

// --- design earthquake ---
// A design horizontal seismic coefficient (khg, kh, ks) is a fraction of gravity: the standards'
// values run from about 0.07 (level 1, firm ground, the weakest region) to 0.8; below 0.01 there is
// no design earthquake (0 would leave no load at all), and shaking of twice gravity is beyond any.
inline constexpr Bounds kSeismicCoefficient{0.01, 2.0};
// A correction factor of a seismic coefficient (CG, CI, ν'2, ν): the standards' lists run from 0.7
// to 1.2; half the least and twice the greatest of them leave room enough.
inline constexpr Bounds kCorrectionFactor{0.5, 2.0};
// α0 of the manufacturing guideline: at least 1.0 (level 1), in principle 2.0 (level 2); five
// times the level-1 motion is beyond any design.
inline constexpr Bounds kLevelFactor{0.5, 5.0};
// Accelerations (gal): αmax of the building guideline and αest of the reclaimed land; the strongest
// shaking ever recorded at the surface reached about 4000 gal.
inline constexpr Bounds kAcceleration{0.0, 5000.0};
// The magnitude M of the building guideline: its design earthquakes run from M 6 to 9 (the page's
// items), no ground is known to have liquefied below about M 5, the largest earthquakes reach 9.5.
// M 0 means "not given" (the run takes 8).
inline constexpr Bounds kMagnitude{4.0, 10.0};
// The natural frequency of reclaimed ground (Hz): some tenths to some tens of hertz. Below 0.5 Hz
// the reclaimed-land check has its own stop.
inline constexpr Bounds kNaturalFrequency{0.5, 100.0};
// The arbitrary factor on the estimated shear stress of the reclaimed land (1 by default): ten times
// the estimate is beyond any shaking it stands for.
inline constexpr Bounds kTauFactor{0.0, 10.0};

}  // namespace calcbound
