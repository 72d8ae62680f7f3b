// SPDX-License-Identifier: MIT
// The interface between the program and the table library libtabwerk.so: the 55 exported
// functions (extern "C", bound by name), their signatures and the page placement. The pages edit
// the host's records in place through the pointers they are given; the host owns and frees every
// record and list it passes. A window handle is the address of a QWidget (windowmessage.h).
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/messagebox.h"  // WindowHandle

struct BoringRecord;
struct StandardParamRecord;
struct RefValueNode;

// Where a page goes, in the host window's coordinates: left and top of the area below the
// toolbar strip, its width and height (not right and bottom).
struct TablePlacement {
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
};
static_assert(sizeof(TablePlacement) == 16);

extern "C" {
using CreateSoilTableFn = WindowHandle (*)(WindowHandle host, const char* layerNamePath,
                                           const char* cgsRefFolder, const char* siRefFolder);
using CreateTableFn = WindowHandle (*)(WindowHandle host);
using ShowTableFn = WindowHandle (*)(WindowHandle host, const TablePlacement* placement);
using HideTableFn = void (*)();
using DestroyTableFn = void (*)();
using TransferStructTbl1Fn = void (*)(BoringRecord* document, int fillColumn);
using TransferBoringFn = void (*)(BoringRecord* document);  // 2, 9; UpdateStructTbl5, 8
using TransferBoringParamFn = void (*)(BoringRecord* document, StandardParamRecord* params);  // 3-6, 8
using GetBoringFn = int (*)(BoringRecord* document);  // 1, 2, 9: 1 done, 0 after a message
using GetBoringParamFn = int (*)(BoringRecord* document, StandardParamRecord* params);  // 3, 6, 8
using GetBoringParamVoidFn = void (*)(BoringRecord* document, StandardParamRecord* params);  // 4, 5
using TransferUserTblFn = void (*)(RefValueNode* first, int count);
using SetIntFn = void (*)(int value);  // SetUnitMode (1 SI, 0 gravitational), SetBank
using NameTableFn = void (*)();        // LoadNameTable, SaveNameTable
}

// Page order, used for tabs, handle slots and the export names below.
enum TablePageIndex { kSoilPage, kPropPage, kRoadPage, kBuildPage, kPortPage, kFirePage, kReclaimPage,
                      kGasPage, kTablePageCount };

// The 55 export names in the order the host binds them: page by page, the soil page with its unit,
// fill-column and history functions, the port and reclaimed-land pages with their unit-label
// updates, and the reference-value list last.
inline constexpr const char* kTabwerkExportNames[] = {
    "CreateSoilTable", "ShowSoilTable", "HideSoilTable", "DestroySoilTable", "TransferStructTbl1",
    "GetStructTbl1", "SetUnitMode", "SetBank", "SaveNameTable", "LoadNameTable",
    "CreatePropTable", "ShowPropTable", "HidePropTable", "DestroyPropTable", "TransferStructTbl2",
    "GetStructTbl2",
    "CreateRoadTable", "ShowRoadTable", "HideRoadTable", "DestroyRoadTable", "TransferStructTbl3",
    "GetStructTbl3",
    "CreateBuildTable", "ShowBuildTable", "HideBuildTable", "DestroyBuildTable", "TransferStructTbl4",
    "GetStructTbl4",
    "CreatePortTable", "ShowPortTable", "HidePortTable", "DestroyPortTable", "TransferStructTbl5",
    "GetStructTbl5", "UpdateStructTbl5",
    "CreateFireTable", "ShowFireTable", "HideFireTable", "DestroyFireTable", "TransferStructTbl6",
    "GetStructTbl6",
    "CreateReclaimTable", "ShowReclaimTable", "HideReclaimTable", "DestroyReclaimTable",
    "TransferStructTbl8", "GetStructTbl8", "UpdateStructTbl8",
    "CreateGasTable", "ShowGasTable", "HideGasTable", "DestroyGasTable", "TransferStructTbl9",
    "GetStructTbl9",
    "TransferUserTbl",
};
static_assert(std::size(kTabwerkExportNames) == 55);
