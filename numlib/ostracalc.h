// SPDX-License-Identifier: MIT
// Public interface of libostracalc.so: integration of the liquefaction potential index PL, the
// ground displacement Dcy and the settlement over the calculation layers of one borehole.
//
// Conventions of every routine:
// - Every argument is passed by pointer, scalars included; int is std::int32_t, real is double.
// - Arrays are counted from 1: "element 1" is the first element in memory, so pass a pointer to
//   element [0]. Index values the routines store (calcSource: layer number, calcFirst: position in
//   the collected work arrays) are 1-based.
// - The caller owns and supplies every array, work and output arrays included. Layer-indexed
//   outputs (calcTop, calcBottom, calcCount, calcSource, calcFirst) need nLayers + 1 entries;
//   point-indexed arrays (inputs and work arrays) need nPoints entries. dim is the arrays' declared
//   length (100 in this system) and is never compared with a count.
// - Depths are metres below the reference surface, positive downward.
// - The routines keep no state between calls, allocate nothing, never throw and report no error;
//   calls on disjoint arrays may run concurrently.
// - Inputs marked "sorted in place" come back sorted ascending by an exchange sort that is not
//   stable; layerFlag is NOT moved with layerBottom, so pass layers already in depth order. Pass
//   copies if the caller's arrays must keep their order.
#pragma once

#include <cstdint>

