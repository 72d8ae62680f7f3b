// SPDX-License-Identifier: MIT
// The file and calculation commands in the running shell: the real frame, the real table pages,
// the sample project files, every dialog answered by the test.
#include "app/framecommandhost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "app/varnet24.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

namespace fs = std::filesystem;
using namespace calcbox;

// Reads the whole file as raw bytes, with no newline translation.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a sample (85 lines: the 15 tests on lines 39 to 83), each with its CR LF.
std::vector<std::string> SampleLines(const fs::path& path) {
  // Each piece keeps its own '\n', so Joined puts the bytes back exactly; an empty file gives no
  // lines.
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\n', start);
    lines.push_back(bytes.substr(start, end - start + 1));
    start = end == std::string::npos ? bytes.size() : end + 1;
  }
  return lines;
}

// sand_si.dat cut after its first 60 lines, in the eighth test.
void WriteCutSample(const fs::path& folder, const fs::path& to) {
  const std::vector<std::string> lines = SampleLines(folder / "sand_si.dat");
  ASSERT_EQ(lines.size(), 85u);
  std::ofstream out(to, std::ios::binary);
  for (std::size_t i = 0; i < 60; ++i) out << lines[i];
}

// Matches a fragment anywhere in the box text rather than the whole text.
bool Names(const MessageBoxRequest& box, const std::string& text) {
  return box.text.find(text) != std::string::npos;
}

// The inverse of SampleLines: the pieces are concatenated with their own line ends.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line;
  return bytes;
}

// One damage of each kind in a copy of sand_si.dat (85 lines: the coefficients on line 7, the base
// depth "18" on line 29, the counts "5,15" on line 31, the layers on lines 33 to 37, the tests on
// lines 39 to 83, the Fc setting on line 85), and the line and count the box names.
struct DamageCase {
  // The label shown through SCOPED_TRACE.
  const char* what;
  // Takes the lines by value, so each case damages its own copy and returns the file bytes.
  std::function<std::string(std::vector<std::string>)> damage;
  // The fragment the box must contain: first damaged line and total count of lines.
  const char* told;
};

std::vector<DamageCase> DamageCases() {
  return {
      {"a doubled layer line",
       [](std::vector<std::string> l) {
         l.insert(l.begin() + 32, l[32]);
         return Joined(l);
       },
       "38行目から合わせて1行"},
      {"a doubled test line: every test line below it has moved",
       [](std::vector<std::string> l) {
         l.insert(l.begin() + 38, l[38]);
         return Joined(l);
       },
       "40行目から合わせて45行"},
      {"two test lines swapped",
       [](std::vector<std::string> l) {
         std::swap(l[38], l[39]);
         return Joined(l);
       },
       "39行目から合わせて2行"},
      {"the coefficients line left out",
       [](std::vector<std::string> l) {
         l.erase(l.begin() + 6);
         return Joined(l);
       },
       "7行目から合わせて1行"},
      {"the title left out",
       [](std::vector<std::string> l) {
         l.erase(l.begin() + 1);
         return Joined(l);
       },
       "4行目から合わせて1行"},
      {"the file cut inside the base depth",
       [](std::vector<std::string> l) {
         // Keeps 29 lines and replaces "18\r\n" with a bare "1", so the file ends in the middle of
         // the base depth with no line end.
         l.resize(29);
         l[28] = "1";
         return Joined(l);
       },
       "29行目から合わせて1行"},
      {"a fraction in the Fc setting",
       [](std::vector<std::string> l) {
         l[84] = "2.5\r\n";
         return Joined(l);
       },
       "85行目から合わせて1行"},
      {"a line standing where a heading belongs",
       [](std::vector<std::string> l) {
         l[27] = "\"x\"\r\n";
         return Joined(l);
       },
       "28行目から合わせて2行"},
      {"the groundwater section without its heading",
       [](std::vector<std::string> l) {
         l.erase(l.begin() + 25);
         return Joined(l);
       },
       "26行目から合わせて1行"},
      {"101 layers declared and given",
       [](std::vector<std::string> l) {
         l[30] = "101,15\r\n";
         std::vector<std::string> layers;
         for (int i = 1; i <= 101; ++i) layers.push_back(std::to_string(i) + ".00,18,19,0,300,\"\",0\r\n");
         l.erase(l.begin() + 32, l.begin() + 37);
         l.insert(l.begin() + 32, layers.begin(), layers.end());
         return Joined(l);
       },
       "31行目から合わせて2行"},
      {"an elevation beyond the range of double",
       [](std::vector<std::string> l) {
         l[26] = "1e999,1.5\r\n";
         return Joined(l);
       },
       "27行目から合わせて1行"},
      {"a soil code beyond the range of int",
       [](std::vector<std::string> l) {
         // 4294967646 is 2^32 + 350, so a value cut to 32 bits would read back as the first
         // layer's original 350.
         l[32].replace(l[32].find(",350,"), 5, ",4294967646,");
         return Joined(l);
       },
       "33行目から合わせて1行"},
      {"the N value of the fifth test emptied",
       [](std::vector<std::string> l) {
         l[50] = "5.15,,30\r\n";
         return Joined(l);
       },
       "51行目から合わせて1行"},
      {"the groundwater emptied",
       [](std::vector<std::string> l) {
         l[26] = "3.25,\r\n";
         return Joined(l);
       },
       "27行目から合わせて1行"},
      {"the D50 of the fifth test emptied",
       [](std::vector<std::string> l) {
         l[51] = ",1,4.9,2.1,-1\r\n";
         return Joined(l);
       },
       "52行目から合わせて1行"},
      {"the file cut inside the last test line",
       [](std::vector<std::string> l) {
         l.resize(83);
         l[82] = l[82].substr(0, l[82].find(',', l[82].find(',') + 1));
         return Joined(l);
       },
       "83行目から合わせて1行"},
  };
}

class FrameCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(); }
  // Each test gets its own folder named with the process id and made the working directory.
  // Relative "EXEC=" names and "_datafile.tmp" therefore resolve inside it.
  void Prepare() {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("framecommands_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    runningprogram::PrepareFolder(m_folder, {"sand_si.dat", "fill_gravel.dat"});
    fs::current_path(m_folder);
    ::unsetenv("SET_VRN24_INI");
  }
  void Start(const std::string& commandLine) {
    // Fails the test at once if the program did not start.
    m_program = runningprogram::Start(commandLine, std::make_pair(1920, 1080));
    ASSERT_NE(m_program, nullptr);
    // Start-up routes the frame's commands to the command objects.
    ASSERT_NE(Frame()->findChild<FrameCommands*>(), nullptr);
  }
  // The working directory is restored before the folder holding it is removed.
  void TearDown() override {
    runningprogram::Stop(m_program);
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }

  CMainFrameWindow* Frame() const { return m_program->frame(); }
  // Sends the frame the same WM_COMMAND a menu choice would.
  void Command(int id) { SendMessage(HandleOf(Frame()), WM_COMMAND, id); }
  // Runs a command whose file dialog answers with `path`.
  void CommandWithFile(int id, const fs::path& path) {
    // The hook answers every file dialog with `path` and lasts only for this one command.
    FileDialogHook files([path](const FileDialogRequest&) { return path.string(); });
    Command(id);
  }
  bool SoilPageShown() const {
    // The page handle can be null until a document is open.
    const WindowHandle page = Frame()->tablePage(kSoilPage);
    return page && WidgetOf(page)->isVisible();
  }

  fs::path m_previous;
  fs::path m_folder;
  std::unique_ptr<CVarnet24> m_program;
  // Records every box for the whole test; tests clear it before counting.
  MessageBoxHook m_boxes;
};

