// SPDX-License-Identifier: MIT
// The 55 exported functions. No exception leaves an export: a failure inside one is reported on
// stderr and the export returns its neutral result.
#include <QApplication>
#include <cstdio>
#include <exception>

#include "platform/gui/windowmessage.h"
#include "tables/buildparamtable.h"
#include "tables/exportguard.h"
#include "tables/fireparamtable.h"
#include "tables/gasparamtable.h"
#include "tables/library.h"
#include "tables/namehistory.h"
#include "tables/portparamtable.h"
#include "tables/reclaimparamtable.h"
#include "tables/roadparamtable.h"
#include "tables/soildatatbl.h"
#include "tables/soilpropertytbl.h"
#include "tables/tablepage.h"
#include "tables/tabwerk.h"
#include "tables/usertablecopy.h"
#include "tables/usertabledlg.h"
#include "tables/usertablefiles.h"

#define TABWERK_EXPORT extern "C" __attribute__((visibility("default")))

TabwerkLibrary& Library() {
  static TabwerkLibrary library;
  return library;
}

TablePage* ReportCounterpart(TablePageIndex index) {
  if (index == kSoilPage) return Library().pages[kPropPage];
  if (index == kPropPage) return Library().pages[kSoilPage];
  return nullptr;
}

namespace {

WindowHandle CreatePage(const char* name, TablePageIndex index, WindowHandle host) {
  return Guarded<WindowHandle>(name, nullptr, [&]() -> WindowHandle {
    if (!qApp || !host) return nullptr;  // the pages live in the host's application and window
    TabwerkLibrary& library = Library();
    library.documents[index] = nullptr;
    library.params[index] = nullptr;
    delete library.pages[index].data();
    auto* page = new TablePage(index, host);
    library.pages[index] = page;
    if (index == kPropPage) page->setForm(library.propForm = new TSoilPropertyTbl(page));
    return HandleOf(page);
  });
}

WindowHandle ShowPage(const char* name, TablePageIndex index, WindowHandle host,
                      const TablePlacement* placement) {
  return Guarded<WindowHandle>(name, nullptr, [&]() -> WindowHandle {
    TablePage* page = Library().pages[index];
    if (!page) return nullptr;
    if (host) page->setHost(host);
    if (placement) page->setGeometry(placement->left, placement->top, placement->width, placement->height);
    page->show();
    page->raise();  // a shown page must not stay hidden behind the figure or list window
    page->selectOwnTab();
    return HandleOf(page);
  });
}

void HidePage(const char* name, TablePageIndex index) {
  GuardedVoid(name, [&] {
    if (TablePage* page = Library().pages[index]) page->hide();
  });
}

void DestroyPage(const char* name, TablePageIndex index) {
  GuardedVoid(name, [&] {
    TabwerkLibrary& library = Library();
    delete library.pages[index].data();
    library.pages[index] = nullptr;
    library.documents[index] = nullptr;
    library.params[index] = nullptr;
  });
}

void Remember(TablePageIndex index, BoringRecord* document, StandardParamRecord* params = nullptr) {
  Library().documents[index] = document;
  Library().params[index] = params;
}

// The controls of a parameter page: the one form in its content area.
template <typename Form>
Form* FormOf(TablePageIndex index) {
  TablePage* page = Library().pages[index];
  return page ? page->content()->findChild<Form*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Creates a parameter page with its form.
template <typename Form>
WindowHandle CreateParamPage(const char* name, TablePageIndex index, WindowHandle host) {
  WindowHandle page = CreatePage(name, index, host);
  if (page)
    GuardedVoid(name, [&] {
      TablePage* tablePage = Library().pages[index];
      tablePage->setForm(new Form(tablePage));
    });
  return page;
}

}  // namespace

// --- soil layer page ---

TABWERK_EXPORT WindowHandle CreateSoilTable(WindowHandle host, const char* layerNamePath,
                                            const char* cgsRefFolder, const char* siRefFolder) {
  TabwerkLibrary& library = Library();
  library.layerNamePath = layerNamePath ? layerNamePath : "";
  library.cgsReferenceFolder = cgsRefFolder ? cgsRefFolder : "";
  library.siReferenceFolder = siRefFolder ? siRefFolder : "";
  library.referenceUse = false;
  library.referenceOverwrite = false;
  library.unitMode = 1;
  library.referenceFileName.fill('\0');
  WindowHandle page = CreatePage("CreateSoilTable", kSoilPage, host);
  if (page) {
    GuardedVoid("CreateSoilTable", [&] {
      // The page starts with the history files of the current folder and the SI table files.
      history::LoadFile(history::kTitleFile, &library.titleHistory);
      history::LoadFile(history::kBoringFile, &library.boringHistory);
      library.referenceFiles = ListUserTableFiles(library.siReferenceFolder);
      library.selectedReferenceFile = library.referenceFiles.empty() ? -1 : 0;
      TablePage* soilPage = library.pages[kSoilPage];
      soilPage->setForm(library.soilForm = new TSoilDataTbl(soilPage));
    });
  }
  return page;
}
TABWERK_EXPORT WindowHandle ShowSoilTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowSoilTable", kSoilPage, host, placement);
}
TABWERK_EXPORT void HideSoilTable() { HidePage("HideSoilTable", kSoilPage); }
TABWERK_EXPORT void DestroySoilTable() {
  DestroyPage("DestroySoilTable", kSoilPage);
  Library().referenceFileName.fill('\0');
}
TABWERK_EXPORT void TransferStructTbl1(BoringRecord* document, int fillColumn) {
  GuardedVoid("TransferStructTbl1", [&] {
    Remember(kSoilPage, document);
    Library().referenceUse = false;
    Library().referenceOverwrite = false;
    if (TSoilDataTbl* form = Library().soilForm; form && document)
      form->Transfer(*document, fillColumn);
    else
      Library().showFillColumn = fillColumn;
  });
}
TABWERK_EXPORT int GetStructTbl1(BoringRecord* document) {
  return Guarded("GetStructTbl1", 0, [&] {
    Remember(kSoilPage, document);
    TSoilDataTbl* form = Library().soilForm;
    return document && form ? form->Get(*document) : 1;
  });
}
TABWERK_EXPORT void SetUnitMode(int mode) {
  GuardedVoid("SetUnitMode", [&] {
    TabwerkLibrary& library = Library();
    const int unitMode = mode ? 1 : 0;
    if (unitMode == library.unitMode) return;
    library.referenceFiles =
        ListUserTableFiles(unitMode ? library.siReferenceFolder : library.cgsReferenceFolder);
    library.selectedReferenceFile = library.referenceFiles.empty() ? -1 : 0;
    library.referenceUse = false;
    library.referenceOverwrite = false;
    library.unitMode = unitMode;
    // Values of a table read for the other unit system must not be applied any more.
    library.userTable.clear();
    if (library.soilForm) library.soilForm->UnitModeChanged();
  });
}
TABWERK_EXPORT void SetBank(int show) {
  GuardedVoid("SetBank", [&] {
    if (TSoilDataTbl* form = Library().soilForm)
      form->SetBank(show);
    else
      Library().showFillColumn = show ? 1 : 0;
  });
}
TABWERK_EXPORT void LoadNameTable() {
  GuardedVoid("LoadNameTable", [] {
    history::LoadFile(history::kTitleFile, &Library().titleHistory);
    history::LoadFile(history::kBoringFile, &Library().boringHistory);
    if (TSoilDataTbl* form = Library().soilForm) form->ReloadHistory();
  });
}
TABWERK_EXPORT void SaveNameTable() {
  GuardedVoid("SaveNameTable", [] {
    const TabwerkLibrary& library = Library();
    history::SaveFile(history::kTitleFile, library.titleHistory, library.currentTitle);
    history::SaveFile(history::kBoringFile, library.boringHistory, library.currentBoring);
  });
}

