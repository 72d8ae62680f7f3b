// SPDX-License-Identifier: MIT
// The batch loop without windows: list entries and labels, the five CSV files byte for byte, the
// file errors, and that a failed borehole never carries another one's numbers.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "shellcore/batchcsv.h"
#include "tests/shellcore/batch/batchtestfiles.h"
#include "tests/shellcore/batch/windowlesssteps.h"

namespace {

using namespace batchtest;

TEST(BatchList, EntriesAndLabels) {
  struct Case {
    const char* line;  // UTF-8, converted to cp932 for the call
    const char* path;
    const char* label;  // UTF-8
  } cases[] = {
      {"B-1.dat", "/work/B-1.dat", "B-1"},
      {"sub\\B-2.dat", "/work/sub/B-2.dat", "B-2"},
      {"sub/B-2.x.dat", "/work/sub/B-2.x.dat", "B-2.x"},
      // Without an extension, the file name; never a point of a folder name.
      {"sub.d\\B-2", "/work/sub.d/B-2", "B-2"},
      {"sub\\.dat", "/work/sub/.dat", ".dat"},
      {"表\\地点.dat", "/work/表/地点.dat", "地点"},  // 表 ends in byte 0x5C in cp932
      {"", "/work/", ""},
  };
  for (const Case& c : cases) {
    const BatchListEntry entry = MakeBatchListEntry("/work", cp932::FromUtf8(c.line));
    EXPECT_EQ(entry.path, c.path) << c.line;
    EXPECT_EQ(cp932::ToUtf8(entry.label), c.label) << c.line;
  }
  EXPECT_EQ(FolderOfListFile("/work/list.lst"), "/work");
  EXPECT_EQ(FolderOfListFile("list.lst"), ".");
}

TEST(BatchCsv, FieldsRoundHalfUpBeforePrinting) {
  EXPECT_EQ(FixedField(0.125, 2), "0.13");
  EXPECT_EQ(FixedField(0.0625, 3), "0.063");
  EXPECT_EQ(FixedField(-1.0, 2), "-1.00");
  EXPECT_EQ(FixedField(2.0, 3), "2.000");
  EXPECT_EQ(QuotedField("***"), "\"***\"");
}

class BatchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    g_DisplayUnit = 0;
    g_ConvertRate = 9.81;
    m_folder = CopyFixtures("batchrun");
  }
  void TearDown() override {
    FreeResultStore();
    FreeDocument();
    fs::remove_all(m_folder);
  }
  fs::path m_folder;
  MessageBoxHook m_boxes;
  WindowlessBatchSteps m_steps;
};

TEST_F(BatchRun, ThreeBoreholesGiveTheGoldenFiles) {
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "batch.lst").string(), m_steps);
  EXPECT_FALSE(outcome.fileError);
  EXPECT_EQ(outcome.boreholes, 3);
  ASSERT_EQ(outcome.failed.size(), 1u);
  EXPECT_EQ(outcome.failed[0].entry.label, "B-3");
  EXPECT_EQ(outcome.failed[0].reason, BatchFailure::kUnreadable);
  // VRN_WRITE_BATCH_GOLDEN=<folder> keeps this run's files there, for checking by hand.
  if (const char* keep = std::getenv("VRN_WRITE_BATCH_GOLDEN"))
    for (const char* name : kOutputNames)
      fs::copy_file(m_folder / name, fs::path(keep) / name, fs::copy_options::overwrite_existing);
  // B-1 selects road H24 level 1 and B-2 road H29 level 1 only: the batch adds the rest.
  for (const char* name : kOutputNames)
    EXPECT_EQ(ReadBytes(m_folder / name), ReadBytes(GoldenFolder() / name)) << name;
}

TEST_F(BatchRun, EmptyListGivesHeaderOnlyFiles) {
  std::ofstream(m_folder / "empty.lst", std::ios::binary) << "\r\n";
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "empty.lst").string(), m_steps);
  EXPECT_FALSE(outcome.fileError);
  EXPECT_EQ(outcome.boreholes, 0);
  for (const char* name : kOutputNames) {
    const std::string golden = ReadBytes(GoldenFolder() / name);
    EXPECT_EQ(ReadBytes(m_folder / name), golden.substr(0, golden.find("\r\n") + 2)) << name;
  }
}

