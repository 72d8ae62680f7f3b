// SPDX-License-Identifier: MIT
#include "app/filecommands.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/calcmode.h"
#include "tests/app/commandtestenv.h"
#include "tests/app/sampleproject.h"

namespace {

// Each test builds a fresh CFileCommands on the shared `host` and reads back what the command left
// behind. That means the host's path, name, pages' record, menu states and title names, plus the
// recorded file dialogs and message boxes.
class FileCommandsTest : public CommandTest {
 protected:
  // Opens `path` through the open command.
  bool Open(const std::string& path) {
    // The dialog answer is queued before the command runs, because OnFileOpen asks for the file
    // itself.
    AnswerFileDialogs(path);
    CFileCommands(*host).OnFileOpen();
    // A failed read leaves the earlier path in place (see the next test), so an unchanged path
    // means the open did not take.
    return host->path == path;
  }
};

TEST_F(FileCommandsTest, OpenReadsTheFileAlignsUnitsAndHandsTheRecordToThePages) {
  // The mask checked below shows these two tokens selecting road H29 and building 2001.
  WriteSampleProject(In("b1.dat"), "道29L1 建2001 ");
  g_DisplayUnit = 1;  // shown in CGS: the SI file is converted on reading
  ASSERT_TRUE(Open(In("b1.dat")));
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(host->name, "b1.dat");
  EXPECT_EQ(g_Document->unitSystem, 1);
  EXPECT_EQ(g_Document->layerCount, 3);
  EXPECT_EQ(g_Document->testCount, 6);
  // The sample's 18 kN/m³ read into a CGS document becomes 18 / 9.81 ≈ 1.835 tf/m³.
  EXPECT_NEAR(g_Document->gammaT[1], 18.0 / 9.81, 0.0005);
  EXPECT_EQ(CalcModeMask, calcmode::kRoadH29 | calcmode::kBuild2001);
  EXPECT_EQ(host->pagesDocument, g_Document);
  EXPECT_EQ(host->menuStates.back(), menustate::kOpened);
  EXPECT_EQ(host->titleNames.back(), "b1.dat");
  // Opening also moves the working directory to the folder of the opened file.
  EXPECT_EQ(std::filesystem::current_path(), folder);
  ASSERT_EQ(fileDialogs->dialogs().size(), 1u);
  EXPECT_EQ(fileDialogs->dialogs()[0].filter, CFileCommands::kOpenFilter);
  EXPECT_EQ(fileDialogs->dialogs()[0].defaultExtension, "dat");
  // A successful open raises no message box at all.
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadLeavesThePreviousDocumentPathAndPagesIntact) {
  WriteSampleProject(In("b1.dat"), "道29L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  // The address is kept so the loop can prove the record the pages point at was neither freed nor
  // replaced.
  BoringRecord* const before = g_Document;
  const auto copy = std::make_unique<BoringRecord>(*g_Document);
  const StandardParamRecord params = g_StandardParams;
  const std::size_t states = host->menuStates.size();
  // A directory named like a data file exists but cannot be read as one, which is a second kind of
  // failure beside a missing file.
  std::filesystem::create_directory(In("folder.dat"));
  for (const std::string& broken : {In("missing.dat"), In("folder.dat")}) {
    // Boxes are cleared on each pass so the single-box check counts only this attempt.
    boxes.clear();
    AnswerFileDialogs(broken);
    CFileCommands(*host).OnFileOpen();
    SCOPED_TRACE(broken);
    ASSERT_EQ(g_Document, before);  // the pages' record was never freed
    // A byte comparison shows that no field of the record was touched by the failed read.
    EXPECT_EQ(std::memcmp(g_Document, copy.get(), sizeof(BoringRecord)), 0);
    EXPECT_EQ(std::memcmp(&g_StandardParams, &params, sizeof params), 0);
    EXPECT_EQ(CalcModeMask, calcmode::kRoadH29);
    EXPECT_EQ(host->pagesDocument, before);
    EXPECT_EQ(host->path, In("b1.dat"));
    EXPECT_EQ(host->name, "b1.dat");
    // No menu state was pushed, so the menu stays as it was for the open document.
    EXPECT_EQ(host->menuStates.size(), states);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "ファイルエラー！");
    EXPECT_NE(boxes.boxes()[0].text.find(broken), std::string::npos);
  }
}

TEST_F(FileCommandsTest, OpeningTheDataFileOfAStartThatFailsLeavesNoDocumentAndNoPath) {
  host->SetDataFile("nothing.dat", "nothing.dat");
  // OnOpenDataFile answers 0 when the data file named at start cannot be read; with no earlier
  // document, none is left behind.
  EXPECT_EQ(CFileCommands(*host).OnOpenDataFile(), 0);
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_EQ(host->path, "");
  EXPECT_EQ(host->name, "");
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(FileCommandsTest, SaveAsThenReopenGivesBackTheSameDocument) {
  // Three tokens: the mask and gas level flags checked after reopening come from these.
  WriteSampleProject(In("b1.dat"), "道29L1 道29L2 高圧L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  // An edit in a page reaches the record when the pages are pulled back.
  host->pageEdit = [](BoringRecord& d) { d.groundwaterDepth = 2.25; };
  AnswerFileDialogs(In("copy.dat"));
  CFileCommands(*host).OnFileSaveAs();
  EXPECT_EQ(host->path, In("copy.dat"));
  EXPECT_EQ(host->name, "copy.dat");
  EXPECT_TRUE(boxes.boxes().empty());  // a new file is not questioned
  ASSERT_EQ(fileDialogs->dialogs().size(), 1u);
  EXPECT_TRUE(fileDialogs->dialogs()[0].save);
  // The save dialog is offered the current file's path as its suggested name.
  EXPECT_EQ(fileDialogs->dialogs()[0].fileName, In("b1.dat"));
  EXPECT_EQ(fileDialogs->dialogs()[0].filter, CFileCommands::kSaveFilter);
  // The snapshot is taken after the save, so it holds the pulled-back 2.25.
  const auto saved = std::make_unique<BoringRecord>(*g_Document);
  // Removing the edit means the later save writes only what was read back from copy.dat.
  host->pageEdit = nullptr;

  // A new, empty document (0 tests) comes in between, so the reopen cannot pass on data left in
  // memory.
  CFileCommands(*host).OnFileNew();
  EXPECT_EQ(g_Document->testCount, 0);
  ASSERT_TRUE(Open(In("copy.dat")));
  const BoringRecord& d = *g_Document;
  EXPECT_EQ(d.title.Str(), saved->title.Str());
  EXPECT_EQ(d.boringNo.Str(), saved->boringNo.Str());
  EXPECT_NEAR(d.groundwaterDepth, 2.25, 1e-9);
  ASSERT_EQ(d.layerCount, saved->layerCount);
  ASSERT_EQ(d.testCount, saved->testCount);
  for (int i = 0; i < d.layerCount; ++i) {
    EXPECT_NEAR(d.layerBottom[i], saved->layerBottom[i], 1e-9) << i;
    EXPECT_NEAR(d.gammaSat[i], saved->gammaSat[i], 1e-9) << i;
    EXPECT_EQ(d.soilCode[i], saved->soilCode[i]) << i;
    EXPECT_EQ(d.layerName[i].Str(), saved->layerName[i].Str()) << i;
  }
  for (int i = 0; i < d.testCount; ++i) {
    EXPECT_NEAR(d.sptStart[i], saved->sptStart[i], 1e-9) << i;
    EXPECT_NEAR(d.nValue[i], saved->nValue[i], 1e-9) << i;
    EXPECT_NEAR(d.fc[i], saved->fc[i], 1e-9) << i;
    EXPECT_NEAR(d.calcDepth[i], saved->calcDepth[i], 1e-9) << i;
  }
  EXPECT_EQ(CalcModeMask, calcmode::kRoadH29 | calcmode::kGas);
  EXPECT_EQ(GasLevelFlags, calcmode::kLevel1);

  // Saved again, the file comes out byte for byte the same.
  AnswerFileDialogs(In("again.dat"));
  // Writing the reopened document again must give identical bytes, so reading loses nothing that
  // writing puts out.
  CFileCommands(*host).OnFileSaveAs();
  EXPECT_EQ(ReadFileBytes(In("again.dat")), ReadFileBytes(In("copy.dat")));
}

TEST_F(FileCommandsTest, SaveAsQuestionsAnExistingFileAndARejectedCellKeepsTheOldName) {
  WriteSampleProject(In("b1.dat"), "道29L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  WriteFileBytes(In("other.dat"), "keep me");
  // The overwrite question is answered No, so nothing may be written.
  boxes.answerWith(mb::kIdNo);
  AnswerFileDialogs(In("other.dat"));
  CFileCommands(*host).OnFileSaveAs();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "既存ファイル[" + In("other.dat") + "]に上書きして良いですか？");
  EXPECT_EQ(boxes.boxes()[0].caption, "新規ファイル保存");
  EXPECT_EQ(ReadFileBytes(In("other.dat")), "keep me");
  EXPECT_EQ(host->path, In("b1.dat"));

  // A page that refuses its cell stops Save As before the dialog's choice is taken: no file is
  // made and the name stays.
  host->rejectCell = true;
  AnswerFileDialogs(In("new.dat"));
  CFileCommands(*host).OnFileSaveAs();
  EXPECT_EQ(host->path, In("b1.dat"));
  EXPECT_EQ(host->name, "b1.dat");
  EXPECT_FALSE(std::filesystem::exists(In("new.dat")));
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheFileItCameFromAsTheCurrentOne) {
  WriteSampleProject(In("b1.dat"), "道29L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  const std::string original = ReadFileBytes(In("b1.dat"));
  const std::size_t titles = host->titleNames.size();
  // The parent folder does not exist, so the write fails after the dialog.
  AnswerFileDialogs(In("no-such-folder/new.dat"));
  CFileCommands(*host).OnFileSaveAs();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "ファイルを保存できませんでした");
  EXPECT_EQ(host->path, In("b1.dat"));
  EXPECT_EQ(host->name, "b1.dat");
  // No new title is pushed for the failed target.
  EXPECT_EQ(host->titleNames.size(), titles);
  // Save still means the file the document came from.
  boxes.answerWith(mb::kIdYes);
  host->pageEdit = [](BoringRecord& d) { d.groundwaterDepth = 3.5; };
  // Save still asks about b1.dat and then writes there, since the failed Save As never became the
  // current file.
  CFileCommands(*host).OnFileSave();
  EXPECT_EQ(boxes.boxes().back().text, "既存ファイル[" + In("b1.dat") + "]に上書きして良いですか？");
  EXPECT_NE(ReadFileBytes(In("b1.dat")), original);
}

TEST_F(FileCommandsTest, TheFillWeightOfANewDocumentOrAFileWithoutOneFollowsItsUnit) {
  g_DisplayUnit = 1;
  CFileCommands(*host).OnFileNew();
  EXPECT_EQ(g_Document->unitSystem, 1);
  // In CGS the default fill weight is 1.8 tf/m³.
  EXPECT_DOUBLE_EQ(g_Document->fillUnitWeight, 1.8);  // tf/m³

  // A CGS file (no unit line) without the fill section, shown in SI.
  g_DisplayUnit = 0;
  // The file is written in CP932 and has no unit line, so it is read as CGS.
  WriteFileBytes(In("cgs.dat"),
                 cp932::FromUtf8("\"t\"\r\n\"b\"\r\n\"\"\r\n\r\n\"標高、地下水位\"\r\n0,1.5\r\n"));
  ASSERT_TRUE(Open(In("cgs.dat")));
  // 1.8 tf/m³ × 9.81 = 17.658 kN/m³: the missing fill weight takes the CGS default and is
  // converted to the SI display.
  EXPECT_NEAR(g_Document->fillUnitWeight, 17.658, 1e-9);  // 1.8 tf/m³ in kN/m³
}

TEST_F(FileCommandsTest, SaveOverwritesTheCurrentFileOnlyAfterYes) {
  WriteSampleProject(In("b1.dat"), "道29L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  const std::string original = ReadFileBytes(In("b1.dat"));
  host->pageEdit = [](BoringRecord& d) { d.groundwaterDepth = 3.5; };
  // Answering No leaves the file byte for byte as it was.
  boxes.answerWith(mb::kIdNo);
  CFileCommands(*host).OnFileSave();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "既存ファイル[" + In("b1.dat") + "]に上書きして良いですか？");
  EXPECT_EQ(boxes.boxes()[0].caption, "ファイル上書き保存");
  EXPECT_EQ(ReadFileBytes(In("b1.dat")), original);
  boxes.answerWith(mb::kIdYes);
  CFileCommands(*host).OnFileSave();
  EXPECT_NE(ReadFileBytes(In("b1.dat")), original);
  // The pulled-back groundwater depth 3.5 reaches the written file.
  EXPECT_NE(ReadFileBytes(In("b1.dat")).find("3.5"), std::string::npos);
}

TEST_F(FileCommandsTest, SaveOfANewDocumentIsSaveAsAndSaveAsWithoutDocumentRefuses) {
  // With no document, Save As refuses with a box and never opens a file dialog.
  CFileCommands(*host).OnFileSaveAs();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "プロジェクトが設定されていません。");
  EXPECT_EQ(boxes.boxes()[0].caption, "新規ファイル保存");
  EXPECT_TRUE(fileDialogs->dialogs().empty());

  CFileCommands(*host).OnFileNew();
  EXPECT_EQ(g_Document->unitSystem, g_DisplayUnit);
  EXPECT_EQ(host->menuStates.back(), menustate::kNewDocument);
  AnswerFileDialogs(In("fresh.dat"));
  // Save on a never-saved document goes through the save dialog with an empty suggested name.
  CFileCommands(*host).OnFileSave();
  ASSERT_EQ(fileDialogs->dialogs().size(), 1u);
  EXPECT_EQ(fileDialogs->dialogs()[0].fileName, "");
  EXPECT_TRUE(std::filesystem::exists(In("fresh.dat")));
  // The count stays at the earlier refusal: a file that did not exist raises no overwrite
  // question.
  EXPECT_EQ(boxes.boxes().size(), 1u);  // no overwrite question for the new file
}

TEST_F(FileCommandsTest, CloseWritesTheTemporaryCopyAndKeepsThePathAndTheRecord) {
  WriteSampleProject(In("b1.dat"), "道29L1 ");
  ASSERT_TRUE(Open(In("b1.dat")));
  host->resultViewVisible = true;
  CFileCommands(*host).OnFileClose();
  // Closing writes the temporary copy into the folder of the document.
  EXPECT_TRUE(std::filesystem::exists(In("_datafile.tmp")));
  EXPECT_NE(g_Document, nullptr);
  EXPECT_EQ(host->path, In("b1.dat"));
  // The name is cleared but the path and the record stay.
  EXPECT_EQ(host->name, "");
  EXPECT_FALSE(host->resultViewVisible);
  EXPECT_EQ(host->menuStates.back(), menustate::kNoDocument);

  // A rejected cell stops the close before anything is written or hidden.
  std::filesystem::remove(In("_datafile.tmp"));
  // The refusal happens first, so neither the temporary copy nor a menu state appears.
  host->rejectCell = true;
  const std::size_t states = host->menuStates.size();
  CFileCommands(*host).OnFileClose();
  EXPECT_FALSE(std::filesystem::exists(In("_datafile.tmp")));
  EXPECT_EQ(host->menuStates.size(), states);
}

TEST(FilePaths, NamesAndTheTemporaryCopy) {
  // FileNameOfPath keeps what follows the last '/'.
  EXPECT_EQ(FileNameOfPath("/b/B-1.dat"), "B-1.dat");
  EXPECT_EQ(FileNameOfPath("sample.dat"), "sample.dat");
  // A path ending in '/' yields an empty name; the dot in the folder name does not count.
  EXPECT_EQ(FileNameOfPath("/b.x/"), "");
  // TempDataFilePath appends "/_datafile.tmp" to the folder given.
  EXPECT_EQ(TempDataFilePath("/opt/vrn"), "/opt/vrn/_datafile.tmp");
}

}  // namespace
