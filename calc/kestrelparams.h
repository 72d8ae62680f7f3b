// SPDX-License-Identifier: MIT
// The client-site parameter file of the fire-service new standard: a text file whose line
// "[parameterA]" (or "[parameterB]") is followed, on the lines after it, by the number A (or B) of
// the site formula R = A·√N1 + B. Other lines are ignored; a key given twice takes its last number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/textinput.h"  // FileReadError

struct KestrelParameters {
  std::optional<double> parameterA;
  std::optional<double> parameterB;
  bool Complete() const { return parameterA.has_value() && parameterB.has_value(); }
};

// The name under which the calculation looks for the file, relative to the current folder and in
// any letter case.
inline constexpr const char* kKestrelFileName = "./kestrel.txt";

// Parses the file's text. Lines (ended by CR LF, LF or a lone CR) are taken in pieces of at most 99
// characters, as they always were.
KestrelParameters ParseKestrelParameters(std::string_view text);

// Reads and parses the file; empty when it cannot be opened or read whole (ReadWholeFile), as when
// there is none, with the reason in *error when given.
std::optional<KestrelParameters> ReadKestrelFile(const std::string& path, FileReadError* error = nullptr);
