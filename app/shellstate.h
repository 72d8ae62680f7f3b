// SPDX-License-Identifier: MIT
// Process-wide state of the program shell: what start-up takes from the current folder, the
// command line and VRN24.INI, and the settings the main frame reads when it is created. Written
// by start-up and the frame, read everywhere else. Paths are UTF-8 file-system names with "/".
// (The window size cap is g_MainWindowWidth/Height, the display switches are in
// document/displayswitches.h, the display unit and conversion factor g_DisplayUnit and g_ConvertRate.)
#pragma once

#include <string>

#include "document/displayswitches.h"

// The current folder when the program started; commands return to it after a file dialog.
extern std::string g_ProgramFolder;
// VRN24.INI in use: "./VRN24.INI" or the SET_VRN24_INI folder followed by "/VRN24.INI".
extern std::string g_IniPath;

// Soil class table source: 1 = the file below, 0 = the database.
extern int g_FileMode;
extern std::string g_SoilClassFolder;  // [DB_TABLE] TABLE_HOME_PATH
extern std::string g_SoilClassFile;    // [DB_TABLE] SOIL_CLASS_TABLE

// Linked start by the geotechnical database system (six command-line fields).
extern int g_LinkedStart;
extern long long g_CallerWindow;  // the caller's window id (field 1)
extern int g_SiteMode;            // 1 for SITE / SITEZ
extern int g_IniFromEnvironment;  // 1 for SITEZ / MAPZ
extern std::string g_SiteAlias, g_MapAlias;            // field 3 by the site mode
extern std::string g_SiteDataFolder, g_MapDataFolder;  // field 4 by the site mode
extern std::string g_SubFolder;                        // field 5, may be empty
extern std::string g_ImportFileName;                   // field 6
extern std::string g_ImportPath;  // built from the fields; also the conversion commands' file

// The project file in use: its path (what Save overwrites) and its name (shown in the title).
extern std::string g_CurrentDataPath;
extern std::string g_CurrentDataName;

// Settings the frame reads when it is created (the reference-table paths live with the import
// settings, the user-table folders in g_RefTableDir / g_RefTableSiDir).
extern std::string g_LayerNamePath;       // [SOIL_TYPE] PATH, given to the soil page
extern int g_FillColumnFlag;              // always 1: second argument of TransferStructTbl1
