// SPDX-License-Identifier: MIT
#include "document/import/sqldb.h"

#include <ibase.h>

#include <cstring>

#include "document/import/importsettings.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/inifile.h"
#include "platform/sharedlib.h"

// The client calls used, bound from libfbclient at run time.
struct FbClientApi {
  decltype(&::isc_attach_database) attach = nullptr;
  decltype(&::isc_detach_database) detach = nullptr;
  decltype(&::isc_start_transaction) startTransaction = nullptr;
  decltype(&::isc_commit_transaction) commit = nullptr;
  decltype(&::isc_rollback_transaction) rollback = nullptr;
  decltype(&::isc_dsql_allocate_statement) allocateStatement = nullptr;
  decltype(&::isc_dsql_prepare) prepare = nullptr;
  decltype(&::isc_dsql_describe) describe = nullptr;
  decltype(&::isc_dsql_execute) execute = nullptr;
  decltype(&::isc_dsql_fetch) fetch = nullptr;
  decltype(&::isc_dsql_free_statement) freeStatement = nullptr;
  decltype(&::fb_interpret) interpret = nullptr;
};

namespace {

constexpr const char* kDbCaption = "ZEVOrvo Database";
constexpr int kSelectColumns = 20;
constexpr std::size_t kSoilNameBytes = 63;
constexpr std::size_t kCodeTextBytes = 31;

const FbClientApi* LoadClient() {
  static SharedLibrary library;
  static FbClientApi api;
  static bool tried = false;
  static bool ok = false;
  if (tried) return ok ? &api : nullptr;
  tried = true;
  for (const char* name : {"libfbclient.so.2", "libfbclient.so"})
    if (library.Load(name)) break;
  if (!library.IsLoaded()) return nullptr;
  api.attach = library.FindAs<decltype(api.attach)>("isc_attach_database");
  api.detach = library.FindAs<decltype(api.detach)>("isc_detach_database");
  api.startTransaction = library.FindAs<decltype(api.startTransaction)>("isc_start_transaction");
  api.commit = library.FindAs<decltype(api.commit)>("isc_commit_transaction");
  api.rollback = library.FindAs<decltype(api.rollback)>("isc_rollback_transaction");
  api.allocateStatement = library.FindAs<decltype(api.allocateStatement)>("isc_dsql_allocate_statement");
  api.prepare = library.FindAs<decltype(api.prepare)>("isc_dsql_prepare");
  api.describe = library.FindAs<decltype(api.describe)>("isc_dsql_describe");
  api.execute = library.FindAs<decltype(api.execute)>("isc_dsql_execute");
  api.fetch = library.FindAs<decltype(api.fetch)>("isc_dsql_fetch");
  api.freeStatement = library.FindAs<decltype(api.freeStatement)>("isc_dsql_free_statement");
  api.interpret = library.FindAs<decltype(api.interpret)>("fb_interpret");
  ok = api.attach && api.detach && api.startTransaction && api.commit && api.rollback &&
       api.allocateStatement && api.prepare && api.describe && api.execute && api.fetch &&
       api.freeStatement && api.interpret;
  return ok ? &api : nullptr;
}

bool EqualNoCase(const char* a, std::size_t length, const char* b) {
  if (std::strlen(b) != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char x = a[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (x != b[i]) return false;
  }
  return true;
}

struct SqldaDeleter {
  void operator()(XSQLDA* d) const { ::operator delete(d); }
};
using SqldaPtr = std::unique_ptr<XSQLDA, SqldaDeleter>;

SqldaPtr MakeSqlda(int columns) {
  auto* d = static_cast<XSQLDA*>(::operator new(XSQLDA_LENGTH(columns)));
  std::memset(d, 0, XSQLDA_LENGTH(columns));
  d->version = SQLDA_VERSION1;
  d->sqln = static_cast<ISC_SHORT>(columns);
  return SqldaPtr(d);
}

}  // namespace

// One attachment with its statements; ends every transaction and statement before detaching.
class SqlSession {
 public:
  SqlSession(CSqlDB& client) : m_client(client), m_api(*client.m_api) {}
  ~SqlSession() {
    EndStatement(m_countStatement, m_countTransaction);
    EndStatement(m_selectStatement, m_selectTransaction);
    if (m_db) {
      ISC_STATUS status[20];
      m_api.detach(status, &m_db);
    }
  }

  bool Attach(const std::string& alias, const char* dpb, int dpbLength) {
    ISC_STATUS status[20];
    if (m_api.attach(status, 0, alias.c_str(), &m_db, static_cast<short>(dpbLength), dpb)) {
      ShowDbError(status);
      m_db = 0;
      return false;
    }
    return true;
  }

