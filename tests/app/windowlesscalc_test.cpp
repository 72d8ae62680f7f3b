// SPDX-License-Identifier: MIT
// calc_dump calculates a project file as the running program does: what it prints for a file is what
// it prints for the copy (_datafile.tmp) that the program writes when it opens and calculates the same
// file ("EXEC="), and the program's own PL agrees. Files without the Fc setting (as every converted
// borehole is), one whose last test lies below its last layer (the program deepens the layer with its
// box), and the real boreholes of the import fixtures as convert_dump converts them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "tests/app/realprogram.h"
#include "tests/app/sampleproject.h"
#include "tests/tools/toolrun.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// Every standard that needs no τmax, so that every test meets every kind of rule.
const char* const kModes =
    "道路 建1988 建2001 建2019 消防２ 高圧L1 高圧L2 道08T1 道08T2 道14L2 道24L1 道24L2 "
    "道29L1 道29L2 設備L1 設備L2 ";

class WindowlessCalc : public apptest::LaidOutProgram {
 protected:
  // calc_dump's values of `file`, run in the program folder.
  Values Dump(const fs::path& file) const {
    const toolrun::ToolRun run = toolrun::Run(m_folder, CALC_DUMP_PATH, {file.string()});
    EXPECT_EQ(run.status, 0) << file.filename() << "\n" << run.errors;
    return toolrun::KeyValues(run.out);
  }

  // The program started on `file` opens and calculates it: the boxes it raised, and calc_dump's
  // values of the file and of the copy the program wrote agree with each other and with the
  // program's road H29 level 1 PL.
  std::vector<MessageBoxRequest> ExpectTheProgramsValues(const fs::path& file) {
    m_boxes.clear();
    if (!Start("EXEC=" + file.string())) return {};
    const std::vector<MessageBoxRequest> boxes = m_boxes.boxes();
    EXPECT_TRUE(AnyFigureOrListEnabled()) << file.filename();
    const LevelResult* level = g_ResultStore.roadH29 ? g_ResultStore.roadH29->level[0] : nullptr;
    const double shownPL = level ? level->PL : -1.0;
    const fs::path copy = m_folder / "copy.dat";
    fs::copy_file(m_folder / "_datafile.tmp", copy, fs::copy_options::overwrite_existing);
    runningprogram::Stop(m_program);

    const Values ofFile = Dump(file), ofCopy = Dump(copy);
    EXPECT_GT(ofFile.size(), 100u) << file.filename();
    EXPECT_EQ(ofFile.size(), ofCopy.size()) << file.filename();
    int differing = 0;
    for (const auto& [key, text] : ofCopy) {
      const auto it = ofFile.find(key);
      const double want = std::stod(text);
      if (it == ofFile.end() || std::fabs(std::stod(it->second) - want) > 1e-9 * (1.0 + std::fabs(want)))
        ++differing;
    }
    EXPECT_EQ(differing, 0) << file.filename();
    const auto pl = ofFile.find("roadH29.L1.PL");
    EXPECT_TRUE(pl != ofFile.end() && std::fabs(std::stod(pl->second) - shownPL) < 1e-6) << file.filename();
    return boxes;
  }

  // The sample project with every standard that needs no τmax, changed by `change` (UTF-8 text).
  fs::path Sample(const char* name, std::string (*change)(const std::string&)) const {
    const std::string original = SampleProjectUtf8(kModes);
    const std::string changed = change(original);
    EXPECT_NE(changed, original) << name;
    WriteFileBytes((m_folder / name).string(), cp932::FromUtf8(changed));
    return m_folder / name;
  }

  MessageBoxHook m_boxes;
};

