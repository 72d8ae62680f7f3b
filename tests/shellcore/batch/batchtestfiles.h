// SPDX-License-Identifier: MIT
// Shared by the batch tests of the windowless loop and of the command: a scratch folder with the
// three-borehole list (B-1 road H24 only, with a non-liquefiable layer, sub/B-2 with a fill, B-3
// missing), and the five golden CSV files it must produce.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace batchtest {

namespace fs = std::filesystem;

inline const char* const kOutputNames[5] = {"液状化解析結果リスト.csv", "道路L1_FL.csv", "道路L2T1_FL.csv",
                                           "道路L2T2_FL.csv", "建築_FL.csv"};

inline fs::path FixtureFolder() { return fs::path(VRN_SOURCE_DIR) / "tests/shellcore/batch/fixtures"; }
inline fs::path GoldenFolder() { return fs::path(VRN_SOURCE_DIR) / "tests/shellcore/batch/golden"; }

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh copy of the fixtures in a scratch folder of this process.
inline fs::path CopyFixtures(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(FixtureFolder(), folder, fs::copy_options::recursive);
  return folder;
}

}  // namespace batchtest
