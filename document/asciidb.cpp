// SPDX-License-Identifier: MIT
#include "document/asciidb.h"

CAsciiDB::~CAsciiDB() = default;

void CAsciiDB::SoilCodeFromName(std::string_view name, int* code) const {
  for (const SoilClassEntry& entry : m_soilClasses) {
    if (entry.name == name) {
      *code = entry.code;
      return;
    }
  }
}
