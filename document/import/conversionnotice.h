// SPDX-License-Identifier: MIT
// The notice after a conversion (UTF-8, for a message box): what the reader left out of the
// borehole (ground-map rows without a value they need, archive entries not extracted); the layers
// classed by their main soil, with the class taken, for the user to check; the layers left without
// a unit weight, grouped by the reason; the tests below every logged layer, by their start depth,
// with the last layer whose values they took; and the layers with a test left without grain values
// (D50, fines content, D10). Layers are numbered as the converted document counts them (from 1);
// each list names at most kNoticeNamedLayers items and counts the rest. Empty when there is nothing
// to say.
#pragma once

#include <string>
#include <vector>

#include "document/import/convertedproject.h"

constexpr int kNoticeNamedLayers = 12;

std::string ConversionNotice(const std::vector<ConvertedLayer>& layers, const ImportLeftOut& leftOut);
