// SPDX-License-Identifier: MIT
// The seismic coefficients of one road-family figure kind, as the lists and the road-family figures
// read them. Curve 1 or 2: for a level-2 road kind earthquake type I or II, for the combined gas and
// manufacturing kinds (17, 24) level 1 or level 2. Every accessor returns -1 for a null document or
// a kind (or curve) without such a value.
#pragma once

#include <string>

#include "document/boringrecord.h"
#include "document/displayswitches.h"  // g_ShowRoadSettlement
#include "document/figurekind.h"

double GetZoneFactor(const BoringRecord* document, FigureKind kind, int curve);
double GetStdSeismicCoef(const BoringRecord* document, FigureKind kind, int curve);
double GetSeismicCoef(const BoringRecord* document, FigureKind kind, int curve);
// "Ⅰ", "Ⅱ" or "Ⅲ" (cp932) of the road block of kinds 14, 15, 16, 21, 22; empty otherwise.
std::string GetGroundClassName(const BoringRecord* document, FigureKind kind);

// Whether a kind's sheet shows the settlement rows: 1 for the gas kinds 17-19, 0 for the
// manufacturing kinds 24-26, g_ShowRoadSettlement for every other kind.
int HasSettlementColumn(FigureKind kind);
