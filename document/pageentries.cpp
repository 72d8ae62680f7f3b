// SPDX-License-Identifier: MIT
#include "document/pageentries.h"

#include "platform/cnumber.h"
#include "platform/cp932text.h"

namespace pageentry {

namespace {
// The limit counts cp932 bytes, not UTF-8 bytes, so the text is converted to cp932, cut, then
// converted back to UTF-8.
std::string CutToLimit(const std::string& utf8) {
  return cp932::ToUtf8(cp932::Cut(cp932::FromUtf8(utf8), kMaxReportBytes));
}
}  // namespace

std::string FieldText(std::string_view name) {
  return CutToLimit("［" + std::string(name) + "］が数値ではありません！");
}

std::string RowText(int row, std::string_view name) {
  return CutToLimit(std::to_string(row) + "行目で［" + std::string(name) + "］が数値ではありません！");
}

bool ShowsEmpty(const NumberEntry& entry, double stored) {
  switch (entry.emptyShown) {
    case EmptyShown::kNever:
      return false;
    case EmptyShown::kWhenNegative:
      return stored < 0.0;
    case EmptyShown::kWhenNotPositive:
      return stored <= 0.0;
    case EmptyShown::kWhenZero:
      return stored == 0.0;
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

// Round-trips through the shown text, so the result is what the page would read back, not `value`
// itself.
std::optional<double> ShownNumber(double value) { return cnum::ParseDouble(cnum::FormatShown(value)); }

std::optional<double> ReadBack(const NumberEntry& entry, double stored) {
  if (ShowsEmpty(entry, stored)) return entry.emptyValue;
  return ShownNumber(stored);
}

// Only unit system 1 scales by 10; any other value gives 1.
double TauMaxStoredPerShown(int unitSystem) { return unitSystem == 1 ? 10.0 : 1.0; }

std::string TextReadBack(std::string_view cp932Text) { return cp932::FromUtf8(cp932::ToUtf8(cp932Text)); }

}  // namespace pageentry
