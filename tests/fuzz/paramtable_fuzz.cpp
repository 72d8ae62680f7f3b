// SPDX-License-Identifier: MIT
// The soil parameter table (SI) with a fixed soil-class range file, then a record looked up.
#include "document/boringrecord.h"
#include "document/import/importsettings.h"
#include "document/import/referencetables.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadImportSettings(fuzz::Folder(), "VRN24.INI");
  fuzz::WriteInput("VrnPrm2SI.Tbl", data, size);
  fuzz::WriteText("VrnPrm1.Mtl", "2\r\n\"S\" 300 499\r\n\"C\" 500 699\r\n");
  g_DisplayUnit = 0;
  FreeSoilParamList();
  ReadReferenceTables();
  ReferenceRecordForCode(300);
  ReferenceRecordForCode(600);
  FreeSoilParamList();
  return 0;
}
