// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/filedb.h"
#include "document/newdocument.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"

namespace fs = std::filesystem;

namespace {

std::string J(const char* utf8) { return cp932::FromUtf8(utf8); }

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A project file from UTF-8 lines, cp932 with CR LF.
std::string FileOf(const std::vector<std::string>& utf8Lines, bool lastLineEnd = true) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8Lines.size(); ++i) {
    bytes += cp932::FromUtf8(utf8Lines[i]);
    if (lastLineEnd || i + 1 < utf8Lines.size()) bytes += "\r\n";
  }
  return bytes;
}

// A sample project file with its 1-based line `number` replaced by a UTF-8 line.
std::string SampleWithLine(const char* sample, int number, const std::string& utf8Line) {
  const std::string bytes = ReadBytes(fs::path(VRN_SOURCE_DIR) / "samples" / sample);
  std::size_t start = 0;
  for (int n = 1; n < number; ++n) start = bytes.find('\n', start) + 1;
  const std::size_t end = bytes.find("\r\n", start);
  return bytes.substr(0, start) + cp932::FromUtf8(utf8Line) + bytes.substr(end);
}

// A damaged file and the damage its read records.
struct DamageCase {
  const char* what;
  std::vector<std::string> sections;  // after WithHeader's header, or the whole file
  bool lastLineEnd;
  int firstLine, lineCount;
  bool wholeFile = false;
};

class ProjectFileTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("vrn_projectfile_" + std::to_string(::getpid()) + "_" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    g_ConvertRate = 9.81;
    InitNewDocument();
  }
  void TearDown() override {
    FreeDocument();
    fs::remove_all(m_dir);
  }

  // Reads a file made of the given lines into a fresh document.
  int ReadLines(const std::vector<std::string>& utf8Lines, bool lastLineEnd = true) {
    const fs::path path = m_dir / "in.dat";
    WriteBytes(path, FileOf(utf8Lines, lastLineEnd));
    InitNewDocument();
    return m_db.ReadProjectFile(path.string());
  }

  // The header lines every test file starts with, then `sections`.
  static std::vector<std::string> WithHeader(std::vector<std::string> sections) {
    std::vector<std::string> lines{"(UNIT=SI)", "\"t\"", "\"b\"", "\"\"", ""};
    lines.insert(lines.end(), sections.begin(), sections.end());
    return lines;
  }

  BoringRecord& doc() { return *g_Document; }

  void ExpectDamage(const std::vector<DamageCase>& cases) {
    for (const DamageCase& c : cases) {
      SCOPED_TRACE(c.what);
      ASSERT_EQ(ReadLines(c.wholeFile ? c.sections : WithHeader(c.sections), c.lastLineEnd), 1);
      EXPECT_EQ(m_db.LastReadDamage().firstLine, c.firstLine);
      EXPECT_EQ(m_db.LastReadDamage().lineCount, c.lineCount);
    }
  }

  fs::path m_dir;
  CAsciiDB m_db;
};

// The counts and two tests of the program's test section: lines 6 to 14 after WithHeader.
const std::vector<std::string> kTwoTests{"\"地層数、貫入試験数\"",
                                         "0,2",
                                         "\"Ｎ値データ2\"",
                                         "1.15,4,30",
                                         "0.12,1,17.5,7.5,-1",
                                         "0,0,0.008,25,0,-1,-1,-1",
                                         "2.15,6,30",
                                         "0.21,1,8.4,3.6,-1",
                                         "0,0,0.03,12,0,-1,-1,-1"};

const char* const kSamples[] = {"sand_si.dat", "sand_cgs.dat", "fill_gravel.dat", "port_tau.dat"};

TEST_F(ProjectFileTest, EverySampleReadsAndWritesBackByteForByte) {
  CFileDB(m_db, VRN_SOURCE_DIR "/samples", "SoilClass.Tbl").ReadSoilClassTable();
  ASSERT_FALSE(m_db.SoilClasses().empty());
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    const fs::path sample = fs::path(VRN_SOURCE_DIR) / "samples" / name;
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile(sample.string()), 1);
    // Saving normalises first; the samples are already in order and their codes match the table.
    m_db.NormaliseBeforeSave();
    const fs::path out = m_dir / name;
    ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
    EXPECT_EQ(ReadBytes(out), ReadBytes(sample));
  }
}

TEST_F(ProjectFileTest, SampleContents) {
  ASSERT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/sand_si.dat"), 1);
  EXPECT_EQ(doc().unitSystem, 0);
  EXPECT_EQ(cp932::ToUtf8(doc().title.View()), "湾岸地区液状化検討業務");
  EXPECT_EQ(doc().layerCount, 5);
  EXPECT_EQ(doc().testCount, 15);
  EXPECT_NEAR(doc().calcDepth[0], 1.30, 1e-12);
  EXPECT_NEAR(doc().fc[7], 45.0, 1e-12);
  EXPECT_EQ(doc().soilCode[2], 10500);
  EXPECT_NE(CalcModeMask & 0x4000, 0u);

  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/sand_cgs.dat"), 1);
  EXPECT_EQ(doc().unitSystem, 1);  // no unit line
  EXPECT_NEAR(doc().gammaT[1], 1.835, 1e-12);
  EXPECT_EQ(doc().fillUnitWeight, 1.8);  // tf/m³

  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/fill_gravel.dat"), 1);
  EXPECT_EQ(doc().fillLayer[0], 1);
  EXPECT_EQ(doc().nonLiquefiable[3], 1);
  EXPECT_NEAR(doc().groundwaterDepth, 2.8, 1e-12);
  EXPECT_EQ(doc().formulaKind[3], 1);  // gravel
}

TEST_F(ProjectFileTest, LineFeedOnlyFilesAndSectionsCutShort) {
  std::string bytes = ReadBytes(VRN_SOURCE_DIR "/samples/fill_gravel.dat");
  std::string lf;
  for (char c : bytes) {
    if (c != '\r') lf.push_back(c);
  }
  WriteBytes(m_dir / "lf.dat", lf);
  ASSERT_EQ(m_db.ReadProjectFile((m_dir / "lf.dat").string()), 1);
  EXPECT_EQ(doc().testCount, 12);
  EXPECT_EQ(cp932::ToUtf8(doc().layerName[4].View()), "礫");
  EXPECT_EQ(doc().nef[11], -1);
  EXPECT_EQ(doc().fcSetting, 1);

  // The file ends in the middle of the second test: what was read stays.
  ASSERT_EQ(ReadLines(WithHeader({"\"地層数、貫入試験数\"", "0,2", "\"Ｎ値データ2\"", "1.15,7,30",
                                   "0.2,1,10,5,-1", "0,0,0.01,15,0,-1,-1,-1", "2.15,9,30"})),
            1);
  EXPECT_EQ(doc().testCount, 2);
  EXPECT_EQ(doc().fc[0], 15);
  EXPECT_EQ(doc().nValue[1], 9);
  EXPECT_EQ(doc().d50[1], 0);
}

