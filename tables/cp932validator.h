// SPDX-License-Identifier: MIT
// Accepts only text that cp932 can hold and that takes at most `maxBytes` bytes in it (0: no
// limit), so that what a record stores is what the user saw typed.
#pragma once

#include <QValidator>

class Cp932Validator : public QValidator {
 public:
  Cp932Validator(std::size_t maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}
  State validate(QString& input, int& position) const override;

 private:
  std::size_t m_maxBytes;
};
