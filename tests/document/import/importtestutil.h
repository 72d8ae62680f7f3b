// SPDX-License-Identifier: MIT
// Helpers shared by the import tests: a temporary folder per test and files written into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "document/import/boreholeimport.h"
#include "document/import/importsettings.h"
#include "platform/cp932text.h"

namespace importtest {

inline std::string FixturePath(const std::string& name) {
  return std::string(VRN_SOURCE_DIR) + "/tests/document/import/fixtures/" + name;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// UTF-8 source text written as cp932.
inline void WriteCp932(const std::string& path, const std::string& utf8) {
  WriteBytes(path, cp932::FromUtf8(utf8));
}

inline std::string Sjis(const std::string& utf8) { return cp932::FromUtf8(utf8); }

// The growth of this process's peak resident memory over what it holds when `act` starts (Linux:
// "5" to clear_refs sets the peak back to the present).
inline std::size_t PeakGrowthBytes(const std::function<void()>& act) {
  auto statusBytes = [](const char* field) -> std::size_t {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind(field, 0) == 0) return std::stoull(line.substr(std::strlen(field))) * 1024;
    return 0;
  };
  std::ofstream("/proc/self/clear_refs") << "5";
  const std::size_t before = statusBytes("VmRSS:");
  act();
  const std::size_t peak = statusBytes("VmHWM:");
  return peak > before ? peak - before : 0;
}

// A fresh temporary folder that acts as the program folder of the import; removed afterwards.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vrnimport-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_dir = pattern;
    LoadImportSettings(m_dir, "VRN24.INI");
    FreeBoreholeImport();
    g_AssumedWaterLevel = 0.0;
    g_AssumedWaterLevelSet = 0;
    g_UseRefTables = 1;
    g_AskUseRefTables = 1;
    SetImportPrompts({});
  }
  void TearDown() override {
    SetImportPrompts({});
    FreeBoreholeImport();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }

  std::string m_dir;
};

}  // namespace importtest
