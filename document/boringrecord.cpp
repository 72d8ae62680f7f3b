// SPDX-License-Identifier: MIT
#include "document/boringrecord.h"

#include <cstring>

#include "platform/cp932text.h"

BoringRecord* g_Document = nullptr;
StandardParamRecord g_StandardParams{};

double g_AlphaB = 170.0;
double g_AlphaMaxKa = 150.0;
double g_PortAlphaB = 170.0;
int g_MLineOption = 1;

double g_GammaDSlope = 0.015;
int g_GammaDSlopeChoice = 0;

double GammaDSlopeOfChoice(int choice) {
  switch (choice) {
    case 1:
      return 0.017;
    case 2:
      return 0.027;
    default:
      return 0.015;
  }
}

void SetGammaDSlopeChoice(int choice) {
  // A choice outside 0-2 falls back to 0 before the slope is looked up, so the choice and the
  // slope stay a matching pair (choice 5 gives choice 0 and slope 0.015).
  g_GammaDSlopeChoice = (choice >= 0 && choice < kGammaDSlopeChoices) ? choice : 0;
  g_GammaDSlope = GammaDSlopeOfChoice(g_GammaDSlopeChoice);
}

int g_DisplayUnit = 0;
double g_ConvertRate = 9.81;

std::size_t StoreLengthPrefixed(char* field, std::size_t fieldSize, std::string_view text,
                                std::size_t maxBytes) {
  // With no bytes there is no room even for the length byte, so nothing is written.
  if (fieldSize == 0) return 0;
  // One byte holds the length, so the text can never exceed 255 bytes: a field of 84 gives 83, a
  // field of 300 gives 255.
  const std::size_t capacity = std::min(fieldSize - 1, std::size_t{255});
  const std::size_t length = cp932::FitLength(text, std::min(maxBytes, capacity));
  field[0] = static_cast<char>(static_cast<unsigned char>(length));
  std::memmove(field + 1, text.data(), length);  // the text may come from the field itself
  // A text that fills the field leaves no byte for the NUL, so readers must go by the length byte.
  if (length < fieldSize - 1) field[1 + length] = '\0';
  return length;
}

namespace {
double FillOffset(const BoringRecord& r) { return r.fillTopIsSurface != 0 ? r.fillThickness : 0.0; }
}  // namespace

double BoringRecord::GetGroundwaterDepth() const { return groundwaterDepth + FillOffset(*this); }
double BoringRecord::GetLayerBottomDepth(int i) const { return layerBottom[i] + FillOffset(*this); }
double BoringRecord::GetCalcDepth(int i) const { return calcDepth[i] + FillOffset(*this); }
double BoringRecord::GetGroundElevation() const { return groundElevation + FillOffset(*this); }
