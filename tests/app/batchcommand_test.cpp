// SPDX-License-Identifier: MIT
// The batch calculation command in the running program, chosen from the menu of the real frame:
// the list file chosen in the file dialog, every borehole opened, calculated and shown through the
// frame, the same five CSV files as the windowless loop gives, and no box until the one at the end
// that names each borehole that failed and why.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <fstream>
#include <regex>
#include <utility>

#include "app/commandids.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/realprogram.h"
#include "tests/app/sampleproject.h"
#include "tests/shellcore/batch/batchtestfiles.h"

namespace {

using namespace batchtest;

class BatchCommandTest : public apptest::RealProgram {
 protected:
  void SetUp() override {
    RealProgram::SetUp();
    m_data = CopyFixtures("batchcommand");
    ASSERT_TRUE(Start(""));
  }
  void TearDown() override {
    RealProgram::TearDown();
    fs::remove_all(m_data);
  }
  // 一斉計算(リストファイル) from the menu, the list file chosen in its dialog.
  void RunBatch(const fs::path& list) {
    FileDialogHook files([this, list](const FileDialogRequest& request) {
      m_request = request;
      return std::optional<std::string>(list.string());
    });
    ASSERT_TRUE(Choose(cmd::kBatchCalculation));
  }
  // B-1.dat as UTF-8 text, changed by `change`, written as `name` beside it.
  template <typename Change>
  void B1Variant(const char* name, Change change) {
    const std::string original = cp932::ToUtf8(ReadBytes(m_data / "B-1.dat"));
    const std::string changed = change(original);
    ASSERT_NE(changed, original) << name;
    std::ofstream(m_data / name, std::ios::binary) << cp932::FromUtf8(changed);
  }
  void WriteList(const char* name, const std::string& lines) {
    std::ofstream(m_data / name, std::ios::binary) << lines;
  }
  // The header line of a golden file, and the golden lines of one borehole.
  static std::string GoldenHeader(int file) {
    const std::string golden = ReadBytes(GoldenFolder() / kOutputNames[file]);
    return golden.substr(0, golden.find("\r\n") + 2);
  }
  static std::string GoldenLinesOf(int file, const std::string& label) {
    const std::string golden = ReadBytes(GoldenFolder() / kOutputNames[file]);
    std::string lines;
    for (std::size_t at = golden.find("\r\n") + 2; at < golden.size();) {
      const std::size_t end = golden.find("\r\n", at) + 2;
      if (golden.compare(at, label.size() + 2, "\"" + label + "\"") == 0)
        lines += golden.substr(at, end - at);
      at = end;
    }
    return lines;
  }
  // The per-point files hold B-1's lines and no others.
  void ExpectPointLinesOfB1Alone() const {
    for (int k = 1; k < 5; ++k)
      EXPECT_EQ(ReadBytes(m_data / kOutputNames[k]), GoldenHeader(k) + GoldenLinesOf(k, "B-1"))
          << kOutputNames[k];
  }
  static std::string FailedSummaryLine(const std::string& label) {
    return "\"" + label + "\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\",\"***\"\r\n";
  }

  fs::path m_data;
  MessageBoxHook m_boxes;
  FileDialogRequest m_request;
};

TEST_F(BatchCommandTest, ListOfThreeGivesTheGoldenFilesAndNamesTheMissingOne) {
  RunBatch(m_data / "batch.lst");
  EXPECT_EQ(m_request.filter, "リストファイル(*.lst)|*.lst|全ﾌｧｲﾙ(*.*)|*.*||");
  EXPECT_EQ(m_request.defaultExtension, "lst");
  EXPECT_FALSE(m_request.save);
  for (const char* name : kOutputNames)
    EXPECT_EQ(ReadBytes(m_data / name), ReadBytes(GoldenFolder() / name)) << name;
  // Nothing while it ran; at the end, the missing file with its reason.
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "一斉計算(リストファイル)");
  EXPECT_EQ(m_boxes.boxes()[0].text, "計算できなかったボーリングが 1 件あります。\n\nB-3：読み込めない");
  // The last borehole that was calculated stays open and shown; the folder is the program's again.
  EXPECT_TRUE(Frame()->figureWindow()->isVisible());
  EXPECT_EQ(fs::current_path(), m_folder);
}

