// SPDX-License-Identifier: MIT
// A sample project file calculated without a window, for the tests of what reads the results (the
// figures, the lists): the suite reads the file, normalises it, selects the standards and runs the
// calculation once; a message box fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/messagebox.h"

class CalculatedSampleSuite : public testing::Test {
 protected:
  // mask: the standards to calculate; nothing = those the file selects. roadH8Types: the road H8
  // earthquake types (RoadH8TypeFlags); nothing = those the file selects.
  static void Calculate(const char* path, std::optional<std::uint32_t> mask,
                        std::optional<int> roadH8Types = std::nullopt) {
    SetMessageBoxPresenter([](const MessageBoxRequest& box) {
      ADD_FAILURE() << "message box: " << box.caption << ": " << box.text;
      return DefaultButtonOf(box.flags);
    });
    InitNewDocument();
    s_db = new CAsciiDB;
    ASSERT_TRUE(s_db->ReadProjectFile(path));
    g_DisplayUnit = g_Document->unitSystem;
    s_db->NormaliseBeforeSave();
    if (mask) CalcModeMask = *mask;
    if (roadH8Types) RoadH8TypeFlags = *roadH8Types;
    AllocResultStore();
    CCaliculate calc(s_db);
    ASSERT_TRUE(calc.CheckCalcParameters());
    ASSERT_TRUE(calc.RunCalculation());
  }
  static void TearDownTestSuite() {
    FreeResultStore();
    FreeDocument();
    delete s_db;
    s_db = nullptr;
    SetMessageBoxPresenter({});
  }
  static inline CAsciiDB* s_db = nullptr;
};
