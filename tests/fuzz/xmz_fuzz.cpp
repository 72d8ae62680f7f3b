// SPDX-License-Identifier: MIT
// An XMZ archive: extracted into the program folder's temp/ and its XML files read.
#include <filesystem>

#include "document/import/importsettings.h"
#include "document/import/xmzarchive.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadImportSettings(fuzz::Folder(), "VRN24.INI");
  std::filesystem::create_directories(GetImportSettings().dtdFolder);
  const std::string path = fuzz::WriteInput("in.xmz", data, size);
  const std::filesystem::path current = std::filesystem::current_path();
  ImportXmzArchive(path, {});
  std::filesystem::current_path(current);  // the extraction leaves it in the work folder
  FreeBoreholeImport();
  return 0;
}
