// SPDX-License-Identifier: MIT
// What a user reads on screen in the running program: every value of a result figure in its own
// cell, also a huge R or FL; the row of a test just below the surface inside the table, also below
// an excavation's bottom taken as the surface; the start
// of a long survey title on the ground page; a small grain size whole on the test page; a list
// opened at its top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/commandids.h"
#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "document/boringrecord.h"
#include "document/figurekind.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/drawing/recordingdc.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/realprogram.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/graphview.h"

namespace {

namespace fs = std::filesystem;
using apptest::RealProgram;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// ---------------------------------------------------------------------------------------------
// Figures

// sand_si.dat (every standard selected) with its first test started at the surface, so that it is
// calculated at 0.15 m, N 50 in its sandy silt at 9.15 m (road H29 R 9,116.793, FL 32,319.818), RL
// given at 5.15 m (R in brackets) and the ground 1,234.25 m up (the road sheets' elevation scale).
class OddRows : public RealProgram {
 protected:
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder);
    std::string text = ReadFile(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat");
    Replace(text, "\r\n1.15,4,30\r\n", "\r\n0.00,4,30\r\n");
    Replace(text, "\r\n9.15,4,30\r\n", "\r\n9.15,50,30\r\n");
    Replace(text, "\r\n0,0,0.08,7,0,-1,-1,-1\r\n", "\r\n0,0,0.08,7,0,0.25,-1,-1\r\n");  // RL given
    Replace(text, "\r\n3.25,1.5\r\n", "\r\n1234.25,1.5\r\n");  // ground elevation
    std::ofstream(m_folder / "odd_rows.dat", std::ios::binary) << text;
  }

  // Starts the program on the file, calculated (boxes answered, as a user closes them).
  void StartOnOddRows() {
    MessageBoxHook boxes;
    ASSERT_TRUE(Start("EXEC=" + (m_folder / "odd_rows.dat").string()));
    ASSERT_TRUE(AnyFigureOrListEnabled());
  }

  struct Drawn {
    std::string name;
    FigureKind kind;
    draw::RecordingDc dc{Caps()};
    int tableTop = 0;     // device y of the table's top line; 0 for a sheet of fixed rows
    int firstRowEnd = 0;  // device y 2 mm below it: the 0.15 m row stands above it
    int tableRight = 0;   // device x of the table's right edge: a chart beside it has no cells
  };
  static draw::DeviceCaps Caps() {
    draw::DeviceCaps caps;
    caps.horzRes = 2970;
    caps.vertRes = 2100;
    caps.planes = 3;
    return caps;
  }

  // Every result sheet with value cells as the figure window draws it: those on the menu chosen as
  // a user chooses them, the older road bridge and road H8 (calculated, but not offered on the menu)
  // set on the window directly.
  std::vector<std::unique_ptr<Drawn>> DrawEverySheet() {
    std::vector<std::unique_ptr<Drawn>> sheets;
    auto* window = dynamic_cast<CGraphViewWindow*>(Frame()->figureWindow());
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return sheets;
    auto draw = [&](const std::string& name) {
      auto drawn = std::make_unique<Drawn>();
      drawn->name = name;
      drawn->kind = window->Kind();
      // The sheet as a full screen shows it, 10 device units to the millimetre across.
      window->DrawFigure(0, drawn->dc, draw::Rect{0, 0, 2970, 2100});
      drawn->tableRight = ::ToDevice(window->Coord(), TableRight(window->Kind()), 0).x;
      if (const double top = TableTop(window->Kind()); top > 0) {
        drawn->tableTop = ::ToDevice(window->Coord(), 0, top).y;
        drawn->firstRowEnd = ::ToDevice(window->Coord(), 0, top + 2).y;
      }
      sheets.push_back(std::move(drawn));
    };
    for (const CommandEntry& row : kFigureCommandTable) {
      if (!HasValueCells(row.kind) || !Choose(row.command)) continue;
      draw("command " + std::to_string(row.command));
    }
    for (FigureKind kind : {figure::kRoadOld, figure::kRoadH8}) {
      window->SetKind(kind);
      window->OnFitPaperFrame();
      draw("kind " + std::to_string(kind));
    }
    return sheets;
  }

