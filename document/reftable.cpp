// SPDX-License-Identifier: MIT
#include "document/reftable.h"

#include <cstring>
#include <new>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/textfile.h"
#include "platform/cp932text.h"
#include "platform/textinput.h"

RefValueNode* g_RefValueList = nullptr;
std::string g_RefTableDir = ".";
std::string g_RefTableSiDir = ".";

// Walks from the head, saving each link before deleting its node, and ends with g_RefValueList
// null, so it can run on an empty list or twice in a row.
void FreeRefValueList() {
  while (g_RefValueList != nullptr) {
    RefValueNode* next = g_RefValueList->next;
    delete g_RefValueList;
    g_RefValueList = next;
  }
}

namespace {

void CopyCut(char* field, std::size_t size, std::string_view text) {
  // Copies at most size - 1 bytes, as many as cp932::FitLength allows, so the terminating NUL
  // always fits: code[11] takes up to 10 bytes of the quoted text.
  const std::size_t n = cp932::FitLength(text, size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// The values of a row from pos on; false when a number is beyond the range of its type: such a row
// is left out rather than taken with other numbers.
bool ReadRow(std::string_view line, int pos, RefValueNode& row) {
  std::string text;
  // Each read returns the position after what it consumed, so the code, the name and then the
  // numbers are taken in sequence from one position.
  pos = CAscii::ReadQuoted(line, pos, text);
  CopyCut(row.code, sizeof row.code, text);
  pos = CAscii::SkipBlanks(line, pos);
  pos = CAscii::ReadQuoted(line, pos, text);
  CopyCut(row.name, sizeof row.name, text);
  double values[7];
  for (double& value : values) {
    const std::optional<double> read = CAscii::NextRealInRange(line, pos);
    if (!read) return false;
    value = *read;
  }
  row.gammaT = values[0];
  row.gammaSat = values[1];
  row.fc = values[2];
  row.pc = values[3];
  row.ip = values[4];
  row.d50 = values[5];
  row.d10 = values[6];
  // The flag is read after the seventh number; a row without it is dropped like one with a bad
  // number.
  const std::optional<int> flag = CAscii::NextIntInRange(line, pos);
  if (!flag) return false;
  row.nonLiquefiable = *flag;
  return true;
}

}  // namespace

void CAsciiDB::ReadUserReferenceTable(const std::string& name) {
  // Display unit 0 reads from the SI folder, any other value from the CGS one.
  const std::string& folder = g_DisplayUnit == 0 ? g_RefTableSiDir : g_RefTableDir;
  // The old list is freed first, so a file that cannot be read leaves the table empty.
  FreeRefValueList();
  const std::string path = JoinPath(folder, name);
  FileReadError error = FileReadError::kNone;
  const auto lines = ReadTextLines(path, &error);
  if (!lines) {
    ShowFileReadError(m_messageOwner, error, path, "ユーザー参考値テーブル");
    return;
  }

  RefValueNode* last = nullptr;  // the link sits unaligned: set it by value
  for (const std::string& line : *lines) {
    int pos = SkipBlanks(line, 0);
    if (pos >= LineEnd(line) || line[pos] == ';') continue;
    // Value-initialized, so the length bytes and next start at zero and each new tail already ends
    // the list.
    RefValueNode row{};
    if (!ReadRow(line, pos, row)) continue;
    auto* node = new (std::nothrow) RefValueNode(row);
    // On a failed allocation reading stops; the rows linked so far stay in the list.
    if (node == nullptr) return;
    if (last == nullptr) {
      g_RefValueList = node;
    } else {
      last->next = node;
    }
    last = node;
  }
}
