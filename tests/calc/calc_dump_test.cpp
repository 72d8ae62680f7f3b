// SPDX-License-Identifier: MIT
// Runs the calc_dump tool on project files and checks its output against the values worked out
// independently by golden/golden.py (relative tolerance 1e-7; settlement, worked out by hand to 4
// digits, absolute 1e-4): the fixtures of this folder and every sample of the program folder, whose
// output must also hold the keys of every standard its mode line selects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "calc/calcmessages.h"
#include "document/asciidb.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "platform/cp932text.h"
#include "tests/calc/boundcases.h"
#include "tests/tools/toolrun.h"

namespace fs = std::filesystem;

namespace {

struct DumpRun {
  int status = -1;
  std::map<std::string, std::string> values;
  std::string errors;
};

using toolrun::ReadAll;

// Runs calc_dump on `dat` in a temporary folder, where no client-site parameter file is found
// unless `kestrelText` gives one.
DumpRun RunDump(const fs::path& dat, const std::string& kestrelText = "") {
  const fs::path dir = fs::temp_directory_path() / ("calc_dump_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  if (!kestrelText.empty()) std::ofstream(dir / "kestrel.txt", std::ios::binary) << kestrelText;
  const toolrun::ToolRun run = toolrun::Run(dir, CALC_DUMP_PATH, {dat.string()});
  fs::remove_all(dir);
  return {run.status, toolrun::KeyValues(run.out), run.errors};
}

const fs::path kFixtures = fs::path(VRN_SOURCE_DIR) / "tests/calc/fixtures";

// A sample of the program folder as UTF-8 text.
std::string SampleText(const char* sample) {
  return cp932::ToUtf8(ReadAll(fs::path(VRN_SOURCE_DIR) / "samples" / sample));
}

// Runs calc_dump on a project file holding `utf8Text` in cp932.
DumpRun RunDumpOnText(const std::string& utf8Text) {
  const fs::path file =
      fs::temp_directory_path() / ("calc_dump_test_text_" + std::to_string(::getpid()) + ".dat");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << cp932::FromUtf8(utf8Text);
  DumpRun run = RunDump(file);
  fs::remove(file);
  return run;
}

// The value calc_dump printed for `key`; -1 and a failure when it printed none.
double ValueOf(const DumpRun& run, const std::string& key) {
  const auto it = run.values.find(key);
  EXPECT_NE(it, run.values.end()) << key;
  return it != run.values.end() ? std::stod(it->second) : -1.0;
}

struct Golden {
  const char* name;
  const char* messages;  // what calc_dump writes to standard error
};

class GoldenFixture : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenFixture, AgreesWithIndependentValues) {
  const DumpRun run = RunDump(kFixtures / (std::string(GetParam().name) + ".dat"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, GetParam().messages);
  const auto expected = toolrun::KeyValues(ReadAll(kFixtures / (std::string(GetParam().name) + ".expected")));
  ASSERT_GT(expected.size(), 100u);
  for (const auto& [key, text] : expected) {
    auto it = run.values.find(key);
    ASSERT_NE(it, run.values.end()) << key;
    const double want = std::stod(text), got = std::stod(it->second);
    const double tol = key.ends_with(".S") ? 1e-4 : 1e-7 * std::max(1.0, std::fabs(want));
    EXPECT_NEAR(got, want, tol) << key;
  }
  for (const auto& [key, text] : run.values) EXPECT_TRUE(std::isfinite(std::stod(text))) << key;
}

// The surface fixture's 5 m test has no D50: the road standards leave it out, and calc_dump says so as
// the program does.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GoldenFixture,
    ::testing::Values(
        Golden{"onepoint_si", ""}, Golden{"layers_cgs", ""}, Golden{"fill_si", ""},
        Golden{
            "surface_si",
            "message: 計算実行: 地層データの2行目：Ｄ５０が入力されていないため判定の対象外としました。\n"}));

TEST(CalcDump, ExitStatusAndMessages) {
  EXPECT_EQ(RunDump(kFixtures / "no-such-file.dat").status, 2);

  // The one-point fixture with a layer weight of 0 stops the run with the box on standard error.
  const fs::path broken = fs::temp_directory_path() / "calc_dump_test_broken.dat";
  std::string text = ReadAll(kFixtures / "onepoint_si.dat");
  const std::string layer = "25.00,18,19,";
  ASSERT_NE(text.find(layer), std::string::npos);
  text.replace(text.find(layer), layer.size(), "25.00,0,19,");
  std::ofstream(broken, std::ios::binary) << text;
  const DumpRun run = RunDump(broken);
  fs::remove(broken);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.values.empty());
  EXPECT_EQ(run.errors, "message: 計算エラー: γtの値が０以下です、正しいγtを入力して下さい。\n第1層（砂）\n");
}

