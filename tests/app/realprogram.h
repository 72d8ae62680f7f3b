// SPDX-License-Identifier: MIT
// The whole program, started in this test process the way main() starts it (the real frame, its
// menus, its command wiring and the real libtabwerk.so) in a temporary program folder that holds
// VRN24.INI (file mode), SoilClass.Tbl and the sample project file sand_si.dat (unless a test
// prepares the folder otherwise).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/varnet24.h"
#include "platform/gui/windowmessage.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"

namespace apptest {

namespace fs = std::filesystem;

class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("realprogram_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    PrepareProgramFolder();
    fs::current_path(m_folder);
    ::unsetenv("SET_VRN24_INI");
  }
  void TearDown() override {
    runningprogram::Stop(m_program);
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }

  // Fills the empty program folder m_folder before the test changes into it.
  virtual void PrepareProgramFolder() { runningprogram::PrepareFolder(m_folder, {"sand_si.dat"}); }

  // Starts the program with the command line; false when start-up ended it.
  bool Start(const std::string& commandLine) {
    m_program = runningprogram::Start(commandLine, std::make_pair(1920, 1080));
    return m_program != nullptr;
  }
  // The sample project opened and calculated ("EXEC="): the first result figure is shown.
  bool StartCalculated() { return Start("EXEC=" + (m_folder / "sand_si.dat").string()); }

  CMainFrameWindow* Frame() const { return m_program->frame(); }
  // A table page of the frame, and one of its controls by its design name (null when absent).
  QWidget* Page(TablePageIndex index) const { return WidgetOf(Frame()->tablePage(index)); }
  template <typename W>
  W* Control(TablePageIndex index, const char* name) const {
    return Page(index) ? Page(index)->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  // Chooses the menu item as a click does; false when it is greyed or not on the menu.
  bool Choose(int command) {
    QAction* action = Frame()->menu().action(command);
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    QCoreApplication::processEvents();
    return true;
  }
  // Whether a figure or list command of the menu is enabled (results are on offer).
  bool AnyFigureOrListEnabled() const {
    const MainMenu& menu = Frame()->menu();
    auto enabled = [&](const CommandKindEntry& row) { return !menu.isGreyed(row.command); };
    return std::any_of(std::begin(kFigureCommandTable), std::end(kFigureCommandTable), enabled) ||
           std::any_of(std::begin(kListCommandTable), std::end(kListCommandTable), enabled);
  }

  fs::path m_previous;
  fs::path m_folder;
  std::unique_ptr<CVarnet24> m_program;
};

// The running program in a folder laid out as scripts/run.sh lays it out, with the files its own
// commands open on first use.
class LaidOutProgram : public RealProgram {
 protected:
  void PrepareProgramFolder() override { ASSERT_TRUE(runningprogram::LayOutFolder(m_folder)); }
};

}  // namespace apptest