TEST_F(BatchCommandTest, ADamagedOrMissingFileFailsItsBoreholeSilentlyAndTheRunGoesOn) {
  // The sample project of the program folder cut in half, in the middle of its tests, and with the
  // N value of its fifth test emptied.
  const std::string whole = ReadBytes(m_folder / "sand_si.dat");
  std::ofstream(m_data / "damaged.dat", std::ios::binary) << whole.substr(0, whole.size() / 2);
  const std::string fifthTest = "\r\n5.15,12,30\r\n";
  ASSERT_NE(whole.find(fifthTest), std::string::npos);
  std::ofstream(m_data / "emptied.dat", std::ios::binary)
      << std::string(whole).replace(whole.find(fifthTest), fifthTest.size(), "\r\n5.15,,30\r\n");
  WriteList("five.lst", "damaged.dat\r\nemptied.dat\r\nmissing.dat\r\nsub\\gone\r\nB-1.dat\r\n");

  RunBatch(m_data / "five.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(
      m_boxes.boxes()[0].text,
      "計算できなかったボーリングが 4 件あります。\n\n"
      "damaged：一部が壊れている\nemptied：一部が壊れている\nmissing：読み込めない\ngone：読み込めない");
  EXPECT_EQ(ReadBytes(m_data / kOutputNames[0]),
            GoldenHeader(0) + FailedSummaryLine("damaged") + FailedSummaryLine("emptied") +
                FailedSummaryLine("missing") + FailedSummaryLine("gone") + GoldenLinesOf(0, "B-1"));
  ExpectPointLinesOfB1Alone();
  EXPECT_TRUE(Frame()->figureWindow()->isVisible());  // B-1, calculated after them
}

// However the list ends (a damaged, a missing or a stopped borehole), the program is left holding
// the last borehole that was calculated: its document, results and figure, its file and its title,
// so that 上書き保存 writes to that file.
TEST_F(BatchCommandTest, TheProgramIsLeftHoldingTheLastBoreholeThatWasCalculated) {
  const std::string whole = ReadBytes(m_data / "B-1.dat");
  std::ofstream(m_data / "damaged.dat", std::ios::binary) << whole.substr(0, whole.size() / 2);
  B1Variant("empty.dat", [](const std::string& text) { return WithoutLayersOrTests(text, false, false); });
  const char* const lastLines[] = {"damaged.dat", "missing.dat", "empty.dat"};
  for (const char* last : lastLines) {
    SCOPED_TRACE(last);
    WriteList("ends.lst", std::string("B-1.dat\r\nsub\\B-2.dat\r\n") + last + "\r\n");
    m_boxes.clear();
    RunBatch(m_data / "ends.lst");
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_NE(m_boxes.boxes()[0].text.find("計算できなかったボーリングが 1 件"), std::string::npos);
    ASSERT_NE(g_Document, nullptr);
    EXPECT_EQ(cp932::ToUtf8(g_Document->title.Str()), "batch B-2");
    EXPECT_EQ(g_CurrentDataPath, (m_data / "sub" / "B-2.dat").string());
    EXPECT_EQ(g_CurrentDataName, "B-2");
    EXPECT_TRUE(Frame()->windowTitle().startsWith(QString::fromStdString(FormatWindowTitle("B-2", ""))))
        << Frame()->windowTitle().toStdString();
    EXPECT_NE(g_ResultStore.roadH29, nullptr);
    EXPECT_NE(g_ResultStore.build, nullptr);
    EXPECT_TRUE(Frame()->figureWindow()->isVisible());
    EXPECT_TRUE(AnyFigureOrListEnabled());
    // The summary holds B-2's own numbers, the ones now on screen.
    EXPECT_NE(ReadBytes(m_data / kOutputNames[0]).find(GoldenLinesOf(0, "B-2")), std::string::npos);
  }
}

// A line without an extension is named by its file name in every output file.
TEST_F(BatchCommandTest, AListLineWithoutAnExtensionIsNamedByItsFileName) {
  fs::copy_file(m_data / "B-1.dat", m_data / "B-1");
  WriteList("plain.lst", "B-1\r\n");
  RunBatch(m_data / "plain.lst");
  EXPECT_TRUE(m_boxes.boxes().empty());
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(ReadBytes(m_data / kOutputNames[k]), GoldenHeader(k) + GoldenLinesOf(k, "B-1"))
        << kOutputNames[k];
}

