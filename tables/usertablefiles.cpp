// SPDX-License-Identifier: MIT
#include "tables/usertablefiles.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

std::vector<std::string> ListUserTableFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".utl") == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
