// SPDX-License-Identifier: MIT
// A host for liblithora.so as any program would be: the library loaded by path, its 37 exports
// bound by name, and a window that records every message (number, wParam, lParam) and answers
// the page messages and the reference-list request as a host does.
#pragma once

#include <QAbstractItemModel>
#include <QTabBar>
#include <QTableView>
#include <QWidget>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "lithora/lithora_api.h"
#include "platform/gui/windowmessage.h"
#include "platform/sharedlib.h"

namespace lithoratest {

struct Lithora {
  SharedLibrary library{LITHORA_PATH};
  template <typename Fn>
  Fn* bind(const char* name) const {
    return library.FindAs<Fn*>(name);
  }
#define LITHORA_BIND(name) decltype(&::name) name = bind<decltype(::name)>(#name)
  LITHORA_BIND(CreateTable1);
  LITHORA_BIND(CreateTable2);
  LITHORA_BIND(CreateTable3);
  LITHORA_BIND(CreateTable4);
  LITHORA_BIND(CreateTable5);
  LITHORA_BIND(CreateTable6);
  LITHORA_BIND(TransferUserTbl);
#undef LITHORA_BIND
  using ShowFn = LithoraWindow (*)(LithoraWindow, const LithoraPlacement*);
  using VoidFn = void (*)();
  using TransferFn = void (*)(BearingProjectRecord*);
  using GetFn = int (*)(BearingProjectRecord*);
  ShowFn show(int page) const { return library.FindAs<ShowFn>(("ShowTable" + std::to_string(page)).c_str()); }
  VoidFn hide(int page) const { return library.FindAs<VoidFn>(("HideTable" + std::to_string(page)).c_str()); }
  VoidFn destroy(int page) const {
    return library.FindAs<VoidFn>(("DestroyTable" + std::to_string(page)).c_str());
  }
  TransferFn transfer(int page) const {
    return library.FindAs<TransferFn>(("TransferStructTbl" + std::to_string(page)).c_str());
  }
  GetFn get(int page) const { return library.FindAs<GetFn>(("GetStructTbl" + std::to_string(page)).c_str()); }
};

inline Lithora& Library() {
  static Lithora lithora;
  return lithora;
}

struct Message {
  unsigned number;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  std::string text;  // UM_LOAD_REFERENCE_FILE: the name lParam points at
};

class Host : public QWidget {
 public:
  std::vector<Message> messages;
  // Answers UM_REQUEST_REFERENCE_LIST with this list.
  UserRefNode* list = nullptr;
  int listCount = 0;
  std::function<void(const Message&)> onMessage;

  std::vector<unsigned> numbers() const {
    std::vector<unsigned> result;
    for (const Message& message : messages)
      if (message.number != UM_PAGE_MOUSEMOVE) result.push_back(message.number);
    return result;
  }

 protected:
  bool event(QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) {
      Message m{message->message(), message->wParam(), message->lParam(), {}};
      if (m.number == UM_LOAD_REFERENCE_FILE && m.lParam) m.text = reinterpret_cast<const char*>(m.lParam);
      messages.push_back(m);
      if (m.number == UM_REQUEST_REFERENCE_LIST) Library().TransferUserTbl(list, listCount);
      if (onMessage) onMessage(m);
      return true;
    }
    return QWidget::event(event);
  }
};

// The page's main grid (the first table view) and cell access in the pages' grid addresses.
inline QTableView* Grid(LithoraWindow page) { return WidgetOf(page)->findChild<QTableView*>(); }
inline int FixedRows(LithoraWindow page, int pageNumber) {
  (void)page;
  return pageNumber == 2 ? 2 : 1;
}

}  // namespace lithoratest