// --- test data page ---

TABWERK_EXPORT WindowHandle CreatePropTable(WindowHandle host) {
  return CreatePage("CreatePropTable", kPropPage, host);
}
TABWERK_EXPORT WindowHandle ShowPropTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowPropTable", kPropPage, host, placement);
}
TABWERK_EXPORT void HidePropTable() { HidePage("HidePropTable", kPropPage); }
TABWERK_EXPORT void DestroyPropTable() { DestroyPage("DestroyPropTable", kPropPage); }
TABWERK_EXPORT void TransferStructTbl2(BoringRecord* document) {
  GuardedVoid("TransferStructTbl2", [&] {
    Remember(kPropPage, document);
    if (TSoilPropertyTbl* form = Library().propForm; form && document) form->Transfer(*document);
  });
}
TABWERK_EXPORT int GetStructTbl2(BoringRecord* document) {
  return Guarded("GetStructTbl2", 0, [&] {
    Remember(kPropPage, document);
    TSoilPropertyTbl* form = Library().propForm;
    return document && form ? form->Get(*document) : 1;
  });
}

// --- road page ---

TABWERK_EXPORT WindowHandle CreateRoadTable(WindowHandle host) {
  return CreateParamPage<TRoadParamTable>("CreateRoadTable", kRoadPage, host);
}
TABWERK_EXPORT WindowHandle ShowRoadTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowRoadTable", kRoadPage, host, placement);
}
TABWERK_EXPORT void HideRoadTable() { HidePage("HideRoadTable", kRoadPage); }
TABWERK_EXPORT void DestroyRoadTable() { DestroyPage("DestroyRoadTable", kRoadPage); }
TABWERK_EXPORT void TransferStructTbl3(BoringRecord* document, StandardParamRecord* params) {
  GuardedVoid("TransferStructTbl3", [&] {
    Remember(kRoadPage, document, params);
    TRoadParamTable* form = FormOf<TRoadParamTable>(kRoadPage);
    if (form && document && params) form->Transfer(*document, *params);
  });
}
TABWERK_EXPORT int GetStructTbl3(BoringRecord* document, StandardParamRecord* params) {
  return Guarded("GetStructTbl3", 0, [&] {
    Remember(kRoadPage, document, params);
    TRoadParamTable* form = FormOf<TRoadParamTable>(kRoadPage);
    return document && params && form ? form->Get(*document, *params) : 1;
  });
}

