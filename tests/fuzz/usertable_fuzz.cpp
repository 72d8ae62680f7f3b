// SPDX-License-Identifier: MIT
// A user reference table (*.utl) of the SI folder.
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/reftable.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("fuzz.utl", data, size);
  g_RefTableSiDir = fuzz::Folder();
  g_DisplayUnit = 0;
  CAsciiDB db;
  db.ReadUserReferenceTable("fuzz.utl");
  FreeRefValueList();
  return 0;
}
