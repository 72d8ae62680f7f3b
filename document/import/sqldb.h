// SPDX-License-Identifier: MIT
// Client of the geotechnical database system's soil class table (SOIL_CLASS_TBL: SOIL_NAME,
// SOIL_CODE) through the Firebird client call interface. The client library (libfbclient) is loaded
// at run time; without it no client object can be made and the program runs without the database.
// The user name and password are settings ([DBMS] USER_NAME, default "VORARU", and [DBMS] PASSWORD
// of VRN24.INI); they go only into the attach request and are never shown or logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/asciidb.h"
#include "platform/messagebox.h"

struct FbClientApi;

class CSqlCommon {
 public:
  explicit CSqlCommon(WindowHandle window) : m_window(window) {}
  virtual ~CSqlCommon();

 protected:
  char m_dpb[256] = {};  // database parameter block
  std::int32_t m_dpbLength = 0;
  WindowHandle m_window = nullptr;  // owner of the error boxes (null: no owner)
};

class CSqlDB : public CSqlCommon {
 public:
  // The client object, or null when the Firebird client library cannot be loaded. alias: the
  // database alias (or path, "host:path" for a server) of a linked start; empty takes [DBMS]
  // ALIAS_NAME (default "USER") of the INI file in GetImportSettings().
  static std::unique_ptr<CSqlDB> Create(const std::string& linkedAlias, WindowHandle window = nullptr);
  ~CSqlDB() override;

  const std::string& alias() const { return m_alias; }

  // Reads the soil class table (attach, count, select, detach) and keeps it until
  // LoadSoilClassTable hands it over. 0 when the table was read (an empty table included), 1 when
  // the database could not be attached or queried; the failure's boxes have been shown then.
  std::int32_t CheckConnection();
  // Replaces the soil classes of db with the table read by CheckConnection (read now when it has not
  // run). A failed read leaves db's table empty.
  void LoadSoilClassTable(CAsciiDB& db);
  std::int32_t OnTableLoaded() { return 0; }

  std::int32_t usable = 1;

 private:
  friend class SqlSession;
  CSqlDB(const FbClientApi* api, std::string alias, WindowHandle window);
  bool ReadTable();
  // The lines of the client's interpretation of a status vector in one box; none when empty.
  void ShowDbErrorBox(const intptr_t* status);
  std::int32_t GetColumnText(const void* column, std::string& text, std::size_t maxBytes);

  const FbClientApi* m_api;
  std::string m_alias;
  bool m_read = false;
  bool m_readOk = false;
  std::vector<SoilClassEntry> m_rows;
};