// Damage is found where the reader turns text into numbers, and in the lines the sections and the
// counts call for; the file is read as always. The header of WithHeader is lines 1 to 5.
TEST_F(ProjectFileTest, DamagedLinesAreCountedFromTheFirstOne) {
  struct Case {
    const char* what;
    std::vector<std::string> sections;
    int firstLine, lineCount;
  };
  const std::vector<std::string> oneTest{"\"地層数、貫入試験数\"", "1,1", "\"地層データ\"",
                                         "2.50,18,19,0,300,\"砂\",0", "\"Ｎ値データ2\""};
  auto withTest = [&](const char* line1, const char* line2, const char* line3) {
    std::vector<std::string> lines = oneTest;
    lines.insert(lines.end(), {line1, line2, line3, "\"FC設定\"", "1"});
    return lines;
  };
  const Case cases[] = {
      {"sound, with empty optional fields and trailing blanks",
       withTest("1.15,4,30  ", "0.12,1,17.5,7.5,", "0,0,,25,0,,,"), 0, 0},
      {"sound, a third test line of two fields", withTest("1.15,4,30", "0.12,1,17.5,7.5,-1", "0,0"), 0, 0},
      {"blank single values", {"\"基盤深度\"", "", "\"低減係数\"", " ", "\"地盤種別\"", ""}, 7, 3},
      {"a letter in a test line", withTest("1.15,4,30", "0.12,1,17.5,7.5,-1", "0,0,x,25,0,-1,-1,-1"), 13, 1},
      {"a blank shifting the fields", withTest("1.15, 4,30", "0.12,1,17.5,7.5,-1", "0,0"), 11, 1},
      {"a broken number", withTest("1.15,4,30", "0.1.2,1,17.5,7.5,-1", "0,0"), 12, 1},
      {"a blank test line", withTest("1.15,4,30", "", "0,0"), 12, 1},
      {"the test section cut short",
       {"\"地層数、貫入試験数\"", "0,3", "\"Ｎ値データ2\"", "1.15,4,30", "0.12,1,17.5,7.5,-1", "0,0",
        "2.15,6,30"},
       13,
       5},
      {"the file ends after the counts", {"\"地層数、貫入試験数\"", "2,3"}, 8, 11},
      {"a layer missing: the next heading is taken for it and the tests are lost",
       {"\"地層数、貫入試験数\"", "2,1", "\"地層データ\"", "2.50,18,19,0,300,\"砂\",0", "\"Ｎ値データ2\"",
        "1.15,4,30", "0.12,1,17.5,7.5,-1", "0,0"},
       10,
       4},
      {"letters before the non-liquefiable flag",
       {"\"地層数、貫入試験数\"", "1,0", "\"地層データ\"", "2.50,18,19,abc,300,\"砂\",0"},
       9,
       1},
      {"an unquoted layer name",
       {"\"地層数、貫入試験数\"", "1,0", "\"地層データ\"", "2.50,18,19,0,300,砂,0"},
       9,
       1},
      {"letters for the groundwater and the fill",
       {"\"標高、地下水位\"", "10.5,abc", "\"上載盛土\"", "0,x,1"},
       7,
       2},
      {"a count that is not a whole number, and the layer it calls for",
       {"\"地層数、貫入試験数\"", "1.0,0"},
       7,
       2},
      {"letters in single values", {"\"基盤深度\"", "x", "\"FC設定\"", "two"}, 7, 2},
      {"a section cut short by the end of the file", {"\"高圧ガス係数\"", "0,0,0,0,0.21"}, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ReadLines(WithHeader(c.sections)), 1);
    EXPECT_EQ(m_db.LastReadDamage().firstLine, c.firstLine);
    EXPECT_EQ(m_db.LastReadDamage().lineCount, c.lineCount);
  }
  // Read as always: the letters moved the code into the flag.
  ASSERT_EQ(ReadLines(WithHeader(
                {"\"地層数、貫入試験数\"", "1,0", "\"地層データ\"", "2.50,18,19,abc,300,\"砂\",0"})),
            1);
  EXPECT_EQ(doc().nonLiquefiable[0], 300);
  // A file that cannot be read has no damage of its own.
  EXPECT_EQ(m_db.ReadProjectFile((m_dir / "none.dat").string()), 0);
  EXPECT_FALSE(m_db.LastReadDamage().Any());
}

// A file whose lines are not read as written says so: lines that no section reads, counts that drop
// layers or tests, numbers beyond the range of their type, and a last line cut short by the end of
// the file. The file is read as always. The header of WithHeader is lines 1 to 5.
TEST_F(ProjectFileTest, LinesOutOfPlaceNumbersOutOfRangeAndCutLastLinesAreDamage) {
  const std::vector<std::string> twoLayers{"\"地層数、貫入試験数\"", "2,0", "\"地層データ\"",
                                           "1.50,16,17,0,350,\"砂\",0", "6.80,18,19,0,300,\"砂\",0"};
  auto with = [](std::vector<std::string> lines, std::size_t at, const std::string& line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return lines;
  };
  auto lastLine = [](std::vector<std::string> lines, const std::string& line) {
    lines.back() = line;
    return lines;
  };
  std::vector<std::string> manyLayers{"\"地層数、貫入試験数\"", "101,0", "\"地層データ\""};
  for (int i = 1; i <= 101; ++i) manyLayers.push_back(std::to_string(i) + ".00,16,17,0,300,\"砂\",0");
  const std::vector<std::string> coefficients{"\"補正係数\"", "1,1.2,1.1,1,1.2,1,0,0,1", "0,0"};
  ExpectDamage({
      {"sound: the 0,0 line after the coefficients, blank lines, a whole last line without its end",
       with(with(with(with(coefficients, 3, ""), 4, "  "), 5, "\"FC設定\""), 6, "1"), false, 0, 0},
      {"sound: a number that underflows", {"\"標高、地下水位\"", "1e-999,1.5"}, true, 0, 0},
      {"a doubled layer line: the last layer line is left over", with(twoLayers, 3, twoLayers[3]), true, 11,
       1},
      {"a doubled test line: every test line below it has moved, the last is left over",
       with(kTwoTests, 3, kTwoTests[3]), true, 10, 6},
      {"a line standing where a heading belongs",
       {"\"標高、地下水位\"", "3.25,1.5", "\"基盤\"", "18", "\"FC設定\"", "1"},
       true,
       8,
       2},
      {"a heading left out", {"3.25,1.5", "\"基盤深度\"", "18"}, true, 6, 1},
      {"a 0,0 line anywhere else", {"\"FC設定\"", "1", "0,0"}, true, 8, 1},
      {"a layer count above 100", manyLayers, true, 7, 2},
      {"a test count above 100 with no test section", {"\"地層数、貫入試験数\"", "0,101"}, true, 7, 301},
      {"a real beyond the range of double", {"\"標高、地下水位\"", "1e999,1.5"}, true, 7, 1},
      {"an integer beyond the range of int",
       {"\"地層数、貫入試験数\"", "1,0", "\"地層データ\"", "1.50,16,17,0,4294967596,\"砂\",0", "\"FC設定\"",
        "4294967298"},
       true,
       9,
       2},
      {"a test line cut short", lastLine(kTwoTests, "0,0,0.03,12"), false, 14, 1},
      {"a layer line cut in its name", lastLine(twoLayers, "6.80,18,19,0,300,\"砂"), false, 10, 1},
      {"a layer line cut after its name", lastLine(twoLayers, "6.80,18,19,0,300,\"砂\","), false, 10, 1},
      {"a third test line of four fields", lastLine(kTwoTests, "0,0,0.03,12"), true, 14, 1},
      {"a coefficients line cut short", {"\"補正係数\"", "1,1.2,1.1,1,1.2"}, false, 7, 1},
      {"a seismic line cut after a comma", {"\"道路橋係数(H08)\"", "0,2,1,0.24,"}, false, 7, 1},
      {"a heading cut short", {"\"FC設定\"", "1", "\"FC設"}, false, 8, 1},
  });
  // Read as always; a real beyond the range of double stores what a field without a number does,
  // and the fields after it keep their values.
  ASSERT_EQ(ReadLines(WithHeader({"3.25,1.5", "\"基盤深度\"", "18"})), 1);
  EXPECT_EQ(doc().groundElevation, 0);
  EXPECT_EQ(doc().baseDepth, 18);
  ASSERT_EQ(ReadLines(WithHeader(manyLayers)), 1);
  EXPECT_EQ(doc().layerCount, 100);
  EXPECT_EQ(doc().layerBottom[99], 100);
  ASSERT_EQ(ReadLines(WithHeader({"\"標高、地下水位\"", "1e999,1.5", "\"基盤深度\"", "-1e999"})), 1);
  EXPECT_EQ(doc().groundElevation, 0);
  EXPECT_EQ(doc().groundwaterDepth, 1.5);
  EXPECT_EQ(doc().baseDepth, 0);
}

