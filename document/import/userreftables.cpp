// SPDX-License-Identifier: MIT
#include "document/import/userreftables.h"

#include <cstring>

#include "document/reftable.h"

void LoadUserReferenceTable(CAsciiDB& db, const char* name) {
  if (!name) return;
  db.ReadUserReferenceTable(name);
  // Runs after the read so each node's length bytes match the list just built; strnlen stops at
  // one less than the field's size, so a text without a terminator gets that cap as its length.
  for (RefValueNode* node = g_RefValueList; node; node = node->next) {
    node->codeLength = static_cast<std::uint8_t>(::strnlen(node->code, sizeof node->code - 1));
    node->nameLength = static_cast<std::uint8_t>(::strnlen(node->name, sizeof node->name - 1));
  }
}

int CountUserReferenceRows() {
  int count = 0;
  for (const RefValueNode* node = g_RefValueList; node; node = node->next) ++count;
  return count;
}
