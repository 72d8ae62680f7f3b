// SPDX-License-Identifier: MIT
#include "tables/testdatasheet.h"

#include <algorithm>
#include <cstring>

#include "document/boringrecord.h"
#include "document/pageentries.h"
#include "document/reftable.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "tables/cellnumber.h"

namespace {

// Holds one column's two header texts: the constructor writes the title into grid row 0 and the
// unit into grid row 1.
struct ColumnText {
  const char* title;
  const char* unit;
};
// Indexed by column. Entry 0 is never written, because the constructor starts at column 1 and
// leaves column 0 to numberRows.
const ColumnText kHeader[TestDataSheet::kColumns] = {{"", ""},
                                                     {"開始深度", "(m)"},
                                                     {"貫入量", "(cm)"},
                                                     {"Ｎ値", "(回)"},
                                                     {"計算深度", "(GL-m)"},
                                                     {"細粒分", "Ｆｃ(%)"},
                                                     {"シルト分", "(%)"},
                                                     {"粘土分", "Pc(%)"},
                                                     {"Ｄ５０", "(mm)"},
                                                     {"Ｄ１０", "(mm)"},
                                                     {"塑性指数", "Ｉｐ"},
                                                     {"繰返三軸", "ＲL"},
                                                     {"式の", "種別"},
                                                     {"τmax", "(kgf/cm2)"},
                                                     {"粒度", "分類"},
                                                     {"有効波数", "nef"},
                                                     {"繰返応力", "L"}};

// Test t sits in grid row t + 1, so these bound the data rows that Get scans for the last filled
// start depth.
constexpr int kFirstRow = GridCells::kFixedRows;
constexpr int kLastRow = GridCells::kFixedRows + kMaxTests - 1;  // 101
// The columns held as plain reals (-1 when empty) in the row clipboard.
constexpr int kRealColumns[] = {
    TestDataSheet::kStart, TestDataSheet::kPenetration, TestDataSheet::kNValue, TestDataSheet::kCalcDepth,
    TestDataSheet::kFc,    TestDataSheet::kSilt,        TestDataSheet::kClay,   TestDataSheet::kD50,
    TestDataSheet::kD10,   TestDataSheet::kIp,          TestDataSheet::kRl,     TestDataSheet::kNef,
    TestDataSheet::kLGiven};

// Only unit system 1 selects the kgf/cm2 label for τmax; any other value selects kN/m2.
bool IsGravitational(int unitSystem) { return unitSystem == 1; }
// Adds half the penetration, converted from cm to m. Example: start 3.0 m with penetration 30 cm
// gives 3.0 + 30 / 200 = 3.15.
double CalcDepth(double start, double penetration) { return start + penetration / 200; }

// Formula kind of a cell: 0 sand, 1 gravel, -1 anything else.
int FormulaOf(const std::string& text) {
  // Only the single letters S, s, G and g are recognised; "S " or "sand" give -1.
  if (text == "S" || text == "s") return 0;
  if (text == "G" || text == "g") return 1;
  return -1;
}

}  // namespace

// Fills both header rows for the data columns, converting each literal from UTF-8 so that every
// grid text is cp932.
TestDataSheet::TestDataSheet() : GridSheet(kColumns, kMaxTests) {
  for (int c = 1; c < kColumns; ++c) {
    m_cells.setCell(c, 0, cp932::FromUtf8(kHeader[c].title));
    m_cells.setCell(c, 1, cp932::FromUtf8(kHeader[c].unit));
  }
  m_cells.numberRows();
}

// Header rows are never grey. Under Fc the silt and clay columns are grey; under silt + clay the
// Fc column is grey.
bool TestDataSheet::isInactive(int column, int row) const {
  if (!m_cells.isDataRow(row)) return false;
  if (finesMeasure == kFinesContent) return column == kSilt || column == kClay;
  return column == kFc;
}

// Changes only the unit label. Shown values are rescaled by the callers through
// TauMaxStoredPerShown.
void TestDataSheet::tauUnit(int unitSystem) {
  m_cells.setCell(kTauMax, 1, IsGravitational(unitSystem) ? "(kgf/cm2)" : "(kN/m2)");
}