TEST_F(FrameCommandsTest, OpenCalculateThroughTheDialogSaveAsAndReopen) {
  Start("");
  // Command 40002 opens a file, as the later reopen steps show.
  CommandWithFile(40002, m_folder / "sand_si.dat");
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
  EXPECT_TRUE(SoilPageShown());
  EXPECT_NE(Frame()->windowTitle().toStdString().find("[sand_si.dat]"), std::string::npos);
  // 40011 is the calculate command, on offer once a document is open.
  EXPECT_FALSE(Frame()->menu().isGreyed(40011));
  const int tests = g_Document->testCount;
  ASSERT_GT(tests, 0);

  struct Selection {
    const char* name;
    std::set<int> ticked;
    int enabledFigure, greyedFigure;
  };
  // Each row holds the dialog items to tick, a figure command that must become enabled and one
  // that must stay greyed.
  const Selection selections[] = {
      {"road H29 level 1 and building 2001", {kRoadH29, kRoadH29Level1, kBuild2001}, 40078, 40079},
      {"road H24 both levels and gas level 2",
       {kRoadH24, kRoadH24Level1, kRoadH24Level2, kGas, kGasLevel2},
       40065,
       40064},
      {"building 2019 and manufacturing", {kBuild2019, kPlant, kPlantLevel1, kPlantLevel2}, 40086, 40058},
  };
  for (const Selection& s : selections) {
    SCOPED_TRACE(s.name);
    DriveCalcModeDialog(s.ticked);
    Command(40011);
    EXPECT_FALSE(Frame()->menu().isGreyed(s.enabledFigure));
    EXPECT_TRUE(Frame()->menu().isGreyed(s.greyedFigure));
    // Every calculation writes the temporary copy.
    EXPECT_TRUE(fs::exists(m_folder / "_datafile.tmp"));
  }
  // The last run: building 2019 and manufacturing filled, nothing else allocated.
  ASSERT_NE(g_ResultStore.build2019, nullptr);
  ASSERT_NE(g_ResultStore.plant, nullptr);
  // Results are allocated only for the standards chosen in the last run.
  EXPECT_EQ(g_ResultStore.roadH29, nullptr);
  int judged = 0;
  for (int i = 0; i < tests; ++i) {
    const double fl = g_ResultStore.build2019->FL[i];
    EXPECT_GT(fl, 0.0) << i;
    // Counts FL values under 2.0, so the check below fails if every test came out at 2.0 or more.
    judged += fl < 2.0 ? 1 : 0;
    EXPECT_GT(g_ResultStore.plant->level[0]->L[i], 0.0) << i;
  }
  EXPECT_GT(judged, 0);

  // Save as, reopen, and the copy saved again is the same file byte for byte.
  CommandWithFile(40005, m_folder / "copy.dat");
  EXPECT_EQ(g_CurrentDataName, "copy.dat");
  const BoringRecord before = *g_Document;
  const std::uint32_t mask = CalcModeMask;
  // Another file is opened in between, so the reopen of copy.dat cannot pass on the document still
  // in memory.
  CommandWithFile(40002, m_folder / "fill_gravel.dat");
  EXPECT_EQ(g_CurrentDataName, "fill_gravel.dat");
  CommandWithFile(40002, m_folder / "copy.dat");
  // The calculation mode mask is restored from the saved file.
  EXPECT_EQ(CalcModeMask, mask);
  EXPECT_EQ(g_Document->testCount, before.testCount);
  EXPECT_EQ(g_Document->layerCount, before.layerCount);
  for (int i = 0; i < before.testCount; ++i) {
    EXPECT_NEAR(g_Document->nValue[i], before.nValue[i], 1e-9) << i;
    EXPECT_NEAR(g_Document->sptStart[i], before.sptStart[i], 1e-9) << i;
  }
  CommandWithFile(40005, m_folder / "copy2.dat");
  EXPECT_EQ(ReadBytes(m_folder / "copy2.dat"), ReadBytes(m_folder / "copy.dat"));
}

