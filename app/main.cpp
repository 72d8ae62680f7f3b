// SPDX-License-Identifier: MIT
#include <QApplication>
#include <clocale>

#include "app/commandline.h"
#include "app/commandwiring.h"
#include "app/varnet24.h"
#include "platform/gui/qtmessagebox.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Numbers in files and settings are always read and written in the C locale.
  std::setlocale(LC_NUMERIC, "C");
  InstallQtMessageBoxPresenter();
  CVarnet24 program;
  StartupOptions options;
  options.installCommands = InstallFrameCommands;
  if (!program.InitInstance(JoinArguments(argc, argv), options)) return program.exitCode();
  if (!program.endingSignal()) QApplication::exec();
  return program.ExitInstance();
}
