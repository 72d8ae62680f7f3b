// SPDX-License-Identifier: MIT
// The borehole exchange XML reader (its copy goes to the program folder's dtd/).
#include <filesystem>

#include "document/import/boringxml.h"
#include "document/import/importsettings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadImportSettings(fuzz::Folder(), "VRN24.INI");
  std::filesystem::create_directories(GetImportSettings().dtdFolder);
  ImportBoringXml(fuzz::WriteInput("in.xml", data, size), {});
  FreeBoreholeImport();
  return 0;
}
