// SPDX-License-Identifier: MIT
// The text of a list file as it is built: cp932 bytes, one "\n" per line end, which Bytes() writes
// as CR LF (the files are read on Windows). Fields are comma-separated and never quoted.
#pragma once

#include <string>
#include <string_view>

#include "platform/cnumber.h"

namespace lists {

class ListFileText {
 public:
  // Program text (UTF-8), converted to cp932.
  ListFileText& operator<<(std::string_view utf8);
  // Document text that is cp932 already (titles, soil names).
  ListFileText& Raw(std::string_view cp932Text);
  // printf in the "C" locale; the format and its strings are UTF-8.
  template <typename... Args>
  ListFileText& Format(const char* format, Args... args) {
    return *this << cnum::Format(format, args...);
  }

  // The file's bytes: every "\n" as "\r\n".
  std::string Bytes() const;

 private:
  std::string m_text;
};

}  // namespace lists