// --- building page ---

TABWERK_EXPORT WindowHandle CreateBuildTable(WindowHandle host) {
  return CreateParamPage<TBuildParamTable>("CreateBuildTable", kBuildPage, host);
}
TABWERK_EXPORT WindowHandle ShowBuildTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowBuildTable", kBuildPage, host, placement);
}
TABWERK_EXPORT void HideBuildTable() { HidePage("HideBuildTable", kBuildPage); }
TABWERK_EXPORT void DestroyBuildTable() { DestroyPage("DestroyBuildTable", kBuildPage); }
TABWERK_EXPORT void TransferStructTbl4(BoringRecord* document, StandardParamRecord* params) {
  GuardedVoid("TransferStructTbl4", [&] {
    Remember(kBuildPage, document, params);
    TBuildParamTable* form = FormOf<TBuildParamTable>(kBuildPage);
    if (form && params) form->Transfer(*params);
  });
}
TABWERK_EXPORT void GetStructTbl4(BoringRecord* document, StandardParamRecord* params) {
  GuardedVoid("GetStructTbl4", [&] {
    Remember(kBuildPage, document, params);
    TBuildParamTable* form = FormOf<TBuildParamTable>(kBuildPage);
    if (form && params) form->Get(*params);
  });
}

// --- port page (holds no value) ---

TABWERK_EXPORT WindowHandle CreatePortTable(WindowHandle host) {
  return CreateParamPage<TPortParamTable>("CreatePortTable", kPortPage, host);
}
TABWERK_EXPORT WindowHandle ShowPortTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowPortTable", kPortPage, host, placement);
}
TABWERK_EXPORT void HidePortTable() { HidePage("HidePortTable", kPortPage); }
TABWERK_EXPORT void DestroyPortTable() { DestroyPage("DestroyPortTable", kPortPage); }
TABWERK_EXPORT void TransferStructTbl5(BoringRecord* document, StandardParamRecord* params) {
  Remember(kPortPage, document, params);
}
TABWERK_EXPORT void GetStructTbl5(BoringRecord* document, StandardParamRecord* params) {
  Remember(kPortPage, document, params);
}
TABWERK_EXPORT void UpdateStructTbl5(BoringRecord* document) {
  GuardedVoid("UpdateStructTbl5", [&] {
    Library().documents[kPortPage] = document;
    TPortParamTable* form = FormOf<TPortParamTable>(kPortPage);
    if (form && document) form->UpdateUnit(document->unitSystem);
  });
}

// --- fire-service page ---

