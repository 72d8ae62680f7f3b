// SPDX-License-Identifier: MIT
// The whole program for tests that reach a command, a button or a window as a user does: a program
// folder with VRN24.INI (soil classes from the file) and SoilClass.Tbl, and the start-up with the
// real table library and every command installed, as the program's main does.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/commandwiring.h"
#include "app/varnet24.h"
#include "document/newdocument.h"
#include "document/reftable.h"
#include "document/results.h"

namespace runningprogram {

// Fills `folder` (which exists) with the settings, the soil class table and the named samples.
inline void PrepareFolder(const std::filesystem::path& folder, std::initializer_list<const char*> samples = {}) {
  namespace fs = std::filesystem;
  std::ofstream(folder / "VRN24.INI", std::ios::binary) << "[DB_TABLE]\r\nMODE=FILE\r\n";
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/SoilClass.Tbl", folder / "SoilClass.Tbl",
                fs::copy_options::overwrite_existing);
  for (const char* name : samples)
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples" / name, folder / name, fs::copy_options::overwrite_existing);
}

// Lays `folder` out as scripts/run.sh does (scripts/lay-out-data.sh: the shipped settings, tables,
// layer names, reference tables and samples); false when the script failed.
inline bool LayOutFolder(const std::filesystem::path& folder) {
  const std::string command = "bash '" VRN_SOURCE_DIR "/scripts/lay-out-data.sh' '" + folder.string() + "'";
  return std::system(command.c_str()) == 0;
}

// Starts the program in the current folder on a screen of the given size (nullopt: the platform's
// screen); null (after a test failure) when the start-up ends at once.
inline std::unique_ptr<CVarnet24> Start(const std::string& commandLine,
                                        std::optional<std::pair<int, int>> screen = std::make_pair(1024, 768)) {
  auto program = std::make_unique<CVarnet24>();
  StartupOptions options;
  options.tableLibraryPath = TABWERK_PATH;
  options.screenSize = screen;
  options.installCommands = InstallFrameCommands;
  if (!program->InitInstance(commandLine, options)) {
    ADD_FAILURE() << "the program did not start";
    return nullptr;
  }
  return program;
}

// Ends the program: the frame and what it owns go, then the document, the results and the user
// reference table it leaves behind (the exit command frees them; a frame deleted without it does not).
inline void Stop(std::unique_ptr<CVarnet24>& program) {
  program.reset();
  QCoreApplication::processEvents();
  FreeDocument();
  FreeResultStore();
  FreeRefValueList();
}

}  // namespace runningprogram