TEST_F(FrameCommandsTest, ABrokenFileLeavesThePreviousDocumentWorking) {
  Start("");
  CommandWithFile(40002, m_folder / "sand_si.dat");
  BoringRecord* const document = g_Document;
  const int tests = g_Document->testCount;
  m_boxes.clear();
  // A directory in the place of a file cannot be read.
  fs::create_directory(m_folder / "broken.dat");
  CommandWithFile(40002, m_folder / "broken.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "ファイルエラー！");
  EXPECT_EQ(g_Document, document);
  EXPECT_EQ(g_CurrentDataPath, (m_folder / "sand_si.dat").string());
  EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
  // The pages still work on the same record: save pulls them back and writes it.
  m_boxes.answerWith(mb::kIdYes);
  // The file is deleted first, so its reappearance proves the save command 40004 wrote it from the
  // pages.
  fs::remove(m_folder / "sand_si.dat");
  Command(40004);
  ASSERT_TRUE(fs::exists(m_folder / "sand_si.dat"));
  CommandWithFile(40002, m_folder / "sand_si.dat");
  EXPECT_EQ(g_Document->testCount, tests);
}

TEST_F(FrameCommandsTest, ADamagedFileOpensWithOneBoxNamingItsFirstDamagedLine) {
  Start("");
  // The first half of a file: the eighth test is cut short, the last seven are missing.
  WriteCutSample(m_folder, m_folder / "cut.dat");
  CommandWithFile(40002, m_folder / "cut.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_TRUE(Names(m_boxes.boxes()[0], "データファイル[" + (m_folder / "cut.dat").string() + "]"));
  EXPECT_TRUE(Names(m_boxes.boxes()[0], "61行目から合わせて23行"));
  EXPECT_EQ(m_boxes.boxes()[0].caption, "ファイルエラー！");
  // It opens all the same, with what could be read.
  EXPECT_EQ(g_CurrentDataName, "cut.dat");
  // The count of 15 from the header stands even though fewer tests were read.
  EXPECT_EQ(g_Document->testCount, 15);
  EXPECT_NEAR(g_Document->sptStart[6], 7.15, 1e-9);
  EXPECT_FALSE(Frame()->menu().isGreyed(40011));

  // Letters in number fields: the groundwater and a layer's non-liquefiable flag.
  std::vector<std::string> lines = SampleLines(m_folder / "sand_si.dat");
  ASSERT_EQ(lines[26], "3.25,1.5\r\n");
  lines[26] = "3.25,abc\r\n";
  lines[33].replace(lines[33].find(",0,300,"), 7, ",x,300,");
  std::ofstream letters(m_folder / "letters.dat", std::ios::binary);
  for (const std::string& line : lines) letters << line;
  // Closed so the bytes are on disk before the open reads them.
  letters.close();
  m_boxes.clear();
  CommandWithFile(40002, m_folder / "letters.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_TRUE(Names(m_boxes.boxes()[0], "27行目から合わせて2行"));
  EXPECT_EQ(g_CurrentDataName, "letters.dat");

  // A sound file opens without a word.
  m_boxes.clear();
  CommandWithFile(40002, m_folder / "sand_si.dat");
  EXPECT_TRUE(m_boxes.boxes().empty());
  EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
}

// Every kind of damage, opened with File > Open: one box naming the first damaged line and the
// count; the file opens all the same.
TEST_F(FrameCommandsTest, EveryKindOfDamageIsToldOnOpen) {
  const std::vector<std::string> lines = SampleLines(m_folder / "sand_si.dat");
  ASSERT_EQ(lines.size(), 85u);
  // These checks pin the line layout that the damage cases' fixed indexes rely on.
  ASSERT_EQ(lines[28], "18\r\n");
  ASSERT_EQ(lines[30], "5,15\r\n");
  ASSERT_EQ(lines[84], "1\r\n");
  Start("");
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.what);
    // The same file is rewritten for each case, while the program stays running and each open
    // replaces the last document.
    std::ofstream(m_folder / "damaged.dat", std::ios::binary | std::ios::trunc) << c.damage(lines);
    m_boxes.clear();
    CommandWithFile(40002, m_folder / "damaged.dat");
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_TRUE(Names(m_boxes.boxes()[0], "データファイル[" + (m_folder / "damaged.dat").string() + "]"));
    EXPECT_TRUE(Names(m_boxes.boxes()[0], c.told)) << m_boxes.boxes()[0].text;
    EXPECT_EQ(g_CurrentDataName, "damaged.dat");
  }
}

// An "EXEC=" start of a damaged file (every kind of damage, and every sample cut short in its
// tests) opens it with the one damage box and calculates nothing: the pages are shown for the user
// to check, as File > Open shows them, and the user calculates with 計算実行.
TEST_F(FrameCommandsTest, AnExecStartOfADamagedFileOpensItWithoutCalculating) {
  struct Copy {
    std::string what;
    std::string bytes;
    std::string told;
  };
  std::vector<Copy> copies;
  const std::vector<std::string> lines = SampleLines(m_folder / "sand_si.dat");
  // Every damage case above, plus each sample cut short at two thirds of its bytes.
  for (const DamageCase& c : DamageCases()) copies.push_back({c.what, c.damage(lines), c.told});
  for (const char* sample : {"fill_gravel.dat", "port_tau.dat", "sand_cgs.dat", "sand_si.dat"}) {
    const std::string whole = ReadBytes(fs::path(VRN_SOURCE_DIR) / "samples" / sample);
    copies.push_back(
        {std::string(sample) + " cut short", whole.substr(0, whole.size() * 2 / 3), "行目から合わせて"});
  }
  const std::string port = ReadBytes(fs::path(VRN_SOURCE_DIR) / "samples" / "port_tau.dat");
  const std::string reclaim = "\r\n0.9,200,1,0,1.2\r\n";
  // Ensures the pattern exists, so the replace below really empties the last field.
  ASSERT_NE(port.find(reclaim), std::string::npos);
  copies.push_back({"port_tau.dat with its τ factor emptied",
                    std::string(port).replace(port.find(reclaim), reclaim.size(), "\r\n0.9,200,1,0,\r\n"),
                    "23行目から合わせて1行"});
  for (const Copy& c : copies) {
    SCOPED_TRACE(c.what);
    std::ofstream(m_folder / "damaged.dat", std::ios::binary | std::ios::trunc) << c.bytes;
    // Removed so that its absence after start proves no calculation ran.
    fs::remove(m_folder / "_datafile.tmp");
    m_boxes.clear();
    // Each copy gets a fresh start, stopped at the end of the pass.
    Start("EXEC=damaged.dat");
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_TRUE(Names(m_boxes.boxes()[0], c.told)) << m_boxes.boxes()[0].text;
    EXPECT_TRUE(Names(m_boxes.boxes()[0], "計算の前に入力を確かめてください"));
    EXPECT_EQ(g_CurrentDataName, "damaged.dat");
    EXPECT_TRUE(SoilPageShown());
    EXPECT_FALSE(Frame()->figureWindow()->isVisible());
    EXPECT_EQ(g_ResultStore.stress, nullptr);
    EXPECT_FALSE(fs::exists(m_folder / "_datafile.tmp"));  // written by every calculation
    // The menu of an opened document: calculate and save on offer, no figure or list.
    EXPECT_FALSE(Frame()->menu().isGreyed(40011));
    EXPECT_FALSE(Frame()->menu().isGreyed(40004));
    // No figure command is offered when nothing has been calculated.
    EXPECT_EQ(CommandFinder(Frame()->menu()).FindFigureCommand(1, -1, -1), -1);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), FormatWindowTitle("damaged.dat", ""));
    runningprogram::Stop(m_program);
  }
}

