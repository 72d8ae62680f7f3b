// SPDX-License-Identifier: MIT
// The geology unit file of a borehole and the ground coefficient derived from it.
#include "document/import/boreholeimport.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("in.Lay", data, size);
  BoreholeImportRecord record;
  record.layerList = {{3.0, 300, "a", ""}, {12.0, 600, "b", ""}, {30.0, 300, "c", ""}};
  ComputeGroundCoefficient(record, fuzz::Folder() + "/in.xml");
  return 0;
}
