// SPDX-License-Identifier: MIT
#include "views/lists/listfiletext.h"

#include "platform/cp932text.h"

namespace lists {

ListFileText& ListFileText::operator<<(std::string_view utf8) {
  m_text += cp932::FromUtf8(utf8);
  return *this;
}

ListFileText& ListFileText::Raw(std::string_view cp932Text) {
  m_text += cp932Text;
  return *this;
}

std::string ListFileText::Bytes() const {
  // A cp932 trail byte is never 0x0A, so every LF here is a line end.
  std::string bytes;
  bytes.reserve(m_text.size() + m_text.size() / 16);
  for (char ch : m_text) {
    if (ch == '\n') bytes += '\r';
    bytes += ch;
  }
  return bytes;
}

}  // namespace lists
