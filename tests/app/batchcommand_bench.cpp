// SPDX-License-Identifier: MIT
// Times command 40076 in the running program (offscreen) over 1,000 project files copied from the
// samples: every borehole opened, calculated and shown, the CSV files written. Not a test; run it
// by hand: batchcommand_bench [count].
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/mainframe.h"
#include "document/newdocument.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/runningprogram.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // Set before QApplication is built, so the bench runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown only the program name, so the count in argv[1] is never taken as a Qt option.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  // A count that atoi cannot read gives 0, and the run then has no boreholes.
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  // The process id keeps two runs at once from sharing a folder.
  const fs::path folder = fs::temp_directory_path() / ("batchcommand_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder / "program");
  const char* const sources[] = {"sand_si.dat", "sand_cgs.dat", "fill_gravel.dat", "port_tau.dat"};
  {
    std::ofstream list(folder / "bench.lst", std::ios::binary);
    for (int i = 0; i < count; ++i) {
      char name[32];
      // Copy i = 0 is "B-0001.dat"; the samples repeat every four, so B-0005.dat is sand_si.dat
      // again, and each list line ends in CRLF.
      std::snprintf(name, sizeof name, "B-%04d.dat", i + 1);
      fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples" / sources[i % 4], folder / name);
      list << name << "\r\n";
    }
  }
  runningprogram::PrepareFolder(folder / "program");
  fs::current_path(folder / "program");
  MessageBoxHook boxes;
  int result = 1;
  {
    const auto program = runningprogram::Start("");
    if (program) {
      // Every file dialog the command opens gets the list path, so no one has to choose it.
      FileDialogHook files([&](const FileDialogRequest&) { return (folder / "bench.lst").string(); });
      const auto start = std::chrono::steady_clock::now();
      // The command runs through before SendMessage returns, so the interval covers the whole
      // batch.
      SendMessage(HandleOf(program->frame()), WM_COMMAND, 40076);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("%d boreholes through the command: %.3f s (%.2f ms per borehole), %zu boxes\n", count, seconds,
                  1000.0 * seconds / (count ? count : 1), boxes.boxes().size());
      // The exit code is 0 only when the run showed no message box.
      result = boxes.boxes().empty() ? 0 : 1;
    }
  }
  QCoreApplication::processEvents();
  FreeDocument();
  // The working directory is inside the folder, so it is moved out before the folder is removed.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return result;
}
