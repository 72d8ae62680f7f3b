// SPDX-License-Identifier: MIT
// A program folder for a linked start: the geotechnical database system's soil class database
// (qdrs.fdb, made with isql-fb through Firebird's embedded engine; its lock files in lock/, which
// FIREBIRD_LOCK names for this process and the processes it starts), VRN24.INI ([ZENTRIX] MODE=1:
// converted files calculate building 2001), the reference tables, and the borehole
// data/sub/B-1.XML.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/cp932text.h"

namespace linkedtest {

namespace fs = std::filesystem;

inline bool HasFirebirdTools() { return std::system("command -v isql-fb >/dev/null 2>&1") == 0; }

inline void WriteCp932(const fs::path& path, const std::string& utf8) {
  std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
}

// The folder is made afresh; false when the database could not be made. The database's path is
// folder/qdrs.fdb.
inline bool MakeLinkedProgramFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder / "lock");
  fs::create_directories(folder / "data/sub");
  ::setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 1);
  const fs::path db = folder / "qdrs.fdb";
  WriteCp932(folder / "make.sql",
             "CREATE DATABASE '" + db.string() +
                 "' USER 'VORARU' PASSWORD 'x' DEFAULT CHARACTER SET NONE;\n"
                 "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8));\n"
                 "INSERT INTO SOIL_CLASS_TBL VALUES ('粘土', '00600');\n"
                 "INSERT INTO SOIL_CLASS_TBL VALUES ('礫混り砂', '00320');\nCOMMIT;\n");
  if (std::system(("isql-fb -q -i '" + (folder / "make.sql").string() + "' >/dev/null 2>&1").c_str()) != 0)
    return false;
  std::ofstream(folder / "VRN24.INI", std::ios::binary) << "[ZENTRIX]\r\nMODE=1\r\n";
  WriteCp932(folder / "VrnPrm2SI.Tbl",
             "(DATATYPE=2)\r\n\"S\" \"砂\" 18 19 12 4 -1 0.3 0.05 0\r\n"
             "\"C\" \"粘土\" 16 17 80 40 30 0.01 0.001 1\r\n");
  WriteCp932(folder / "VrnPrm1.Mtl", "2\r\n\"C\" 500 699\r\n\"S\" -1 99999\r\n");
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures/sjis_v400_shiga.xml",
                folder / "data/sub/B-1.XML");
  return true;
}

}  // namespace linkedtest