TEST_F(BatchRun, OddButValidListsNameTheirFilesInOrder) {
  struct OpeningSteps : WindowlessBatchSteps {
    std::vector<std::string> opened;
    BatchFailure OpenBorehole(const BatchListEntry& entry) override {
      opened.push_back(entry.label);
      return WindowlessBatchSteps::OpenBorehole(entry);
    }
  };
  const struct {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"CR LF", "B-1.dat\r\nsub\\B-2.dat\r\n"},
      {"LF", "B-1.dat\nsub\\B-2.dat\n"},
      {"lone CR", "B-1.dat\rsub\\B-2.dat\r"},
      {"no end on the last line", "B-1.dat\r\nsub\\B-2.dat"},
      {"blank and white lines", "\r\n \t\r\nB-1.dat\r\n\r\n\r\nsub\\B-2.dat\r\n \r\n"},
      {"mixed ends", "B-1.dat\rsub\\B-2.dat\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(m_folder / "odd.lst", std::ios::binary | std::ios::trunc) << c.bytes;
    OpeningSteps steps;
    const BatchOutcome outcome = RunBatchCalculation((m_folder / "odd.lst").string(), steps);
    EXPECT_FALSE(outcome.fileError);
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_EQ(steps.opened, (std::vector<std::string>{"B-1", "B-2"}));
  }
}

// The boxes of a stopped calculation are kept from the user; the closing report gets the first line
// of the stop box it ended with, not of a notice before it.
TEST_F(BatchRun, AStoppedCalculationIsReportedWithTheFirstLineOfItsStop) {
  struct Box {
    const char* text;
    unsigned flags;
  };
  struct RaisingSteps : WindowlessBatchSteps {
    std::vector<Box> boxes;
    bool CalculateBorehole() override {
      for (const Box& box : boxes) ShowMessageBox(nullptr, box.text, "c", box.flags);
      return false;
    }
  };
  const struct {
    const char* name;
    std::vector<Box> boxes;
    const char* message;
  } cases[] = {
      {"no box", {}, ""},
      {"one stop", {{"止まった", mb::kOk | mb::kIconStop}}, "止まった"},
      {"a notice, then a stop of two lines",
       {{"深くした\n詳細", mb::kOk | mb::kIconInformation}, {"止まった\n第2層", mb::kOk | mb::kIconStop}},
       "止まった"},
      {"a notice alone", {{"深くした", mb::kOk | mb::kIconInformation}}, ""},
      {"two stops",
       {{"数値演算エラー", mb::kOk | mb::kIconStop}, {"計算エラー", mb::kOk | mb::kIconStop}},
       "計算エラー"},
  };
  std::ofstream(m_folder / "one.lst", std::ios::binary) << "B-1.dat\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RaisingSteps steps;
    steps.boxes = c.boxes;
    const BatchOutcome outcome = RunBatchCalculation((m_folder / "one.lst").string(), steps);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(outcome.failed[0].reason, BatchFailure::kStopped);
    EXPECT_EQ(outcome.failed[0].stopMessage, c.message);
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

// Without the pages, a borehole they would refuse, or one with a value beyond what a borehole can
// have, is stopped by the preparation or the check with the same report, and not written.
TEST_F(BatchRun, ABoreholeThePagesWouldRefuseOrBeyondTheBoundsIsStoppedWithItsReport) {
  const std::string b1 = ReadBytes(m_folder / "B-1.dat");
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"refused.dat", "\r\n2,3,30\r\n", "\r\n-2,3,30\r\n", "1行目で［開始深度］が数値ではありません！"},
      {"thick_fill.dat", "\r\n0,18,1\r\n", "\r\n1e300,18,1\r\n",
       "上載盛土厚が扱える範囲（-1000～1000m）を超えています。"},
  };
  std::string list;
  for (const auto& c : cases) {
    std::string bytes = b1;
    ASSERT_NE(bytes.find(c.from), std::string::npos) << c.name;
    bytes.replace(bytes.find(c.from), std::string(c.from).size(), c.to);
    std::ofstream(m_folder / c.name, std::ios::binary) << bytes;
    list += std::string(c.name) + "\r\n";
  }
  std::ofstream(m_folder / "refused.lst", std::ios::binary) << list;
  WindowlessBatchSteps steps;
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "refused.lst").string(), steps);
  ASSERT_EQ(outcome.failed.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcome.failed[i].reason, BatchFailure::kStopped);
    EXPECT_EQ(outcome.failed[i].stopMessage, cases[i].message);
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(BatchRun, MissingListOrUnwritableFolderIsAFileErrorBeforeAnyBorehole) {
  struct CountingSteps : WindowlessBatchSteps {
    int opened = 0;
    BatchFailure OpenBorehole(const BatchListEntry& entry) override {
      ++opened;
      return WindowlessBatchSteps::OpenBorehole(entry);
    }
  } steps;
  EXPECT_TRUE(RunBatchCalculation((m_folder / "none.lst").string(), steps).fileError);
  EXPECT_FALSE(fs::exists(m_folder / kOutputNames[0]));
  // A list above the 64 MiB that a text file may hold (sparse, so it costs no disk).
  std::ofstream(m_folder / "huge.lst", std::ios::binary) << "B-1.dat\r\n";
  fs::resize_file(m_folder / "huge.lst", (std::uintmax_t{64} << 20) + 1);
  EXPECT_TRUE(RunBatchCalculation((m_folder / "huge.lst").string(), steps).fileError);
  EXPECT_FALSE(fs::exists(m_folder / kOutputNames[0]));
  // A folder in the way of an output file (as a file held open elsewhere would be).
  fs::create_directory(m_folder / kOutputNames[2]);
  EXPECT_TRUE(RunBatchCalculation((m_folder / "batch.lst").string(), steps).fileError);
  EXPECT_EQ(steps.opened, 0);
}

