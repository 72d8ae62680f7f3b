// SPDX-License-Identifier: MIT
// The list files of a calculated sample: every standard of samples/sand_si.dat is calculated
// without a window, and each list file's rows carry the depths and FL values of the result records.
#include <gtest/gtest.h>

#include <sstream>

#include "document/calcmode.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "tests/calc/calculatedsample.h"
#include "views/lists/listexport.h"

namespace {

// Splits at LF, drops a trailing CR, then splits at commas; inner empty fields stay, but a last
// empty field after a final comma is not kept, and a blank line gives an empty row.
std::vector<std::vector<std::string>> Rows(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream fieldsIn(line);
    for (std::string field; std::getline(fieldsIn, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

class CalculatedLists : public CalculatedSampleSuite {
 protected:
  // Runs once for every test of the suite: the global H8 type flags are set before Calculate so
  // the calculation reads them.
  static void SetUpTestSuite() {
    RoadH8TypeFlags = 3;
    Calculate(VRN_SOURCE_DIR "/samples/sand_si.dat", std::nullopt);
  }
};

TEST_F(CalculatedLists, RoadFamilyRowsCarryTheRecordsValues) {
  const lists::ListInputs in = lists::ListInputs::FromGlobals();
  const BoringRecord& doc = *g_Document;
  for (FigureKind kind : {14, 15, 16, 17, 18, 19, 21, 22, 24, 25, 26}) {
    SCOPED_TRACE(kind);
    const RoadResultTable* table = lists::RoadListRecord(g_ResultStore, kind);
    ASSERT_NE(table, nullptr);
    const std::optional<std::string> bytes = lists::BuildListFile(kind, 0, in);
    ASSERT_TRUE(bytes.has_value());
    const auto rows = Rows(*bytes);
    std::size_t header = 0;
    while (header < rows.size() && (rows[header].empty() || rows[header][0] != cp932::FromUtf8("深度"))) ++header;
    ASSERT_LT(header, rows.size());
    const int curves = lists::IsTwoCurveList(kind) ? 2 : 1;
    int judged = 0;
    // The loop stops at the test count, at the file's end, or at a row of 4 fields or fewer.
    for (int i = 0; i < doc.testCount && header + 1 + i < rows.size() && rows[header + 1 + i].size() > 4; ++i) {
      const auto& row = rows[header + 1 + i];
      // 9 fields plus 3 per curve: 12 for one curve, 15 for two.
      ASSERT_EQ(row.size(), 9u + 3 * curves) << i;
      EXPECT_EQ(row[0], cnum::Format("%.3f", doc.GetCalcDepth(i)));
      for (int c = 1; c <= curves; ++c) {
        // The FL values are the last fields: on a 15-field row curve 1 is field 13 and curve 2 is
        // field 14.
        const std::string fl = row[row.size() - 1 - (curves - c)];
        if (table->notTarget[i]) {
          EXPECT_EQ(fl, "*");
        } else {
          EXPECT_EQ(fl, cnum::Format("%.3f", table->GetFL(kind, c, i)));
          ++judged;
        }
      }
    }
    // Fails when every point was written "*", so that the value check cannot pass without checking
    // anything.
    EXPECT_GT(judged, 0);
  }
}

TEST_F(CalculatedLists, JudgementRowsCarryTheRecordsValues) {
  const lists::ListInputs in = lists::ListInputs::FromGlobals();
  const BoringRecord& doc = *g_Document;
  struct Check {
    FigureKind kind;
    const double* fl;  // FL per point of the kind's record
    std::size_t flField;
    const char* format;
  };
  const Check checks[] = {
      {figure::kRoadOld, g_ResultStore.roadOld->FL, 11, "%6.3f"},
      {figure::kFireNew, g_ResultStore.fireNew->FL, 11, "%6.3f"},
      {figure::kBuild1988, g_ResultStore.build->FL, 10, "%5.3f"},
      {figure::kBuild2019, g_ResultStore.build2019->FL, 10, "%5.3f"},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.kind);
    const auto rows = Rows(*lists::BuildListFile(c.kind, 0, in));
    int valued = 0;
    // Row 0 is the header, so row r is test r - 1.
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const int i = static_cast<int>(r - 1);
      EXPECT_EQ(rows[r][0], cnum::Format("%5.2f", doc.calcDepth[i]));
      // Fields written "*" are skipped, and valued must end above zero.
      if (rows[r][c.flField] != "*") {
        EXPECT_EQ(rows[r][c.flField], cnum::Format(c.format, c.fl[i]));
        ++valued;
      }
    }
    EXPECT_GT(valued, 0);
  }
  // The sample does not select the port standard: there is no port list to write.
  EXPECT_FALSE(lists::BuildListFile(figure::kPort, 0, in).has_value());
  // Reclaimed land, upper-limit variant: the equivalent acceleration of every row.
  const auto reclaim = Rows(*lists::BuildListFile(figure::kReclaim, 2, in));
  for (std::size_t r = 1; r < reclaim.size(); ++r)
    EXPECT_EQ(reclaim[r][8], cnum::Format("%5.1f", g_ResultStore.reclaim->alphaEq[2][r - 1]));
}

}  // namespace
