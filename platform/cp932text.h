// SPDX-License-Identifier: MIT
// cp932 (Japanese Windows code page) text. Document texts, project files and INI files keep their
// cp932 bytes; text is converted to UTF-8 only where it reaches a widget, a font or a dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// First byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool IsLeadByte(unsigned char byte);
// Single-byte half-width katakana (0xA1-0xDF).
bool IsHalfWidthKana(unsigned char byte);

// Largest length <= maxBytes that does not cut a double-byte character in two.
std::size_t FitLength(std::string_view text, std::size_t maxBytes);
// The text cut to at most maxBytes bytes at a character boundary.
std::string Cut(std::string_view text, std::size_t maxBytes);

// Conversions through iconv "CP932" (the Microsoft table, which knows Ⅰ, ㎡ and the NEC rows).
// Bytes that cannot be converted become '?' (to cp932) or U+FFFD (to UTF-8); nothing is dropped.
std::string ToUtf8(std::string_view cp932Text);
std::string FromUtf8(std::string_view utf8Text);

}  // namespace cp932