TEST_F(WindowlessCalc, AFileWithoutTheFcSettingOrWithAShallowLastLayerGivesWhatTheProgramShowed) {
  const fs::path noSetting = Sample("no_setting.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("\"FC設定\"\r\n1\r\n"), "");
  });
  EXPECT_TRUE(ExpectTheProgramsValues(noSetting).empty());

  // The last test starts at 11.15 m with 30 cm of penetration: the last layer must reach 11.45 m.
  const fs::path shallow = Sample("shallow.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("12\\.00,18,19\\.5,"), "10.00,18,19.5,");
  });
  const std::vector<MessageBoxRequest> boxes = ExpectTheProgramsValues(shallow);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "計算実行");
  EXPECT_NE(boxes[0].text.find("（10.00m）を\n地層データの最下端の計算深度（11.45m）に変更しました"),
            std::string::npos)
      << boxes[0].text;
}

TEST_F(WindowlessCalc, EveryRealBoreholeAsConvertedGivesWhatTheProgramShowed) {
  const fs::path fixtures = fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures";
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fixtures)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("sjis_") || entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(name);
    ++files;
    fs::copy_file(entry.path(), m_folder / name, fs::copy_options::overwrite_existing);
    const toolrun::ToolRun converted = toolrun::Run(m_folder, CONVERT_DUMP_PATH, {"--water", "2.5", name});
    ASSERT_EQ(converted.status, 0) << converted.errors;
    // The converted file as it is, but calculated for every standard that needs no τmax.
    const fs::path dat = m_folder / (entry.path().stem().string() + ".DAT");
    std::string text = cp932::ToUtf8(toolrun::ReadAll(dat));
    ASSERT_EQ(text.find("FC設定"), std::string::npos);
    const std::string modes =
        std::regex_replace(text, std::regex("\"道24L1 道24L2 \""), std::string("\"") + kModes + "\"");
    ASSERT_NE(modes, text);
    text = modes;
    WriteFileBytes(dat.string(), cp932::FromUtf8(text));
    ExpectTheProgramsValues(dat);
  }
  EXPECT_EQ(files, 10);
}

