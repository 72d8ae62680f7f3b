// SPDX-License-Identifier: MIT
// Values the calculation publishes for the presentation: the judgement depth limit and the titles
// of the fire-service new standard that the last run set.
#pragma once

#include <string>

// Judgement depth limit in metres (20.0). Read-only.
extern const double g_JudgeDepthLimit;

// Titles of the fire-service new standard (UTF-8), empty until a run computes that standard: the
// result title, the sheet title and the method label, each with the client-site suffix when the
// client-site variant computed the points.
extern std::string g_FireNewResultTitle;
extern std::string g_FireNewSheetTitle;
extern std::string g_FireNewMethodLabel;
