// SPDX-License-Identifier: MIT
#include "tables/usertablefiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(UserTableFiles, UtlFilesOfTheFolderInAnyCaseSorted) {
  // The process id in the folder name keeps test runs that happen at the same time from sharing a
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("usertablefiles_" + std::to_string(::getpid()));
  // A directory that ends in .utl must not be listed, because only files are wanted.
  fs::create_directories(folder / "dir.utl");
  for (const char* name : {"sand.utl", "Clay.UTL", "a.utl.bak", "notes.txt", "砂質土.utl"})
    std::ofstream(folder / name) << "x";
  // The extension matches in either case, while "a.utl.bak" and "notes.txt" are left out.
  EXPECT_EQ(ListUserTableFiles(folder.string()),
            (std::vector<std::string>{"Clay.UTL", "sand.utl", "砂質土.utl"}));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(ListUserTableFiles((folder / "missing").string()).empty());
  const fs::path previous = fs::current_path();
  // The current path is process-wide, so it is restored right after the check.
  fs::current_path(folder);
  EXPECT_EQ(ListUserTableFiles("").size(), 3u);  // empty folder: the current one
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
