// SPDX-License-Identifier: MIT
// Writer of a converted borehole: the import record as a project data file in the older layout
// (test section "Ｎ値データ") that the project file reader accepts. The borehole is limited to the
// depth of judgement (20 m plus one layer and one test below); unit weights come from the laboratory
// samples or the soil parameter table, grain-size values of each test from the sample that holds it
// or from the table.
#pragma once

#include <string>

#include "document/import/boreholeimport.h"

// The file's text (cp932, CR LF) for the record and the current document g_Document (freshly
// initialised; its unit system is the display unit); may ask once whether the reference tables are
// used (g_AskUseRefTables). Empty when no document exists.
std::string FormatConvertedProject(const BoreholeImportRecord& record);

// Writes FormatConvertedProject to path, replacing an existing file only after a complete write.
// Writes nothing when no document exists. false when nothing was written.
bool WriteConvertedProject(const BoreholeImportRecord& record, const std::string& path);
