// SPDX-License-Identifier: MIT
// Results of the older road bridge (kind 0) and the fire-service new standard (kind 8): one design
// with two column sets. Coefficient block, per-point R1, R2, R3, R, L, FL (and N1 for kind 8) down to
// 20.0 m, the PL line and the legend.
#include <string>

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismicrules.h"
#include "numlib/layermembership.h"
#include "views/lists/judgeparts.h"

namespace lists {
namespace {

using figures::Format;

constexpr double kDepthLimit = 20.0;  // this sheet's own limit, whatever the calculation's
constexpr const char* kStars = "******";

// Header and value x of each column: depth, N, σv, σv', D50, Fc, R1, R2, R3, R, L, FL, N1.
struct Columns {
  // Entries beyond count are unused; the road-old set has 12 columns and no N1.
  double header[13];
  double value[13];
  int count;
};
constexpr Columns kRoadOldColumns{{33, 47, 61, 75, 89, 103, 117, 131, 145, 159, 173, 187, 0},
                                  {33, 47, 61, 75, 89, 108, 117, 131, 145, 159, 173, 187, 0},
                                  12};
constexpr Columns kFireNewColumns{{33, 46, 59, 72, 85, 98, 111, 124, 137, 150, 163, 176, 189},
                                  {33, 46, 58, 71, 84, 97, 110, 123, 136, 149, 163, 176, 189},
                                  13};

// The per-point values both records hold.
struct Points {
  // These point into the record's arrays, indexed by test. A null N1 drops column 12 from every
  // row.
  const double *FL, *L, *R, *R1, *R2, *R3, *N1;
  // A nonzero rlGiven brackets R, and a nonzero notTarget stars the row's result cells.
  const int *rlGiven, *notTarget;
  double PL;
};

struct Coefficients {
  const char* labels[3];  // "ＣＺ＝" …
  double values[3];
  // A ksDirect accepted by DirectKsInForce replaces ks and hides the three factor values after
  // their labels.
  double ks, ksDirect;
  // When true, the coefficient block keeps only its groundwater line.
  bool groundwaterOnly;
};

void DrawCoefficients(const ResultCall& call, const ListInputs& in, const Coefficients& c) {
  JudgeText& t = call.text;
  const double top = call.top;
  const bool direct = seismicrule::DirectKsInForce(c.ksDirect);
  if (!c.groundwaterOnly) {
    const char* names[] = {"地域別補正係数", "地盤別補正係数", "重要度別補正係数"};
    for (int i = 0; i < 3; ++i) {
      t.Left(31, top + 8 + 4 * i, names[i]);
      t.Left(67, top + 8 + 4 * i, std::string(c.labels[i]) + (direct ? "" : Format("%5.2f", c.values[i])));
    }
    t.Left(112, top + 8, "標準設計水平震度");
    // The standard design seismic coefficient is printed as the fixed value 0.15.
    t.Left(148, top + 8, Format("ｋｓｏ＝%5.2f", 0.15));
    t.Left(112, top + 12, "設計水平震度");
    t.Left(148, top + 12, Format("ｋｓ　＝%5.2f", direct ? c.ksDirect : c.ks));
  }
  // The groundwater line is always drawn, at top + 16, beside the third factor line.
  t.Left(112, top + 16, "地下水位(GL.)");
  t.Left(148, top + 16, Format("Ｈｗ ＝－ %5.2f  (m)", in.document->groundwaterDepth));
}

void DrawTable(const ResultCall& call, const ListInputs& in, const Columns& cols, const Points& p) {
  JudgeText& t = call.text;
  const BoringRecord& doc = *in.document;
  const double top = call.top;
  const bool cgs = in.displayUnit == 1;
  const std::string unit = cgs ? "(tf/m2)" : "(kN/m2)";
  const draw::Font table = t.Gothic(3.2);
  t.Select(table);
  t.Dc().SetBkMode(draw::BkMode::Transparent);
  const char* line1[] = {"深度", "Ｎ値", "σｖ", "σｖ’", "Ｄ５０", "Ｆｃ", "Ｒ１", "Ｒ２", "Ｒ３", "  Ｒ", "  Ｌ", "ＦＬ", "N1"};
  // Only the first six columns have a unit line. The unit string outlives the pointers taken from
  // it.
  const char* line2[] = {"(m)", "(回)", unit.c_str(), unit.c_str(), "(mm)", "(%)"};
  for (int c = 0; c < cols.count; ++c) t.Left(cols.header[c], top + 24, line1[c]);
  for (int c = 0; c < 6; ++c) t.Left(cols.header[c], top + 28, line2[c]);
  const char* stress = cgs ? "%5.3f" : "%5.2f";
  const double* v = cols.value;
  double y = top + 36;  // every page starts its rows there
  for (int i = call.rows.first; i < call.rows.first + call.rows.count; ++i, y += kJudgeRowPitch) {
    t.Left(v[0], y, Format("%5.2f", doc.calcDepth[i]));
    t.Left(v[1], y, Format("%2g", doc.nValue[i]));
    t.Left(v[2], y, Format(stress, in.stress->sigmaV[i]));
    t.Left(v[3], y, Format(stress, in.stress->sigmaVe[i]));
    if (doc.d50[i] >= 0) t.Left(v[4], y, Format("%6.3f", doc.d50[i]));
    if (doc.fc[i] >= 0) t.Left(v[5], y, Format("%5.1f", doc.fc[i]));
    // One flag stars R1 to FL together, either when FL and R are both 2.0 or when the test is not
    // a target. Depth, N, the stresses, D50 and Fc are still printed.
    const bool starred = (p.FL[i] == 2.0 && p.R[i] == 2.0) || p.notTarget[i] != 0;
    auto cell = [&](int c, const char* format, double value) {
      t.Left(v[c], y, starred ? kStars : Format(format, value));
    };
    cell(6, "%6.3f", p.R1[i]);
    cell(7, "%6.3f", p.R2[i]);
    cell(8, "%6.3f", p.R3[i]);
    // A given R is shown in brackets, so 0.25 appears as "[ 0.250]".
    cell(9, p.rlGiven[i] ? "[%6.3f]" : "%6.3f", p.R[i]);
    cell(10, "%6.3f", p.L[i]);
    cell(11, "%6.3f", p.FL[i]);
    // N1 is starred on its own terms, for a non-positive N1 or a non-target test, whether or not
    // the row is judged.
    if (p.N1) t.Left(v[12], y, p.N1[i] <= 0 || p.notTarget[i] ? kStars : Format("%6.1f", p.N1[i]));
  }
  t.Select(call.sheetFont);
  // PL sits 4 mm below the next-row y, and the seven legend lines run from +16 to +40. That is the
  // 44 mm closingHeight of RoadOldTable.
  if (call.rows.closing) {
    t.Left(33, y + 4, Format("地盤液状化指数　PL= %6.2f", p.PL));
    const char* legend[] = {"σｖ　　：　　全応力", "σｖ’　：　　有効応力", "Ｆｃ　　：　　細粒分含有率",
                            "Ｄ５０　：　　平均粒径", "Ｒ　　　：　　動的せん断強度比",
                            "Ｌ　　　：　　地震時せん断強度比", "ＦＬ　　：　　液状化抵抗率"};
    for (int k = 0; k < 7; ++k) t.Left(33, y + 16 + 4 * k, legend[k]);
  }
}

}  // namespace

int RowsDownTo(const BoringRecord& doc, double limitM) {
  int rows = 0;
  while (rows < doc.testCount && numlib::DepthAtOrAbove(doc.calcDepth[rows], limitM)) ++rows;
  return rows;
}

// 36 matches DrawTable's first row at top + 36, and 44 covers the PL line and the legend.
ResultTable RoadOldTable(const ListInputs& in) { return ResultTable{36, RowsDownTo(*in.document, kDepthLimit), 44}; }

void DrawRoadOldListResults(const ResultCall& call, const ListInputs& in, const RoadOldResult& r) {
  const StandardParamRecord* s = in.params;
  // A missing parameter record prints every factor and ks as zero.
  Coefficients c{{"ＣＺ＝", "ＣＧ＝", "ＣＩ＝"}, {s ? s->cz : 0, s ? s->cg : 0, s ? s->ci : 0},
                 s ? s->ks : 0, s ? s->ksDirect : 0, false};
  DrawCoefficients(call, in, c);
  DrawTable(call, in, kRoadOldColumns,
            Points{r.FL, r.L, r.R, r.R1, r.R2, r.R3, nullptr, r.rlGiven, r.notTarget, r.PL});
}

void DrawFireNewListResults(const ResultCall& call, const ListInputs& in, const FireNewResult& r) {
  const StandardParamRecord* s = in.params;
  Coefficients c{{"ν1＝", "ν'2＝", "νl＝"}, {s ? s->nu1 : 0, s ? s->nu2 : 0, s ? s->nu : 0},
                 s ? s->fireKs : 0, s ? s->fireKsDirect : 0, r.allLGiven != 0};
  DrawCoefficients(call, in, c);
  DrawTable(call, in, kFireNewColumns,
            Points{r.FL, r.L, r.R, r.R1, r.R2, r.R3, r.N1, r.rlGiven, r.notTarget, r.PL});
}

}  // namespace lists
