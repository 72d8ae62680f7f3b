// SPDX-License-Identifier: MIT
// The client-site parameter file of the fire-service new standard.
#include "calc/kestrelparams.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadKestrelFile(fuzz::WriteInput("kestrel.txt", data, size));
  return 0;
}
