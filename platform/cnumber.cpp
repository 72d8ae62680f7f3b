// SPDX-License-Identifier: MIT
#include "platform/cnumber.h"

#include <locale.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace cnum {
namespace {

// Created once on the first call and never freed. The same object serves every strtod_l and
// strtol_l call and CLocaleScope.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Makes the C locale current for this thread while alive.
class CLocaleScope {
 public:
  // uselocale returns the thread's previous locale. Restoring it in the destructor lets nested
  // scopes unwind in reverse order.
  CLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_previous); }

 private:
  locale_t m_previous;
};

// Tests the six C whitespace characters directly, so the result never depends on the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A plain decimal: optional sign, digits with an optional point, optional exponent.
bool IsPlainDecimal(std::string_view s, bool allowFraction) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Integer and fraction digits are counted together, so ".5" and "5." pass but "." and "+" fail.
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (allowFraction && i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  // The exponent is only accepted with allowFraction, so ParseLong rejects "1e3".
  if (allowFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<double> LeadingDouble(std::string_view text) {
  // Only the leading decimal prefix counts, as with atof, but hexadecimal, nan and inf do not.
  std::string s(text);
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  std::size_t end = i;
  if (end < s.size() && (s[end] == '+' || s[end] == '-')) ++end;
  // Collects a rough numeric span, such as "1.5e+3" out of "1.5e+3kg". strtod_l then reads its own
  // valid prefix of it, so "1.2.3" gives 1.2. No letter other than e can enter, so "0x10" yields 0
  // and nan or inf are never read.
  while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                            s[end] == 'e' || s[end] == 'E' ||
                            ((s[end] == '+' || s[end] == '-') && (s[end - 1] == 'e' || s[end - 1] == 'E'))))
    ++end;
  std::string prefix = s.substr(i, end - i);
  // The prefix holds no "inf": an infinite result is an overflow.
  const double value = strtod_l(prefix.c_str(), nullptr, CLocale());
  // Overflow comes back from strtod as ±HUGE_VAL, which is infinite; an underflowed result is
  // finite and is kept.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

double ToDouble(std::string_view text) { return LeadingDouble(text).value_or(0.0); }

long ToLong(std::string_view text) {
  std::string s(text);
  // On overflow strtol_l returns LONG_MAX or LONG_MIN, and that value is passed on.
  return strtol_l(s.c_str(), nullptr, 10, CLocale());
}

std::optional<int> LeadingInt(std::string_view text) {
  std::string s(text);
  // strtol sets errno only on failure, so it must be cleared first.
  errno = 0;
  const long value = strtol_l(s.c_str(), nullptr, 10, CLocale());
  // The INT bounds catch values that fit in long but not in int.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> ParseDouble(std::string_view text) {
  std::string_view t = Trim(text);
  // The whole field is checked first, so strtod_l only ever sees plain decimal text.
  if (!IsPlainDecimal(t, true)) return std::nullopt;
  const double value = strtod_l(std::string(t).c_str(), nullptr, CLocale());
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<long> ParseLong(std::string_view text) {
  std::string_view t = Trim(text);
  if (!IsPlainDecimal(t, false)) return std::nullopt;
  errno = 0;
  long value = strtol_l(std::string(t).c_str(), nullptr, 10, CLocale());
  if (errno == ERANGE) return std::nullopt;
  return value;
}

// %.15g keeps at most 15 significant digits and drops trailing zeros.
std::string FormatShown(double value) { return Format("%.15g", value); }

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = FormatV(format, args);
  va_end(args);
  return out;
}

// The sizing call consumes a copy because a va_list cannot be reused after vsnprintf. The second
// call gets needed + 1 bytes for the NUL, which the final resize drops. A result of zero or an
// error gives an empty string.
std::string FormatV(const char* format, va_list args) {
  CLocaleScope scope;
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (needed > 0) {
    out.resize(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(needed));
  }
  return out;
}

}  // namespace cnum
