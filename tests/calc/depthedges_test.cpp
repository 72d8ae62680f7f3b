// SPDX-License-Identifier: MIT
// A test on a depth edge of a standard, through the whole calculation: the 10 m edge of every
// depth band (the reduction factors DE and β) and the 20 m limit of the Dcy, PL and settlement
// integrations. A depth computed as start + penetration / 200 (+ fill) lands a hair off the edge it
// is shown on; it must give the same answer as the edge itself, and the edge the answer of its own
// side: the 10 m band edge that of the band it closes (or opens), the 20 m limit that of a point
// 1 cm above it, so the integrals move with the depth of a test without a jump.
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "calctestdoc.h"

namespace fs = std::filesystem;

namespace {

using namespace calcmode;

enum class Side { kAbove, kBelow };  // the side a depth on the edge belongs to

using ValueOf = double (*)(const ResultStore&, int test);

struct EdgeCase {
  const char* name;
  std::uint32_t mask;
  double edge;  // m
  ValueOf value;
  double n;           // N of the test on the edge
  double companionN;  // a test at 10 m above a 20 m edge (0: none)
  Side side;
  double sameSide;             // at most this far from the value 1 cm on the edge's side
  double otherSide;            // at least this far from the value 1 cm on the other side
  bool reportedDepth = false;  // the standard reads the depth with the fill (a fill sum lands a hair off)
  bool siteFile = false;       // the client-site parameter file lies in the current folder
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// Discrete factors: the same band gives the same value, the other band one at least this far off.
constexpr double kSameFactor = 1e-12;

const EdgeCase kCases[] = {
    // The 10 m band of the reduction factors; z <= 10 keeps a depth on 10 m in the upper band.
    {"road H14 L2 type I DE", kRoadH14, 10.0,
     [](const ResultStore& s, int i) { return s.roadH14->level[1]->DE[i]; }, 8, 0, Side::kAbove, kSameFactor,
     0.3, true},
    {"road H24 L1 DE", kRoadH24, 10.0, [](const ResultStore& s, int i) { return s.roadH24->level[0]->DE[i]; },
     8, 0, Side::kAbove, kSameFactor, 0.3, true},
    {"road H29 L2 type II DE", kRoadH29, 10.0,
     [](const ResultStore& s, int i) { return s.roadH29->level[2]->DE[i]; }, 8, 0, Side::kAbove, kSameFactor,
     0.3, true},
    {"older road DE", kRoadOld, 10.0, [](const ResultStore& s, int i) { return s.roadOld->DE[i]; }, 8, 0,
     Side::kAbove, kSameFactor, 0.3},
    {"fire-service new DE", kFireNew, 10.0, [](const ResultStore& s, int i) { return s.fireNew->DE[i]; }, 8,
     0, Side::kAbove, kSameFactor, 0.3},
    {"client-site DE", kFireNew, 10.0, [](const ResultStore& s, int i) { return s.fireNew->DE[i]; }, 8, 0,
     Side::kAbove, kSameFactor, 0.3, false, true},
    {"building β 1988", kBuild1988, 10.0, [](const ResultStore& s, int i) { return s.build->beta1988[i]; },
     10, 0, Side::kAbove, kSameFactor, 0.04},
    // β from Na: z < 10 sends a depth on 10 m to the deeper polynomial.
    {"building β 2001", kBuild2001, 10.0, [](const ResultStore& s, int i) { return s.build->beta[i]; }, 10, 0,
     Side::kBelow, 0.01, 0.05},
    {"building β 2019", kBuild2019, 10.0, [](const ResultStore& s, int i) { return s.build2019->beta[i]; },
     10, 0, Side::kBelow, 0.01, 0.05},
    // The 20 m limit: a loose test on it under a dense one at 10 m stands for the slice 15-20 m.
    {"building 2001 Dcy", kBuild2001, 20.0, [](const ResultStore& s, int) { return s.build->Dcy; }, 3, 40,
     Side::kAbove, 0.002, 0.05},
    // 1 cm below it the 2019 deep mode takes the limit down to the layer bottom at 25 m.
    {"building 2019 Dcy", kBuild2019, 20.0, [](const ResultStore& s, int) { return s.build2019->Dcy; }, 3, 40,
     Side::kAbove, 0.002, 0.05},
    {"road H24 L1 settlement", kRoadH24, 20.0,
     [](const ResultStore& s, int) { return s.roadH24->level[0]->settlement; }, 3, 40, Side::kAbove, 0.002,
     0.05, true},
    {"road H14 L2 type I settlement", kRoadH14, 20.0,
     [](const ResultStore& s, int) { return s.roadH14->level[1]->settlement; }, 3, 40, Side::kAbove, 0.002,
     0.05, true},
    // PL weighs a test on 20 m with 0, so there the loose test at 10 m must not stand for 15-20 m too.
    {"building 2001 PL", kBuild2001, 20.0, [](const ResultStore& s, int) { return s.build->PL; }, 3, 3,
     Side::kAbove, 0.1, 1.0},
    {"road H24 L1 PL", kRoadH24, 20.0, [](const ResultStore& s, int) { return s.roadH24->level[0]->PL; }, 3,
     3, Side::kAbove, 0.1, 1.0, true},
};

class DepthEdge : public CalcDocTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  void SetUp() override {
    CalcDocTest::SetUp();
    m_old = fs::current_path();
    m_dir = fs::temp_directory_path() / ("depthedges_test_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    fs::current_path(m_dir);  // the client-site file is read from the current folder
    if (GetParam().siteFile) std::ofstream(m_dir / "kestrel.txt") << "[parameterA]\n0.07\n[parameterB]\n0\n";
  }
  void TearDown() override {
    fs::current_path(m_old);
    fs::remove_all(m_dir);
    CalcDocTest::TearDown();
  }

