// SPDX-License-Identifier: MIT
#include "calc/calcglobals.h"

// Depth that BetaFromNa and the last-layer deepening compare test depths against.
const double g_JudgeDepthLimit = 20.0;

std::string g_FireNewResultTitle;
std::string g_FireNewSheetTitle;
std::string g_FireNewMethodLabel;
