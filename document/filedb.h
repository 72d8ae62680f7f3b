// SPDX-License-Identifier: MIT
// The soil class table file (default "SoilClass.Tbl"): cp932 text, one class per line, three fields
// separated by commas: name, code (decimal), colour (decimal Windows RGB).
#pragma once

#include <string>

#include "document/ascii.h"

class CAsciiDB;

class CFileDB : public CAscii {
 public:
  // folder is [DB_TABLE] TABLE_HOME_PATH (empty: the name alone), fileName [DB_TABLE]
  // SOIL_CLASS_TABLE. The file name is matched without regard to case when the exact one is missing.
  CFileDB(CAsciiDB& table, std::string folder, std::string fileName);

  // Replaces the table of the CAsciiDB with the file's classes, one entry per line (an empty line
  // included; a line whose code or colour is a number beyond the range of int is left out). A file
  // that cannot be read, or has no line, leaves the table unchanged. A file too large to read (or
  // beyond the memory) is told in a box "警告" owned by the CAsciiDB's message owner; a missing one
  // is not.
  void ReadSoilClassTable();

 private:
  CAsciiDB& m_table;
  std::string m_folder;
  std::string m_fileName;
};
