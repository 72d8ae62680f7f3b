// SPDX-License-Identifier: MIT
#include "document/import/importlines.h"

#include "platform/cp932text.h"

bool ReadImportLine(std::istream& in, std::string& line, std::size_t maxBytes) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxBytes) line.resize(cp932::FitLength(line, maxBytes));
  return true;
}
