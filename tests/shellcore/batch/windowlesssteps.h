// SPDX-License-Identifier: MIT
// Opens and calculates listed boreholes without windows, as the calculation command does with the
// pages left out: read (a damaged file is not calculated), units aligned with the display unit
// system, fix-ups, the preparation of every calculation, then the parameter check and the run into a
// freshly allocated result store.
#pragma once

#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "shellcore/batchrun.h"

class WindowlessBatchSteps : public BatchSteps {
 public:
  BatchFailure OpenBorehole(const BatchListEntry& entry) override {
    InitNewDocument();
    if (!m_db.ReadProjectFile(entry.path)) return BatchFailure::kUnreadable;
    if (g_Document->unitSystem != g_DisplayUnit) m_db.ConvertUnits(g_DisplayUnit);
    g_Document->unitSystem = g_DisplayUnit;
    m_db.ApplyPostLoadFixups();
    return m_db.LastReadDamage().Any() ? BatchFailure::kDamaged : BatchFailure::kNone;
  }
  bool CalculateBorehole() override {
    if (PrepareCalculation(m_db, nullptr) != PreparationOutcome::kReady) return false;
    AllocResultStore();
    return m_calc.CheckCalcParameters() && m_calc.RunCalculation();
  }

 private:
  CAsciiDB m_db;
  CCaliculate m_calc{&m_db};
};
