// SPDX-License-Identifier: MIT
#include "app/inisettings.h"

#include <strings.h>

#include <algorithm>

#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/inifile.h"

namespace {

// A path of the INI file as a file-system name.
std::string PathValue(const char* section, const char* key, const std::string& defaultValue,
                      const std::string& iniPath) {
  std::string value = ini::ReadString(section, key, "", 10242, iniPath);
  if (value.empty()) return defaultValue;
  value = cp932::ToUtf8(value);
  std::replace(value.begin(), value.end(), '\\', '/');
  return value;
}

}  // namespace

std::string SelectIniPath(int iniFromEnvironment, const char* environmentValue) {
  if (!iniFromEnvironment || !environmentValue) return "./VRN24.INI";
  std::string folder(environmentValue);
  while (!folder.empty() && static_cast<unsigned char>(folder.back()) < 0x20) folder.pop_back();
  if (folder.empty()) return "./VRN24.INI";
  return folder + "/VRN24.INI";
}

SoilTableSource ReadSoilTableSource(const std::string& iniPath, bool linkedStart) {
  SoilTableSource source;
  const std::string mode = ini::ReadString("DB_TABLE", "MODE", "", 256, iniPath);
  if (linkedStart || strcasecmp(mode.c_str(), "FILE") != 0) return source;
  source.fileMode = 1;
  source.folder = PathValue("DB_TABLE", "TABLE_HOME_PATH", ".", iniPath);
  source.file = PathValue("DB_TABLE", "SOIL_CLASS_TABLE", "SoilClass.Tbl", iniPath);
  return source;
}

FrameSettings ReadFrameSettings(const std::string& iniPath, const std::string& programFolder) {
  FrameSettings s;
  s.layerNamePath = PathValue("SOIL_TYPE", "PATH", "./土質区分.name", iniPath);
  s.userTableFolder = PathValue("REF_TBL", "DIR_PATH", programFolder, iniPath);
  s.userTableSiFolder = PathValue("REF_TBL", "SI_DIR_PATH", s.userTableFolder, iniPath);
  const std::string rate = ini::ReadString("SI", "CONVERT_RATE", "", 256, iniPath);
  const std::optional<double> parsed = cnum::ParseDouble(rate);
  s.convertRate = parsed && *parsed > 0.0 ? *parsed : 9.81;
  s.roadSettlement = ini::ReadInt("ROAD", "SINK", 1, iniPath);
  s.buildingPL = ini::ReadInt("BUILD", "PL", 0, iniPath);
  s.dcyDecimals = ini::ReadInt("BUILD", "WIDTH", 2, iniPath);
  s.zentrixMode = ini::ReadInt("ZENTRIX", "MODE", 0, iniPath);
  return s;
}

void WriteBackFrameSettings(const std::string& iniPath, int roadSettlement, int buildingPL,
                            int dcyDecimals) {
  if (ini::ReadInt("ROAD", "SINK", 1, iniPath) != roadSettlement)
    ini::WriteString("ROAD", "SINK", roadSettlement ? "1" : "0", iniPath);
  if (ini::ReadInt("BUILD", "PL", 0, iniPath) != buildingPL)
    ini::WriteString("BUILD", "PL", buildingPL ? "1" : "0", iniPath);
  if (ini::ReadInt("BUILD", "WIDTH", 2, iniPath) != dcyDecimals)
    ini::WriteString("BUILD", "WIDTH", cnum::Format("%d", dcyDecimals), iniPath);
}
