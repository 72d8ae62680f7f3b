// SPDX-License-Identifier: MIT
#include "app/dialogs/paramentry.h"

#include <cctype>

#include "document/boringrecord.h"
#include "platform/cnumber.h"

namespace {
// The edit hands over 20 bytes including the terminating zero.
constexpr std::size_t kEditBytes = 19;
}  // namespace

int GammaDSlopeChoiceToShow(int choice) { return choice > 2 ? 0 : choice; }

EditEntry ReadEditEntry(std::string_view text) {
  text = text.substr(0, kEditBytes);
  EditEntry entry;
  entry.value = cnum::ToDouble(text);
  // A number starts after blanks with a sign, a digit, or a point followed by a digit.
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  entry.hasNumber = i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  return entry;
}

std::string RefuseConvertRate(const EditEntry& entry) {
  if (entry.value <= 0.0) return "ゼロ以下の値は設定できません！";
  return {};
}

std::string RefuseWaterLevel(const EditEntry& entry) {
  if (!entry.hasNumber) return "数値を入力して下さい！";
  if (entry.value < 0.0) return "マイナスの値は設定できません！";
  return {};
}

std::string FormatConvertRate(double rate) { return cnum::Format("%g", rate); }
