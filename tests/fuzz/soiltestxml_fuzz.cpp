// SPDX-License-Identifier: MIT
// The soil-test XML reader, appending to an imported borehole.
#include <filesystem>

#include "document/import/boringxml.h"
#include "document/import/importsettings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadImportSettings(fuzz::Folder(), "VRN24.INI");
  std::filesystem::create_directories(GetImportSettings().dtdFolder);
  StartBoreholeImport();
  ImportSoilTestXml(fuzz::WriteInput("in_ST.xml", data, size));
  FreeBoreholeImport();
  return 0;
}
