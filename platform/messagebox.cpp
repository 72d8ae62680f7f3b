// SPDX-License-Identifier: MIT
#include "platform/messagebox.h"

#include <cstdio>
#include <vector>

namespace {

MessageBoxPresenter& Presenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

MessageOwnerRule& OwnerRule() {
  static MessageOwnerRule rule;
  return rule;
}

// Live hooks, newest last; a hook leaves the stack wherever it stands, so hooks that end out of
// order never switch each other off.
std::vector<MessageBoxHook*>& Hooks() {
  static std::vector<MessageBoxHook*> hooks;
  return hooks;
}

}  // namespace

int DefaultButtonOf(unsigned flags) {
  static const int kFirst[] = {mb::kIdOk, mb::kIdOk, mb::kIdAbort, mb::kIdYes, mb::kIdYes, mb::kIdRetry};
  static const int kSecond[] = {mb::kIdOk, mb::kIdCancel, mb::kIdRetry, mb::kIdNo, mb::kIdNo, mb::kIdCancel};
  static const int kThird[] = {mb::kIdOk, mb::kIdCancel, mb::kIdIgnore, mb::kIdCancel, mb::kIdNo, mb::kIdCancel};
  unsigned set = flags & mb::kButtonMask;
  if (set > 5) set = 0;
  if (flags & mb::kDefaultButton3) return kThird[set];
  if (flags & mb::kDefaultButton2) return kSecond[set];
  return kFirst[set];
}

int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) {
  MessageBoxRequest request{OwnerRule() ? OwnerRule()(owner) : owner, text, caption, flags};
  if (!Hooks().empty()) {
    MessageBoxHook* hook = Hooks().back();
    hook->m_boxes.push_back(request);
    return hook->m_answer ? hook->m_answer(request) : DefaultButtonOf(flags);
  }
  if (Presenter()) return Presenter()(request);
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return DefaultButtonOf(flags);
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) { Presenter() = std::move(presenter); }

void SetMessageOwnerRule(MessageOwnerRule rule) { OwnerRule() = std::move(rule); }

MessageBoxHook::MessageBoxHook(Answer answer) : m_answer(std::move(answer)) { Hooks().push_back(this); }

MessageBoxHook::~MessageBoxHook() { std::erase(Hooks(), this); }

void MessageBoxHook::answerWith(int button) {
  m_answer = [button](const MessageBoxRequest&) { return button; };
}
