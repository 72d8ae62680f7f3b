// SPDX-License-Identifier: MIT
// A small borehole built in memory for the calculation tests: a new document in SI with the Fc
// setting "Fc itself", layers and tests added one by one, and a run through CCaliculate on a freshly
// allocated result store. Every box is recorded by the hook.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"

class CalcDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitNewDocument();
    g_Document->fcSetting = 1;
    g_DisplayUnit = 0;
    g_ConvertRate = 9.81;
  }
  void TearDown() override {
    FreeResultStore();
    FreeDocument();
  }

  BoringRecord& Doc() { return *g_Document; }
  ResultStore& Store() { return g_ResultStore; }

  void AddLayer(double bottom, double gammaT, double gammaSat, int nonLiquefiable = 0, int fill = 0) {
    BoringRecord& d = Doc();
    const int j = d.layerCount++;
    d.layerBottom[j] = bottom;
    d.gammaT[j] = gammaT;
    d.gammaSat[j] = gammaSat;
    d.nonLiquefiable[j] = nonLiquefiable;
    d.fillLayer[j] = fill;
  }

  // A test at calculation depth z (start depth z, no penetration). Returns its index.
  int AddTest(double z, double n, double fc = 5.0, double d50 = 0.3) {
    BoringRecord& d = Doc();
    const int i = d.testCount++;
    d.sptStart[i] = z;
    d.calcDepth[i] = z;
    d.nValue[i] = n;
    d.fc[i] = fc;
    d.d50[i] = d50;
    d.d10[i] = -1;
    d.ip[i] = -1;
    d.gradingClass[i] = 1;
    return i;
  }

  // The one-borehole hand check: one sand layer to 25 m (γt 18, γsat 19), water at 2 m, one test at
  // 10 m with N 10, Fc 5, D50 0.3.
  void OnePointBorehole() {
    AddLayer(25.0, 18.0, 19.0);
    Doc().groundwaterDepth = 2.0;
    AddTest(10.0, 10.0);
  }

  int Run(std::uint32_t mask) {
    CalcModeMask = mask;
    AllocResultStore();
    CAsciiDB db;
    CCaliculate calc(&db);
    const int result = calc.RunCalculation();
    m_tauMaxGiven = calc.TauMaxGiven();
    return result;
  }

  // The preparation every run makes first, which refuses a document as typed.
  PreparationOutcome Prepare(std::uint32_t mask) {
    CalcModeMask = mask;
    CAsciiDB db;
    return PrepareCalculation(db, nullptr);
  }

  int Check(std::uint32_t mask) {
    CalcModeMask = mask;
    AllocResultStore();
    CAsciiDB db;
    return CCaliculate(&db).CheckCalcParameters();
  }

  bool SawBox(const char* text) const {
    for (const auto& b : m_hook.boxes())
      if (b.text == text) return true;
    return false;
  }

  MessageBoxHook m_hook;
  int m_tauMaxGiven = -1;
};
