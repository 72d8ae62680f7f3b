// SPDX-License-Identifier: MIT
// A test window standing in for the program that starts this one linked: it records every window
// message it receives (number, wParam), as the linking program's window would.
#pragma once

#include <QEvent>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gui/windowmessage.h"

namespace importtest {

class LinkingWindow : public QWidget {
 public:
  std::vector<std::pair<unsigned, std::uintptr_t>> received;

 protected:
  bool event(QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) {
      received.emplace_back(message->message(), message->wParam());
      return true;
    }
    return QWidget::event(event);
  }
};

}  // namespace importtest