  // The sheets with a table of rows: not the charts.
  static bool HasValueCells(FigureKind kind) {
    return kind != figure::kPortChart && kind != figure::kFireStage1Chart &&
           kind != figure::kFireStage1Figure && kind != figure::kReclaimChart && kind != figure::kBlankA3;
  }
  // Paper y of the line under the headers, where depth 0 of the rows lies; 0 for the sheets whose
  // rows are fixed lines or hang below their line.
  static double TableTop(FigureKind kind) {
    if (figure::IsRoadFamily(kind) || kind == figure::kRoadH8) return 75;
    if (kind == figure::kBuildCompact) return 40;
    if (kind == figure::kFireStage1Sheet || kind == figure::kFireNewSheet) return 0;
    return 71;
  }
  // Paper x of the table's right edge; the reclaimed-land sheet has its zone chart beside it, where
  // the depths of the points are written among the grid lines.
  static double TableRight(FigureKind kind) { return kind == figure::kReclaim ? 210 : 420; }
};

// A value as the sheets write them: a number, maybe in brackets or with its unit.
bool IsValue(const std::string& text) {
  static const std::regex value(R"(^ *\[? *-?[0-9]+(\.[0-9]*)?(E\+[0-9]+)? *\]?( ?(m|cm))?$)");
  return std::regex_match(text, value);
}