// `text` without the line that starts with `start` (nothing when there is none).
std::string WithoutLine(std::string text, const std::string& start) {
  const auto at = text.find("\r\n" + start);
  if (at != std::string::npos) text.erase(at + 2, text.find("\r\n", at + 2) - at);
  return text;
}

// The one-point fixture without its layer, its test or both: refused with the box naming what is
// missing, nothing printed.
TEST(CalcDump, ABoreholeWithoutLayersOrTestsIsRefused) {
  const std::string original = ReadAll(kFixtures / "onepoint_si.dat");
  const std::string counts = "\r\n1,1\r\n", layer = "25.00,18,19,";
  const std::vector<std::string> test = {"9.85,10,30", "0.3,1,0,0,-1", "0,0,-1,5,0,-1,-1,5"};
  ASSERT_NE(original.find(counts), std::string::npos);
  ASSERT_NE(original.find(layer), std::string::npos);
  const struct {
    bool layers, tests;
    const char* text;
  } cases[] = {{false, true, calcmsg::kNoLayers},
               {true, false, calcmsg::kNoTests},
               {false, false, calcmsg::kNoLayersNoTests}};
  const fs::path file =
      fs::temp_directory_path() / ("calc_dump_test_empty_" + std::to_string(::getpid()) + ".dat");
  for (const auto& c : cases) {
    std::string text = original;
    text.replace(text.find(counts), counts.size(),
                 "\r\n" + std::to_string(c.layers ? 1 : 0) + "," + std::to_string(c.tests ? 1 : 0) + "\r\n");
    if (!c.layers) text = WithoutLine(text, layer);
    if (!c.tests)
      for (const std::string& line : test) text = WithoutLine(text, line);
    std::ofstream(file, std::ios::binary) << text;
    const DumpRun run = RunDump(file);
    EXPECT_EQ(run.status, 1) << c.text;
    EXPECT_TRUE(run.values.empty()) << c.text;
    EXPECT_EQ(run.errors, std::string("message: 計算エラー: ") + c.text + "\n");
  }
  fs::remove(file);
}

// Every sample with one line dropped or doubled: a copy the reader finds damaged gets the damage box
// naming its first damaged line and how many, and is not calculated (exit 3), as an "EXEC=" start
// leaves it; a copy read whole is calculated or stopped as any file.
TEST(CalcDump, EveryDamagedCopyOfEverySampleIsRefusedWithTheDamageBox) {
  const fs::path copy =
      fs::temp_directory_path() / ("calc_dump_test_damaged_" + std::to_string(::getpid()) + ".dat");
  int damaged = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VRN_SOURCE_DIR) / "samples")) {
    if (entry.path().extension() != ".dat") continue;
    const std::string bytes = ReadAll(entry.path());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = std::min(bytes.find('\n', at), bytes.size() - 1) + 1;
      lines.push_back(bytes.substr(at, end - at));
      at = end;
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
      for (const bool doubled : {false, true}) {
        std::string changed;
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (i != line || doubled) changed += i == line ? lines[i] + lines[i] : lines[i];
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << changed;
        InitNewDocument();
        CAsciiDB db;
        ASSERT_EQ(db.ReadProjectFile(copy.string()), 1);
        const ProjectFileDamage damage = db.LastReadDamage();
        FreeDocument();
        const DumpRun run = RunDump(copy);
        SCOPED_TRACE(entry.path().filename().string() + (doubled ? ": line doubled " : ": line dropped ") +
                     std::to_string(line + 1));
        if (!damage.Any()) {
          EXPECT_NE(run.status, 3) << run.errors;
          continue;
        }
        ++damaged;
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.values.empty());
        EXPECT_TRUE(run.errors.starts_with("message: ファイルエラー！: データファイル[" + copy.string() +
                                           "]の一部が壊れています。\n" + std::to_string(damage.firstLine) +
                                           "行目から合わせて" + std::to_string(damage.lineCount) + "行"))
            << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 4) << run.errors;  // one box
      }
    }
  }
  EXPECT_GT(damaged, 0);
  fs::remove(copy);
}