// A file that is not a project file, or cannot be read whole, is refused with its reason: the
// document that was open stays, with its name; an "EXEC=" start calculates nothing.
TEST_F(FrameCommandsTest, AFileThatIsNotAProjectFileIsRefusedAndThePreviousDocumentStays) {
  const std::string sample = ReadBytes(m_folder / "sand_si.dat");
  const std::string notProject = "]はプロジェクトファイルではありません。";
  struct Refusal {
    const char* what;
    std::string bytes;
    // Zero keeps the written size; any other value is set with resize_file, which pads with zero
    // bytes.
    std::uintmax_t size;  // 0: as written
    std::string told;
  };
  const Refusal refusals[] = {
      {"an empty file", "", 0, notProject},
      {"a soil class table", ReadBytes(m_folder / "SoilClass.Tbl"), 0, notProject},
      {"the header lines alone", sample.substr(0, sample.find("\r\n\r\n") + 4), 0, notProject},
      {"a file too large to read", sample, kMaxInputFileBytes + 1,
       "]は大きすぎるため読み込めません（64MBまで）。"},
  };
  Start("");
  CommandWithFile(40002, m_folder / "sand_si.dat");
  BoringRecord* const document = g_Document;
  const int tests = g_Document->testCount;
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    const fs::path path = m_folder / "other.dat";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << r.bytes;
    if (r.size != 0) fs::resize_file(path, r.size);
    m_boxes.clear();
    CommandWithFile(40002, path);
    ASSERT_EQ(m_boxes.boxes().size(), 1u);
    EXPECT_EQ(m_boxes.boxes()[0].text,
              (r.size != 0 ? "ファイル[" : "データファイル[") + path.string() + r.told);
    EXPECT_EQ(m_boxes.boxes()[0].caption, "ファイルエラー！");
    EXPECT_EQ(g_Document, document);
    EXPECT_EQ(g_Document->testCount, tests);
    EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
    EXPECT_NE(Frame()->windowTitle().toStdString().find("[sand_si.dat]"), std::string::npos);
  }
  runningprogram::Stop(m_program);

  // An empty file also refused at an "EXEC=" start leaves no document, no path and no calculate
  // command.
  std::ofstream(m_folder / "empty.dat", std::ios::binary) << "";
  m_boxes.clear();
  Start("EXEC=empty.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  // The name appears as given on the command line, not made absolute.
  EXPECT_EQ(m_boxes.boxes()[0].text, "データファイル[empty.dat" + notProject);
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_EQ(g_ResultStore.stress, nullptr);
  EXPECT_EQ(g_CurrentDataPath, "");
  EXPECT_TRUE(Frame()->menu().isGreyed(40011));
}