  // The case's value with its test at start + penetration / 200 under a fill of the given thickness
  // (its top the surface): sand to 25 m, water at 2 m.
  double ValueAt(double start, double penetration = 0.0, double fill = 0.0) {
    const EdgeCase& c = GetParam();
    CalcDocTest::TearDown();
    CalcDocTest::SetUp();
    AddLayer(25.0, 18.0, 19.0);
    Doc().groundwaterDepth = 2.0;
    Doc().fillThickness = fill;
    Doc().fillUnitWeight = 18.0;
    Doc().fillTopIsSurface = 1;
    if (c.companionN > 0) AddTest(10.0, c.companionN);
    const int test = AddTest(start + penetration / 200.0, c.n);
    Doc().sptStart[test] = start;
    Doc().penetration[test] = penetration;
    EXPECT_EQ(Run(c.mask), 1);
    EXPECT_TRUE(m_hook.boxes().empty()) << m_hook.boxes()[0].text;
    return c.value(Store(), test);
  }

  fs::path m_old, m_dir;
};

TEST_P(DepthEdge, OnTheEdgeAsAHairOffItAndAsItsOwnSide) {
  const EdgeCase& c = GetParam();
  const double on = ValueAt(c.edge);
  const double above = ValueAt(c.edge - 0.01), below = ValueAt(c.edge + 0.01);
  const double own = c.side == Side::kAbove ? above : below, other = c.side == Side::kAbove ? below : above;
  SCOPED_TRACE(testing::Message() << "on " << on << ", 1 cm above " << above << ", 1 cm below " << below);

  const double hair = 1e-9 * std::max(1.0, std::fabs(on));
  EXPECT_NEAR(ValueAt(std::nextafter(c.edge, 0.0)), on, hair) << "a hair above the edge";
  EXPECT_NEAR(ValueAt(std::nextafter(c.edge, 100.0)), on, hair) << "a hair below the edge";
  if (c.reportedDepth) {
    // Shown on the edge with a 0.05 m fill: 9.80 + 0.15 + 0.05 is 10.000000000000002, 19.85 + 0.10
    // + 0.05 is 20.000000000000004; 9.95 + 0.05 and 19.95 + 0.05 are the edge exactly.
    const double start = c.edge == 10.0 ? 9.80 : 19.85, penetration = c.edge == 10.0 ? 30 : 20;
    EXPECT_NEAR(ValueAt(start, penetration, 0.05), ValueAt(c.edge - 0.05, 0.0, 0.05), hair)
        << "shown on the edge under a fill";
  }
  EXPECT_NEAR(on, own, c.sameSide) << "the edge and 1 cm on its own side";
  EXPECT_GE(std::fabs(on - other), c.otherSide) << "the edge and 1 cm on the other side";
}

INSTANTIATE_TEST_SUITE_P(Edges, DepthEdge, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
