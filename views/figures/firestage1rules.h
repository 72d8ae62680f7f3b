// SPDX-License-Identifier: MIT
// What the first-stage figures of the fire-service law share: which calculation points are judged by
// the critical N-value method and the stepped critical line of the site's region.
#pragma once

struct BoringRecord;

namespace figures {

// Critical N-value of a region by fines content: Fc below 5 %, 5 % to below 10 %, 10 % to below
// 35 %; from 35 % the line drops to 0.
struct CriticalSteps {
  double below5;
  double below10;
  double below35;
};
// Region 0 is region A (12, 8, 6); any other value region B (15, 12, 7).
CriticalSteps CriticalStepsOf(int region);
constexpr double kCriticalFcLimit = 35.0;  // %

// True when depth z (m) lies in a layer flagged non-liquefiable: walking the layers in stored order
// with an upper depth from 0, the first flagged layer that holds z as the calculation places points
// (numlib/layermembership.h: a point on a boundary belongs to the layer above it). Always false when
// no layer is flagged.
bool InNonLiquefiableLayer(const BoringRecord& doc, double z);

// The deepest point the first-stage charts plot and their sheet lists (m).
constexpr double kFirstStageDepthLimit = 15.0;

// A point the first-stage charts plot: at or below the groundwater level, D50 at most 2 mm, at most
// 15 m deep (a point on the level or on 15 m within kSameDepth is on it) and not in a
// non-liquefiable layer (stored depths).
bool IsFirstStagePoint(const BoringRecord& doc, int test);

}  // namespace figures
