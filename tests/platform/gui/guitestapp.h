// SPDX-License-Identifier: MIT
// One QApplication for a GUI test executable (offscreen platform set by CTest).
#pragma once

#include <QApplication>

inline QApplication& GuiTestApp() {
  // Headless whatever the caller's environment says.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a QApplication torn down among the exit handlers crashes in Qt's own statics.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
