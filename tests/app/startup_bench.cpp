// SPDX-License-Identifier: MIT
// Start-up to the shown main window and exit, timed with the offscreen platform in a program folder
// made from samples/. Prints the median and the slowest of several runs in milliseconds.
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/commandwiring.h"
#include "app/mainframe.h"
#include "app/varnet24.h"
#include "document/newdocument.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Converts a steady_clock duration to fractional milliseconds.
static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int main(int argc, char** argv) {
  // The offscreen platform is set only when none is given, so a platform chosen in the environment
  // still wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The clock starts just before QApplication is built, so applicationMs covers only its
  // construction.
  const auto processStart = Clock::now();
  QApplication app(argc, argv);
  const double applicationMs = Ms(Clock::now() - processStart);

  // The process id keeps parallel runs in separate folders.
  const fs::path folder = fs::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // overwrite_existing lets the copy succeed if the folder survives from an earlier run with the
  // same process id.
  for (const char* name : {"VRN24.INI", "SoilClass.Tbl", "sand_si.dat"})
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples" / name, folder / name, fs::copy_options::overwrite_existing);
  fs::current_path(folder);
  // Every box is answered Yes, so a question during start-up or exit never waits for a user.
  MessageBoxHook answerYes([](const MessageBoxRequest&) { return mb::kIdYes; });

  // With 15 runs, index runs / 2 = 7 of the sorted times is the median.
  const int runs = 15;
  for (const bool withFile : {false, true}) {
    std::vector<double> startup, exit;
    for (int run = 0; run < runs; ++run) {
      CVarnet24 program;
      StartupOptions options;
      options.tableLibraryPath = TABWERK_PATH;
      options.installCommands = InstallFrameCommands;
      const auto t0 = Clock::now();
      // Each run builds a fresh CVarnet24. A failed start ends the benchmark with exit code 1.
      if (!program.InitInstance(withFile ? "EXEC=" + (folder / "sand_si.dat").string() : "", options)) return 1;
      QApplication::processEvents();  // the first paint of the shown frame
      const auto t1 = Clock::now();
      // Command 40006 is the exit command the Startup tests send. The exit time runs from here
      // through ExitInstance.
      SendMessage(HandleOf(program.frame()), WM_COMMAND, 40006);
      QApplication::processEvents();
      program.ExitInstance();
      const auto t2 = Clock::now();
      startup.push_back(Ms(t1 - t0));
      exit.push_back(Ms(t2 - t1));
    }
    // This is read before sorting, while index 0 is still the first run.
    const double first = startup.front();  // the first run also loads the table library
    std::sort(startup.begin(), startup.end());
    std::sort(exit.begin(), exit.end());
    std::printf("%-22s start-up: first run %.1f ms, median %.1f ms, slowest %.1f ms; exit median %.1f ms, "
                "slowest %.1f ms\n",
                withFile ? "EXEC= with sand_si.dat" : "interactive", first, startup[runs / 2], startup.back(),
                exit[runs / 2], exit.back());
  }
  std::printf("QApplication construction: %.1f ms\n", applicationMs);
  // The current directory is moved out of the folder before the folder is removed.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return 0;
}