// A data line of another shape than its section's writers give it, a header line that is not a
// quoted text, a fraction in an integer field and a last line cut short of the end its writer gives
// the file are told at the line where they stand. WithHeader's header is lines 1 to 5.
TEST_F(ProjectFileTest, LinesOfAnotherShapeAreToldWhereTheyStand) {
  auto swapped = [](std::vector<std::string> lines, std::size_t at) {
    std::swap(lines[at], lines[at + 1]);
    return lines;
  };
  auto without = [](std::vector<std::string> lines, std::size_t at) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return lines;
  };
  const std::vector<std::string> older{
      "\"地盤種別\"", "1",         "\"道路橋新基準係数\"", "0,0.9,0,0", "0,0.85,0",
      "0,0.8,0,0",    "0,0.9,0,0", "0,0.85,0,0.5",         "0,0.8,0,0"};
  ExpectDamage({
      {"two test lines swapped", swapped(kTwoTests, 3), true, 9, 2},
      {"a test line dropped: the lines below it have moved, one is missing", without(kTwoTests, 4), true, 10,
       5},
      {"the elevation alone on its line", {"\"標高、地下水位\"", "12.8", "\"基盤深度\"", "18"}, true, 7, 1},
      {"the coefficients line left out: the 0,0 line stands in its place",
       {"\"補正係数\"", "0,0", "\"道路橋係数(H08)\"", "0,2,1,0.24,0.4,0.6"},
       true,
       7,
       1},
      {"a file cut inside its last number", {"\"基盤深度\"", "1"}, false, 7, 1},
      {"a whole test line without its line end, the Fc setting that follows it missing", kTwoTests, false, 14,
       1},
      {"fractions in integer fields",
       {"\"FC設定\"", "2.5", "\"高圧ガス係数\"", "0,1.5,0,0,0.21", "0,0,0,0,0.42", "\"補正係数\"",
        "1,1.2,1.1,1,1.2,1,0,0,1.0"},
       true,
       7,
       3},
      {"layer lines of four and five fields, a field after the fill flag, a name not closed, a fraction in a "
       "code",
       {"\"地層数、貫入試験数\"", "5,0", "\"地層データ\"", "2.50,18,19,0", "3.50,18,19,0,300",
        "4.50,18,19,0,300,\"砂\",0,1", "5.50,18,19,0,300,\"砂", "6.50,18,19,0,300.5,\"砂\",0"},
       true,
       9,
       5},
      {"the current M heading with four values",
       {"\"Ｍ，αmax，αB, αmaxKa, αB(港湾)\"", "8,200,170,0"},
       true,
       7,
       1},
      {"a seismic line with a field more", {"\"道路橋係数(H08)\"", "0,2,1,0.24,0.4,0.6,0"}, true, 7, 1},
      {"an older road-bridge line of three numbers", older, true, 10, 1},
      {"a ground type that does not start with a digit", {"\"地盤種別\"", "+1"}, true, 7, 1},
      {"the title left out: the blank line after the header is taken for the mode line",
       {"(UNIT=SI)", "\"b\"", "\"道路 \"", "", "\"FC設定\"", "1"},
       true,
       4,
       1,
       true},
      {"an unquoted boring number", {"\"t\"", "B-1", "\"道路 \"", "", "\"FC設定\"", "1"}, true, 2, 1, true},
      {"the boring number and the mode line swapped",
       {"\"t\"", "\"道路 \"", "\"B-1\"", "", "\"FC設定\"", "1"},
       true,
       3,
       1,
       true},
      {"a double quote inside the title",
       {"\"t\"x\"", "\"b\"", "\"\"", "", "\"FC設定\"", "1"},
       true,
       1,
       1,
       true},
  });
  // Read as always: the groundwater of the short elevation line stays 0.
  ASSERT_EQ(ReadLines(WithHeader({"\"標高、地下水位\"", "12.8"})), 1);
  EXPECT_EQ(doc().groundElevation, 12.8);
  EXPECT_EQ(doc().groundwaterDepth, 0);
}

