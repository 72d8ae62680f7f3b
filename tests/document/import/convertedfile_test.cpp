// SPDX-License-Identifier: MIT
// Every real borehole of the import fixtures, converted in both unit systems, reads back as a sound
// project file: the converted file's older layout is no damage, with or without its final line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/filedb.h"
#include "document/import/boreholeconversion.h"
#include "document/newdocument.h"
#include "importtestutil.h"
#include "platform/messagebox.h"

namespace fs = std::filesystem;

namespace {

class ConvertedFileTest : public importtest::ImportTest {
 protected:
  void TearDown() override {
    FreeDocument();
    g_DisplayUnit = 0;
    ImportTest::TearDown();
  }
};

TEST_F(ConvertedFileTest, EveryConvertedBoreholeReadsBackWithoutDamage) {
  CAsciiDB db;
  CFileDB(db, VRN_SOURCE_DIR "/samples", "SoilClass.Tbl").ReadSoilClassTable();
  MessageBoxHook boxes([](const MessageBoxRequest&) { return mb::kIdYes; });
  int converted = 0;
  for (const auto& entry : fs::directory_iterator(importtest::FixturePath(""))) {
    if (entry.path().extension() != ".xml") continue;
    for (int unit : {0, 1}) {
      SCOPED_TRACE(entry.path().filename().string() + (unit == 0 ? " SI" : " CGS"));
      g_DisplayUnit = unit;
      g_UseRefTables = 0;
      SetImportPrompts({[] {
                          g_AssumedWaterLevel = 1.0;
                          g_AssumedWaterLevelSet = 1;
                        },
                        {}});
      const std::string copy = Path(entry.path().filename().string());
      fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
      const ConversionOutcome outcome = ConvertBorehole(copy, BoreholeSource::kChosenFile, db);
      ASSERT_TRUE(outcome.converted);
      ++converted;
      std::string bytes = importtest::ReadBytes(outcome.dataPath);
      for (bool lineEnd : {true, false}) {
        if (!lineEnd) {
          ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
          importtest::WriteBytes(outcome.dataPath, bytes.substr(0, bytes.size() - 2));
        }
        InitNewDocument();
        ASSERT_EQ(db.ReadProjectFile(outcome.dataPath), 1);
        EXPECT_FALSE(db.LastReadDamage().Any()) << "line " << db.LastReadDamage().firstLine;
        EXPECT_GT(g_Document->testCount, 0);
      }
    }
  }
  EXPECT_EQ(converted, 22);  // eleven boreholes, two units
}

}  // namespace
