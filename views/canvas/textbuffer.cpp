// SPDX-License-Identifier: MIT
#include "views/canvas/textbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

char g_TextBuffer[kTextBufferSize] = {};

namespace {

// The formats are built at run time from numbers only, so the non-literal format is safe here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Printf(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}
#pragma GCC diagnostic pop

}  // namespace

std::string FormatFixedWidth(double value, int width, bool bracket) {
  std::string result;
  if (value > 0.0 && std::isfinite(value)) {
    const int c = static_cast<int>(std::floor(std::log10(value)));
    if (c > width - 1) {
      const std::string exponentFormat =
          Printf("%%%d.%dfE+%%d", std::max(width - 3, 0), std::max(width - 5, 0));
      result = Printf(exponentFormat.c_str(), value / std::pow(10.0, c), c);
    } else {
      const int decimals = std::clamp(width - c - 2, 0, width - 2);
      result = Printf("%%%d.%df", width, decimals);
    }
  } else {
    result = Printf("%%%d.%df", width, width - 2);
  }
  if (bracket) result = "[" + result + "]";
  return result;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int FormatToBuffer(char* buffer, std::string format, ...) {
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, kTextBufferSize, format.c_str(), args);
  va_end(args);
  return length;
}
#pragma GCC diagnostic pop