TEST_F(FrameCommandsTest, AFailedSaveAsLeavesTheTitleAndSaveOnTheFileItCameFrom) {
  Start("");
  CommandWithFile(40002, m_folder / "sand_si.dat");
  const QString title = Frame()->windowTitle();
  m_boxes.clear();
  // A folder that cannot take the file.
  CommandWithFile(40005, m_folder / "no-such-folder" / "copy.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, "ファイルを保存できませんでした");
  EXPECT_EQ(Frame()->windowTitle(), title);
  EXPECT_EQ(g_CurrentDataPath, (m_folder / "sand_si.dat").string());
  EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
  m_boxes.answerWith(mb::kIdNo);
  Command(40004);
  // The second box is Save's overwrite question for sand_si.dat, the file the document came from.
  ASSERT_EQ(m_boxes.boxes().size(), 2u);
  EXPECT_EQ(m_boxes.boxes()[1].text,
            "既存ファイル[" + (m_folder / "sand_si.dat").string() + "]に上書きして良いですか？");
}

TEST_F(FrameCommandsTest, AnExecStartCalculatesTheFileWithoutAnyDialog) {
  ModalDialogWatch watch;
  Start("EXEC=fill_gravel.dat");
  // Lets posted work run while the watch is still active, so a dialog shown after start-up would
  // still be seen.
  QApplication::processEvents();
  watch.Stop();
  EXPECT_FALSE(watch.Seen());
  EXPECT_EQ(g_CurrentDataName, "fill_gravel.dat");
  EXPECT_NE(Frame()->windowTitle().toStdString().find("[fill_gravel.dat]"), std::string::npos);
  // The file selects building 2001 and road H24 and H29, both levels.
  EXPECT_EQ(CalcModeMask, calcmode::kBuild2001 | calcmode::kRoadH24 | calcmode::kRoadH29);
  ASSERT_NE(g_ResultStore.build, nullptr);
  ASSERT_NE(g_ResultStore.roadH24, nullptr);
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  EXPECT_EQ(g_ResultStore.port, nullptr);
  EXPECT_FALSE(Frame()->menu().isGreyed(40079));
  EXPECT_FALSE(Frame()->menu().isGreyed(40058));
  // A positive value at the first test shows this result table was filled.
  EXPECT_GT(g_ResultStore.roadH29->level[2]->L[0], 0.0);
  // The temporary copy shows the start ran a calculation.
  EXPECT_TRUE(fs::exists(m_folder / "_datafile.tmp"));
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(FrameCommandsTest, AnExecStartWithAFileThatCannotBeReadSaysSoAndCalculatesNothing) {
  // No such file exists in the folder: the start reports it, with no document, no path and no
  // calculation.
  Start("EXEC=missing.dat");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "ファイルエラー！");
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_EQ(g_ResultStore.stress, nullptr);
  EXPECT_EQ(g_CurrentDataPath, "");
  EXPECT_TRUE(Frame()->menu().isGreyed(40011));
}

}  // namespace
