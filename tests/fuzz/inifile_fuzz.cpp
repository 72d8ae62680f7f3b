// SPDX-License-Identifier: MIT
// The INI settings file: values read, one written back, read again.
#include "fuzzsupport.h"
#include "platform/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("VRN24.INI", data, size);
  ini::ReadString("DB_TABLE", "SOIL_CLASS_TABLE", "SoilClass.Tbl", 128, path);
  ini::ReadInt("ROAD", "SINK", 1, path);
  ini::WriteString("ROAD", "SINK", "2", path);
  ini::WriteString("新しい節", "キー", "値", path);
  ini::ReadInt("ROAD", "SINK", 1, path);
  return 0;
}
