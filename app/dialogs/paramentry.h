// SPDX-License-Identifier: MIT
// What the parameter dialogs accept and store, apart from their widgets.
#pragma once

#include <string>
#include <string_view>

// Depth reduction slope (choices and slopes: document/boringrecord.h). The list line shown for a
// stored choice: a damaged choice above 2 shows the first line.
int GammaDSlopeChoiceToShow(int choice);

// A typed value as an edit gives it: at most 19 bytes of the text are read, then converted with
// atof rules (leading blanks skipped, trailing text ignored).
struct EditEntry {
  bool hasNumber = false;  // some leading number was found
  double value = 0.0;      // 0 when there is none
};
EditEntry ReadEditEntry(std::string_view text);

// The refusal message for an entry, empty when accepted.
// CGS -> SI factor: 0 or less (also text without a number) is refused.
std::string RefuseConvertRate(const EditEntry& entry);
// Assumed groundwater level: a negative value is refused, and so is text without any number, which
// would otherwise put the water table at the ground surface unnoticed.
std::string RefuseWaterLevel(const EditEntry& entry);

// The factor as the edit shows it ("%g").
std::string FormatConvertRate(double rate);
