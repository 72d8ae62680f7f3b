// SPDX-License-Identifier: MIT
#include "platform/cp932text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace cp932 {

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

std::size_t FitLength(std::string_view text, std::size_t maxBytes) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A lead byte with nothing after it is a lone byte, not half of a character.
    bool pair = IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
    std::size_t width = pair ? 2 : 1;
    if (pos + width > maxBytes) break;
    pos += width;
  }
  return pos;
}

std::string Cut(std::string_view text, std::size_t maxBytes) {
  return std::string(text.substr(0, FitLength(text, maxBytes)));
}

namespace {

// Converts with iconv; an unconvertible or truncated sequence is replaced and skipped.
std::string Convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement, std::size_t badWidth(std::string_view)) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string out;
  out.reserve(input.size() * 2);
  char buffer[512];
  const char* in = input.data();
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t rc = iconv(cd, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace the offending character and go on.
    out.append(replacement);
    std::size_t skip = std::min(inLeft, badWidth(std::string_view(in, inLeft)));
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

std::size_t Cp932CharWidth(std::string_view s) {
  return (s.size() >= 2 && IsLeadByte(static_cast<unsigned char>(s[0]))) ? 2 : 1;
}

std::size_t Utf8CharWidth(std::string_view s) {
  unsigned char b = static_cast<unsigned char>(s[0]);
  std::size_t width = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  std::size_t n = 1;
  // Skip the continuation bytes that are really there, so a broken sequence loses one byte only.
  while (n < width && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::string ToUtf8(std::string_view cp932Text) {
  return Convert("UTF-8", "CP932", cp932Text, "\xEF\xBF\xBD", Cp932CharWidth);
}

std::string FromUtf8(std::string_view utf8Text) {
  return Convert("CP932", "UTF-8", utf8Text, "?", Utf8CharWidth);
}

}  // namespace cp932