// Emptying the clipboard and selection first means nothing from the page's previous record can be
// pasted into, or edited in, this one.
void TestDataSheet::Transfer(const BoringRecord& d) {
  emptyClipboard();
  forgetSelection();
  countText = cellnum::FormatInt(d.testCount);
  // The file's choice stands: a document saved with silt + clay must not come back as Fc.
  finesMeasure = d.fcSetting == kSiltAndClay ? kSiltAndClay : kFinesContent;
  const GridCells::Batch batch(m_cells);
  // When the count text gives no row count, three data rows are shown.
  m_cells.setVisibleRows(VisibleRowsForCount(m_cells, countText).value_or(3));
  tauUnit(d.unitSystem);
  // Stored τmax is divided by this factor for display; Get multiplies by it again, so the stored
  // value keeps its unit.
  const double tauScale = pageentry::TauMaxStoredPerShown(d.unitSystem);
  // A negative count fills no rows; a count above kMaxTests fills all of them.
  const int count = std::clamp(static_cast<int>(d.testCount), 0, kMaxTests);
  // Every row past the count is cleared, so rows left over from a longer record do not stay on
  // screen.
  for (int t = 1; t <= kMaxTests; ++t) {
    const int row = t + 1;
    if (t > count) {
      m_cells.clearRow(row);
      continue;
    }
    const std::size_t i = static_cast<std::size_t>(t - 1);
    auto set = [&](int column, std::string text) { m_cells.setCell(column, row, text); };
    set(kStart, ShownText(pageentry::kStart, d.sptStart[i]));
    set(kPenetration, ShownText(pageentry::kPenetration, d.penetration[i]));
    set(kNValue, ShownText(pageentry::kNValue, d.nValue[i]));
    set(kCalcDepth, cellnum::FormatOrEmpty(d.calcDepth[i]));  // shown only: a Get derives it again
    set(kFc, ShownText(pageentry::kFc, d.fc[i]));
    set(kSilt, ShownText(pageentry::kSilt, d.silt[i]));
    set(kClay, ShownText(pageentry::kClay, d.clay[i]));
    set(kD50, ShownText(pageentry::kD50, d.d50[i]));
    set(kD10, ShownText(pageentry::kD10, d.d10[i]));
    set(kIp, ShownText(pageentry::kIp, d.ip[i]));
    set(kRl, ShownText(pageentry::kRl, d.rlGiven[i]));
    set(kFormula, d.formulaKind[i] == 0 ? "S" : "G");
    set(kTauMax, ShownText(pageentry::kTauMax, d.tauMax[i] / tauScale));
    set(kGrading, pageentry::ShowsEmpty(pageentry::kGrading, d.gradingClass[i])
                      ? std::string()
                      : cellnum::FormatInt(d.gradingClass[i]));
    set(kNef, ShownText(pageentry::kNef, d.nef[i]));
    set(kLGiven, ShownText(pageentry::kLGiven, d.lGiven[i]));
  }
}