// Copies of the samples with numbers the calculation reads changed (boundcases.h; each file is
// calculated in its own unit system): beyond its bounds a value stops the run with the box that names
// it, its bounds and where it is set, and nothing is printed; on its bounds, or odd but possible (not
// given, not read by the standards the file selects, water above the surface, an excavation, a test
// reaching 1000 m, peat, rock), it is calculated to numbers.
TEST(CalcDump, ImpossibleValuesStopTheRunAndPossibleOnesOnTheBoundsAreCalculated) {
  using namespace boundcases;
  // `stop` (caption, text) the last box of the run, or null: calculated.
  const auto expect = [&](const std::string& text, const std::pair<const char*, std::string>* stop) {
    const DumpRun run = RunDumpOnText(text);
    if (!stop) {
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_GT(run.values.size(), 100u);
      for (const auto& [key, value] : run.values) EXPECT_TRUE(std::isfinite(std::stod(value))) << key;
      return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.values.empty());
    // The stop is the last box; notices of a stop in the run come before it.
    const std::string last = std::string("message: ") + stop->first + ": " + stop->second + "\n";
    EXPECT_TRUE(run.errors.ends_with(last)) << run.errors;
  };

  std::vector<Field> fields = Fields();
  // The gravitational sample: weights in tf/m3, τmax held in tf/m2 and shown in kgf/cm2, the bounds
  // those of SI converted with the factor 9.81 as values are (3 decimals), named rounded inwards
  // where the shown unit needs more digits. The weights of an SI file read as tf/m3 lie beyond.
  const char* cgsLayer2 = "\\n6\\.80,1\\.835,1\\.937,";
  const std::string cgsWeight = "0.51～3.058tf/m3";
  fields.push_back(Row("sand_cgs.dat", cgsLayer2, "\n6.80,{},1.937,",
                       Beyond("γt", cgsWeight, OnPage("地盤データ", 2)), {"3.0581", "0.509", "18"},
                       {"0.51", "3.058"}));
  fields.push_back(Row("sand_cgs.dat", cgsLayer2, "\n6.80,1.835,{},",
                       Beyond("γsat", cgsWeight, OnPage("地盤データ", 2)), {"0.5", "19"}, {"1", "3.058"}));
  fields.push_back(Row("sand_cgs.dat", "\\n0,0,0\\.008,25,0,-1,-1,-1\\r", "\n0,{},0.008,25,0,-1,-1,-1\r",
                       Beyond("τmax", "0～101.9kgf/cm2", OnPage("地層データ", 1)), {"1019.369"},
                       {"1000", "1019.368"}));
  for (const Field& field : fields) {
    const std::string text = SampleText(field.sample);
    const std::pair<const char*, std::string> stop{"計算エラー", field.stop};
    for (const bool stops : {true, false}) {
      for (const char* value : stops ? field.beyond : field.within) {
        SCOPED_TRACE(std::string(field.sample) + ":" +
                     std::regex_replace(Replacement(field, value), std::regex("[\\r\\n]"), " "));
        const std::string changed = Changed(text, field, value);
        ASSERT_NE(changed, text);
        expect(changed, stops ? &stop : nullptr);
      }
    }
  }

  std::vector<Variant> variants = Variants();
  // A file that lost its "(UNIT=SI)" line is read in tf/m3: its weights are no soil's.
  variants.push_back({"sand_si.dat without its unit line",
                      "sand_si.dat",
                      {{"^\\(UNIT=SI\\)\\r\\n", ""}},
                      "計算エラー",
                      Beyond("γt", "0.51～3.058tf/m3", OnPage("地盤データ", 1))});
  for (const Variant& variant : variants) {
    SCOPED_TRACE(variant.name);
    const std::string text = SampleText(variant.sample), changed = Applied(text, variant);
    ASSERT_NE(changed, text);
    const std::pair<const char*, std::string> stop{variant.caption, variant.text};
    expect(changed, &stop);
  }
}

// A run refused as typed shows its one box and nothing of the preparation: a start of 1015.15 for
// 10.15 would have deepened the last layer to 1015.45 m with its notice first.
TEST(CalcDump, ARunRefusedAsTypedShowsOnlyItsBox) {
  const std::string text = SampleText("sand_si.dat");
  const std::string typo = std::regex_replace(text, std::regex("\\n10\\.15,15,30"), "\n1015.15,15,30");
  ASSERT_NE(typo, text);
  const DumpRun run = RunDumpOnText(typo);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.values.empty());
  EXPECT_EQ(run.errors,
            "message: 計算エラー: 開始深度が扱える範囲（0～1000m）を超えています。\n"
            "（地層データのページの10行目で入力して下さい）\n");
}

