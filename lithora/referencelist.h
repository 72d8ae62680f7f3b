// SPDX-License-Identifier: MIT
// The host's reference-value list: kept for the strata look-up and the reference dialog, and
// walked safely (a count beyond the list's end stops at its last entry).
#pragma once

#include <string_view>

#include "lithora/bearingrecord.h"

namespace lithora {

// Keeps the list (null clears it) and fills the reference dialog when it is open.
void KeepReferenceList(UserRefNode* list, int count);
// Entry `position` (1 = first) of the kept list, null when the list is shorter or absent.
const UserRefNode* ReferenceEntry(int position);
// The first kept entry whose code equals `cp932Code` exactly, null when none does.
const UserRefNode* ReferenceByCode(std::string_view cp932Code);

}  // namespace lithora
