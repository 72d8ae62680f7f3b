// SPDX-License-Identifier: MIT
// A host window for the table pages that records the number of every window message it receives.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/gui/windowmessage.h"

namespace tablestest {

class Host : public QWidget {
 public:
  std::vector<unsigned> messages;

 protected:
  bool event(QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) {
      messages.push_back(message->message());
      return true;
    }
    return QWidget::event(event);
  }
};

}  // namespace tablestest