// The stops of the stresses refuse the borehole as typed: one box, nothing of the preparation before
// it (the notice of the last layer deepened to the test below it), no results; the odd but possible
// boreholes beside them calculate to numbers.
TEST(CalcDump, AStopOfTheStressesIsTheRunsOnlyBox) {
  for (const boundcases::StressCase& c : boundcases::StressCases()) {
    SCOPED_TRACE(c.name);
    const std::string text = SampleText(c.sample), changed = boundcases::Applied(text, c);
    ASSERT_NE(changed, text);
    const DumpRun run = RunDumpOnText(changed);
    if (c.stop.empty()) {
      EXPECT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      EXPECT_GT(run.values.size(), 10u);
      for (const auto& [key, value] : run.values) EXPECT_TRUE(std::isfinite(std::stod(value))) << key;
      continue;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.values.empty());
    EXPECT_EQ(run.errors, "message: 計算エラー: " + c.stop + "\n");
  }
}

// Above an excavation's bottom, under a layer as heavy as the water, a test keeps a stored stress of 0
// and none at the time of the earthquake: each standard does with it what it does under a layer just
// heavier. The road standard leaves it out and judges the test below; the port ranks it without an
// acceleration (its N65 is worked out, the chart gives no zone) and the test below with one.
TEST(CalcDump, ATestAboveAnExcavationsBottomIsLeftToItsStandard) {
  using boundcases::ExcavatedFor;
  const std::string text = SampleText("sand_si.dat");
  for (const bool asHeavyAsWater : {true, false}) {
    SCOPED_TRACE(asHeavyAsWater ? "γsat 9.81" : "γsat 9.82");
    const auto run = [&](ExcavatedFor standard) {
      return RunDumpOnText(
          boundcases::Applied(text, boundcases::AboveAnExcavationsBottom(standard, asHeavyAsWater)));
    };
    const DumpRun road = run(ExcavatedFor::kRoadH24);
    ASSERT_EQ(road.status, 0) << road.errors;
    EXPECT_EQ(ValueOf(road, "roadH24.skip[0]"), 1.0);
    EXPECT_EQ(ValueOf(road, "roadH24.skip[1]"), 0.0);
    EXPECT_GT(ValueOf(road, "roadH24.L2T2.L[1]"), 0.0);
    EXPECT_GT(ValueOf(road, "roadH24.L2T2.FL[1]"), 0.0);

    const DumpRun port = run(ExcavatedFor::kPort);
    ASSERT_EQ(port.status, 0) << port.errors;
    EXPECT_EQ(ValueOf(port, "port.skip[0]"), 0.0);
    EXPECT_GT(ValueOf(port, "port.N1[0]"), 0.0);
    EXPECT_EQ(ValueOf(port, "port.accel[0]"), -1.0);
    EXPECT_EQ(ValueOf(port, "port.rank[0]"), 0.0);
    EXPECT_GT(ValueOf(port, "port.accel[1]"), 0.0);
    EXPECT_GT(ValueOf(port, "port.rank[1]"), 0.0);
  }
}

// A road-type standard selected with one level: the other level's value that no run could take
// neither stops the run nor is calculated (its PL and FL stay 0); the selected level is.
TEST(CalcDump, ALevelNotSelectedIsNeitherCheckedNorCalculated) {
  const std::string text = SampleText("sand_si.dat");
  for (const boundcases::LevelCase& c : boundcases::LevelCases()) {
    SCOPED_TRACE(c.name);
    const std::string changed = boundcases::WithOneLevel(text, c);
    ASSERT_NE(changed, text);
    const DumpRun run = RunDumpOnText(changed);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto value = [&](int slot, const char* field) {
      return ValueOf(run, std::string(c.standard) + "." + boundcases::SlotName(slot) + field);
    };
    EXPECT_GT(value(c.selected, ".PL"), 0.0);
    EXPECT_GT(value(c.selected, ".FL[5]"), 0.0);
    EXPECT_EQ(value(c.unselected, ".PL"), 0.0);
    EXPECT_EQ(value(c.unselected, ".FL[5]"), 0.0);
  }
}