// The forms the writers, the older files and the converted file give a project file are no damage.
TEST_F(ProjectFileTest, OddButValidFilesAreSound) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string sample = ReadBytes(VRN_SOURCE_DIR "/samples/sand_si.dat");
  std::string lf;
  for (char c : sample) {
    if (c != '\r') lf.push_back(c);
  }
  // As the borehole conversion writes it (CGS, the older M heading and test section, layer lines
  // without the fill flag, third test lines of three fields, no Fc setting).
  const std::vector<std::string> converted{"\"調査\"",
                                           "\"B-1\"",
                                           "\"道24L1 道24L2 \"",
                                           "\"補正係数\"",
                                           "1,1.2,1.1,1,1,1.1,0.2,0,1",
                                           "\"道路橋係数(H08)\"",
                                           "0,2,1,0.24,0.4,0.6",
                                           "\"道路橋係数(H24)\"",
                                           "0,2,0,0.18,0.48,0.6",
                                           "\"高圧ガス係数\"",
                                           "0,0,0,0,0.21",
                                           "0,0,0,0,0.42",
                                           "\"上載盛土\"",
                                           "0,1.8,1",
                                           "\"Ｍ，αmax，αB,αmaxKa\"",
                                           "8,200,170,0",
                                           "\"標高、地下水位\"",
                                           "3.5,1.2",
                                           "\"基盤深度\"",
                                           "0",
                                           "\"地層数、貫入試験数\"",
                                           "2,2",
                                           "\"地層データ\"",
                                           "5,1.85,1.85,0,300,\"砂\"",
                                           "25,1.8,1.9,-1,-1,\"粘土\"",
                                           "\"Ｎ値データ\"",
                                           "19.15,10,30",
                                           "0.2,1,30,0,-1",
                                           "0,0,0.05",
                                           "21.15,12,30",
                                           "0,1,0,0,0",
                                           "0,0,0"};
  const Case cases[] = {
      {"a sample without its final line end", sample.substr(0, sample.size() - 2)},
      {"a sample with LF line ends", lf},
      {"a converted file", FileOf(converted)},
      {"a converted file without its final line end", FileOf(converted, false)},
      {"the older sections, a short layer line, third test lines of two and three fields, no line end at the "
       "end",
       FileOf({"(UNIT=CGS)",
               "\"t\"",
               "\"b\"",
               "\"道路新 建築 \"",
               "",
               "\"地盤種別\"",
               "1",
               "\"Ｍ，αmax，αB,αmaxKa\"",
               "7.5,200,170,0",
               "\"道路橋新基準係数\"",
               "0,0.9,0,0",
               "0,0.85,0,0.55",
               "0,0.8,0,0",
               "0,0.9,0,0",
               "0,0.85,0,0",
               "0,0.8,0,0.9",
               "\"地層数、貫入試験数\"",
               "2,2",
               "\"地層データ\"",
               "2.50,18,19",
               "5.00,18,19,0,300,\"砂\"",
               "\"Ｎ値データ\"",
               "2.15,12,30",
               "0.2,0,10,5,12",
               "0,2",
               "3.15,12,30",
               "0.2,0,10,5,12",
               "0,2,0.01"},
              false)},
      {"empty optional fields, trailing blanks, doubled commas, a quote right after the code, an empty name",
       FileOf({"\"t\"", "\"\"", "\"\"", "", "\"地層数、貫入試験数\"", "2,2", "\"地層データ\"",
               "2.50,,18,,19,,0,,300,\"\",1  ", "6.00,17,18,0,300\"砂\",1", "\"Ｎ値データ2\"", "1.15,4,30  ",
               "0.12,1,17.5,7.5,", "0,0,,25,0,,,", "2.15,6,30", "0.21,1,8.4,3.6,-1", "0,0", "\"FC設定\"",
               "2"})},
      {"a sample whose test leaves its optional values empty",
       SampleWithLine("sand_si.dat", 53, "0,0,,,0,,,")},
      {"an older test section leaving its optional values empty",
       FileOf({"\"t\"", "\"b\"", "\"\"", "", "\"地層数、貫入試験数\"", "0,1", "\"Ｎ値データ\"", "2.15,12,30",
               "0.2,0,10,5,", "0,2,,,0,,,"})},
      {"sections missing, a file ending after one of them with its line end",
       FileOf({"\"t\"", "\"b\"", "\"\"", "", "\"基盤深度\"", "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(m_dir / "in.dat", c.bytes);
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile((m_dir / "in.dat").string()), 1);
    EXPECT_FALSE(m_db.LastReadDamage().Any()) << m_db.LastReadDamage().firstLine;
  }
}

// A file without the Fc setting reads as one holding "-1" does, with the fines content itself, so
// that saving it changes nothing that a calculation without the pages reads.
TEST_F(ProjectFileTest, AFileWithoutTheFcSettingReadsAsTheFinesContentAndSavesAsItReads) {
  const std::string sample = ReadBytes(VRN_SOURCE_DIR "/samples/sand_si.dat");
  const std::size_t fc = sample.rfind(J("\"FC設定\""));
  ASSERT_NE(fc, std::string::npos);
  WriteBytes(m_dir / "nofc.dat", sample.substr(0, fc));
  ASSERT_EQ(m_db.ReadProjectFile((m_dir / "nofc.dat").string()), 1);
  EXPECT_EQ(doc().fcSetting, 1);
  const BoringRecord first = doc();
  ASSERT_EQ(m_db.WriteProjectFile((m_dir / "saved.dat").string()), 1);
  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile((m_dir / "saved.dat").string()), 1);
  EXPECT_EQ(std::memcmp(&first, g_Document, sizeof first), 0);
  EXPECT_EQ(doc().fcSetting, 1);
}

// What the program ships and what the tests open must never be taken for damaged files.
TEST_F(ProjectFileTest, TheSamplesAndTheFixturesAreSound) {
  std::vector<fs::path> files;
  for (const char* folder : {"samples", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VRN_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.path().string().find("/fuzz/") == std::string::npos &&
          (extension == ".dat" || extension == ".DAT"))
        files.push_back(entry.path());
    }
  }
  ASSERT_GE(files.size(), 10u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile(file.string()), 1);
    EXPECT_FALSE(m_db.LastReadDamage().Any()) << m_db.LastReadDamage().firstLine;
  }
}

