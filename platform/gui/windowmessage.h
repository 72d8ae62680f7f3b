// SPDX-License-Identifier: MIT
// Private window messages between the program's windows and the table library: a message number
// with two parameters, delivered to the target widget as a WindowMessageEvent. SendMessage hands it
// over synchronously and returns the handler's result; PostMessage queues it for the event loop
// (also the nested loop of a modal dialog). A WindowHandle is the address of the target QWidget;
// the target must be alive when a message is sent to it (a posted message to a widget that is
// destroyed before delivery is dropped by Qt).
//
// A receiver handles the messages in its event() override:
//   if (auto* message = WindowMessageEvent::From(event)) {
//     message->setResult(OnMessage(message->message(), message->wParam(), message->lParam()));
//     return true;
//   }
#pragma once

#include <QEvent>
#include <cstdint>

#include "platform/messagebox.h"  // WindowHandle

class QWidget;

class WindowMessageEvent : public QEvent {
 public:
  // A fixed type, so every module of the process agrees on it without a shared registry.
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 480);

  WindowMessageEvent(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
      : QEvent(kType), m_message(message), m_wParam(wParam), m_lParam(lParam) {}

  // The event as a window message, nullptr for any other event.
  static WindowMessageEvent* From(QEvent* event) {
    return event && event->type() == kType ? static_cast<WindowMessageEvent*>(event) : nullptr;
  }

  unsigned message() const { return m_message; }
  std::uintptr_t wParam() const { return m_wParam; }
  std::intptr_t lParam() const { return m_lParam; }
  std::intptr_t result() const { return m_result; }
  void setResult(std::intptr_t result) { m_result = result; }

 private:
  unsigned m_message;
  std::uintptr_t m_wParam;
  std::intptr_t m_lParam;
  std::intptr_t m_result = 0;
};

inline QWidget* WidgetOf(WindowHandle handle) { return static_cast<QWidget*>(handle); }
inline WindowHandle HandleOf(QWidget* widget) { return static_cast<WindowHandle>(widget); }

// Delivers the message before returning and returns the handler's result; 0 for a null handle or
// a target that does not handle window messages.
std::intptr_t SendMessage(WindowHandle target, unsigned message, std::uintptr_t wParam = 0,
                          std::intptr_t lParam = 0);

// Queues the message; false for a null handle.
bool PostMessage(WindowHandle target, unsigned message, std::uintptr_t wParam = 0,
                 std::intptr_t lParam = 0);
