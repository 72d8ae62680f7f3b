// SPDX-License-Identifier: MIT
// Where the borehole import finds its files. Every path here is absolute or relative to the program
// folder, resolved once, so no import step depends on the process's working folder.
#pragma once

#include <functional>
#include <string>

#include "platform/messagebox.h"

struct ImportSettings {
  std::string programFolder;     // the program folder (native path)
  std::string iniPath;           // VRN24.INI
  std::string paramTablePath;    // [REF_TABLE2] PATH, soil parameter table in CGS values
  std::string paramTableSiPath;  // [REF_TABLE2] SI_PATH, the same in SI values
  std::string rangeFilePath;     // [REF_TABLE1] PATH, soil-class range file
  std::string dtdFolder;         // DTDs of the exchange format ("dtd" below the program folder)
  std::string workFolder;        // XMZ extraction folder ("temp" below the program folder)
};

// Owner of the import's message boxes, asked at each box (the main frame gives the window that
// should own it at that moment); no owner until one is installed.
void SetImportMessageOwner(std::function<WindowHandle()> owner);
WindowHandle ImportMessageOwner();

// The settings in use; defaults below the current folder until LoadImportSettings runs.
ImportSettings& GetImportSettings();

// Reads the path settings from the INI file (defaults ".\VrnPrm2.Tbl", ".\VrnPrm2SI.Tbl",
// ".\VrnPrm1.Mtl"; an empty value takes the default) and resolves them against programFolder.
void LoadImportSettings(const std::string& programFolder, const std::string& iniPath);

// [ZENTRIX] MODE of the INI file, read anew at each call (0 when missing).
int ReadZentrixMode();
