// SPDX-License-Identifier: MIT
#include "platform/gui/windowmessage.h"

#include <QCoreApplication>
#include <QWidget>

std::intptr_t SendMessage(WindowHandle target, unsigned message, std::uintptr_t wParam,
                          std::intptr_t lParam) {
  if (!target) return 0;
  WindowMessageEvent event(message, wParam, lParam);
  QCoreApplication::sendEvent(WidgetOf(target), &event);
  return event.result();
}

bool PostMessage(WindowHandle target, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (!target) return false;
  QCoreApplication::postEvent(WidgetOf(target), new WindowMessageEvent(message, wParam, lParam));
  return true;
}
