// SPDX-License-Identifier: MIT
#include "views/canvas/textbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/cnumber.h"

char g_TextBuffer[kTextBufferSize] = {};

// The exponent format is built at run time from numbers only, so the non-literal format is safe.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatFixedWidth(double value, int width, bool bracket) {
  std::string result;
  if (value > 0.0 && std::isfinite(value)) {
    const int c = static_cast<int>(std::floor(std::log10(value)));
    if (c > width - 1) {
      const std::string exponentFormat =
          cnum::Format("%%%d.%dfE+%%d", std::max(width - 3, 0), std::max(width - 5, 0));
      result = cnum::Format(exponentFormat.c_str(), value / std::pow(10.0, c), c);
    } else {
      const int decimals = std::clamp(width - c - 2, 0, width - 2);
      result = cnum::Format("%%%d.%df", width, decimals);
    }
  } else {
    result = cnum::Format("%%%d.%df", width, width - 2);
  }
  if (bracket) result = "[" + result + "]";
  return result;
}
#pragma GCC diagnostic pop

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The format is a plain pointer: va_start on a parameter of class type is not portable C++.
int FormatToBuffer(char* buffer, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = cnum::FormatV(format, args);
  va_end(args);
  // Cut to the buffer like vsnprintf, and report the full length the same way.
  const std::size_t kept = std::min(text.size(), kTextBufferSize - 1);
  std::copy_n(text.data(), kept, buffer);
  buffer[kept] = '\0';
  return static_cast<int>(text.size());
}
#pragma GCC diagnostic pop