// Copies of sand_si.dat as a user's hand or a broken disk leaves them, each started with "EXEC=" and
// given to calc_dump: a damaged copy gets the damage box and no calculation from both, an entry that
// the pages refuse gets the pages' report from both, a value that the check before the run or the run
// itself stops gets the same stop from both, and every other copy is calculated to the same values.
TEST_F(WindowlessCalc, ADamagedOrRefusedCopyIsRefusedByBothWithTheSameTextOrCalculatedAlike) {
  const struct {
    const char* name;
    const char* from;  // a regex on the UTF-8 text, and its replacement
    const char* to;
    int status;        // calc_dump's: 0 calculated, 1 stopped, 3 damaged
    const char* told;  // a part of the one box both raise; null: no box
  } copies[] = {
      {"as shipped", "", "", 0, nullptr},
      {"a base acceleration of 170 (the page gives back 200)", "\n1\\.2,200,0,0,1", "\n1.2,170,0,0,1", 0,
       nullptr},
      {"the last test's start negative (the page drops the test)", "\n15\\.15,32,30", "\n-15.15,32,30", 0,
       nullptr},
      {"a letter in an N value", "\n5\\.15,12,30", "\n5.15,1x,30", 3, "51行目から合わせて1行"},
      {"a doubled layer line", "(\n1\\.50,16,17,[^\n]*)", "$1$1", 3, "の一部が壊れています。"},
      {"a fraction in the test count", "\n5,15\r", "\n5,15.5\r", 3, "の一部が壊れています。"},
      {"the first start negative", "\n1\\.15,4,30", "\n-1.15,4,30", 1,
       "1行目で［開始深度］が数値ではありません！"},
      {"a penetration negative", "\n2\\.15,6,30", "\n2.15,6,-30", 1,
       "2行目で［貫入量］が数値ではありません！"},
      {"an N value negative", "\n3\\.15,8,30", "\n3.15,-8,30", 1, "3行目で［Ｎ値］が数値ではありません！"},
      {"an Fc negative, without silt and clay to fill it", "\n0\\.25,1,5\\.6,2\\.4,-1\r\n0,0,0\\.06,8,0,",
       "\n0.25,1,-1,-1,-1\r\n0,0,0.06,-8,0,", 1, "3行目で［Ｆｃ］が数値ではありません！"},
      {"the first layer bottom negative", "\n1\\.50,16,17,", "\n-1.50,16,17,", 1,
       "1行目で［下端深度］が数値ではありません！"},
      {"a negative direct gas kh", "\n0,0,0,0,0\\.21", "\n1,0,0,0,-0.21", 1,
       "［高圧ガス 水平設計震度 レベル1］が数値ではありません！"},
      {"a fill 1e300 m thick", "\n0,18,1\r", "\n1e300,18,1\r", 1, "上載盛土厚が扱える範囲"},
      {"a γt of 1e308", "\n1\\.50,16,17,", "\n1.50,1e308,17,", 1, "γtが扱える範囲（5～30kN/m3）"},
  };
  const std::string sample =
      cp932::ToUtf8(toolrun::ReadAll(fs::path(VRN_SOURCE_DIR) / "samples" / "sand_si.dat"));
  for (const auto& c : copies) {
    SCOPED_TRACE(c.name);
    const std::string changed = *c.from ? std::regex_replace(sample, std::regex(c.from), c.to) : sample;
    if (*c.from) {
      ASSERT_NE(changed, sample);
    }
    const fs::path file = m_folder / "copy_of_sand_si.dat";
    WriteFileBytes(file.string(), cp932::FromUtf8(changed));

    const toolrun::ToolRun dumped = toolrun::Run(m_folder, CALC_DUMP_PATH, {file.string()});
    EXPECT_EQ(dumped.status, c.status) << dumped.errors;

    m_boxes.clear();
    ASSERT_TRUE(Start("EXEC=" + file.string()));
    std::string shown;
    for (const MessageBoxRequest& box : m_boxes.boxes())
      shown += "message: " + box.caption + ": " + box.text + "\n";
    EXPECT_EQ(dumped.errors, shown);
    EXPECT_EQ(m_boxes.boxes().size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_NE(shown.find(c.told), std::string::npos) << shown;
    }
    const bool calculated = AnyFigureOrListEnabled();
    EXPECT_EQ(calculated, c.status == 0);
    if (!calculated) {
      runningprogram::Stop(m_program);
      continue;
    }
    // The program's own results, and calc_dump's of the copy it wrote, are calc_dump's of the file.
    std::map<std::string, double> ofProgram;
    for (int i = 0; i < g_Document->testCount; ++i) {
      const std::string at = "[" + std::to_string(i) + "]";
      ofProgram["stress.sv" + at] = g_ResultStore.stress->GetTotalStress(i);
      ofProgram["roadH29.L2T1.FL" + at] = g_ResultStore.roadH29->level[1]->FL[i];
      ofProgram["reclaim.accel[1]" + at] = g_ResultStore.reclaim->alphaEq[1][i];
      ofProgram["reclaim.rank[3]" + at] = g_ResultStore.reclaim->rank[3][i];
    }
    ofProgram["roadH29.L1.PL"] = g_ResultStore.roadH29->level[0]->PL;
    const fs::path written = m_folder / "written.dat";
    fs::copy_file(m_folder / "_datafile.tmp", written, fs::copy_options::overwrite_existing);
    runningprogram::Stop(m_program);
    const Values ofFile = toolrun::KeyValues(dumped.out), ofWritten = Dump(written);
    for (const auto& [key, want] : ofProgram) {
      const auto it = ofFile.find(key);
      ASSERT_NE(it, ofFile.end()) << key;
      EXPECT_NEAR(std::stod(it->second), want, 1e-8 * (1.0 + std::fabs(want))) << key;  // "%.9g"
    }
    EXPECT_EQ(ofWritten.size(), ofFile.size());
    for (const auto& [key, text] : ofWritten) {
      const auto it = ofFile.find(key);
      ASSERT_NE(it, ofFile.end()) << key;
      EXPECT_NEAR(std::stod(it->second), std::stod(text), 1e-9 * (1.0 + std::fabs(std::stod(text)))) << key;
    }
  }
}

}  // namespace
