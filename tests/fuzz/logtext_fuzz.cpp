// SPDX-License-Identifier: MIT
// The borehole-log text reader.
#include "document/import/boringlogtext.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ImportBoringLogText(fuzz::WriteInput("in.db", data, size), {});
  FreeBoreholeImport();
  return 0;
}