extern "C" {

// PL = integral from topDepth down to 20 m of (10 - 0.5 z)(1 - FL) over the liquefiable layers. A
// point on 20 m (within 1 um) belongs to the last calculation layer, with weight 0.
//   nLayers, nPoints, dim   in
//   topDepth                in   start depth of the integration (the groundwater depth)
//   layerBottom[nLayers]    in   layer bottom depths, sorted in place
//   layerFlag[nLayers]      in   1 = non-liquefiable layer, 0 = liquefiable; not reordered
//   calcTop, calcBottom     out  top and bottom of each calculation layer
//   calcCount               out  number of collected points in each calculation layer
//   calcSource              out  1-based number of the soil layer holding each calculation layer
//   workDepth, workValue    out  depth and FL of the collected points (points in liquefiable
//                                layers), in depth order. A layer holds the points below its top
//                                down to and including its bottom: a point on a boundary belongs
//                                to the layer above, as the FL judgement places it, and stands for
//                                the slice above the boundary
//   workWeight              out  weight of each collected point above 20 m or on it (deeper
//                                entries keep what they held)
//   calcFirst               out  1-based index into the work arrays of the first point of each
//                                calculation layer
//   pointDepth[nPoints]     in   point depths, sorted in place
//   pointValue[nPoints]     in   FL of each point, moved with pointDepth
//   result                  out  PL, never negative (0 when nothing is integrated)
void PLSUB(std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* dim,
           double* layerBottom, std::int32_t* layerFlag, double* calcTop, double* calcBottom,
           std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
           double* workWeight, std::int32_t* calcFirst, double* pointDepth, double* pointValue,
           double* result);

// Dcy in metres = integral of strain / 100 over the liquefiable layers, same arguments as PLSUB
// with these differences:
//   calcSource   in/out  on entry element 1 == 1 selects the deep mode (any other value: off)
//   workDepth    in/out  in the deep mode elements 1..nPoints are read on entry: when their
//                        maximum m lies below 20 m, the depth limit becomes the first layer
//                        bottom at or below m in the order given (20 m when there is none), the
//                        bottom of the layer holding m; a maximum on 20 m keeps the limit at
//                        20 m. A point on the limit is integrated with the last calculation
//                        layer. Call PLSUB on the same arrays first so it holds the collected depths
//   workWeight   out     pointValue / 100 (at least 0) of each point above the depth limit or on it
//   pointValue   in      volumetric strain of each point in percent
//   result       out     Dcy in metres
void DCYSUB(std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* dim,
            double* layerBottom, std::int32_t* layerFlag, double* calcTop, double* calcBottom,
            std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
            double* workWeight, std::int32_t* calcFirst, double* pointDepth, double* pointValue,
            double* result);

// Settlement in metres: relative density from N and sigma', volumetric strain from the strain
// curves by FL and density, integrated as strain / 100 down to the depth limit. Note the argument
// order: the calculation-layer arrays follow the work arrays, and calcFirst precedes calcSource.
//   nLayers, nPoints, dim, topDepth, layerBottom, layerFlag   as in PLSUB
//   pointN[nPoints]      in      SPT N, moved with pointDepth
//   pointSigma[nPoints]  in/out  effective overburden stress in tf/m2; returned multiplied by 0.1
//                                (kgf/cm2) and moved with pointDepth
//   pointFL[nPoints]     in      FL, moved with pointDepth
//   workDepth, workN, workSigma, workFL   out  the collected points' depth, N, sigma' (kgf/cm2), FL
//   workStrain           out     volumetric strain (percent) of each collected point
//   calcTop, calcBottom, calcCount, calcFirst, calcSource   out  as in PLSUB
//   pointDepth[nPoints]  in      point depths, sorted in place
//   wholeDepth           in      non-zero: the depth limit becomes the bottom of the layer of the
//                                deepest collected point when that bottom is 20 m or deeper
//                                (otherwise it is 20 m); a point on the limit is integrated with
//                                the last calculation layer
//   result               out     settlement in metres, never negative
void SETSUB(std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* dim,
            double* layerBottom, std::int32_t* layerFlag, double* pointN, double* pointSigma,
            double* pointFL, double* workDepth, double* workN, double* workSigma, double* workFL,
            double* workStrain, double* calcTop, double* calcBottom, std::int32_t* calcCount,
            std::int32_t* calcFirst, std::int32_t* calcSource, double* pointDepth,
            std::int32_t* wholeDepth, double* result);

// Internal routines, exported under Fortran-style names with a trailing underscore. Nothing outside
// the library needs them.

// Cuts the ground between topDepth and limit into calculation layers at every layer bottom that
// lies strictly between them and counts the n collected points (workDepth) in each: a calculation
// layer holds a point on its bottom, not one on its top (the first one holds a point at topDepth
// unless a layer ends there), so a point on limit counts in the last one. c receives the number
// of calculation layers (0 when no layer lies below topDepth). layerBottom must be sorted.
void editlay(std::int32_t* nLayers, std::int32_t* n, double* topDepth, double* layerBottom,
             double* workDepth, double* calcTop, double* calcBottom, std::int32_t* calcCount,
             std::int32_t* calcSource, std::int32_t* calcFirst, std::int32_t* c, double* limit)
    __asm__("editlay_");

// editlay under the name the settlement uses; identical in every step.
void setlay(std::int32_t* nLayers, std::int32_t* n, double* topDepth, double* layerBottom,
            double* workDepth, double* calcTop, double* calcBottom, std::int32_t* calcCount,
            std::int32_t* calcSource, std::int32_t* calcFirst, std::int32_t* c, double* limit)
    __asm__("setlay_");

// part receives the integral of weight over calculation layer i (1-based) of c: midpoint rule over
// the layer's points, nearest-point rules for an empty layer (candidates from calcTop[1] down to
// 20 m, a point on 20 m included); never negative.
void calcpl(std::int32_t* c, std::int32_t* n, double* calcTop, double* calcBottom,
            double* workDepth, double* weight, std::int32_t* calcCount, std::int32_t* i,
            std::int32_t* calcFirst, double* part) __asm__("calcpl_");

// part receives the settlement in metres of calculation layer i: as calcpl with workStrain * 0.01
// as weight and the nearest-point rules bounded by limit instead of 20 m.
void setcalc(std::int32_t* c, std::int32_t* n, double* calcTop, double* calcBottom,
             double* workDepth, std::int32_t* calcCount, std::int32_t* i, std::int32_t* calcFirst,
             double* workStrain, double* part, double* limit) __asm__("setcalc_");

// Volumetric strain (percent) of each of n points from FL, N and sigma' (kgf/cm2). c0..c5 are
// caller-supplied storage of nCurves x nBands reals each (at least 7 x 6), zeroed and filled on
// every call with the strain-curve coefficients, column-major from 1: element (curve k, band b)
// is c[(b - 1) * nCurves + (k - 1)], curve k = 1 ... 7 for Dr 30, 40, ... 90 %, band 1 = FL >= 2.
// Tables smaller than 7 x 6 are only zeroed, and every strain is 0.
void setev(std::int32_t* nCurves, std::int32_t* nBands, double* c0, double* c1, double* c2,
           double* c3, double* c4, double* c5, std::int32_t* n, double* FL, double* N,
           double* sigma, double* strain) __asm__("setev_");

}  // extern "C"