// A real file cut short at every byte, all in one batch: one box at the end, and no copy that lost a layer or
// a test is calculated from what was left. Only the last test's third line and the FC setting after it may go
// without a trace: their fields are optional and older files end before that section.
TEST_F(BatchCommandTest, EveryCutOfARealFileThatLostDataFailsWithoutABox) {
  const std::string whole = ReadBytes(m_data / "B-1.dat");
  const std::size_t fcSection = whole.find(cp932::FromUtf8("\"FC設定\""));
  ASSERT_NE(fcSection, std::string::npos);
  const std::size_t lastLine = whole.rfind("\r\n", fcSection - 3) + 2;
  std::string list;
  for (std::size_t size = 0; size < whole.size(); ++size) {
    std::ofstream(m_data / ("cut" + std::to_string(size) + ".dat"), std::ios::binary)
        << whole.substr(0, size);
    list += "cut" + std::to_string(size) + ".dat\r\n";
  }
  WriteList("cuts.lst", list);

  RunBatch(m_data / "cuts.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "一斉計算(リストファイル)");
  const std::string summary = ReadBytes(m_data / kOutputNames[0]);
  const std::string building = ReadBytes(m_data / kOutputNames[4]);
  std::size_t failures = 0;
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::string label = "cut" + std::to_string(size);
    const bool failed = summary.find(FailedSummaryLine(label)) != std::string::npos;
    failures += failed ? 1 : 0;
    if (size < lastLine) {
      EXPECT_TRUE(failed) << label;
    }
    EXPECT_NE(summary.find("\"" + label + "\","), std::string::npos) << label;
    EXPECT_EQ(building.find("\"" + label + "\",") == std::string::npos, failed) << label;
  }
  EXPECT_TRUE(m_boxes.boxes()[0].text.starts_with("計算できなかったボーリングが " + std::to_string(failures) +
                                                  " 件"));
}

// Boreholes whose calculation stops are failed with the first line of the stop's message, and the
// batch goes on with the next one.
TEST_F(BatchCommandTest, ABoreholeWhoseCalculationStopsIsNamedWithTheStopAndTheRunGoesOn) {
  B1Variant("empty.dat", [](const std::string& text) { return WithoutLayersOrTests(text, false, false); });
  // The first layer without its unit weight: the stop names the layer on a second line.
  B1Variant("no_gamma.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("4\\.00,17\\.5,"), "4.00,0,");
  });
  WriteList("stops.lst", "empty.dat\r\nno_gamma.dat\r\nB-1.dat\r\n");

  RunBatch(m_data / "stops.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "計算できなかったボーリングが 2 件あります。\n\n"
            "empty：計算が止まった（土層データと試験データ（Ｎ値）が入力されていません。"
            "地盤データと地層データのページで入力して下さい。）\n"
            "no_gamma：計算が止まった（γtの値が０以下です、正しいγtを入力して下さい。）");
  EXPECT_EQ(ReadBytes(m_data / kOutputNames[0]), GoldenHeader(0) + FailedSummaryLine("empty") +
                                                     FailedSummaryLine("no_gamma") + GoldenLinesOf(0, "B-1"));
  ExpectPointLinesOfB1Alone();
  EXPECT_TRUE(Frame()->figureWindow()->isVisible());
}

// A borehole with an entry the pages refuse, or a value beyond what a borehole can have, is failed
// with the report or the stop, as the calculation command and calc_dump refuse it.
TEST_F(BatchCommandTest, ABoreholeThePagesRefuseOrBeyondTheBoundsIsNamedWithItsStop) {
  B1Variant("refused.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("\n2,3,30\r"), "\n-2,3,30\r");
  });
  B1Variant("thick_fill.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("\n0,18,1\r"), "\n1e300,18,1\r");
  });
  WriteList("refused.lst", "refused.dat\r\nthick_fill.dat\r\nB-1.dat\r\n");

  RunBatch(m_data / "refused.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "計算できなかったボーリングが 2 件あります。\n\n"
            "refused：計算が止まった（1行目で［開始深度］が数値ではありません！）\n"
            "thick_fill：計算が止まった（上載盛土厚が扱える範囲（-1000～1000m）を超えています。）");
  EXPECT_EQ(ReadBytes(m_data / kOutputNames[0]), GoldenHeader(0) + FailedSummaryLine("refused") +
                                                     FailedSummaryLine("thick_fill") +
                                                     GoldenLinesOf(0, "B-1"));
  ExpectPointLinesOfB1Alone();
}

// A borehole whose tests lack D50 is calculated and written as it is; the closing box names it with
// the tests it left out, after the boreholes that failed. Test 2 (in the non-liquefiable layer) and
// test 3 (a D10 of 2 mm) are left out by their soil and not named.
TEST_F(BatchCommandTest, TestsLeftOutForAMissingD50AreNamedInTheClosingBox) {
  // The D50 of every test above 20 m left empty.
  B1Variant("no_d50.dat", [](std::string text) {
    for (const char* d50 : {"\r\n0.15,1,", "\r\n0.02,1,", "\r\n0.1,1,", "\r\n0.3,1,"})
      text.replace(text.find(d50), std::strlen(d50), "\r\n-1,1,");
    return text;
  });
  WriteList("two.lst", "missing.dat\r\nno_d50.dat\r\n");
  RunBatch(m_data / "two.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "計算できなかったボーリングが 1 件あります。\n\nmissing：読み込めない\n\n"
            "Ｄ５０が入力されていないため判定の対象外とした試験のあるボーリングが 1 件あります。\n\n"
            "no_d50：地層データの1、4行目");
  EXPECT_EQ(m_boxes.boxes()[0].flags, mb::kOk | mb::kIconExclamation);
  const std::string summary = ReadBytes(m_data / kOutputNames[0]);
  EXPECT_NE(summary.find("\"no_d50\",0.00,0.00,"), std::string::npos) << summary;

  // Alone, it is an information.
  m_boxes.clear();
  WriteList("one.lst", "no_d50.dat\r\n");
  RunBatch(m_data / "one.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "Ｄ５０が入力されていないため判定の対象外とした試験のあるボーリングが 1 件あります。\n\n"
            "no_d50：地層データの1、4行目");
  EXPECT_EQ(m_boxes.boxes()[0].flags, mb::kOk | mb::kIconInformation);
}

