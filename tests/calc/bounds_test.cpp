// SPDX-License-Identifier: MIT
// The bounds of the calculation leave every value of the shipped reference tables inside them: the
// typical values the borehole conversion fills in (VrnPrm2SI.Tbl, VrnPrm2.Tbl) and the example user
// reference tables (RefTbl/SI, RefTbl/CGS), each in its own unit system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calcbounds.h"

namespace {

namespace fs = std::filesystem;
namespace cb = calcbound;

// The numbers of each row of a table: the tab-separated fields after the quoted key and name (γt,
// γsat, Fc, Pc, Ip, D50, D10, flag).
std::vector<std::vector<double>> Rows(const fs::path& path) {
  std::vector<std::vector<double>> rows;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '"') continue;
    std::istringstream fields(line);
    std::string field;
    std::vector<double> numbers;
    for (int column = 0; std::getline(fields, field, '\t'); ++column)
      if (column >= 2) numbers.push_back(std::stod(field));
    rows.push_back(numbers);
  }
  return rows;
}

bool Within(double value, const cb::Bounds& bounds) { return value >= bounds.low && value <= bounds.high; }

TEST(CalcBounds, EveryReferenceValueLiesWithinTheBounds) {
  const fs::path samples = fs::path(VRN_SOURCE_DIR) / "samples";
  const struct {
    fs::path file;
    int unitSystem;  // 0 SI, 1 CGS
  } tables[] = {{samples / "VrnPrm2SI.Tbl", 0},
                {samples / "VrnPrm2.Tbl", 1},
                {samples / "RefTbl/SI/標準土質定数_SI.utl", 0},
                {samples / "RefTbl/CGS/標準土質定数_CGS.utl", 1}};
  for (const auto& t : tables) {
    const std::vector<std::vector<double>> rows = Rows(t.file);
    EXPECT_GE(rows.size(), 10u) << t.file;
    for (const std::vector<double>& r : rows) {
      ASSERT_EQ(r.size(), 8u) << t.file;
      const std::string row = t.file.filename().string() + ": γt " + std::to_string(r[0]);
      for (int weight : {0, 1}) EXPECT_TRUE(Within(r[weight], cb::kUnitWeight.Of(t.unitSystem, 9.81))) << row;
      for (int fines : {2, 3}) EXPECT_TRUE(Within(r[fines], cb::kPercentage)) << row;
      EXPECT_TRUE(Within(r[4], cb::kPlasticityIndex)) << row;
      for (int grain : {5, 6}) EXPECT_TRUE(Within(r[grain], cb::kGrainSize)) << row;
    }
  }
}

}  // namespace