struct Rule {
  int x, top, bottom;
};
std::vector<Rule> VerticalRules(const draw::RecordingDc& dc) {
  std::vector<Rule> rules;
  for (const draw::DrawRecord& r : dc.records()) {
    if (r.kind != draw::RecordKind::Polyline) continue;
    for (std::size_t k = 1; k < r.points.size(); ++k) {
      const draw::Point a = r.points[k - 1], b = r.points[k];
      if (a.x == b.x && a.y != b.y) rules.push_back(Rule{a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    }
  }
  return rules;
}

TEST_F(OddRows, EveryValueOfEveryFigureStaysInItsCellAlsoAHugeROrFL) {
  StartOnOddRows();
  // The road figures' R of the test at 9.15 m, as the calculation gives it.
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  EXPECT_GT(g_ResultStore.roadH29->GetR(figure::kRoadH29Level2, 1, 8), 1000.0);
  int values = 0;
  for (const auto& sheet : DrawEverySheet()) {
    SCOPED_TRACE(sheet->name);
    const std::vector<Rule> rules = VerticalRules(sheet->dc);
    for (const draw::DrawRecord* text : sheet->dc.Texts()) {
      if (!IsValue(text->text) || text->points[0].x > sheet->tableRight) continue;
      ++values;
      const draw::Rect box = draw::TextBoxOf(*text);
      for (const Rule& rule : rules) {
        // A unit either way is the device's rounding; the glyphs' side bearings take it.
        const bool across = box.left + 1 < rule.x && rule.x < box.right - 1;
        const bool beside = box.top < rule.bottom && rule.top < box.bottom;
        EXPECT_FALSE(across && beside) << "\"" << text->text << "\" at (" << text->points[0].x << ", "
                                       << text->points[0].y << ") runs over the rule at x " << rule.x;
      }
    }
  }
  EXPECT_GT(values, 1000);
}

TEST_F(OddRows, ATestJustBelowTheSurfaceWritesItsRowInsideTheTable) {
  StartOnOddRows();
  ASSERT_DOUBLE_EQ(g_Document->calcDepth[0], 0.15);
  for (const auto& sheet : DrawEverySheet()) {
    if (sheet->tableTop <= 0) continue;
    SCOPED_TRACE(sheet->name);
    int rowTexts = 0;
    for (const draw::DrawRecord* text : sheet->dc.Texts()) {
      // The texts standing on a row line within the table's first 2 mm: those of the 0.15 m row.
      if (text->points[0].y <= sheet->tableTop || text->points[0].y > sheet->firstRowEnd ||
          text->points[0].x > sheet->tableRight)
        continue;
      const draw::Rect box = draw::TextBoxOf(*text);
      ++rowTexts;
      EXPECT_GE(box.top, sheet->tableTop) << "\"" << text->text << "\" rises above the table's top line";
    }
    EXPECT_GT(rowTexts, 0) << "the 0.15 m row is drawn";
  }
}

// sand_si.dat (every standard but the port) dug 3 m with the excavation's bottom as the new surface:
// the water, 1.5 m below the old surface, stands 1.5 m above the new one, and the first test left
// lies 0.15 m below it.
class DugBorehole : public OddRows {
 protected:
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder);
    std::string text = ReadFile(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat");
    Replace(text, "\r\n0,18,1\r\n", "\r\n-3,18,1\r\n");
    std::ofstream(m_folder / "dug.dat", std::ios::binary) << text;
  }
};

TEST_F(DugBorehole, NoSheetDrawsItsRowsOrFLShadingAboveItsTable) {
  {
    MessageBoxHook boxes;
    ASSERT_TRUE(Start("EXEC=" + (m_folder / "dug.dat").string()));
    ASSERT_TRUE(AnyFigureOrListEnabled());
  }
  ASSERT_DOUBLE_EQ(g_Document->fillThickness, -3);
  // Road H24 level 1 as the screen shows it: no pixel of the grey FL shading above the table's top.
  ASSERT_TRUE(Choose(cmd::kFigureRoadH24Level1));
  auto* window = dynamic_cast<CGraphViewWindow*>(Frame()->figureWindow());
  ASSERT_NE(window, nullptr);
  const QImage shown = window->grab().toImage();
  const int tableTop = ::ToDevice(window->Coord(), 0, 75).y;
  ASSERT_GT(tableTop, 0);
  ASSERT_LT(tableTop, shown.height());
  // A shaded cell is a run of its grey; a glyph's smoothed edge may take that grey for a pixel.
  const auto shadedRuns = [&](int fromY, int toY) {
    int runs = 0;
    for (int y = fromY; y < toY; ++y) {
      for (int x = 0, run = 0; x < shown.width(); ++x) {
        run = shown.pixelColor(x, y) == QColor(225, 225, 225) ? run + 1 : 0;
        if (run == 4) ++runs;
      }
    }
    return runs;
  };
  EXPECT_GT(shadedRuns(tableTop, shown.height()), 0) << "the FL cells of 1 or less are shaded";
  EXPECT_EQ(shadedRuns(0, tableTop), 0);
  // Every sheet with rows: nothing of a row, shading or value, rises above the table's top line.
  for (const auto& sheet : DrawEverySheet()) {
    if (sheet->tableTop <= 0) continue;
    SCOPED_TRACE(sheet->name);
    for (const draw::DrawRecord& r : sheet->dc.records()) {
      if (r.kind == draw::RecordKind::Rectangle && r.brush.colour == draw::MakeRgb(225, 225, 225)) {
        EXPECT_GE(r.box.top, sheet->tableTop);
      }
      if (r.kind == draw::RecordKind::Text && IsValue(r.text) && r.points[0].y > sheet->tableTop &&
          r.points[0].x < sheet->tableRight) {
        EXPECT_GE(draw::TextBoxOf(r).top, sheet->tableTop) << "\"" << r.text << "\" rises above the table";
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Table pages

// sand_si.dat under a survey title longer than its field, with a D10 of 0.0005 mm (a converted
// clay's) at its ninth test; the title is also the one entry of the title history.
class LongTitleSmallD10 : public RealProgram {
 protected:
  static constexpr const char* kTitle =
      "令和６年度　原子力災害制圧道路整備事業　地質調査業務委託　美浜工区24-5";
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder);
    std::string text = ReadFile(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat");
    const std::string title = cp932::FromUtf8(kTitle);
    Replace(text, cp932::FromUtf8("\"湾岸地区液状化検討業務\""), "\"" + title + "\"");
    Replace(text, "\r\n0,0,0.002,52,0,-1,-1,-1\r\n", "\r\n0,0,0.0005,52,0,-1,-1,-1\r\n");
    std::ofstream(m_folder / "long_title.dat", std::ios::binary) << text;
    std::ofstream(m_folder / "Title.ini", std::ios::binary) << title << "\r\n";
  }
  // Opens the file with 開く, as a user does; the soil page shows it.
  void OpenFile() {
    ASSERT_TRUE(Start(""));
    FileDialogHook files([this](const FileDialogRequest&) { return (m_folder / "long_title.dat").string(); });
    MessageBoxHook boxes;
    ASSERT_TRUE(Choose(cmd::kFileOpen));
    ASSERT_TRUE(WidgetOf(Frame()->tablePage(kSoilPage))->isVisible());
  }
  template <typename T>
  T* Control(TablePageIndex page, const char* name) const {
    return WidgetOf(Frame()->tablePage(page))->findChild<T*>(QString::fromLatin1(name));
  }
};

// Whether the edit shows its text from the first character: its left part looks as it does when
// the edit holds only the text's start, which fits.
bool ShowsItsStart(QLineEdit* edit) {
  const QString text = edit->text();
  const QImage shown = edit->grab().toImage();
  const QString start = text.left(10);
  const int startWidth = QFontMetrics(edit->font()).horizontalAdvance(start);
  edit->setText(start);
  const QImage expected = edit->grab().toImage();
  edit->setText(text);
  edit->setCursorPosition(0);
  if (shown.size() != expected.size()) return false;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < std::min(startWidth, shown.width()); ++x)
      if (shown.pixel(x, y) != expected.pixel(x, y)) return false;
  return true;
}

TEST_F(LongTitleSmallD10, TheGroundPageShowsTheStartOfALongSurveyTitle) {
  OpenFile();
  auto* title = Control<QLineEdit>(kSoilPage, "EditTitle");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->text(), QString::fromUtf8(kTitle));
  ASSERT_GT(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
  EXPECT_TRUE(ShowsItsStart(title)) << "as the file opens";

  // Chosen again from the title history with a double-click.
  title->clear();
  auto* history = Control<QListWidget>(kSoilPage, "ListBoxTitle");
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(history->count(), 1);
  QListWidgetItem* entry = history->item(0);
  const QPoint at = history->visualItemRect(entry).center();
  QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(history->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(title->text(), QString::fromUtf8(kTitle));
  EXPECT_TRUE(ShowsItsStart(title)) << "as the history gives it";
}

// Columns of ink in a strip of an image: each run of inked columns is one glyph (or a glyph's dot),
// with the height of its ink.
struct Glyph {
  int left, right, height;
};
std::vector<Glyph> GlyphsIn(const QImage& image, const QRect& strip) {
  std::vector<Glyph> glyphs;
  bool inGlyph = false;
  for (int x = strip.left(); x <= strip.right(); ++x) {
    int top = strip.bottom() + 1, bottom = strip.top() - 1;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
      if (QColor(image.pixel(x, y)).lightness() < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const bool inked = bottom >= top;
    if (inked && !inGlyph) glyphs.push_back(Glyph{x, x, 0});
    if (inked) {
      glyphs.back().right = x;
      glyphs.back().height = std::max(glyphs.back().height, bottom - top + 1);
    }
    inGlyph = inked;
  }
  return glyphs;
}

TEST_F(LongTitleSmallD10, TheTestPageShowsASmallD10Whole) {
  OpenFile();
  // The test page, as a click on its tab shows it.
  WidgetOf(Frame()->tablePage(kSoilPage))->findChild<QTabBar*>()->setCurrentIndex(kPropPage);
  QCoreApplication::processEvents();
  auto* grid = Control<QTableView>(kPropPage, "StringGridProp");
  ASSERT_TRUE(grid != nullptr && grid->isVisible());
  ASSERT_EQ(g_Document->d10[8], 0.0005);
  // The ninth test's D10 cell (grid column 9, row 10; the model starts after the fixed ones).
  const QModelIndex cell = grid->model()->index(10 - 2, 9 - 1);
  ASSERT_EQ(cell.data().toString(), QStringLiteral("0.0005"));
  grid->scrollTo(cell);
  QCoreApplication::processEvents();
  const QImage image = grid->viewport()->grab().toImage();
  const QRect rect = grid->visualRect(cell).adjusted(2, 2, -2, -2);  // clear of the grid lines
  const std::vector<Glyph> glyphs = GlyphsIn(image, rect);
  ASSERT_GE(glyphs.size(), 5u);
  // The last thing written is the last digit, as tall as the first, not the dots of a cut text.
  EXPECT_GE(glyphs.back().height * 10, glyphs.front().height * 8)
      << glyphs.size() << " glyphs, the last " << glyphs.back().height << " high";
  if (HasFailure()) image.copy(grid->visualRect(cell)).save(QDir::current().absoluteFilePath("d10_cell.png"));
}

}  // namespace
