// SPDX-License-Identifier: MIT
// The VRN24.INI keys of the shell: which INI file is used, the soil class table source read at
// start-up, the settings the frame reads when it is created and the three it writes back at exit.
#pragma once

#include <string>

// "./VRN24.INI", or <folder>/VRN24.INI when the start asks for the INI from the environment and
// SET_VRN24_INI (given as environmentValue, null when absent) names a folder; trailing control
// characters (a line end) of the variable are cut.
std::string SelectIniPath(int iniFromEnvironment, const char* environmentValue);

struct SoilTableSource {
  int fileMode = 0;    // 1 when [DB_TABLE] MODE is "FILE" (any case) and the start is not linked
  std::string folder;  // [DB_TABLE] TABLE_HOME_PATH, "." by default (file mode only)
  std::string file;    // [DB_TABLE] SOIL_CLASS_TABLE, "SoilClass.Tbl" by default (file mode only)
};
SoilTableSource ReadSoilTableSource(const std::string& iniPath, bool linkedStart);

struct FrameSettings {
  std::string layerNamePath;      // [SOIL_TYPE] PATH, "./土質区分.name"
  std::string userTableFolder;    // [REF_TBL] DIR_PATH, the program folder
  std::string userTableSiFolder;  // [REF_TBL] SI_DIR_PATH, the DIR_PATH value
  double convertRate = 9.81;      // [SI] CONVERT_RATE
  int roadSettlement = 1;         // [ROAD] SINK
  int buildingPL = 0;             // [BUILD] PL
  int dcyDecimals = 2;            // [BUILD] WIDTH
  int zentrixMode = 0;            // [ZENTRIX] MODE
};
// Path values are converted from cp932 to UTF-8 with "\" read as "/"; an empty value takes the
// default; a path is kept whole (a cut path would name another file). A conversion factor that is not a positive number takes 9.81, since 0 would wipe every
// unit weight on the next unit switch.
FrameSettings ReadFrameSettings(const std::string& iniPath, const std::string& programFolder);

// Writes [ROAD] SINK ("1"/"0"), [BUILD] PL ("1"/"0") and [BUILD] WIDTH ("%d"), each only when it
// differs from what the file holds now (absent keys read as their defaults 1, 0, 2).
void WriteBackFrameSettings(const std::string& iniPath, int roadSettlement, int buildingPL,
                            int dcyDecimals);