// A file needs one section to be a project file; "FC設定" stands for any.
// UTF-16 (little-endian, with its mark) of cp932 text of the Basic Multilingual Plane.
std::string Utf16Of(const std::string& cp932Text) {
  const std::string utf8 = cp932::ToUtf8(cp932Text);
  std::string out = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
    unsigned code = length == 1 ? b : length == 2 ? b & 0x1F : b & 0x0F;
    for (int k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += static_cast<char>(code & 0xFF);
    out += static_cast<char>(code >> 8);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// A file in which no line after the header is a section heading is another kind of file: refused,
// with the document as it was. One heading anywhere after the header makes a project file.
TEST_F(ProjectFileTest, AFileWithoutAnySectionHeadingIsRefusedAndTheDocumentKept) {
  const std::string sample = ReadBytes(VRN_SOURCE_DIR "/samples/sand_si.dat");
  struct Case {
    const char* what;
    std::string bytes;
    bool read;
  };
  const Case cases[] = {
      {"an empty file", "", false},
      {"the sample as UTF-16", Utf16Of(sample), false},
      {"a soil class table", ReadBytes(VRN_SOURCE_DIR "/samples/SoilClass.Tbl").substr(0, 2000), false},
      {"a results CSV", J("深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ\r\n 1.30,4.00,20.35\r\n"),
       false},
      {"the header alone", FileOf({"(UNIT=SI)", "\"t\"", "\"b\"", "\"\"", ""}), false},
      {"a heading only as the title", FileOf({"\"補正係数\"", "\"b\"", "\"\"", ""}), false},
      {"a heading only as the mode line", FileOf({"(UNIT=SI)", "\"t\"", "\"b\"", "\"FC設定\"", "1"}), false},
      {"one heading without its data", FileOf({"(UNIT=SI)", "\"t\"", "\"b\"", "\"\"", "\"FC設定\""}), true},
      {"one heading right after the mode line", FileOf({"\"t\"", "\"b\"", "\"\"", "\"FC設定\"", "2"}), true},
      {"an older section alone", FileOf({"\"t\"", "\"b\"", "\"\"", "\"地盤種別\"", "1"}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(m_dir / "in.dat", c.bytes);
    InitNewDocument();
    doc().title.Assign("kept");
    ASSERT_EQ(m_db.ReadProjectFile((m_dir / "in.dat").string()), c.read ? 1 : 0);
    EXPECT_EQ(m_db.LastReadRefusal().notProjectFile, !c.read);
    EXPECT_EQ(m_db.LastReadRefusal().readError, FileReadError::kNone);
    EXPECT_EQ(doc().title.Str(), c.read ? "t" : "kept");
  }
}

TEST_F(ProjectFileTest, AFileThatCannotBeReadWholeIsRefusedWithTheReason) {
  const fs::path large = m_dir / "large.dat";
  WriteBytes(large, ReadBytes(VRN_SOURCE_DIR "/samples/sand_si.dat"));
  fs::resize_file(large, kMaxInputFileBytes + 1);
  doc().title.Assign("kept");
  EXPECT_EQ(m_db.ReadProjectFile(large.string()), 0);
  EXPECT_EQ(m_db.LastReadRefusal().readError, FileReadError::kTooLarge);
  EXPECT_FALSE(m_db.LastReadRefusal().notProjectFile);
  EXPECT_EQ(doc().title.Str(), "kept");
  EXPECT_EQ(m_db.ReadProjectFile((m_dir / "none.dat").string()), 0);
  EXPECT_EQ(m_db.LastReadRefusal().readError, FileReadError::kCannotOpen);
  // A later read forgets the reason.
  ASSERT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/sand_si.dat"), 1);
  EXPECT_EQ(m_db.LastReadRefusal().readError, FileReadError::kNone);
}

// Lines ended by a lone CR (an old Macintosh editor) read as those ended by CR LF.
TEST_F(ProjectFileTest, LoneCarriageReturnsEndLines) {
  std::string cr;
  for (char c : ReadBytes(VRN_SOURCE_DIR "/samples/fill_gravel.dat")) {
    if (c != '\n') cr.push_back(c);
  }
  WriteBytes(m_dir / "cr.dat", cr);
  ASSERT_EQ(m_db.ReadProjectFile((m_dir / "cr.dat").string()), 1);
  EXPECT_FALSE(m_db.LastReadDamage().Any()) << m_db.LastReadDamage().firstLine;
  const BoringRecord fromCr = doc();
  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/fill_gravel.dat"), 1);
  EXPECT_EQ(std::memcmp(&fromCr, g_Document, sizeof fromCr), 0);
  EXPECT_EQ(doc().testCount, 12);
  EXPECT_EQ(cp932::ToUtf8(doc().layerName[4].View()), "礫");
}

TEST_F(ProjectFileTest, UnitLineDecidesTheUnitSystem) {
  ASSERT_EQ(ReadLines({"\"title only\"", "\"B-2\"", "\"港湾 \"", "\"FC設定\"", "1"}), 1);
  EXPECT_EQ(doc().unitSystem, 1);
  EXPECT_EQ(doc().title.Str(), "title only");
  EXPECT_EQ(doc().boringNo.Str(), "B-2");
  EXPECT_EQ(CalcModeMask, 0x20u);
  ASSERT_EQ(ReadLines({"(UNIT=CGS)", "\"x\"", "\"b\"", "\"\"", "\"FC設定\"", "1"}), 1);
  EXPECT_EQ(doc().unitSystem, 1);
  EXPECT_EQ(doc().title.Str(), "x");

  doc().unitSystem = 1;
  const fs::path out = m_dir / "cgs.dat";
  ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
  EXPECT_EQ(ReadBytes(out).rfind("\"x\"\r\n", 0), 0u);  // no unit line
  doc().unitSystem = 0;
  ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
  EXPECT_EQ(ReadBytes(out).rfind("(UNIT=SI)\r\n\"x\"\r\n", 0), 0u);
}

// The fill unit weight a file leaves out is the new-document weight in the file's own unit.
TEST_F(ProjectFileTest, AFileWithoutTheFillSectionGetsTheDefaultWeightInItsUnit) {
  struct Case {
    std::vector<std::string> lines;
    double weight;
  };
  const Case cases[] = {
      {{"\"t\"", "\"b\"", "\"\"", "\"FC設定\"", "1"}, 1.8},
      {{"(UNIT=CGS)", "\"t\"", "\"b\"", "\"\"", "\"FC設定\"", "1"}, 1.8},
      {{"(UNIT=SI)", "\"t\"", "\"b\"", "\"\"", "\"FC設定\"", "1"}, 18.0},
      {{"\"t\"", "\"b\"", "\"\"", "", "\"上載盛土\"", "0,2,1"}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    ASSERT_EQ(ReadLines(c.lines), 1);
    EXPECT_DOUBLE_EQ(doc().fillUnitWeight, c.weight);
  }
  // In SI that is the SI default, within the rounding of the conversion.
  ASSERT_EQ(ReadLines({"\"t\"", "\"b\"", "\"\"", "\"FC設定\"", "1"}), 1);
  m_db.ConvertUnits(0);
  EXPECT_NEAR(doc().fillUnitWeight, 17.658, 1e-9);
}

struct LayerCase {
  const char* line;
  double bottom, gammaT, gammaSat;
  int nonLiquefiable, code;
  const char* name;
  int fill;
};

TEST_F(ProjectFileTest, LayerLines) {
  const LayerCase cases[] = {
      {"2.50,18,19,0,12345,\"砂\",1", 2.5, 18, 19, 0, 12345, "砂", 1},
      {"2.50,,18,,19,,0,,12345,\"砂\",1", 2.5, 18, 19, 0, 12345, "砂", 1},
      {"3.00,17,18,1,500,\"\",1", 3.0, 17, 18, 1, 500, "", 1},
      {"4.00,17,18", 4.0, 17, 18, 0, 3, "", 0},
      {"5.00,17,18,0,300,\"シルト混じり砂", 5.0, 17, 18, 0, 300, "シルト混じり砂", 0},
      {"6.00,17,18,0,300\"砂\",1", 6.0, 17, 18, 0, 300, "砂", 1},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(ReadLines(WithHeader({"\"地層数、貫入試験数\"", "1,0", "\"地層データ\"", c.line})), 1);
    EXPECT_EQ(doc().layerCount, 1);
    EXPECT_DOUBLE_EQ(doc().layerBottom[0], c.bottom);
    EXPECT_DOUBLE_EQ(doc().gammaT[0], c.gammaT);
    EXPECT_DOUBLE_EQ(doc().gammaSat[0], c.gammaSat);
    EXPECT_EQ(doc().nonLiquefiable[0], c.nonLiquefiable);
    EXPECT_EQ(doc().soilCode[0], c.code);
    EXPECT_EQ(cp932::ToUtf8(doc().layerName[0].View()), c.name);
    EXPECT_EQ(doc().fillLayer[0], c.fill);
  }
}

TEST_F(ProjectFileTest, TestLinesAndNotGivenValues) {
  ASSERT_EQ(ReadLines(WithHeader({"\"地層数、貫入試験数\"", "0,3", "\"Ｎ値データ2\"",
                                   "2.15,12,30", "2.5,3,10,5,,", "0,0",
                                   "3.15,8,30", "0.2,0,10,5,12", "1.5,20,,,0,,,",
                                   "4.15,9,25", "0.3,1,10,5,12", "0,0,0.01,15,0,0.3,0.25,4"}),
                      false),
            1);
  // Test 0: d50 2.5 makes gravel; grading 3 becomes 1; an empty Ip is not given; the short third
  // line leaves the optional values of a new document.
  EXPECT_NEAR(doc().calcDepth[0], 2.3, 1e-12);
  EXPECT_EQ(doc().formulaKind[0], 1);
  EXPECT_EQ(doc().gradingClass[0], 1);
  EXPECT_EQ(doc().ip[0], -1);
  EXPECT_EQ(doc().d10[0], 0);
  EXPECT_EQ(doc().fc[0], 0);
  EXPECT_EQ(doc().rlGiven[0], -1);
  EXPECT_EQ(doc().lGiven[0], -1);
  EXPECT_EQ(doc().nef[0], -1);
  // Test 1: empty fields between commas are not given.
  EXPECT_EQ(doc().reservedValue[1], 1.5);
  EXPECT_EQ(doc().tauMax[1], 20);
  EXPECT_EQ(doc().d10[1], -1);
  EXPECT_EQ(doc().fc[1], -1);
  EXPECT_EQ(doc().formulaKind[1], 0);
  EXPECT_EQ(doc().rlGiven[1], -1);
  EXPECT_EQ(doc().nef[1], -1);
  // Test 2: every value, the last one on a line without a line end.
  EXPECT_NEAR(doc().calcDepth[2], 4.275, 1e-12);
  EXPECT_EQ(doc().d10[2], 0.01);
  EXPECT_EQ(doc().rlGiven[2], 0.3);
  EXPECT_EQ(doc().lGiven[2], 0.25);
  EXPECT_EQ(doc().nef[2], 4);
}

TEST_F(ProjectFileTest, SmallSections) {
  ASSERT_EQ(ReadLines(WithHeader({"\"FC設定\"", "-1", "\"補正係数\"", "0.8,1.2,1.1,1.1,1.2,1,0,0.25,0",
                                   "0,0", "\"標高、地下水位\"", "5.5,-2", "\"地層数、貫入試験数\"", "150,250",
                                   "\"その他の係数\"", "1", "\"上載盛土\"", "1.5,17.5,0",
                                   "\"Ｍ，αmax，αB, αmaxKa, αB(港湾)\"", "7.5,250,180,160,175,0",
                                   "\"基盤深度\"", "x"})),
            1);
  EXPECT_EQ(doc().fcSetting, 1);
  EXPECT_NEAR(g_StandardParams.ks, 0.16, 1e-12);      // 0.8·1.2·1.1·0.15 = 0.1584
  EXPECT_NEAR(g_StandardParams.fireKs, 0.2, 1e-12);   // 1.1·1.2·1·0.15 = 0.198
  EXPECT_EQ(g_StandardParams.fireKsDirect, 0.25);
  EXPECT_EQ(g_StandardParams.fireRegion, 0);
  EXPECT_EQ(doc().groundElevation, 5.5);
  EXPECT_EQ(doc().groundwaterDepth, 0);
  EXPECT_EQ(doc().layerCount, 100);
  EXPECT_EQ(doc().testCount, 100);
  EXPECT_EQ(doc().wholeDepth, 1);
  EXPECT_EQ(doc().fillThickness, 1.5);
  EXPECT_EQ(doc().fillUnitWeight, 17.5);
  EXPECT_EQ(doc().fillTopIsSurface, 0);
  EXPECT_EQ(doc().plantL1.kh, 0.21);  // a file without manufacturing blocks keeps the defaults
  EXPECT_EQ(g_StandardParams.alphaMax, 250);
  EXPECT_EQ(g_PortAlphaB, 175);
  EXPECT_EQ(g_MLineOption, 0);
  EXPECT_EQ(doc().baseDepth, 0);
}

TEST_F(ProjectFileTest, DepthReductionSlope) {
  struct Case {
    const char* line;
    double slope;
    int choice;
  };
  // The stored slope is kept as read; the choice is the nearest of the three at or above it.
  const Case cases[] = {{"0.015", 0.015, 0}, {"0.017", 0.017, 1}, {"0.02", 0.02, 2},
                        {"0.016", 0.016, 1}, {"0.027", 0.027, 2}, {"0.05", 0.015, 0},
                        {"", 0.015, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(ReadLines(WithHeader({"\"低減係数\"", c.line})), 1);
    EXPECT_DOUBLE_EQ(g_GammaDSlope, c.slope);
    EXPECT_EQ(g_GammaDSlopeChoice, c.choice);
  }
}

// An empty field after the last separator is an empty field, not a missing one: it replaces the
// new-document value (0 for a number, damaged, -1 for an optional value).
TEST_F(ProjectFileTest, EmptyLastField) {
  struct Case {
    std::vector<std::string> lines;
    std::function<double()> value;
    double expected;
    bool damaged;
  };
  const Case cases[] = {
      {{"\"地層数、貫入試験数\"", "0,1", "\"Ｎ値データ2\"", "2.15,12,30", "0.3,1,10,5,", "0,0"},
       [&] { return doc().ip[0]; },
       -1,
       false},
      {{"\"地層数、貫入試験数\"", "0,1", "\"Ｎ値データ2\"", "2.15,12,30", "0.3,1,10,5,12",
        "0,0,0.01,15,0,0.3,0.25,"},
       [&] { return doc().nef[0]; },
       -1,
       false},
      {{"\"補正係数\"", "1,1.2,1.1,1,1.2,1,0,0,"}, [] { return g_StandardParams.fireRegion; }, 0, true},
      {{"\"埋立地の液状化対策\"", "1.2,200,0,0,"}, [&] { return doc().tauFactor; }, 0, true},
      {{"\"埋立地の液状化対策\"", "1.2,200,0,0"}, [&] { return doc().tauFactor; }, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ASSERT_EQ(ReadLines(WithHeader(c.lines)), 1);
    EXPECT_EQ(c.value(), c.expected);
    EXPECT_EQ(m_db.LastReadDamage().Any(), c.damaged);
  }
}

// No writer leaves a number field empty but the optional values of a test (Ip, D10, Fc, RL, L,
// nef): an empty one elsewhere lost its value. It reads as 0, as always, and is damage at its line.
TEST_F(ProjectFileTest, AnEmptyFieldWhereEveryWriterWritesANumberIsDamage) {
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    std::function<double()> value;
  };
  // Ground type Ⅱ: the second line of each block is read, the Cz of the last one kept.
  const std::vector<std::string> olderRoad{"\"地盤種別\"",
                                           "1",
                                           "\"道路橋新基準係数\"",
                                           "0,0.9,0,0",
                                           "0,0.85,0,0.55",
                                           "0,0.8,0,0",
                                           "0,0.9,0,0",
                                           "0,,0,0",
                                           "0,0.8,0,0"};
  const Case cases[] = {
      {"the N value of the fifth test", SampleWithLine("sand_si.dat", 51, "5.15,,30"), 51,
       [&] { return doc().nValue[4]; }},
      {"the groundwater", SampleWithLine("sand_si.dat", 27, "3.25,"), 27,
       [&] { return doc().groundwaterDepth; }},
      {"the τ factor", SampleWithLine("port_tau.dat", 23, "0.9,200,1,0,"), 23,
       [&] { return doc().tauFactor; }},
      {"a D50", SampleWithLine("sand_si.dat", 52, ",1,4.9,2.1,-1"), 52, [&] { return doc().d50[4]; }},
      {"a penetration", SampleWithLine("sand_cgs.dat", 38, "1.15,4,"), 38,
       [&] { return doc().penetration[0]; }},
      {"a formula kind", SampleWithLine("sand_si.dat", 53, "0,0,0.08,7,,-1,-1,-1"), 53,
       [&] { return doc().formulaKind[4]; }},
      {"the fire-service region", SampleWithLine("sand_si.dat", 7, "1,1.2,1.1,1,1.2,1,0,0,"), 7,
       [] { return g_StandardParams.fireRegion; }},
      {"the elevation", SampleWithLine("fill_gravel.dat", 27, ",2.8"), 27,
       [&] { return doc().groundElevation; }},
      {"the M line's αmax", SampleWithLine("sand_si.dat", 25, "7.5,,170,150,170,1"), 25,
       [] { return g_StandardParams.alphaMax; }},
      {"a comma field: the fill's unit weight", SampleWithLine("fill_gravel.dat", 17, "0,,1"), 17,
       [&] { return doc().fillUnitWeight; }},
      {"a comma field of blanks: the H08 ground type",
       SampleWithLine("sand_si.dat", 10, "0, ,1,0.24,0.4,0.6"), 10, [&] { return doc().roadH14.groundType; }},
      {"the layer count", SampleWithLine("sand_si.dat", 31, ",15"), 31, [&] { return doc().layerCount; }},
      {"a layer's fill flag after the comma that calls for it",
       SampleWithLine("fill_gravel.dat", 33, "2.40,17,18,0,800,\"盛土\","), 33,
       [&] { return doc().fillLayer[0]; }},
      {"the older road-bridge Cz of the ground type's line", FileOf(WithHeader(olderRoad)), 13,
       [&] { return doc().roadH14.cz; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(m_dir / "in.dat", c.bytes);
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile((m_dir / "in.dat").string()), 1);
    EXPECT_EQ(m_db.LastReadDamage().firstLine, c.line);
    EXPECT_EQ(c.value(), 0);
  }
}

// The program writes every layer line with its fill flag; a line of the program's layout that lost
// it would read as "not fill" without a word. The converted and older files, whose tests stand in the
// older section, keep their short lines (OddButValidFilesAreSound).
TEST_F(ProjectFileTest, ALayerLineWithoutItsFillFlagIsDamageInTheProgramsLayout) {
  const struct {
    const char* what;
    std::string bytes;
    int line;
  } cases[] = {
      {"the fill flag 1 lost", SampleWithLine("fill_gravel.dat", 33, "2.40,17,18,0,800,\"盛土\""), 33},
      {"the fill flag 0 lost", SampleWithLine("sand_si.dat", 33, "1.50,16,17,0,350,\"シルト混じり砂\""), 33},
      {"a line of bottom and unit weights alone", SampleWithLine("sand_si.dat", 35, "9.40,17,18"), 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(m_dir / "in.dat", c.bytes);
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile((m_dir / "in.dat").string()), 1);
    EXPECT_EQ(m_db.LastReadDamage().firstLine, c.line);
    EXPECT_EQ(m_db.LastReadDamage().lineCount, 1);
  }
}

TEST_F(ProjectFileTest, OlderSections) {
  ASSERT_EQ(ReadLines(WithHeader({"\"地盤種別\"", "1", "\"Ｍ，αmax，αB,αmaxKa\"", "7.5,200,170,0",
                                   "\"道路橋新基準係数\"", "0,0.9,0,0", "0,0.85,0,0.55", "0,0.8,0,0",
                                   "0,0.9,0,0", "0,0.85,0,0.00005", "0,0.8,0,0.9",
                                   "\"地層数、貫入試験数\"", "0,1", "\"Ｎ値データ\"", "2.15,12,30", "0.2,0,10,5,12",
                                   "0,2,0.01,15,0,-1,-1,-1"})),
            1);
  EXPECT_EQ(doc().roadH14.groundType, 1);
  EXPECT_EQ(doc().roadH24.groundType, 1);
  EXPECT_EQ(g_AlphaMaxKa, 0);
  // Only the line of ground type Ⅱ counts in each block; a coefficient below 0.0001 is no entry.
  EXPECT_EQ(doc().roadH14.cz, 0.85);
  EXPECT_EQ(doc().roadH14.khg[1], 0.55);
  EXPECT_NEAR(doc().roadH14.khg[2], 0.60, 1e-12);
  EXPECT_EQ(doc().roadH14.direct, 1);
  EXPECT_EQ(doc().roadH24.area, 2);  // Cz 0.85 < 0.86
  EXPECT_EQ(doc().roadH24.direct, 0);
  // The older test section held τmax in tf/m², also in SI files.
  EXPECT_NEAR(doc().tauMax[0], 19.62, 1e-12);
}

TEST_F(ProjectFileTest, WriteThenReadKeepsEveryStoredField) {
  BoringRecord& d = doc();
  d.unitSystem = 0;
  d.title.Assign(J("試験「件名」"));
  d.boringNo.Assign("No.7");
  d.naturalFrequency = 1.75;
  d.waveKind = 1;
  d.roadH24.area = 3;
  d.gasL2.beta3 = 2;
  d.gasL2.kh = 0.336;
  d.plantL1.kh = 0.45;
  d.plantL2 = {1, 2.5, 3, 4, 2, 1, 0.64};
  d.fillThickness = -0.5;
  d.layerCount = 2;
  d.layerBottom[0] = 1.234;
  d.gammaT[0] = 17.6543219;
  d.soilCode[0] = 10500;
  d.layerName[0].Assign(J("砂質シルト"));
  d.layerBottom[1] = 5.5;
  d.testCount = 1;
  d.sptStart[0] = 1.15;
  d.nValue[0] = 7;
  d.penetration[0] = 30;
  d.tauMax[0] = 12.5;
  d.reservedValue[0] = 3.25;
  d.fcSetting = 2;
  g_StandardParams.ksDirect = 0.21;
  g_GammaDSlope = 0.017;
  CalcModeMask = 0x800 | 0x40;
  RoadH24LevelFlags = 1;

  const fs::path out = m_dir / "all.dat";
  ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(out.string()), 1);
  EXPECT_EQ(cp932::ToUtf8(doc().title.View()), "試験「件名」");
  EXPECT_EQ(doc().boringNo.Str(), "No.7");
  EXPECT_EQ(doc().naturalFrequency, 1.75);
  EXPECT_EQ(doc().waveKind, 1);
  EXPECT_EQ(doc().roadH24.area, 3);
  EXPECT_EQ(doc().gasL2.beta3, 2);
  EXPECT_EQ(doc().gasL2.kh, 0.336);
  // The manufacturing blocks come back as set on the page, not as new-document defaults.
  EXPECT_EQ(doc().plantL1.kh, 0.45);
  EXPECT_EQ(doc().plantL2.direct, 1);
  EXPECT_EQ(doc().plantL2.alpha0, 2.5);
  EXPECT_EQ(doc().plantL2.alpha1a, 3);
  EXPECT_EQ(doc().plantL2.alpha1b, 4);
  EXPECT_EQ(doc().plantL2.alpha2, 2);
  EXPECT_EQ(doc().plantL2.alpha3, 1);
  EXPECT_EQ(doc().plantL2.kh, 0.64);
  EXPECT_EQ(doc().fillThickness, -0.5);
  EXPECT_DOUBLE_EQ(doc().layerBottom[0], 1.23);  // 2 decimals
  EXPECT_DOUBLE_EQ(doc().gammaT[0], 17.6543);    // 6 significant digits
  EXPECT_EQ(doc().soilCode[0], 10500);
  EXPECT_EQ(cp932::ToUtf8(doc().layerName[0].View()), "砂質シルト");
  EXPECT_NEAR(doc().calcDepth[0], 1.3, 1e-12);
  EXPECT_EQ(doc().tauMax[0], 12.5);  // the current section keeps τmax as it is
  EXPECT_EQ(doc().reservedValue[0], 3.25);
  EXPECT_EQ(doc().fcSetting, 2);
  EXPECT_EQ(g_StandardParams.ksDirect, 0.21);
  EXPECT_EQ(g_GammaDSlopeChoice, 1);
  EXPECT_EQ(CalcModeMask, 0x840u);
  EXPECT_EQ(RoadH24LevelFlags, 1);
}

// What the program writes reads back with no damage: a new document in either unit, and one full of
// layers and tests with numbers %g writes with exponents, signs and names with commas and quotes.
TEST_F(ProjectFileTest, WrittenFilesReadBackWithoutDamage) {
  const fs::path out = m_dir / "written.dat";
  for (int unit : {0, 1}) {
    SCOPED_TRACE(unit);
    InitNewDocument();
    SetNewDocumentUnit(doc(), unit);
    ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
    InitNewDocument();
    ASSERT_EQ(m_db.ReadProjectFile(out.string()), 1);
    EXPECT_FALSE(m_db.LastReadDamage().Any()) << m_db.LastReadDamage().firstLine;
  }
  InitNewDocument();
  BoringRecord& d = doc();
  d.title.Assign(J("件名,\"引用\""));
  d.layerCount = kMaxLayers;
  for (int i = 0; i < kMaxLayers; ++i) {
    d.layerBottom[i] = 0.25 * (i + 1);
    d.gammaT[i] = 1e-7 * (i + 1);
    d.gammaSat[i] = -123456789.0 * i;
    d.soilCode[i] = i % 2 == 0 ? -1 : 2147483647;
    d.layerName[i].Assign(J("砂, \"礫\""));
    d.fillLayer[i] = i % 2;
  }
  d.testCount = kMaxTests;
  for (int i = 0; i < kMaxTests; ++i) {
    d.sptStart[i] = 1.15 + i;
    d.nValue[i] = 1e+21;
    d.penetration[i] = 30;
    d.d50[i] = 2.5e-5;
    d.gradingClass[i] = -3;
    d.tauMax[i] = 1234567;
    d.formulaKind[i] = 1;
  }
  d.plantL2.alpha0 = 2.25;
  ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(out.string()), 1);
  EXPECT_FALSE(m_db.LastReadDamage().Any()) << m_db.LastReadDamage().firstLine;
  EXPECT_EQ(doc().testCount, kMaxTests);
  EXPECT_EQ(doc().nValue[99], 1e+21);
}

TEST_F(ProjectFileTest, QuotesAndLineBreaksCannotBreakTheFile) {
  doc().title.Assign("A\"B\r\nC");
  doc().layerCount = 2;
  doc().layerName[0].Assign("x\"1");
  doc().fillLayer[0] = 0;
  doc().layerName[1].Assign("ok");
  doc().fillLayer[1] = 1;
  const fs::path out = m_dir / "q.dat";
  ASSERT_EQ(m_db.WriteProjectFile(out.string()), 1);
  InitNewDocument();
  ASSERT_EQ(m_db.ReadProjectFile(out.string()), 1);
  EXPECT_EQ(doc().title.Str(), "A'B  C");
  EXPECT_EQ(doc().layerCount, 2);
  EXPECT_EQ(doc().layerName[0].Str(), "x'1");
  EXPECT_EQ(doc().fillLayer[0], 0);
  EXPECT_EQ(doc().fillLayer[1], 1);
}

TEST_F(ProjectFileTest, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  MessageBoxHook hook;
  // The target is a folder holding a file: the new file cannot replace it.
  const fs::path target = m_dir / "busy.dat";
  fs::create_directories(target);
  WriteBytes(target / "keep", "previous");
  EXPECT_EQ(m_db.WriteProjectFile(target.string()), 0);
  EXPECT_EQ(ReadBytes(target / "keep"), "previous");
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "ファイルを保存できませんでした");
  EXPECT_EQ(hook.boxes()[0].caption, "警告");
  EXPECT_EQ(hook.boxes()[0].flags & mb::kIconMask, mb::kIconStop);
  // Nothing is left beside it.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir)) ++entries;
  EXPECT_EQ(entries, 1u);

  EXPECT_EQ(m_db.WriteProjectFile((m_dir / "missing" / "x.dat").string()), 0);
  EXPECT_EQ(hook.boxes().size(), 2u);

  // A link keeps pointing at the saved file.
  const fs::path real = m_dir / "real.dat";
  WriteBytes(real, "old");
  fs::create_symlink(real, m_dir / "link.dat");
  ASSERT_EQ(m_db.WriteProjectFile((m_dir / "link.dat").string()), 1);
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.dat"));
  EXPECT_EQ(ReadBytes(real).rfind("(UNIT=SI)", 0), 0u);

  // An existing file is replaced whole.
  const fs::path file = m_dir / "old.dat";
  WriteBytes(file, std::string(100000, '\x01'));
  ASSERT_EQ(m_db.WriteProjectFile(file.string()), 1);
  EXPECT_EQ(ReadBytes(file).find('\x01'), std::string::npos);
}

TEST_F(ProjectFileTest, NothingToReadOrNoDocument) {
  doc().layerCount = 3;
  EXPECT_EQ(m_db.ReadProjectFile((m_dir / "none.dat").string()), 0);
  EXPECT_EQ(doc().layerCount, 3);

  FreeDocument();
  MessageBoxHook hook;
  EXPECT_EQ(m_db.ReadProjectFile(VRN_SOURCE_DIR "/samples/sand_si.dat"), 0);
  EXPECT_EQ(m_db.WriteProjectFile((m_dir / "x.dat").string()), 0);
  EXPECT_EQ(hook.boxes().size(), 1u);
  EXPECT_FALSE(fs::exists(m_dir / "x.dat"));
}

TEST(SectionIdFromHeading, HeadingsAndOthers) {
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"補正係数\"")), kSectionCoefficients);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"Ｍ，αmax，αB,αmaxKa\"")), kSectionMLine);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"Ｍ，αmax，αB, αmaxKa, αB(港湾)\"")), kSectionMLine);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"Ｎ値データ2\"")), kSectionTests);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"Ｎ値データ\"")), kSectionTestsOld);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"その他の係数\"")), kSectionOther);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"製造設備係数\"")), kSectionPlant);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("\"補正係数")), kSectionNone);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading(J("0,0")), kSectionNone);
  EXPECT_EQ(CAsciiDB::SectionIdFromHeading("\"" + std::string(130, 'a') + "\""), kSectionNone);
}

}  // namespace
