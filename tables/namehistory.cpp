// SPDX-License-Identifier: MIT
#include "tables/namehistory.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/cp932text.h"

namespace history {

void LoadFile(const std::string& path, std::vector<std::string>* entries) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(cp932::Cut(line, kLineBytes));
  }
  *entries = std::move(lines);
}

bool SaveFile(const std::string& path, const std::vector<std::string>& entries,
              const std::string& current) {
  // Written beside the file and moved over it, so a failed write keeps the previous history.
  const std::string temporary = path + ".tmp";
  std::vector<std::string> written;
  const std::size_t first = entries.size() > kKeptEntries ? entries.size() - kKeptEntries : 0;
  for (std::size_t i = first; i < entries.size(); ++i) written.push_back(cp932::Cut(entries[i], kLineBytes));
  const std::string newEntry = cp932::Cut(current, kLineBytes);
  if (!newEntry.empty() && std::find(written.begin(), written.end(), newEntry) == written.end())
    written.push_back(newEntry);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const std::string& entry : written) out << entry << "\r\n";
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace history
