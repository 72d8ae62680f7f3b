// SPDX-License-Identifier: MIT
#include "document/import/xmzarchive.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "importtestutil.h"
#include "platform/messagebox.h"

using importtest::ImportTest;
using importtest::Sjis;

namespace {

using Entry = std::pair<std::string, std::string>;  // name as stored, content

void MakeArchive(const std::string& path, const std::vector<Entry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, content] : entries) {
    zip_fileinfo info{};
    info.dosDate = (46u << 25) | (5u << 21) | (20u << 16) | (10u << 11);  // 2026-05-20 10:00
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    if (!content.empty()) {
      ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

const char kSoilTest[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SOILTESTLIST DTD_version=\"2.00\">"
    "<試験情報><試料情報><上端深度>1.0</上端深度><下端深度>1.8</下端深度></試料情報>"
    "<一般><湿潤密度>1.85</湿潤密度></一般></試験情報></SOILTESTLIST>\n";

SoilCodeLookup NoLookup() { return {}; }

class XmzArchiveTest : public ImportTest {};

TEST_F(XmzArchiveTest, BothFilesImportWithoutChangingTheWorkingFolder) {
  std::string boring = importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"));
  MakeArchive(Path("b1.xmz"), {{"BORING.XML", boring}, {"soiltest.xml", Sjis(kSoilTest)}});
  std::string before = CurrentFolder();
  MessageBoxHook hook;
  ASSERT_EQ(ImportXmzArchive(Path("b1.xmz"), NoLookup()), 1);
  EXPECT_TRUE(hook.boxes().empty());
  EXPECT_EQ(CurrentFolder(), before);
  ASSERT_TRUE(g_BoreholeImport);
  EXPECT_EQ(g_BoreholeImport->sptList.size(), 15u);
  ASSERT_EQ(g_BoreholeImport->labTestList.size(), 1u);
  EXPECT_NEAR(g_BoreholeImport->labTestList[0].wetDensity, 1.85, 1e-9);
  // Extracted into the work folder, with the entry's date.
  std::string extracted = GetImportSettings().workFolder + "/BORING.XML";
  ASSERT_TRUE(std::filesystem::exists(extracted));
  std::time_t written = std::chrono::system_clock::to_time_t(
      std::chrono::file_clock::to_sys(std::filesystem::last_write_time(extracted)));
  std::tm local{};
  ::localtime_r(&written, &local);
  EXPECT_EQ(local.tm_year + 1900, 2026);
  EXPECT_EQ(local.tm_mon + 1, 5);

  // A second import empties the work folder first.
  MakeArchive(Path("b2.zip"), {{"boring.xml", boring}});
  ASSERT_EQ(ImportXmzArchive(Path("b2"), NoLookup()), 1);  // tried again with ".zip"
  EXPECT_FALSE(std::filesystem::exists(extracted));
  EXPECT_TRUE(g_BoreholeImport->labTestList.empty());
}

TEST_F(XmzArchiveTest, EntriesThatLeaveTheWorkFolderAreRefused) {
  std::string outside = Path("outside.txt");
  std::string absolute = Path("absolute.txt");
  MakeArchive(Path("evil.xmz"),
              {{"../outside.txt", "x"},
               {"sub\\..\\..\\outside.txt", "x"},
               {absolute, "x"},
               {"sub/boring.xml", importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"))},
               {"sub/", ""}});
  MessageBoxHook hook;
  // Only a sub-folder holds boring.xml: the archive is extracted, nothing is imported.
  EXPECT_EQ(ImportXmzArchive(Path("evil.xmz"), NoLookup()), 1);
  EXPECT_FALSE(g_BoreholeImport);
  EXPECT_TRUE(hook.boxes().empty());
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(absolute));
  EXPECT_TRUE(std::filesystem::exists(GetImportSettings().workFolder + "/sub/boring.xml"));

  struct Case {
    const char* name;
    bool safe;
  };
  const Case names[] = {{"boring.xml", true}, {"a/b/c.xml", true}, {"a..b.xml", true},     {"../x", false},
                        {"a/../../x", false}, {"a\\..\\x", false}, {"/etc/passwd", false}, {"\\x", false},
                        {"C:x", false},       {"..", false}};
  for (const Case& c : names) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST_F(XmzArchiveTest, AnArchiveThatCannotBeOpenedIsReported) {
  MessageBoxHook hook;
  EXPECT_EQ(ImportXmzArchive(Path("none.xmz"), NoLookup()), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "XMZファイル読込");
  EXPECT_EQ(hook.boxes()[0].text, "Cannot open " + Path("none.xmz") + " or " + Path("none.xmz") + ".zip\n");
  EXPECT_FALSE(g_BoreholeImport);
}

TEST_F(XmzArchiveTest, AWorkFolderThatCannotBeEmptiedStopsTheImport) {
  MakeArchive(Path("b.xmz"),
              {{"boring.xml", importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"))}});
  ASSERT_EQ(ImportXmzArchive(Path("b.xmz"), NoLookup()), 1);
  ASSERT_TRUE(g_BoreholeImport);
  importtest::WriteBytes(Path("plainfile"), "x");
  GetImportSettings().workFolder = Path("plainfile/temp");  // cannot be listed, so not emptied
  MessageBoxHook hook;
  EXPECT_EQ(ImportXmzArchive(Path("b.xmz"), NoLookup()), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "ZIP展開フォルダ削除エラー");
  EXPECT_EQ(hook.boxes()[0].caption, "XMZファイル読込");
  EXPECT_FALSE(g_BoreholeImport);  // the previous import is dropped first, as every reader does
}

}  // namespace
