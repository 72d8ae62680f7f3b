// SPDX-License-Identifier: MIT
// The program's side of the table library: its 55 entry points, bound by name all at once.
#pragma once

#include "tables/tabwerk.h"

class SharedLibrary;

struct TabwerkExports {
  CreateSoilTableFn CreateSoilTable = nullptr;
  CreateTableFn CreatePropTable = nullptr, CreateRoadTable = nullptr, CreateBuildTable = nullptr,
                CreatePortTable = nullptr, CreateFireTable = nullptr, CreateReclaimTable = nullptr,
                CreateGasTable = nullptr;
  ShowTableFn Show[kTablePageCount] = {};       // soil ... gas
  HideTableFn Hide[kTablePageCount] = {};       // soil ... gas
  DestroyTableFn Destroy[kTablePageCount] = {};  // soil ... gas
  TransferStructTbl1Fn TransferStructTbl1 = nullptr;
  TransferBoringFn TransferStructTbl2 = nullptr, TransferStructTbl9 = nullptr;
  TransferBoringParamFn TransferStructTbl3 = nullptr, TransferStructTbl4 = nullptr,
                        TransferStructTbl5 = nullptr, TransferStructTbl6 = nullptr,
                        TransferStructTbl8 = nullptr;
  GetBoringFn GetStructTbl1 = nullptr, GetStructTbl2 = nullptr, GetStructTbl9 = nullptr;
  GetBoringParamFn GetStructTbl3 = nullptr, GetStructTbl6 = nullptr, GetStructTbl8 = nullptr;
  GetBoringParamVoidFn GetStructTbl4 = nullptr, GetStructTbl5 = nullptr;
  TransferBoringFn UpdateStructTbl5 = nullptr, UpdateStructTbl8 = nullptr;
  TransferUserTblFn TransferUserTbl = nullptr;
  SetIntFn SetUnitMode = nullptr, SetBank = nullptr;
  NameTableFn LoadNameTable = nullptr, SaveNameTable = nullptr;

  // Looks up all 55 names in the loaded library. True only when every one was found; otherwise
  // every entry point stays null, so nothing of the library can be called.
  bool Bind(const SharedLibrary& library);
  bool IsBound() const { return CreateSoilTable != nullptr; }
};
