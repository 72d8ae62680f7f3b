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

}  // namespace
