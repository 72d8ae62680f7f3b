// SPDX-License-Identifier: MIT
#include "document/filedb.h"

#include <optional>

#include "document/asciidb.h"
#include "document/textfile.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/textinput.h"

CFileDB::CFileDB(CAsciiDB& table, std::string folder, std::string fileName)
    : m_table(table), m_folder(std::move(folder)), m_fileName(std::move(fileName)) {}

namespace {

// The field's leading integer into target (0 when there is none); false when it does not fit.
bool StoreInt(const std::string& field, int& target) {
  const std::optional<int> value = cnum::LeadingInt(field);
  if (value) target = *value;
  return value.has_value();
}

// Fields up to each comma: the first is the name (63 bytes at most), the second the code, the
// third the colour, which ends the line; the colour is also taken at the end of the line. A first
// or second field without a comma after it is not stored. Empty when the code or the colour is a
// number beyond the range of int: that line is no entry rather than one with another code.
std::optional<SoilClassEntry> ParseSoilClassLine(std::string_view line) {
  SoilClassEntry entry;
  int field = 0;
  std::string current;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (cp932::IsLeadByte(b) && i + 1 < line.size()) {
      current.append(line.substr(i, 2));
      ++i;
      continue;
    }
    if (b != ',') {
      current.push_back(static_cast<char>(b));
      continue;
    }
    if (field == 0) entry.name = cp932::Cut(current, 63);
    if (field == 1 && !StoreInt(current, entry.code)) return std::nullopt;
    if (field == 2) return StoreInt(current, entry.colour) ? std::optional(entry) : std::nullopt;
    ++field;
    current.clear();
  }
  if (field == 2 && !StoreInt(current, entry.colour)) return std::nullopt;
  return entry;
}

}  // namespace

void CFileDB::ReadSoilClassTable() {
  const std::string path = FindFileNoCase(JoinPath(m_folder, m_fileName));
  FileReadError error = FileReadError::kNone;
  const auto lines = ReadTextLines(path, &error);
  if (!lines) ShowFileReadError(m_table.MessageOwner(), error, path, "警告");
  if (!lines || lines->empty()) return;
  std::vector<SoilClassEntry> entries;
  entries.reserve(lines->size());
  for (const std::string& line : *lines) {
    if (std::optional<SoilClassEntry> entry = ParseSoilClassLine(line)) entries.push_back(std::move(*entry));
  }
  m_table.SoilClasses() = std::move(entries);
}