  // The one integer the query returns; -1 after a failure (the box has been shown).
  long QueryCount(const char* sql) {
    ISC_STATUS status[20];
    if (m_api.startTransaction(status, &m_countTransaction, 1, &m_db, 0, nullptr) ||
        m_api.allocateStatement(status, &m_db, &m_countStatement)) {
      ShowDbError(status);
      return -1;
    }
    SqldaPtr out = MakeSqlda(1);
    if (m_api.prepare(status, &m_countTransaction, &m_countStatement, 0, sql, 1, out.get())) {
      ShowDbError(status);
      return -1;
    }
    ISC_LONG value = 0;
    ISC_SHORT indicator = 0;
    out->sqlvar[0].sqltype = SQL_LONG + 1;
    out->sqlvar[0].sqlscale = 0;
    out->sqlvar[0].sqllen = sizeof value;
    out->sqlvar[0].sqldata = reinterpret_cast<ISC_SCHAR*>(&value);
    out->sqlvar[0].sqlind = &indicator;
    if (m_api.execute(status, &m_countTransaction, &m_countStatement, 1, nullptr)) {
      ShowDbError(status);
      return -1;
    }
    if (m_api.fetch(status, &m_countStatement, 1, out.get()) != 0 || indicator < 0) value = 0;
    EndStatement(m_countStatement, m_countTransaction);
    return value;
  }

  // Prepares and executes the SELECT with its columns pointed into the row buffer; null after a box.
  XSQLDA* PrepareQuery(const char* sql) {
    ISC_STATUS status[20];
    if (m_api.startTransaction(status, &m_selectTransaction, 1, &m_db, 0, nullptr) ||
        m_api.allocateStatement(status, &m_db, &m_selectStatement)) {
      ShowDbError(status);
      return nullptr;
    }
    m_select = MakeSqlda(kSelectColumns);
    if (m_api.prepare(status, &m_selectTransaction, &m_selectStatement, 0, sql, 3, m_select.get())) {
      ShowDbError(status);
      return nullptr;
    }
    if (m_select->sqld > m_select->sqln) {
      int columns = m_select->sqld;
      m_select = MakeSqlda(columns);
      if (m_api.describe(status, &m_selectStatement, 1, m_select.get())) {
        ShowDbError(status);
        return nullptr;
      }
    }
    if (!LayOutRow()) {
      ShowMessageBox(m_client.m_window, "SOIL_CLASS_TBL: 1行のデータが大きすぎます", kDbCaption,
                     mb::kOk | mb::kIconStop);
      return nullptr;
    }
    if (m_api.execute(status, &m_selectTransaction, &m_selectStatement, 1, nullptr)) {
      ShowDbError(status);
      return nullptr;
    }
    return m_select.get();
  }

  ISC_STATUS Fetch(ISC_STATUS* status) { return m_api.fetch(status, &m_selectStatement, 1, m_select.get()); }

  void ShowDbError(const ISC_STATUS* status) { m_client.ShowDbErrorBox(status); }

 private:
  // Each column's data at its alignment, then its two-byte null indicator at the next even offset.
  bool LayOutRow() {
    std::size_t offset = 0;
    for (int i = 0; i < m_select->sqld; ++i) {
      XSQLVAR& v = m_select->sqlvar[i];
      int type = v.sqltype & ~1;
      std::size_t length = static_cast<std::size_t>(v.sqllen);
      std::size_t align = type == SQL_TEXT ? 1 : type == SQL_VARYING ? 2 : (length ? length : 1);
      if (align > 8) align = 8;
      offset = (offset + align - 1) / align * align;
      std::size_t size = type == SQL_VARYING ? length + 3 : length;
      if (offset + size > sizeof m_row) return false;
      v.sqldata = m_row + offset;
      offset += size;
      offset = (offset + 1) & ~static_cast<std::size_t>(1);
      if (offset + sizeof(ISC_SHORT) > sizeof m_row) return false;
      v.sqlind = reinterpret_cast<ISC_SHORT*>(m_row + offset);
      *v.sqlind = 0;
      offset += sizeof(ISC_SHORT);
    }
    return true;
  }

  void EndStatement(isc_stmt_handle& statement, isc_tr_handle& transaction) {
    ISC_STATUS status[20];
    if (statement) m_api.freeStatement(status, &statement, DSQL_drop);
    statement = 0;
    // Read-only work: commit just ends the transaction so the detach can go through.
    if (transaction && m_api.commit(status, &transaction)) m_api.rollback(status, &transaction);
    transaction = 0;
  }