// A borehole judged at every depth, with a test below 37.04 m where γd = 1 − 0.027·z has reached 0, is
// calculated and written as it is; the closing box names it with that test, after the boreholes with
// a missing D50.
TEST_F(BatchCommandTest, TestsLeftOutWhereGammaDIsSpentAreNamedInTheClosingBox) {
  B1Variant("no_d50.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("\r\n0\\.15,1,"), "\r\n-1,1,");
  });
  B1Variant("deep.dat", [](std::string text) {
    for (const auto& [from, to] :
         {std::pair{"\"その他の係数\"\r\n0\r", "\"その他の係数\"\r\n1\r"},
          std::pair{"\r\n0.015\r", "\r\n0.027\r"}, std::pair{"\r\n22,30,30\r", "\r\n40,30,30\r"}})
      text.replace(text.find(from), std::strlen(from), to);
    return text;
  });
  WriteList("deep.lst", "deep.dat\r\nno_d50.dat\r\n");
  RunBatch(m_data / "deep.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "Ｄ５０が入力されていないため判定の対象外とした試験のあるボーリングが 1 件あります。\n\n"
            "no_d50：地層データの1行目\n\n"
            "低減係数γdが0以下となる深さのため判定の対象外とした試験のあるボーリングが 1 件あります。\n\n"
            "deep：地層データの5行目");
  EXPECT_EQ(m_boxes.boxes()[0].flags, mb::kOk | mb::kIconInformation);
  const std::string summary = ReadBytes(m_data / kOutputNames[0]);
  const std::size_t line = summary.find("\"deep\",");
  ASSERT_NE(line, std::string::npos) << summary;
  EXPECT_EQ(summary.substr(line, summary.find("\r\n", line) - line).find("***"), std::string::npos)
      << summary;
}

TEST_F(BatchCommandTest, ABoreholeDeepenedForItsCalculationIsCalculatedWithoutABox) {
  // The last layer ends at 10 m, above the test at 11 m that is assessed: it is deepened.
  B1Variant("shallow.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("25\\.00,18\\.5,"), "10.00,18.5,");
  });
  WriteList("shallow.lst", "shallow.dat\r\n");
  RunBatch(m_data / "shallow.lst");
  EXPECT_TRUE(m_boxes.boxes().empty());
  const std::string summary = ReadBytes(m_data / kOutputNames[0]);
  EXPECT_EQ(summary.find("***"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\"shallow\","), std::string::npos) << summary;
  ASSERT_TRUE(g_Document);
  EXPECT_NEAR(g_Document->layerBottom[2], 11.3, 1e-6);
}

// A listed file that is not a project file (here an empty one) is refused as an open of it would
// be, not taken for an empty borehole that the calculation stops on: the borehole is counted as
// failed, and the batch goes on with the next one.
TEST_F(BatchCommandTest, AListedFileThatIsNotAProjectFileIsRefusedAndCountedAsFailed) {
  std::ofstream(m_data / "other.dat", std::ios::binary) << "";
  WriteList("two.lst", "other.dat\r\nB-1.dat\r\n");
  RunBatch(m_data / "two.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, "計算できなかったボーリングが 1 件あります。\n\nother：読み込めない");
  const std::string summary = ReadBytes(m_data / kOutputNames[0]);
  EXPECT_NE(summary.find("\"other\",\"***\""), std::string::npos);
  EXPECT_NE(summary.find("\"B-1\""), std::string::npos);
  EXPECT_TRUE(m_program->frame()->figureWindow()->isVisible());  // B-1, calculated after it
}

TEST_F(BatchCommandTest, OutputThatCannotBeCreatedIsToldBeforeAnyBoreholeIsOpened) {
  // A folder in the way of the last output file: it cannot be created, whoever runs the test.
  fs::create_directory(m_data / kOutputNames[4]);
  RunBatch(m_data / "batch.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, "ファイル作成エラー");
  EXPECT_EQ(m_boxes.boxes()[0].caption, "警告");
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_TRUE(g_CurrentDataName.empty());
}

}  // namespace
