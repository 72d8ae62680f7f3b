// SPDX-License-Identifier: MIT
// A project data file read as the open command reads it and calculated with its own mode line.
#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("calc.dat", data, size);
  InitNewDocument();
  CAsciiDB db;
  if (db.ReadProjectFile(path)) {
    g_DisplayUnit = g_Document->unitSystem;
    db.ApplyPostLoadFixups();
    if (PrepareCalculation(db, nullptr) == PreparationOutcome::kReady) {
      AllocResultStore();
      CCaliculate calc(&db);
      if (calc.CheckCalcParameters()) calc.RunCalculation();
      FreeResultStore();
    }
  }
  FreeDocument();
  return 0;
}
