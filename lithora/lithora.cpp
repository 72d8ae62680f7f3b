// SPDX-License-Identifier: MIT
// The 37 exported functions. No exception leaves an export: a failure inside one is reported on
// stderr and the export returns its neutral result (Get: 0).
#include <QApplication>
#include <cstdio>
#include <exception>

#include "lithora/bearingrecord.h"
#include "lithora/library.h"
#include "lithora/lithora_api.h"
#include "lithora/pagefactory.h"
#include "lithora/referencelist.h"
#include "platform/gui/windowmessage.h"
#include "tables/exportguard.h"

#define LITHORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace lithora {

Library& TheLibrary() {
  static Library library;
  return library;
}

void ForgetReferenceList() {
  TheLibrary().userList = nullptr;
  TheLibrary().userCount = 0;
}

}  // namespace lithora

using namespace lithora;

namespace {

std::string Cut127(const char* text) {
  std::string value = text ? text : "";
  if (value.size() > 127) value.resize(127);
  return value;
}

LithoraWindow Create(const char* name, PageIndex index, LithoraWindow host, const char* folder = nullptr,
                     const char* waveNames = nullptr, int waveCount = 0) {
  return Guarded<LithoraWindow>(name, nullptr, [&]() -> LithoraWindow {
    if (!qApp || !host) return nullptr;  // the pages live in the host's application and window
    Library& library = TheLibrary();
    delete library.pages[index].data();
    LithoraPage* page = CreatePage(index, host, folder, waveNames, waveCount);
    library.pages[index] = page;
    return HandleOf(page);
  });
}

LithoraWindow Show(const char* name, PageIndex index, LithoraWindow host, const LithoraPlacement* placement) {
  return Guarded<LithoraWindow>(name, nullptr, [&]() -> LithoraWindow {
    LithoraPage* page = TheLibrary().page(index);
    if (!page) return nullptr;
    page->setHost(host);
    if (placement) page->setGeometry(placement->left, placement->top, placement->width, placement->height);
    page->show();
    page->raise();
    page->selectOwnTab();
    return HandleOf(page);
  });
}

void Hide(const char* name, PageIndex index) {
  GuardedVoid(name, [&] {
    if (LithoraPage* page = TheLibrary().page(index)) page->hide();
  });
}

void Destroy(const char* name, PageIndex index) {
  GuardedVoid(name, [&] {
    delete TheLibrary().pages[index].data();
    TheLibrary().pages[index] = nullptr;
  });
}

void Transfer(const char* name, PageIndex index, BearingProjectRecord* record) {
  GuardedVoid(name, [&] {
    if (LithoraPage* page = TheLibrary().page(index)) page->transfer(record);
  });
}

int Get(const char* name, PageIndex index, BearingProjectRecord* record) {
  return Guarded<int>(name, 0, [&] {
    LithoraPage* page = TheLibrary().page(index);
    if (!page) return record ? 0 : 1;  // nothing can be read from a page that does not exist
    return page->get(record);
  });
}

}  // namespace

LITHORA_EXPORT LithoraWindow CreateTable1(LithoraWindow host, const char* layerNameFile,
                                          const char* refFolder) {
  Library& library = TheLibrary();
  library.layerNamePath = Cut127(layerNameFile);
  library.referenceFolder = Cut127(refFolder);
  library.referenceFileName.fill('\0');
  library.referenceMode = false;
  library.overwrite = false;
  return Create("CreateTable1", kGroundPage, host);
}
LITHORA_EXPORT LithoraWindow CreateTable2(LithoraWindow host) {
  return Create("CreateTable2", kStrataPage, host);
}
LITHORA_EXPORT LithoraWindow CreateTable3(LithoraWindow host) {
  return Create("CreateTable3", kBearingPage, host);
}
LITHORA_EXPORT LithoraWindow CreateTable4(LithoraWindow host) {
  return Create("CreateTable4", kImmediatePage, host);
}
LITHORA_EXPORT LithoraWindow CreateTable5(LithoraWindow host, const char* eptFolder) {
  TheLibrary().elogpFolder = Cut127(eptFolder);
  return Create("CreateTable5", kConsolidationPage, host, TheLibrary().elogpFolder.c_str());
}
LITHORA_EXPORT LithoraWindow CreateTable6(LithoraWindow host, const char* names, int count) {
  return Create("CreateTable6", kAccelerationPage, host, nullptr, names, names ? count : 0);
}

#define LITHORA_PAGE_EXPORTS(n, index)                                                               \
  LITHORA_EXPORT LithoraWindow ShowTable##n(LithoraWindow host, const LithoraPlacement* placement) { \
    return Show("ShowTable" #n, index, host, placement);                                             \
  }                                                                                                  \
  LITHORA_EXPORT void HideTable##n(void) { Hide("HideTable" #n, index); }                            \
  LITHORA_EXPORT void DestroyTable##n(void) { Destroy("DestroyTable" #n, index); }                   \
  LITHORA_EXPORT void TransferStructTbl##n(BearingProjectRecord* record) {                           \
    Transfer("TransferStructTbl" #n, index, record);                                                 \
  }                                                                                                  \
  LITHORA_EXPORT int GetStructTbl##n(BearingProjectRecord* record) {                                 \
    return Get("GetStructTbl" #n, index, record);                                                    \
  }

LITHORA_PAGE_EXPORTS(1, kGroundPage)
LITHORA_PAGE_EXPORTS(2, kStrataPage)
LITHORA_PAGE_EXPORTS(3, kBearingPage)
LITHORA_PAGE_EXPORTS(4, kImmediatePage)
LITHORA_PAGE_EXPORTS(5, kConsolidationPage)
LITHORA_PAGE_EXPORTS(6, kAccelerationPage)

LITHORA_EXPORT void TransferUserTbl(UserRefNode* list, int count) {
  GuardedVoid("TransferUserTbl", [&] { KeepReferenceList(list, count); });
}
