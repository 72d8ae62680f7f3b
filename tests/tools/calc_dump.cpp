// SPDX-License-Identifier: MIT
// calc_dump FILE.dat: calculates a project file as 計算実行 calculates it once the program has opened
// it: reads it into a new document as the open command does (its own unit system becomes the display
// unit, so no conversion); a file read with damage gets the program's damage box and is not
// calculated, as an "EXEC=" start leaves it; prepares it as every calculation does
// (calc/calcpreparation.h: the values the pages give back, such as Fc as the fines measure when the
// file names none, or the entry the pages refuse with their box; sorting; the last layer deepened to
// every assessed test), allocates the result store for the file's calculation-mode line,
// checks the parameters, runs the calculation, shows the notices of tests left out (for a missing
// D50, where γd has reached 0) and prints every result, one "key = value" a line ("%.9g"). Message
// boxes go to standard error as "message: CAPTION: TEXT".
// Exit status: 0 when the run completed, 1 when the preparation, the parameter check or the run
// stopped it, 2 when the file could not be read, 3 when it was read with damage.
// A test tool; not installed with the program.
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "calc/runnotices.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/damagedfile.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"

namespace {

void Put(const std::string& key, double value) { std::printf("%s = %.9g\n", key.c_str(), value); }

std::string Indexed(const std::string& key, int i) { return key + "[" + std::to_string(i) + "]"; }

void DumpRoad(const char* name, const RoadResultTable* table, int count) {
  if (!table) return;
  static const char* const kLevels[3] = {"L1", "L2T1", "L2T2"};
  for (int k = 0; k < 3; ++k) {
    const LevelResult* lv = table->level[k];
    if (!lv) continue;
    const std::string base = std::string(name) + "." + kLevels[k];
    Put(base + ".PL", lv->PL);
    Put(base + ".S", lv->settlement);
    for (int i = 0; i < count; ++i) {
      Put(Indexed(base + ".FL", i), lv->FL[i]);
      Put(Indexed(base + ".R", i), lv->R[i]);
      Put(Indexed(base + ".L", i), lv->L[i]);
      Put(Indexed(base + ".DE", i), lv->DE[i]);
    }
  }
  for (int i = 0; i < count; ++i) Put(Indexed(std::string(name) + ".skip", i), table->notTarget[i]);
}

template <typename Record>
void DumpThreeTerm(const char* name, const Record* r, int count) {
  if (!r) return;
  const std::string base = name;
  Put(base + ".PL", r->PL);
  for (int i = 0; i < count; ++i) {
    Put(Indexed(base + ".FL", i), r->FL[i]);
    Put(Indexed(base + ".R", i), r->R[i]);
    Put(Indexed(base + ".L", i), r->L[i]);
    Put(Indexed(base + ".DE", i), r->DE[i]);
    Put(Indexed(base + ".skip", i), r->notTarget[i]);
  }
}

void DumpBuilding(const char* name, const BuildResult* r, int count) {
  if (!r) return;
  const std::string base = name;
  Put(base + ".PL", r->PL);
  Put(base + ".Dcy", r->Dcy);
  for (int i = 0; i < count; ++i) {
    Put(Indexed(base + ".FL", i), r->FL[i]);
    Put(Indexed(base + ".R", i), r->R[i]);
    Put(Indexed(base + ".L", i), r->L[i]);
    Put(Indexed(base + ".Na", i), r->Na[i]);
    Put(Indexed(base + ".skip", i), r->notApplicable[i]);
  }
}

void DumpPort(const PortResult* r, int count) {
  if (!r) return;
  for (int i = 0; i < count; ++i) {
    Put(Indexed("port.accel", i), r->alphaEq[i]);
    Put(Indexed("port.N1", i), r->nEq1[i]);
    Put(Indexed("port.N2", i), r->nEq2[i]);
    Put(Indexed("port.rank", i), r->rank[i]);
    Put(Indexed("port.skip", i), r->notTarget[i]);
  }
}

void DumpReclaim(const ReclaimResult* r, int count) {
  if (!r) return;
  for (int v = 0; v < 4; ++v) {
    const std::string variant = "[" + std::to_string(v) + "]";
    for (int i = 0; i < count; ++i) {
      Put(Indexed("reclaim.accel" + variant, i), r->alphaEq[v][i]);
      Put(Indexed("reclaim.rank" + variant, i), r->rank[v][i]);
    }
  }
  for (int i = 0; i < count; ++i) {
    Put(Indexed("reclaim.N", i), r->nEq[i]);
    Put(Indexed("reclaim.skip", i), r->notTarget[i]);
  }
}

void DumpAll() {
  const int count = g_Document->testCount;
  const ResultStore& s = g_ResultStore;
  for (int i = 0; i < count; ++i) {
    Put(Indexed("stress.sv", i), s.stress->GetTotalStress(i));
    Put(Indexed("stress.sve", i), s.stress->GetEffectiveStress(i));
  }
  DumpRoad("roadH8", s.roadH8, count);
  DumpRoad("roadH14", s.roadH14, count);
  DumpRoad("roadH24", s.roadH24, count);
  DumpRoad("roadH29", s.roadH29, count);
  DumpRoad("gas", s.gas, count);
  DumpRoad("plant", s.plant, count);
  DumpThreeTerm("roadOld", s.roadOld, count);
  DumpBuilding("build", s.build, count);
  DumpBuilding("build2019", s.build2019, count);
  DumpThreeTerm("fireNew", s.fireNew, count);
  DumpPort(s.port, count);
  DumpReclaim(s.reclaim, count);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: calc_dump FILE.dat\n");
    return 2;
  }
  SetMessageBoxPresenter([](const MessageBoxRequest& box) {
    std::fprintf(stderr, "message: %s: %s\n", box.caption.c_str(), box.text.c_str());
    return DefaultButtonOf(box.flags);
  });

  InitNewDocument();
  CAsciiDB db;
  if (!db.ReadProjectFile(argv[1])) {
    std::fprintf(stderr, "calc_dump: cannot read %s\n", argv[1]);
    return 2;
  }
  if (db.LastReadDamage().Any()) {
    ShowDamagedFileBox(nullptr, argv[1], db.LastReadDamage());
    FreeDocument();
    return 3;
  }
  // The file's own unit system is the display unit: no conversion, both systems get exercised.
  g_DisplayUnit = g_Document->unitSystem;
  db.ApplyPostLoadFixups();
  if (PrepareCalculation(db, nullptr) != PreparationOutcome::kReady) {
    FreeDocument();
    return 1;
  }
  AllocResultStore();

  CCaliculate calc(&db);
  const int completed = calc.CheckCalcParameters() && calc.RunCalculation();
  if (completed) {
    ShowRunNotices(nullptr);
    DumpAll();
  }
  FreeResultStore();
  FreeDocument();
  return completed ? 0 : 1;
}
