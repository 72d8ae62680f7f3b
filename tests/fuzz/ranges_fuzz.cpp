// SPDX-License-Identifier: MIT
// The soil-class range file with a fixed soil parameter table, then records looked up.
#include "document/boringrecord.h"
#include "document/import/importsettings.h"
#include "document/import/referencetables.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadImportSettings(fuzz::Folder(), "VRN24.INI");
  fuzz::WriteText("VrnPrm2SI.Tbl", "(DATATYPE=2)\r\n\"S\" \"sand\" 18 18 8 2 0 0.25 0.08 0\r\n");
  fuzz::WriteInput("VrnPrm1.Mtl", data, size);
  g_DisplayUnit = 0;
  FreeSoilParamList();
  ReadReferenceTables();
  for (std::int32_t code : {-1, 0, 300, 2147483647}) ReferenceRecordForCode(code);
  FreeSoilParamList();
  return 0;
}
