// SPDX-License-Identifier: MIT
// One QApplication for a canvas test executable, on the offscreen platform.
#pragma once

#include <QApplication>

inline QApplication& CanvasTestApp() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "canvas_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing Qt down among the exit handlers is not worth the risk in a test.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
