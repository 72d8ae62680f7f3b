// SPDX-License-Identifier: MIT
#include "tables/usertablefiles.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

// Lists the ".utl" files of `folder` through the general matcher below.
std::vector<std::string> ListUserTableFiles(const std::string& folder) { return ListFilesWithExtension(folder, ".utl"); }

std::vector<std::string> ListFilesWithExtension(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  // An empty folder means the current directory; with the error_code overload an unreadable folder
  // sets `error`, so the loop never runs and the list comes back empty instead of throwing.
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    const std::size_t n = extension.size();
    // The name must be longer than the extension, so a file named just ".utl" is skipped; the tail
    // is compared without regard to case, so "B1.UTL" matches ".utl".
    if (name.size() > n && strcasecmp(name.c_str() + name.size() - n, extension.c_str()) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