// Works on a copy and assigns it back only after every row has been read. It returns the reader's
// message on the first bad cell and nullopt on success.
std::optional<std::string> TestDataSheet::Get(BoringRecord& document) {
  BoringRecord d = document;  // a bad entry leaves the record as it was
  EntryReader read;
  int count = 0;
  if (!read.integer(countText, pageentry::kTestCount, &count)) return read.report();
  count = std::clamp(count, 0, kMaxTests);
  // The last row with a start depth overrides the typed count. Example: count text 5 with start
  // depths in tests 1 to 8 gives 8, and the text becomes "8". Only when no start cell is filled
  // does the typed count stand.
  for (int row = kLastRow; row >= kFirstRow; --row)
    if (!m_cells.isEmpty(kStart, row)) {
      // Subtracting one turns the grid row back into the test number.
      count = row - 1;
      countText = cellnum::FormatInt(count);
      break;
    }
  d.testCount = count;
  // Taken from the copied record's own unit system, which this page never changes.
  const double tauScale = pageentry::TauMaxStoredPerShown(d.unitSystem);
  for (int t = 1; t <= count; ++t) {
    const int row = t + 1;
    const std::size_t i = static_cast<std::size_t>(t - 1);
    double start = 0, penetration = 0, n = 0, fc = 0, silt = 0, clay = 0, d50 = 0, d10 = 0, ip = 0, rl = 0,
           tau = 0, nef = 0, l = 0;
    int grading = 0;
    // The depth inputs are read first so that the calculation depth can be rewritten into the cell
    // before the remaining cells of the row are checked.
    if (!read.cellNumber(m_cells, kStart, row, pageentry::kStart, &start) ||
        !read.cellNumber(m_cells, kPenetration, row, pageentry::kPenetration, &penetration) ||
        !read.cellNumber(m_cells, kNValue, row, pageentry::kNValue, &n))
      return read.report();
    // Recomputed from start and penetration, so anything typed in the calculation-depth column is
    // discarded.
    const double depth = CalcDepth(start, penetration);
    m_cells.setCell(kCalcDepth, row, cellnum::Format(depth));
    if (!read.cellNumber(m_cells, kFc, row, pageentry::kFc, &fc) ||
        !read.cellNumber(m_cells, kSilt, row, pageentry::kSilt, &silt) ||
        !read.cellNumber(m_cells, kClay, row, pageentry::kClay, &clay) ||
        !read.cellNumber(m_cells, kD50, row, pageentry::kD50, &d50) ||
        !read.cellNumber(m_cells, kD10, row, pageentry::kD10, &d10) ||
        !read.cellNumber(m_cells, kIp, row, pageentry::kIp, &ip) ||
        !read.cellNumber(m_cells, kRl, row, pageentry::kRl, &rl))
      return read.report();
    const std::string& formula = m_cells.cell(kFormula, row);
    // An empty formula cell is chosen from D50: 2 mm or more gives gravel (1), anything less gives
    // sand (0). Unrecognised text such as "X" gives -1, which max turns into sand.
    const int kind = formula.empty() ? (d50 >= 2 ? 1 : 0) : std::max(FormulaOf(formula), 0);
    if (!read.cellNumber(m_cells, kTauMax, row, pageentry::kTauMax, &tau) ||
        !read.cellInteger(m_cells, kGrading, row, pageentry::kGrading, &grading) ||
        !read.cellNumber(m_cells, kNef, row, pageentry::kNef, &nef) ||
        !read.cellNumber(m_cells, kLGiven, row, pageentry::kLGiven, &l))
      return read.report();
    d.sptStart[i] = start;
    d.penetration[i] = penetration;
    d.nValue[i] = n;
    d.calcDepth[i] = depth;
    d.fc[i] = fc;
    d.silt[i] = silt;
    d.clay[i] = clay;
    d.d50[i] = d50;
    d.d10[i] = d10;
    d.ip[i] = ip;
    d.rlGiven[i] = rl;
    d.formulaKind[i] = kind;
    // Converts the shown τmax back into the stored unit.
    d.tauMax[i] = tau * tauScale;
    d.gradingClass[i] = grading;
    d.nef[i] = nef;
    d.lGiven[i] = l;
  }
  // The page's fines choice is written back, so Transfer restores it on the next load.
  d.fcSetting = finesMeasure;
  document = d;
  return std::nullopt;
}

