// SPDX-License-Identifier: MIT
// The ground-map text reader.
#include "document/import/groundmaptext.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ImportGroundMapText(fuzz::WriteInput("in.txt", data, size), {});
  FreeBoreholeImport();
  return 0;
}
