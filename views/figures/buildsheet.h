// SPDX-License-Identifier: MIT
// The building result sheet frame shared by the building guideline figures of 1988 (FigureKind 2),
// 2001 (13) and 2019 (23): the column table, the depth scale, the outer frame and column lines, the
// groundwater mark, the title, the information line, the column, plot and result headers, the layer
// rows with the boring log and the N-value and FL marks of a point row. The edition is passed
// explicitly; each figure adds its own rows and boxes (buildgraph1988.cpp, buildgraphnew.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "views/figures/figureinputs.h"
#include "views/figures/figurelayout.h"
#include "views/figures/sheetbase.h"
#include "views/figures/sheetpainter.h"
#include "views/figures/sheetparts.h"

struct BuildResult;

namespace figures {

enum class BuildEdition { k1988, k2001, k2019 };

class BuildSheet : protected SheetBase {
 public:
  static constexpr double kSheetTop = 43.0;
  static constexpr double kHeaderBottom = 71.0;
  using Edges = std::array<double, 25>;

  // The sheet of an edition: 1988 and 2001 show 21 m, 2019 the range of the document's tests.
  BuildSheet(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result,
             BuildEdition edition);

 protected:
  double X(int i) const { return m_x[static_cast<std::size_t>(i)]; }
  double Bottom() const { return m_scale.Bottom(); }
  // A stored depth as the sheet draws it. The guideline calculates from the stored depths: 1988 draws
  // them; 2001 and 2019 add a fill whose top is the surface, and draw an excavation's borehole as
  // it was bored.
  double Shown(double storedDepth) const;
  // The fill the sheet draws above the stored surface, which is the depth it draws that surface at
  // (0 on the 1988 sheet).
  double FillAbove() const { return Shown(0.0); }
  double LayerBottom(int i) const;
  double CalcDepth(int i) const;
  // Whether the sheet carries the judgement cut at 20 m (1988, 2001).
  bool JudgedTo20m() const { return m_edition != BuildEdition::k2019; }

  // Outer frame, column lines, header lines, ticks; then (with a document) the groundwater mark;
  // then transparent texts: title, information line, column headers, depth labels, plot and result
  // headers. Leaves the main font selected.
  void DrawFrame();
  // Layer rows from the device y `top` down (boring log, bottom depth, thickness, unit weights).
  void DrawLayerRows(int top);
  // Fines (by the Fc setting), clay content and Ip of point i, left/bottom on device y; a value
  // that was not given leaves its cell empty.
  void DrawGrainCells(int i, int y);
  // R, L and FL (centred) and the judgement of point i on device y: "*****" and "*" beyond the
  // judgement depth, "*****" for a point that is not a target or has R = FL = 2.
  void DrawJudgementCells(int i, int y, bool beyondJudgement);
  // The N-value mark (black) and, unless the point lies beyond the judgement, the FL mark (white)
  // of a point row at device y, each joined to the previous mark.
  void DrawPlotMarks(int i, int y, double fl, bool withFL);
  // A value of column `column` (from X(column) to X(column + 1)) at paper x and device y in the
  // context's font and alignment, kept in its cell (SheetPainter::TextInCell).
  void Cell(int column, double x, int y, const std::string& text) {
    m_paint.TextInCell(draw::Point{m_paint.DeviceX(x), y}, X(column), X(column + 1), text);
  }

  const BuildResult* m_result;
  BuildEdition m_edition;
  Edges m_x;
  DepthScale m_scale;
  draw::Font m_title, m_main, m_legend, m_small, m_super;
  int m_textHeight = 0;  // character height of the main font, taken by the rows

 private:
  void DrawFrameLines();
  void DrawFrameTexts();
  void DrawColumnHeaders();
  void DrawResultHeader();

  StackedPlotMarks m_marks;
};

}  // namespace figures