// A result that is still no number within every bound (the client-site parameter file of the
// fire-service standard with a factor A of 1e308) stops the run instead of being printed.
TEST(CalcDump, AResultThatIsNoNumberStopsTheRun) {
  const DumpRun run =
      RunDump(fs::path(VRN_SOURCE_DIR) / "samples" / "sand_si.dat", "[parameterA]\n1e308\n[parameterB]\n0\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.values.empty());
  EXPECT_TRUE(run.errors.ends_with(
      "message: 計算エラー: "
      "計算結果に数値として扱えない値（桁あふれ）が出ました。入力値を確かめて下さい。\n"))
      << run.errors;
}

// The keys one selected standard must print for point 0.
std::vector<std::string> KeysOf(std::uint32_t bit) {
  using namespace calcmode;
  auto road = [](const std::string& s, std::vector<std::string> levels) {
    std::vector<std::string> k = {s + ".skip[0]"};
    for (const auto& l : levels)
      for (const char* f : {".PL", ".S", ".FL[0]", ".R[0]", ".L[0]", ".DE[0]"}) k.push_back(s + "." + l + f);
    return k;
  };
  switch (bit) {
    case kRoadOld:
      return {"roadOld.PL",   "roadOld.FL[0]", "roadOld.R[0]",
              "roadOld.L[0]", "roadOld.DE[0]", "roadOld.skip[0]"};
    case kBuild1988:
    case kBuild2001:
      return {"build.PL",   "build.Dcy",   "build.FL[0]",  "build.R[0]",
              "build.L[0]", "build.Na[0]", "build.skip[0]"};
    case kBuild2019:
      return {"build2019.PL", "build2019.Dcy", "build2019.FL[0]", "build2019.Na[0]", "build2019.skip[0]"};
    case kFireNew:
      return {"fireNew.PL",   "fireNew.FL[0]", "fireNew.R[0]",
              "fireNew.L[0]", "fireNew.DE[0]", "fireNew.skip[0]"};
    case kPort:
      return {"port.accel[0]", "port.N1[0]", "port.N2[0]", "port.rank[0]", "port.skip[0]"};
    case kReclaim:
      return {"reclaim.accel[0][0]", "reclaim.accel[3][0]", "reclaim.N[0]",
              "reclaim.rank[0][0]",  "reclaim.rank[3][0]",  "reclaim.skip[0]"};
    case kRoadH8:
      return road("roadH8", {"L2T1", "L2T2"});
    case kRoadH14:
      return road("roadH14", {"L2T1", "L2T2"});
    case kRoadH24:
      return road("roadH24", {"L1", "L2T1", "L2T2"});
    case kRoadH29:
      return road("roadH29", {"L1", "L2T1", "L2T2"});
    case kGas:
      return road("gas", {"L1", "L2T2"});
    case kPlant:
      return road("plant", {"L1", "L2T2"});
    default:
      return {};
  }
}

// 64-bit FNV-1a, as golden.py writes it beside the values of a sample.
std::string Fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Every value golden.py worked out for a sample; a sample changed since then must be worked out
// again (python3 tests/calc/golden/golden.py).
void ExpectSampleValues(const fs::path& sample, const DumpRun& run) {
  const fs::path file = kFixtures / "samples" / (sample.stem().string() + ".expected");
  ASSERT_TRUE(fs::exists(file)) << "no worked-out values for " << sample.filename()
                                << ": run tests/calc/golden/golden.py";
  const std::string text = ReadAll(file);
  ASSERT_EQ(text.substr(0, 17), "# sample-fnv1a = ");
  ASSERT_EQ(text.substr(17, 16), Fnv1a(ReadAll(sample)))
      << sample.filename() << " changed: run tests/calc/golden/golden.py";
  const auto expected = toolrun::KeyValues(text.substr(text.find('\n') + 1));
  for (const auto& [key, value] : expected) {
    auto it = run.values.find(key);
    ASSERT_NE(it, run.values.end()) << sample.filename() << ": " << key;
    const double want = std::stod(value);
    EXPECT_NEAR(std::stod(it->second), want, 1e-7 * std::max(1.0, std::fabs(want)))
        << sample.filename() << ": " << key;
  }
}

TEST(CalcDump, EverySamplePrintsTheKeysOfItsStandards) {
  const fs::path samples = fs::path(VRN_SOURCE_DIR) / "samples";
  int seen = 0;
  if (fs::is_directory(samples)) {
    for (const auto& entry : fs::directory_iterator(samples)) {
      if (entry.path().extension() != ".dat") continue;
      ++seen;
      InitNewDocument();
      CAsciiDB db;
      ASSERT_EQ(db.ReadProjectFile(entry.path().string()), 1) << entry.path();
      const std::uint32_t mask = CalcModeMask;
      const DumpRun run = RunDump(entry.path());
      EXPECT_EQ(run.status, 0) << entry.path() << "\n" << run.errors;
      if (run.status != 0) continue;
      for (std::uint32_t bit = 1; bit <= calcmode::kPlant; bit <<= 1) {
        if (!(mask & bit)) continue;
        for (const std::string& key : KeysOf(bit))
          EXPECT_TRUE(run.values.count(key)) << entry.path().filename() << ": " << key;
      }
      EXPECT_TRUE(run.values.count("stress.sv[0]")) << entry.path();
      ExpectSampleValues(entry.path(), run);
      FreeDocument();
    }
  }
  if (seen == 0) GTEST_SKIP() << "no sample project files yet";
}

}  // namespace