  CSqlDB& m_client;
  const FbClientApi& m_api;
  isc_db_handle m_db = 0;
  isc_tr_handle m_countTransaction = 0;
  isc_stmt_handle m_countStatement = 0;
  isc_tr_handle m_selectTransaction = 0;
  isc_stmt_handle m_selectStatement = 0;
  SqldaPtr m_select;
  alignas(16) char m_row[4096] = {};
};

CSqlCommon::~CSqlCommon() = default;

std::unique_ptr<CSqlDB> CSqlDB::Create(const std::string& linkedAlias, WindowHandle window) {
  const FbClientApi* api = LoadClient();
  if (!api) return nullptr;
  const std::string& ini = GetImportSettings().iniPath;
  std::string alias =
      linkedAlias.empty() ? ini::ReadString("DBMS", "ALIAS_NAME", "USER", 256, ini) : linkedAlias;
  return std::unique_ptr<CSqlDB>(new CSqlDB(api, alias, window));
}

CSqlDB::CSqlDB(const FbClientApi* api, std::string alias, WindowHandle window)
    : CSqlCommon(window), m_api(api), m_alias(std::move(alias)) {
  const std::string& ini = GetImportSettings().iniPath;
  std::string user = ini::ReadString("DBMS", "USER_NAME", "VORARU", 64, ini);
  std::string password = ini::ReadString("DBMS", "PASSWORD", "", 64, ini);
  int n = 0;
  m_dpb[n++] = isc_dpb_version1;
  m_dpb[n++] = isc_dpb_user_name;
  m_dpb[n++] = static_cast<char>(user.size());
  std::memcpy(m_dpb + n, user.data(), user.size());
  n += static_cast<int>(user.size());
  m_dpb[n++] = isc_dpb_password;
  m_dpb[n++] = static_cast<char>(password.size());
  std::memcpy(m_dpb + n, password.data(), password.size());
  n += static_cast<int>(password.size());
  m_dpbLength = n;
  std::memset(password.data(), 0, password.size());
}

CSqlDB::~CSqlDB() { std::memset(m_dpb, 0, sizeof m_dpb); }

std::int32_t CSqlDB::CheckConnection() {
  if (!m_read) m_readOk = ReadTable();
  return m_readOk ? 0 : 1;
}

void CSqlDB::LoadSoilClassTable(CAsciiDB& db) {
  if (!m_read) m_readOk = ReadTable();
  db.SoilClasses() = m_rows;
}

bool CSqlDB::ReadTable() {
  m_read = true;
  m_rows.clear();
  SqlSession session(*this);
  if (!session.Attach(m_alias, m_dpb, m_dpbLength)) return false;
  long n = session.QueryCount("SELECT COUNT(*) FROM SOIL_CLASS_TBL");
  if (n < 0) return false;
  if (n == 0) return true;  // an empty table is read without a message
  std::vector<SoilClassEntry> rows;
  try {
    rows.reserve(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    ShowMessageBox(ImportMessageOwner(), "土質区分テーブルのメモリー確保に失敗しました！", "警告",
                   mb::kOk | mb::kIconStop);
    return false;
  }
  XSQLDA* columns = session.PrepareQuery("SELECT * FROM SOIL_CLASS_TBL");
  if (!columns) return false;
  ISC_STATUS status[20];
  ISC_STATUS fetched = 0;
  // Rows added after the count are not taken.
  while (static_cast<long>(rows.size()) < n && (fetched = session.Fetch(status)) == 0) {
    SoilClassEntry entry;
    entry.code = 3;
    entry.colour = 16777215;
    for (int i = 0; i < columns->sqld; ++i) {
      const XSQLVAR& v = columns->sqlvar[i];
      std::size_t nameLength = static_cast<std::size_t>(v.sqlname_length);
      if (EqualNoCase(v.sqlname, nameLength, "SOIL_NAME")) {
        GetColumnText(&v, entry.name, kSoilNameBytes);
      } else if (EqualNoCase(v.sqlname, nameLength, "SOIL_CODE")) {
        std::string text;
        if (GetColumnText(&v, text, kCodeTextBytes)) entry.code = static_cast<int>(cnum::ToLong(text));
      }
    }
    rows.push_back(std::move(entry));
  }
  if (rows.empty()) {
    if (fetched != 100) session.ShowDbError(status);
    return false;
  }
  m_rows = std::move(rows);
  return true;
}

std::int32_t CSqlDB::GetColumnText(const void* column, std::string& text, std::size_t maxBytes) {
  const auto& v = *static_cast<const XSQLVAR*>(column);
  int type = v.sqltype & ~1;
  bool isNull = (v.sqltype & 1) && v.sqlind && *v.sqlind < 0;
  if (type == SQL_VARYING) {
    if (isNull) return 0;
    ISC_USHORT length = 0;
    std::memcpy(&length, v.sqldata, sizeof length);
    if (length > static_cast<ISC_USHORT>(v.sqllen)) length = static_cast<ISC_USHORT>(v.sqllen);
    text = cp932::Cut(std::string_view(v.sqldata + sizeof length, length), maxBytes);
    return 1;
  }
  if (type == SQL_TEXT) {
    if (isNull) return 0;
    text = cp932::Cut(std::string_view(v.sqldata, static_cast<std::size_t>(v.sqllen)), maxBytes);
    return 1;
  }
  ShowMessageBox(nullptr, "UnKnown Field Type", "警告", mb::kOk | mb::kIconStop);
  return 0;
}

void CSqlDB::ShowDbErrorBox(const intptr_t* status) {
  std::string text;
  const ISC_STATUS* cursor = status;
  char line[512];
  while (m_api->interpret(line, sizeof line, &cursor) > 0) {
    text += line;
    text += '\n';
  }
  if (text.empty()) return;
  ShowMessageBox(m_window, text, kDbCaption, mb::kOk | mb::kIconStop);
}
