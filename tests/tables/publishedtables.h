// SPDX-License-Identifier: MIT
// The published coefficient tables the parameter page tests compare with, as decimal texts.
#pragma once

namespace published {

// khg0 of the road bridge specifications by level (1, 2 type I, 2 type II), then ground type Ⅰ-Ⅲ.
inline const char* const kH24Khg0[3][3] = {
    {"0.12", "0.15", "0.18"}, {"0.50", "0.45", "0.40"}, {"0.80", "0.70", "0.60"}};
inline const char* const kH14Khg0[3][3] = {
    {"0.16", "0.20", "0.24"}, {"0.30", "0.35", "0.40"}, {"0.80", "0.70", "0.60"}};
// Cz, CIz, CIIz of the areas A1, A2, B1, B2, C, and the regional factors of A, B, C.
inline const char* const kAreaFactors[5][3] = {{"1.0", "1.2", "1.0"},
                                               {"1.0", "1.0", "1.0"},
                                               {"0.85", "1.2", "0.85"},
                                               {"0.85", "1.0", "0.85"},
                                               {"0.7", "0.8", "0.7"}};
inline const char* const kRegionFactors[3] = {"1.0", "0.85", "0.7"};

// Gas and manufacturing factor lists; the regional one by level.
inline const char* const kBeta1[] = {"1.00", "0.80", "0.65", "0.50"};
inline const char* const kRegional[2][4] = {{"1.00", "0.8", "0.6", "0.4"}, {"1.00", "0.8", "0.7", "0.7"}};
inline const char* const kGround[] = {"1.4", "2.0", "2.0", "2.0"};
inline const char* const kProduction[] = {"0.8", "0.65", "0.5", "0.35"};
inline const char* const kHazard[] = {"1.00", "0.80", "0.65", "0.50", "0.35"};

}  // namespace published
