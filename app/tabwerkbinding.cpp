// SPDX-License-Identifier: MIT
#include "app/tabwerkbinding.h"

#include <cstring>

#include "platform/sharedlib.h"

namespace {

// Where each export name lands in the structure.
void** SlotOf(TabwerkExports& e, const char* name) {
  struct Named {
    const char* name;
    void** slot;
  };
  auto slot = [](auto& member) { return reinterpret_cast<void**>(&member); };
  const Named slots[] = {
      {"CreateSoilTable", slot(e.CreateSoilTable)}, {"CreatePropTable", slot(e.CreatePropTable)},
      {"CreateRoadTable", slot(e.CreateRoadTable)}, {"CreateBuildTable", slot(e.CreateBuildTable)},
      {"CreatePortTable", slot(e.CreatePortTable)}, {"CreateFireTable", slot(e.CreateFireTable)},
      {"CreateReclaimTable", slot(e.CreateReclaimTable)}, {"CreateGasTable", slot(e.CreateGasTable)},
      {"ShowSoilTable", slot(e.Show[kSoilPage])}, {"ShowPropTable", slot(e.Show[kPropPage])},
      {"ShowRoadTable", slot(e.Show[kRoadPage])}, {"ShowBuildTable", slot(e.Show[kBuildPage])},
      {"ShowPortTable", slot(e.Show[kPortPage])}, {"ShowFireTable", slot(e.Show[kFirePage])},
      {"ShowReclaimTable", slot(e.Show[kReclaimPage])}, {"ShowGasTable", slot(e.Show[kGasPage])},
      {"HideSoilTable", slot(e.Hide[kSoilPage])}, {"HidePropTable", slot(e.Hide[kPropPage])},
      {"HideRoadTable", slot(e.Hide[kRoadPage])}, {"HideBuildTable", slot(e.Hide[kBuildPage])},
      {"HidePortTable", slot(e.Hide[kPortPage])}, {"HideFireTable", slot(e.Hide[kFirePage])},
      {"HideReclaimTable", slot(e.Hide[kReclaimPage])}, {"HideGasTable", slot(e.Hide[kGasPage])},
      {"DestroySoilTable", slot(e.Destroy[kSoilPage])}, {"DestroyPropTable", slot(e.Destroy[kPropPage])},
      {"DestroyRoadTable", slot(e.Destroy[kRoadPage])}, {"DestroyBuildTable", slot(e.Destroy[kBuildPage])},
      {"DestroyPortTable", slot(e.Destroy[kPortPage])}, {"DestroyFireTable", slot(e.Destroy[kFirePage])},
      {"DestroyReclaimTable", slot(e.Destroy[kReclaimPage])}, {"DestroyGasTable", slot(e.Destroy[kGasPage])},
      {"TransferStructTbl1", slot(e.TransferStructTbl1)}, {"TransferStructTbl2", slot(e.TransferStructTbl2)},
      {"TransferStructTbl3", slot(e.TransferStructTbl3)}, {"TransferStructTbl4", slot(e.TransferStructTbl4)},
      {"TransferStructTbl5", slot(e.TransferStructTbl5)}, {"TransferStructTbl6", slot(e.TransferStructTbl6)},
      {"TransferStructTbl8", slot(e.TransferStructTbl8)}, {"TransferStructTbl9", slot(e.TransferStructTbl9)},
      {"GetStructTbl1", slot(e.GetStructTbl1)}, {"GetStructTbl2", slot(e.GetStructTbl2)},
      {"GetStructTbl3", slot(e.GetStructTbl3)}, {"GetStructTbl4", slot(e.GetStructTbl4)},
      {"GetStructTbl5", slot(e.GetStructTbl5)}, {"GetStructTbl6", slot(e.GetStructTbl6)},
      {"GetStructTbl8", slot(e.GetStructTbl8)}, {"GetStructTbl9", slot(e.GetStructTbl9)},
      {"UpdateStructTbl5", slot(e.UpdateStructTbl5)}, {"UpdateStructTbl8", slot(e.UpdateStructTbl8)},
      {"TransferUserTbl", slot(e.TransferUserTbl)}, {"SetUnitMode", slot(e.SetUnitMode)},
      {"SetBank", slot(e.SetBank)}, {"LoadNameTable", slot(e.LoadNameTable)},
      {"SaveNameTable", slot(e.SaveNameTable)},
  };
  static_assert(std::size(slots) == std::size(kTabwerkExportNames));
  for (const Named& n : slots)
    if (std::strcmp(n.name, name) == 0) return n.slot;
  return nullptr;
}

}  // namespace

bool TabwerkExports::Bind(const SharedLibrary& library) {
  TabwerkExports bound;
  if (!library.IsLoaded()) return false;
  for (const char* name : kTabwerkExportNames) {
    void* address = library.Find(name);
    void** slot = SlotOf(bound, name);
    if (!address || !slot) return false;
    *slot = address;
  }
  *this = bound;
  return true;
}
