// SPDX-License-Identifier: MIT
// The host's side of the user reference tables that the table library asks for: reading the chosen
// table into g_RefValueList in the form the library reads (length bytes set), and counting the rows
// it is handed.
#pragma once

#include <string>

#include "document/asciidb.h"

// Reads the named table (a file name without folder) of the display unit's folder; the previous
// list is freed first. Each row's code and name length bytes become the lengths of their texts.
// A null name does nothing.
void LoadUserReferenceTable(CAsciiDB& db, const char* name);

// The number of rows of g_RefValueList.
int CountUserReferenceRows();