void TestDataSheet::EnterKey(const BoringRecord* document, bool useReference,
                             const std::vector<RefValueNode>& referenceValues) {
  // A negative row means no data row is selected, and Enter then does nothing.
  const int row = selectedDataRow();
  if (row < 0) return;
  auto number = [&](int column) { return cellnum::Parse(m_cells.cell(column, row)); };
  // Enter in D50 only proposes a formula, using the same 2 mm threshold as Get. A formula already
  // entered is kept.
  if (selectedColumn() == kD50) {
    const std::optional<double> d50 = number(kD50);
    if (d50 && m_cells.isEmpty(kFormula, row)) m_cells.setCell(kFormula, row, *d50 < 2 ? "S" : "G");
    return;
  }
  if (selectedColumn() != kStart && selectedColumn() != kPenetration) return;
  // Penetration defaults to 30 cm, so a start of 5 gives a calculation depth of 5.15.
  if (selectedColumn() == kStart && m_cells.isEmpty(kPenetration, row))
    m_cells.setCell(kPenetration, row, "30");
  const std::optional<double> start = number(kStart);
  const std::optional<double> penetration = number(kPenetration);
  if (!start || !penetration) return;
  const double z = CalcDepth(*start, *penetration);
  // An existing depth is not replaced here; Get recomputes every depth.
  if (m_cells.isEmpty(kCalcDepth, row)) m_cells.setCell(kCalcDepth, row, cellnum::Format(z));
  // The reference fill runs only for Enter in the start column.
  if (selectedColumn() != kStart || !useReference || referenceValues.empty() || !document) return;
  // Clamping keeps the layer loop inside the layerBottom and userClassCode arrays.
  const int layers = std::clamp(static_cast<int>(document->layerCount), 0, kMaxLayers);
  for (int k = 1; k <= layers; ++k) {
    // Layer k spans from the previous layer's bottom (0 for the first layer) to its own bottom.
    // The third argument tells the membership test whether k is past the first layer.
    const double top = k == 1 ? 0 : document->layerBottom[k - 2];
    if (!numlib::LayerHoldsDepth(top, document->layerBottom[k - 1], k > 1, z)) continue;
    const std::string_view code = document->userClassCode[k - 1].View();
    // Only the first layer that holds the depth is tried: an empty code, or a code with no match
    // in the table, ends the call without filling anything.
    if (code.empty()) return;
    for (const RefValueNode& node : referenceValues)
      if (std::string_view(node.code, strnlen(node.code, sizeof node.code)) == code) {
        // Not overwriting means only empty cells of the row receive reference values.
        fillReference(row, node, false);
        return;
      }
    return;
  }
}

// The reference Pc value goes into the clay column.
void TestDataSheet::fillReference(int row, const RefValueNode& node, bool overwrite) {
  const GridCells::Batch batch(m_cells);
  auto fill = [&](int column, double value) {
    if (overwrite || m_cells.isEmpty(column, row)) m_cells.setCell(column, row, cellnum::Format(value));
  };
  fill(kFc, node.fc);
  fill(kClay, node.pc);
  fill(kD50, node.d50);
  fill(kD10, node.d10);
  fill(kIp, node.ip);
}

// Every cell is parsed before the clipboard is replaced. A bad cell sets the message, returns
// false and leaves the previous clipboard as it was.
bool TestDataSheet::readRowIntoClipboard(int row) {
  TestClip clip;
  for (int column : kRealColumns) {
    const std::string& text = m_cells.cell(column, row);
    clip.reals[column] = -1;
    if (text.empty()) continue;
    const std::optional<double> value = cellnum::Parse(text);
    if (!value) {
      setMessage(NotANumberMessage(text));
      return false;
    }
    clip.reals[column] = *value;
  }
  // An unrecognised formula becomes -1, which pastes as an empty cell.
  clip.formula = FormulaOf(m_cells.cell(kFormula, row));
  // An empty τmax leaves 0, and writeClipboardToRow shows 0 as an empty cell.
  const std::string& tau = m_cells.cell(kTauMax, row);
  if (!tau.empty()) {
    const std::optional<double> value = cellnum::Parse(tau);
    if (!value) {
      setMessage(NotANumberMessage(tau));
      return false;
    }
    clip.tauMax = *value;
  }
  const std::string& grading = m_cells.cell(kGrading, row);
  if (!grading.empty()) {
    const std::optional<int> value = cellnum::ParseInt(grading);
    if (!value) {
      setMessage(NotAnIntegerMessage(grading));
      return false;
    }
    clip.grading = *value;
  }
  m_clipboard = clip;
  return true;
}

// Overwrites all 16 data columns of the row, including the calculation depth.
void TestDataSheet::writeClipboardToRow(int row) {
  const TestClip& clip = m_clipboard;
  const GridCells::Batch batch(m_cells);
  for (int column : kRealColumns) m_cells.setCell(column, row, cellnum::FormatOrEmpty(clip.reals[column]));
  m_cells.setCell(kFormula, row, clip.formula == 0 ? "S" : clip.formula == 1 ? "G" : "");
  m_cells.setCell(kTauMax, row, clip.tauMax == 0 ? std::string() : cellnum::Format(clip.tauMax));
  m_cells.setCell(kGrading, row, clip.grading < 0 ? std::string() : cellnum::FormatInt(clip.grading));
}