TABWERK_EXPORT WindowHandle CreateFireTable(WindowHandle host) {
  return CreateParamPage<TFireParamTable>("CreateFireTable", kFirePage, host);
}
TABWERK_EXPORT WindowHandle ShowFireTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowFireTable", kFirePage, host, placement);
}
TABWERK_EXPORT void HideFireTable() { HidePage("HideFireTable", kFirePage); }
TABWERK_EXPORT void DestroyFireTable() { DestroyPage("DestroyFireTable", kFirePage); }
TABWERK_EXPORT void TransferStructTbl6(BoringRecord* document, StandardParamRecord* params) {
  GuardedVoid("TransferStructTbl6", [&] {
    Remember(kFirePage, document, params);
    TFireParamTable* form = FormOf<TFireParamTable>(kFirePage);
    if (form && params) form->Transfer(*params);
  });
}
TABWERK_EXPORT int GetStructTbl6(BoringRecord* document, StandardParamRecord* params) {
  return Guarded("GetStructTbl6", 0, [&] {
    Remember(kFirePage, document, params);
    TFireParamTable* form = FormOf<TFireParamTable>(kFirePage);
    return params && form ? form->Get(*params) : 1;
  });
}

// --- reclaimed-land page ---

TABWERK_EXPORT WindowHandle CreateReclaimTable(WindowHandle host) {
  return CreateParamPage<TReclaimParamTable>("CreateReclaimTable", kReclaimPage, host);
}
TABWERK_EXPORT WindowHandle ShowReclaimTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowReclaimTable", kReclaimPage, host, placement);
}
TABWERK_EXPORT void HideReclaimTable() { HidePage("HideReclaimTable", kReclaimPage); }
TABWERK_EXPORT void DestroyReclaimTable() { DestroyPage("DestroyReclaimTable", kReclaimPage); }
TABWERK_EXPORT void TransferStructTbl8(BoringRecord* document, StandardParamRecord* params) {
  GuardedVoid("TransferStructTbl8", [&] {
    Remember(kReclaimPage, document, params);
    TReclaimParamTable* form = FormOf<TReclaimParamTable>(kReclaimPage);
    if (form && document) form->Transfer(*document);
  });
}
TABWERK_EXPORT int GetStructTbl8(BoringRecord* document, StandardParamRecord* params) {
  return Guarded("GetStructTbl8", 0, [&] {
    Remember(kReclaimPage, document, params);
    TReclaimParamTable* form = FormOf<TReclaimParamTable>(kReclaimPage);
    return document && form ? form->Get(*document) : 1;
  });
}
TABWERK_EXPORT void UpdateStructTbl8(BoringRecord* document) {
  GuardedVoid("UpdateStructTbl8", [&] {
    Library().documents[kReclaimPage] = document;
    TReclaimParamTable* form = FormOf<TReclaimParamTable>(kReclaimPage);
    if (form && document) form->UpdateUnit(document->unitSystem);
  });
}

// --- gas and manufacturing page ---

TABWERK_EXPORT WindowHandle CreateGasTable(WindowHandle host) {
  return CreateParamPage<TGasParamTable>("CreateGasTable", kGasPage, host);
}
TABWERK_EXPORT WindowHandle ShowGasTable(WindowHandle host, const TablePlacement* placement) {
  return ShowPage("ShowGasTable", kGasPage, host, placement);
}
TABWERK_EXPORT void HideGasTable() { HidePage("HideGasTable", kGasPage); }
TABWERK_EXPORT void DestroyGasTable() { DestroyPage("DestroyGasTable", kGasPage); }
TABWERK_EXPORT void TransferStructTbl9(BoringRecord* document) {
  GuardedVoid("TransferStructTbl9", [&] {
    Remember(kGasPage, document);
    TGasParamTable* form = FormOf<TGasParamTable>(kGasPage);
    if (form && document) form->Transfer(*document);
  });
}
TABWERK_EXPORT int GetStructTbl9(BoringRecord* document) {
  return Guarded("GetStructTbl9", 0, [&] {
    Remember(kGasPage, document);
    TGasParamTable* form = FormOf<TGasParamTable>(kGasPage);
    return document && form ? form->Get(*document) : 1;
  });
}

// --- reference-value list ---

TABWERK_EXPORT void TransferUserTbl(RefValueNode* first, int count) {
  GuardedVoid("TransferUserTbl", [&] {
    TabwerkLibrary& library = Library();
    library.userTable = CopyUserTable(first, count);
    if (library.userTableDialog) library.userTableDialog->Fill(&library.userTable);
  });
}
