// SPDX-License-Identifier: MIT
// INI settings files with the rules the program relies on: sections and keys matched without regard
// to (ASCII) case, values trimmed of blanks and of one pair of enclosing quotes, cp932 bytes kept
// as they are. Writing replaces an existing key's line in place, appends a new key at the end of its
// section (a new section at the end of the file), creates a missing file and keeps every other line
// byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace ini {

// The value, or defaultValue when the file, section or key is missing; cut to maxBytes - 1 bytes at a
// cp932 character boundary (the size of the caller's buffer, as the settings readers expect).
std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                       std::size_t maxBytes, const std::string& path);

// The value's leading integer; defaultValue when the key is missing; 0 when the value has no digits.
int ReadInt(std::string_view section, std::string_view key, int defaultValue, const std::string& path);

// Writes key=value into section. Returns false when the file cannot be written (the file is then
// left as it was).
bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                 const std::string& path);

}  // namespace ini