TEST_F(BatchRun, WriteErrorPartWayLeavesThePreviousFilesAsTheyWere) {
  // The previous batch's results, then one that cannot write after its first borehole (files
  // limited to 100 bytes, as on a full disk).
  for (const char* name : kOutputNames)
    std::ofstream(m_folder / name, std::ios::binary) << "previous " << name;
  struct FullDiskSteps : WindowlessBatchSteps {
    int opened = 0;
    rlimit saved{};
    BatchFailure OpenBorehole(const BatchListEntry& entry) override {
      if (++opened == 2) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit small{100, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
      }
      return WindowlessBatchSteps::OpenBorehole(entry);
    }
  } steps;
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "batch.lst").string(), steps);
  ::setrlimit(RLIMIT_FSIZE, &steps.saved);
  std::signal(SIGXFSZ, previousSignal);
  EXPECT_TRUE(outcome.fileError);
  for (const char* name : kOutputNames)
    EXPECT_EQ(ReadBytes(m_folder / name), std::string("previous ") + name);
  for (const auto& entry : fs::directory_iterator(m_folder))  // no new file left beside them
    EXPECT_EQ(entry.path().filename().string().find(".csv."), std::string::npos) << entry.path();
}

TEST_F(BatchRun, ASetThatCannotBeReplacedWholeLeavesEveryPreviousFile) {
  for (const char* name : kOutputNames)
    std::ofstream(m_folder / name, std::ios::binary) << "previous " << name;
  // While the boreholes are calculated, the new file of the last output vanishes: its rename fails
  // after the other four could have been made.
  struct VanishingSteps : WindowlessBatchSteps {
    fs::path folder;
    bool CalculateBorehole() override {
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(std::string(kOutputNames[4]) + "."))
          fs::remove(entry.path());
      return WindowlessBatchSteps::CalculateBorehole();
    }
  } steps;
  steps.folder = m_folder;
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "batch.lst").string(), steps);
  EXPECT_TRUE(outcome.fileError);
  for (const char* name : kOutputNames)
    EXPECT_EQ(ReadBytes(m_folder / name), std::string("previous ") + name);
  for (const auto& entry : fs::directory_iterator(m_folder))
    EXPECT_EQ(entry.path().filename().string().find(".csv."), std::string::npos) << entry.path();
}

TEST_F(BatchRun, FailedCalculationNeverWritesTheRecordsLeftBehind) {
  // B-2 calculates, then the "run" of B-1 stops: the records still hold B-2's results.
  struct StoppingSteps : WindowlessBatchSteps {
    bool CalculateBorehole() override {
      return g_Document->testCount == 5 && g_Document->fillThickness > 0 &&
             WindowlessBatchSteps::CalculateBorehole();
    }
  } steps;
  std::ofstream(m_folder / "two.lst", std::ios::binary) << "sub\\B-2.dat\r\nB-1.dat\r\n";
  const BatchOutcome outcome = RunBatchCalculation((m_folder / "two.lst").string(), steps);
  ASSERT_EQ(outcome.failed.size(), 1u);
  EXPECT_EQ(outcome.failed[0].entry.label, "B-1");
  EXPECT_EQ(outcome.failed[0].reason, BatchFailure::kStopped);
  const std::string summary = ReadBytes(m_folder / kOutputNames[0]);
  EXPECT_NE(summary.find("\r\n\"B-1\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\"\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(m_folder / kOutputNames[1]).find("\"B-1\""), std::string::npos);
}

}  // namespace
