// SPDX-License-Identifier: MIT
#include "document/import/xmzarchive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/textinput.h"
#include "importtestutil.h"
#include "platform/messagebox.h"
#include "xmzbuilder.h"

using importtest::ImportTest;
using importtest::Sjis;

namespace {

using importtest::MakeArchive;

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
  // Only a sub-folder holds boring.xml: the archive is extracted, nothing is imported, and the box
  // says so, with the file further down and the entries refused.
  EXPECT_EQ(ImportXmzArchive(Path("evil.xmz"), NoLookup()), 0);
  EXPECT_FALSE(g_BoreholeImport);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "XMZファイル読込");
  EXPECT_EQ(hook.boxes()[0].text,
            "XMZファイル[" + Path("evil.xmz") +
                "]にBORING.XMLがありません。\n"
                "書庫の最上位にあるBORING.XMLだけを読みます（sub/boring.xml は読みません）。\n"
                "展開フォルダの外を指すため取り出さなかったファイル：\n"
                "  ../outside.txt\n  sub/../../outside.txt\n  " +
                absolute);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(absolute));
  EXPECT_TRUE(std::filesystem::exists(GetImportSettings().workFolder + "/sub/boring.xml"));

  // With boring.xml at the top the borehole is read; the refused entries are kept for the
  // conversion's notice.
  hook.clear();
  MakeArchive(Path("mixed.xmz"),
              {{"../outside.txt", "x"},
               {"BORING.XML", importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"))}});
  ASSERT_EQ(ImportXmzArchive(Path("mixed.xmz"), NoLookup()), 1);
  EXPECT_TRUE(hook.boxes().empty());
  EXPECT_EQ(g_BoreholeImport->sptList.size(), 15u);
  EXPECT_EQ(g_BoreholeImport->leftOut.entries, std::vector<std::string>{"../outside.txt"});
  EXPECT_FALSE(std::filesystem::exists(outside));

  // An archive of no borehole at all says so as well.
  hook.clear();
  MakeArchive(Path("none.xmz"), {{"readme.txt", "x"}});
  EXPECT_EQ(ImportXmzArchive(Path("none.xmz"), NoLookup()), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "XMZファイル[" + Path("none.xmz") + "]にBORING.XMLがありません。");

  struct Case {
    const char* name;
    bool safe;
  };
  const Case names[] = {{"boring.xml", true}, {"a/b/c.xml", true}, {"a..b.xml", true},     {"../x", false},
                        {"a/../../x", false}, {"a\\..\\x", false}, {"/etc/passwd", false}, {"\\x", false},
                        {"C:x", false},       {"..", false}};
  for (const Case& c : names) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

// The bytes an archive inflates to are counted as they are written, over all its entries: past
// 64 MiB the archive is refused by name and nothing of it stays in the work folder; so is an
// archive of more entries than an XMZ ever holds. Exactly at the limits it is read.
TEST_F(XmzArchiveTest, ArchivesThatInflateTooFarOrHoldTooManyEntriesAreRefused) {
  const std::string boring = importtest::ReadBytes(importtest::FixturePath("sjis_v400_shiga.xml"));
  const std::uintmax_t limit = kMaxInputFileBytes;
  importtest::MakeInflatingArchive(Path("bomb.xmz"), {{"boring.xml", boring, limit * 3 / 2}});
  importtest::MakeInflatingArchive(Path("pair.xmz"), {{"boring.xml", boring, boring.size()},
                                                      {"sub/pad.txt", "", limit - boring.size() + 1}});
  importtest::MakeInflatingArchive(
      Path("full.xmz"), {{"boring.xml", boring, boring.size()}, {"sub/pad.txt", "", limit - boring.size()}});
  std::vector<importtest::ZipEntry> entries = {{"boring.xml", boring}};
  for (int i = 1; i < 256; ++i) entries.push_back({"f" + std::to_string(i) + ".txt", "x"});
  MakeArchive(Path("256.xmz"), entries);
  entries.push_back({"f256.txt", "x"});
  MakeArchive(Path("257.xmz"), entries);

  const std::string tooLarge = "]は展開すると64MBを超えるため読み込めません。";
  const std::string tooMany = "]はファイルの数が256を超えるため読み込めません。";
  struct Case {
    const char* file;
    std::string refusal;  // the box's text after the archive's path; empty when the archive is read
  } cases[] = {{"bomb.xmz", tooLarge},
               {"pair.xmz", tooLarge},
               {"257.xmz", tooMany},
               {"full.xmz", ""},
               {"256.xmz", ""}};
  const std::string& work = GetImportSettings().workFolder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MessageBoxHook hook;
    if (c.refusal.empty()) {
      EXPECT_EQ(ImportXmzArchive(Path(c.file), NoLookup()), 1);
      EXPECT_TRUE(hook.boxes().empty()) << hook.boxes()[0].text;
      ASSERT_TRUE(g_BoreholeImport);
      EXPECT_EQ(g_BoreholeImport->sptList.size(), 15u);
      continue;
    }
    EXPECT_EQ(ImportXmzArchive(Path(c.file), NoLookup()), 0);
    ASSERT_EQ(hook.boxes().size(), 1u);
    EXPECT_EQ(hook.boxes()[0].caption, "XMZファイル読込");
    EXPECT_EQ(hook.boxes()[0].text, "XMZファイル[" + Path(c.file) + c.refusal);
    EXPECT_FALSE(g_BoreholeImport);
    EXPECT_TRUE(!std::filesystem::exists(work) || std::filesystem::is_empty(work));
  }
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
