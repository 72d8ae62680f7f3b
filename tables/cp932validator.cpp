// SPDX-License-Identifier: MIT
#include "tables/cp932validator.h"

#include "platform/cp932text.h"

QValidator::State Cp932Validator::validate(QString& input, int&) const {
  const std::string utf8 = input.toStdString();
  const std::string bytes = cp932::FromUtf8(utf8);
  // Characters cp932 lacks come back as '?'.
  if (cp932::ToUtf8(bytes) != utf8) return Invalid;
  if (m_maxBytes && bytes.size() > m_maxBytes) return Invalid;
  return Acceptable;
}
