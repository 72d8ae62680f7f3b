// SPDX-License-Identifier: MIT
// The convert_dump tool in a program folder laid out as scripts/run.sh lays it out: every real
// borehole of the import fixtures converts, each layer gets a soil class and unit weights, and the
// converted borehole calculates (calc_dump) with the road bridge H29 levels 1 and 2 and the building
// 2019 guideline selected; the tool's answers to the conversion's questions; the soil-name shares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932text.h"
#include "tests/document/import/importtestutil.h"
#include "tests/tools/toolrun.h"

namespace fs = std::filesystem;
using importtest::ReadBytes;

namespace {

const fs::path kFixtures = fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures";

struct ToolRun {
  int status = -1;
  std::vector<std::vector<std::string>> layers;  // the tab-separated fields of each output line
  std::string out;
  std::string errors;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

class ConvertDump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_folder = fs::temp_directory_path() / ("convert_dump_test_" + std::to_string(::getpid()));
    fs::remove_all(s_folder);
    fs::create_directories(s_folder);
    const std::string layOut =
        "bash '" VRN_SOURCE_DIR "/scripts/lay-out-data.sh' '" + s_folder.string() + "'";
    ASSERT_EQ(std::system(layOut.c_str()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(s_folder); }

  // Runs a tool in the program folder with the arguments; the output's tab-separated lines.
  static ToolRun Tool(const char* tool, const std::vector<std::string>& args) {
    const toolrun::ToolRun raw = toolrun::Run(s_folder, tool, args);
    ToolRun run{raw.status, {}, raw.out, raw.errors};
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) run.layers.push_back(Fields(line));
    return run;
  }
  static ToolRun Convert(const std::vector<std::string>& args) { return Tool(CONVERT_DUMP_PATH, args); }

  // A fixture copied into the program folder; its path there.
  static std::string Copy(const std::string& fixture) {
    fs::copy_file(kFixtures / fixture, s_folder / fixture, fs::copy_options::overwrite_existing);
    return (s_folder / fixture).string();
  }

  static fs::path s_folder;
};

fs::path ConvertDump::s_folder;

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), by);
  return text;
}

TEST_F(ConvertDump, EveryRealBoreholeConvertsWithClassesAndUnitWeightsAndCalculates) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFixtures)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("sjis_") || entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(name);
    ++files;
    // One of them has no groundwater record: the level is answered.
    const ToolRun run = Convert({"--water", "2.5", Copy(name)});
    ASSERT_EQ(run.status, 0) << run.errors;
    const fs::path dat = s_folder / (entry.path().stem().string() + ".DAT");
    ASSERT_TRUE(fs::exists(dat));
    ASSERT_FALSE(run.layers.empty());
    for (std::size_t k = 0; k < run.layers.size(); ++k) {
      const std::vector<std::string>& f = run.layers[k];
      ASSERT_EQ(f.size(), 6u) << run.out;
      EXPECT_EQ(f[0], std::to_string(k + 1));
      EXPECT_NE(f[2], "-1") << f[1];
      EXPECT_NE(f[5], "none") << f[1];
      EXPECT_GT(std::stod(f[3]), 0.0) << f[1];
      EXPECT_GT(std::stod(f[4]), 0.0) << f[1];
    }
    // Calculated with the standards the conversion is measured by.
    const fs::path calc = s_folder / (entry.path().stem().string() + "_calc.dat");
    std::ofstream(calc, std::ios::binary)
        << Replaced(ReadBytes(dat.string()), cp932::FromUtf8("\"道24L1 道24L2 \""),
                    cp932::FromUtf8("\"道29L1 道29L2 建2019 \""));
    const ToolRun calculated = Tool(CALC_DUMP_PATH, {calc.string()});
    EXPECT_EQ(calculated.status, 0) << calculated.errors;
    EXPECT_NE(calculated.out.find("roadH29.L1.PL = "), std::string::npos);
    EXPECT_NE(calculated.out.find("roadH29.L2T1.PL = "), std::string::npos);
    EXPECT_NE(calculated.out.find("build2019.PL = "), std::string::npos);
  }
  EXPECT_EQ(files, 10);

  // A few layers as the shipped tables give them.
  const ToolRun knet = Convert({"--water", "2.5", Copy("sjis_v210_knet.xml")});
  ASSERT_EQ(knet.layers.size(), 8u);
  EXPECT_EQ(knet.layers[1], (std::vector<std::string>{"2", "砂", "300", "18", "18", "exact"}));
  EXPECT_EQ(knet.layers[6], (std::vector<std::string>{"7", "シルト", "500", "14", "14", "exact"}));
  const ToolRun shiga = Convert({Copy("sjis_v400_shiga_201835400415-0005.xml")});
  ASSERT_EQ(shiga.layers.size(), 12u);
  EXPECT_EQ(shiga.layers[5], (std::vector<std::string>{"6", "粘土", "600", "14", "14", "exact"}));
}

TEST_F(ConvertDump, TheConversionsQuestionsAreAnsweredAsAsked) {
  const std::string knet = Copy("sjis_v210_knet.xml");
  const fs::path dat = s_folder / "sjis_v210_knet.DAT";
  fs::remove(dat);
  // No groundwater record and no --water: the conversion ends as a cancelled question ends it.
  ToolRun run = Convert({knet});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.layers.empty());
  EXPECT_FALSE(fs::exists(dat));
  EXPECT_NE(
      run.errors.find("message: 土層区分の判定: 警告：ボーリングデータは液状化判定の対象ではありません！"),
      std::string::npos)
      << run.errors;

  // The reference tables declined: no unit weights, and the notice says why.
  run = Convert({"--no-reference", "--water", "1.5", knet});
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.layers.size(), 8u);
  for (const auto& f : run.layers) EXPECT_EQ(f[3] + " " + f[4], "0 0") << f[1];
  EXPECT_NE(run.errors.find(" 参考値テーブルを参照しない：\n  地層 1：表土\n"), std::string::npos)
      << run.errors;

  // Converted again: the project file is replaced as answering yes does.
  run = Convert({"--water", "1.5", knet});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("上書きして良いですか？"), std::string::npos) << run.errors;
  EXPECT_EQ(run.layers[0][3], "19");

  // A ground-map text, and a file that is none.
  std::ofstream(s_folder / "map.txt", std::ios::binary) << cp932::FromUtf8(
      "ID 地点\r\nx\r\nx\r\n標高 5\r\n水位 1.5\r\nx\r\nx\r\nx\r\n砂, 0.00,1.50,12\r\n"
      "ｼﾙﾄ, 1.50,3.00,4\r\n");
  run = Convert({"--ground-map", "map.txt"});
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.layers.size(), 2u);
  EXPECT_EQ(run.layers[1], (std::vector<std::string>{"2", "ｼﾙﾄ", "500", "14", "14", "normalised"}));
  EXPECT_EQ(Convert({"missing.xml"}).status, 1);
  EXPECT_EQ(Convert({}).status, 2);
}

TEST_F(ConvertDump, SoilNameShares) {
  std::ofstream(s_folder / "names.tsv", std::ios::binary) << "count\tname\n3\t砂\n2\tｼﾙﾄ\n4\t謎の土\n1\t\n";
  const ToolRun run = Convert({"--soil-names", "names.tsv"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.out.find("2\tｼﾙﾄ\tnormalised\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("layers 10, names 4\n"
                         "exact: 3 layers, 30.0 %\n"
                         "normalised: 2 layers, 20.0 %\n"
                         "main soil: 0 layers, 0.0 %\n"
                         "none: 5 layers, 50.0 %\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
