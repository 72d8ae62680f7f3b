// SPDX-License-Identifier: MIT
// The title bitmap loader, then the pixels the title window would paint.
#include <cstdlib>

#include "fuzzsupport.h"
#include "shellcore/rasterdata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CRasterData picture(fuzz::Folder() + "/none.ini");
  picture.LoadBitmapFile(fuzz::WriteInput("VRN24.BMP", data, size));
  const std::vector<std::uint32_t> pixels = picture.Rgb32();
  if (picture.HasPixels() && pixels.size() != static_cast<std::size_t>(picture.Width()) * picture.Height())
    std::abort();
  return 0;
}
