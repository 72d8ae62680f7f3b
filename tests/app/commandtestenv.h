// SPDX-License-Identifier: MIT
// Shared set-up of the command tests: a temporary program folder that is the current folder, a
// fresh document state, and hooks that answer every message box and file dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/fakecommandhost.h"
#include "tests/platform/gui/guitestapp.h"

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    char pattern[] = "/tmp/vrncmdXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::filesystem::current_path(folder);
    FreeDocument();
    FreeResultStore();
    g_DisplayUnit = 0;
    g_ConvertRate = 9.81;
    host = std::make_unique<FakeCommandHost>(folder);
  }
  void TearDown() override {
    host.reset();
    FreeDocument();
    FreeResultStore();
    std::filesystem::current_path("/");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string In(const std::string& name) const { return folder + "/" + name; }

  // Answers the next file dialogs with `path` (nullopt: cancelled).
  void AnswerFileDialogs(std::optional<std::string> path) {
    fileDialogs.reset();  // hooks nest: the previous one must go first
    fileDialogs = std::make_unique<FileDialogHook>([path](const FileDialogRequest&) { return path; });
  }

  std::string folder;
  std::unique_ptr<FakeCommandHost> host;
  MessageBoxHook boxes;
  std::unique_ptr<FileDialogHook> fileDialogs = std::make_unique<FileDialogHook>();
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
