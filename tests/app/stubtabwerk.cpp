// SPDX-License-Identifier: MIT
// A table library that only records which of its exports were called, in order. Built once with
// all 55 exports and once without GetStructTbl9 (STUB_LACKS_GET9).
#include <string>

#include "tables/tabwerk.h"

namespace {
// Log keeps the buffer as a function-local static, so it is built on first use and every export
// appends to the same string whichever export the process calls first.
std::string& Log() {
  static std::string log;
  return log;
}
// Each call's text is followed by ";", so CreatePropTable then HidePropTable leave
// "CreatePropTable;HidePropTable;". Repeated calls are appended again and never merged.
void Note(const std::string& call) { Log() += call + ";"; }
}  // namespace

// C linkage keeps the export names unmangled, and default visibility exports them from the shared
// library, so a caller that resolves the exports by name finds them.
#define STUB extern "C" __attribute__((visibility("default")))

// The pointer goes into the log buffer itself. It stays valid only until the next Note or
// StubClearLog, so a caller should copy the text before calling any other export.
STUB const char* StubCallLog() { return Log().c_str(); }
// Lets a test start each call sequence from an empty log.
STUB void StubClearLog() { Log().clear(); }

// Only this Create export records its arguments, joined with commas, as in
// "CreateSoilTable(a,b,c);". Every window-returning stub returns nullptr.
STUB WindowHandle CreateSoilTable(WindowHandle, const char* names, const char* cgs, const char* si) {
  Note(std::string("CreateSoilTable(") + names + "," + cgs + "," + si + ")");
  return nullptr;
}
// Each use expands to four exports, Create, Show, Hide and Destroy. The literals "Show" #Page
// "Table" merge into one name such as "ShowPropTable", so the seven pages give 28 exports.
#define STUB_PAGE(Page)                                                          \
  STUB WindowHandle Create##Page##Table(WindowHandle) {                          \
    Note("Create" #Page "Table");                                                \
    return nullptr;                                                              \
  }                                                                              \
  STUB WindowHandle Show##Page##Table(WindowHandle, const TablePlacement*) {     \
    Note("Show" #Page "Table");                                                  \
    return nullptr;                                                              \
  }                                                                              \
  STUB void Hide##Page##Table() { Note("Hide" #Page "Table"); }                  \
  STUB void Destroy##Page##Table() { Note("Destroy" #Page "Table"); }
// The soil page is written out by hand because its Create takes three extra strings. Together with
// the macro pages, the transfers, the gets, the updates and the five settings exports, this makes
// the 55 exports.
STUB WindowHandle ShowSoilTable(WindowHandle, const TablePlacement*) {
  Note("ShowSoilTable");
  return nullptr;
}
STUB void HideSoilTable() { Note("HideSoilTable"); }
STUB void DestroySoilTable() { Note("DestroySoilTable"); }
STUB_PAGE(Prop)
STUB_PAGE(Road)
STUB_PAGE(Build)
STUB_PAGE(Port)
STUB_PAGE(Fire)
STUB_PAGE(Reclaim)
STUB_PAGE(Gas)

STUB void TransferStructTbl1(BoringRecord*, int) { Note("TransferStructTbl1"); }
STUB void TransferStructTbl2(BoringRecord*) { Note("TransferStructTbl2"); }
STUB void TransferStructTbl3(BoringRecord*, StandardParamRecord*) { Note("TransferStructTbl3"); }
STUB void TransferStructTbl4(BoringRecord*, StandardParamRecord*) { Note("TransferStructTbl4"); }
STUB void TransferStructTbl5(BoringRecord*, StandardParamRecord*) { Note("TransferStructTbl5"); }
STUB void TransferStructTbl6(BoringRecord*, StandardParamRecord*) { Note("TransferStructTbl6"); }
STUB void TransferStructTbl8(BoringRecord*, StandardParamRecord*) { Note("TransferStructTbl8"); }
STUB void TransferStructTbl9(BoringRecord*) { Note("TransferStructTbl9"); }
// Every Get stub that returns int returns 1, and the void ones return nothing.
STUB int GetStructTbl1(BoringRecord*) { Note("GetStructTbl1"); return 1; }
STUB int GetStructTbl2(BoringRecord*) { Note("GetStructTbl2"); return 1; }
STUB int GetStructTbl3(BoringRecord*, StandardParamRecord*) { Note("GetStructTbl3"); return 1; }
STUB void GetStructTbl4(BoringRecord*, StandardParamRecord*) { Note("GetStructTbl4"); }
STUB void GetStructTbl5(BoringRecord*, StandardParamRecord*) { Note("GetStructTbl5"); }
STUB int GetStructTbl6(BoringRecord*, StandardParamRecord*) { Note("GetStructTbl6"); return 1; }
STUB int GetStructTbl8(BoringRecord*, StandardParamRecord*) { Note("GetStructTbl8"); return 1; }
#ifndef STUB_LACKS_GET9
// When STUB_LACKS_GET9 is defined, this export is left out, leaving 54, so a lookup of
// GetStructTbl9 by name finds nothing.
STUB int GetStructTbl9(BoringRecord*) { Note("GetStructTbl9"); return 1; }
#endif
STUB void UpdateStructTbl5(BoringRecord*) { Note("UpdateStructTbl5"); }
STUB void UpdateStructTbl8(BoringRecord*) { Note("UpdateStructTbl8"); }
// Only the count is logged, for example "TransferUserTbl(3);". The node pointer is never read.
STUB void TransferUserTbl(RefValueNode*, int count) { Note("TransferUserTbl(" + std::to_string(count) + ")"); }
// SetUnitMode logs its mode. SetBank below drops its argument, so every bank logs the same
// "SetBank;".
STUB void SetUnitMode(int mode) { Note("SetUnitMode(" + std::to_string(mode) + ")"); }
STUB void SetBank(int) { Note("SetBank"); }
STUB void LoadNameTable() { Note("LoadNameTable"); }
STUB void SaveNameTable() { Note("SaveNameTable"); }
