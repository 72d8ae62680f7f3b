// SPDX-License-Identifier: MIT
// Calculations that their input cannot carry, in the running program: a borehole without layers or
// tests is refused and nothing is shown (not even the figure of the borehole calculated before),
// the unit-weight stops say which layer it is, and the parameter stops name the page (and the row)
// where the value is typed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "app/commandids.h"
#include "app/commandtable.h"
#include "app/mainframe.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/realprogram.h"
#include "tests/app/runningprogram.h"
#include "tests/app/sampleproject.h"
#include "tests/calc/boundcases.h"
#include "tests/tables/gridinput.h"

namespace {

using namespace calcbox;
namespace fs = std::filesystem;

class CalcStops : public apptest::RealProgram {
 protected:
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder, {"sand_si.dat", "sand_cgs.dat", "port_tau.dat"});
  }
  // The boxes of the analysis-type dialog that a sample's mode line ticks: every standard but the
  // port for sand_si.dat and sand_cgs.dat, the port and the reclaimed land for port_tau.dat.
  static std::set<int> SelectionOf(const std::string& sample) {
    if (sample == "port_tau.dat") return {kPort, kReclaim};
    return {kRoadH29,       kRoadH29Level1, kRoadH29Level2, kRoadH24,    kRoadH24Level1,
            kRoadH24Level2, kRoadH14,       kBuild2019,     kBuild2001,  kBuild1988,
            kFireStage1,    kFireNew,       kReclaim,       kGas,        kGasLevel1,
            kGasLevel2,     kPlant,         kPlantLevel1,   kPlantLevel2};
  }
  QTableView* TestGrid() {
    ClickTab(kSoilPage, kPropPage);
    return Grid(kPropPage, "StringGridProp");
  }
  // A sample of the program folder (sand_si.dat: 5 layers, 15 tests) as UTF-8 text, changed by
  // `change`, written as `name` in the program folder.
  template <typename Change>
  fs::path SampleVariant(const char* name, const char* sample, Change change) {
    std::ifstream in(m_folder / sample, std::ios::binary);
    const std::string original = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string changed = change(original);
    EXPECT_NE(changed, original) << name;
    std::ofstream(m_folder / name, std::ios::binary) << cp932::FromUtf8(changed);
    return m_folder / name;
  }
  template <typename Change>
  fs::path SampleVariant(const char* name, Change change) {
    return SampleVariant(name, "sand_si.dat", change);
  }
  fs::path SampleWithout(const char* name, bool keepLayers, bool keepTests) {
    return SampleVariant(
        name, [&](const std::string& text) { return WithoutLayersOrTests(text, keepLayers, keepTests); });
  }
  // 計算実行 with road H29 (both levels) and building 2001 ticked in the analysis-type dialog.
  void CalculateH29AndBuilding() {
    DriveCalcModeDialog({kRoadH29, kRoadH29Level1, kRoadH29Level2, kBuild2001});
    ASSERT_TRUE(Choose(40011));
  }
  // The page as the frame holds it once shown, else null.
  void Open(const fs::path& file) {
    FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(40002));
  }
  // 計算実行 with `ticked` in the analysis-type dialog.
  void Calculate(std::set<int> ticked) {
    DriveCalcModeDialog(std::move(ticked));
    ASSERT_TRUE(Choose(40011));
  }
  QTableView* Grid(TablePageIndex page, const char* name) const {
    return Page(page)->findChild<QTableView*>(QString::fromLatin1(name));
  }
  // Types a count of 1 into the page's count field and `cells` (column, text) into its first row.
  void TypeOneRow(TablePageIndex page, const char* countField, const char* grid,
                  std::initializer_list<std::pair<int, const char*>> cells) {
    gridinput::TypeField(Page(page)->findChild<QLineEdit*>(QString::fromLatin1(countField)), "1");
    QTableView* view = Grid(page, grid);
    ASSERT_NE(view, nullptr);
    for (const auto& [column, text] : cells) gridinput::TypeCell(view, column, 2, QString::fromLatin1(text));
  }
  void ClickTab(TablePageIndex from, TablePageIndex to) {
    auto* tabs = Page(from)->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(to).center());
  }
  bool AnyResultOnOffer() const {
    return AnyFigureOrListEnabled() || Frame()->figureWindow()->isVisible() ||
           Frame()->listWindow()->isVisible() || g_ResultStore.roadH29 || g_ResultStore.build;
  }
};

TEST_F(CalcStops, ABoreholeWithoutLayersOrTestsIsRefusedAndNothingIsShown) {
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(AnyResultOnOffer());
  boxes.clear();

  ASSERT_TRUE(Choose(40001));  // File > New
  CalculateH29AndBuilding();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(
      boxes.boxes()[0].text,
      "土層データと試験データ（Ｎ値）が入力されていません。地盤データと地層データのページで入力して下さい。");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_EQ(boxes.boxes()[0].flags, mb::kOk | mb::kIconStop);
  EXPECT_FALSE(AnyResultOnOffer());

  const struct {
    const char* name;
    bool layers, tests;
    const char* text;
  } cases[] = {
      {"layers_only.dat", true, false,
       "試験データ（Ｎ値）が入力されていません。地層データのページで入力して下さい。"},
      {"tests_only.dat", false, true,
       "土層データが入力されていません。地盤データのページで土層を入力して下さい。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = SampleWithout(c.name, c.layers, c.tests);
    {
      FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
      ASSERT_TRUE(Choose(40002));  // File > Open
    }
    boxes.clear();
    CalculateH29AndBuilding();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.text);
    EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
    EXPECT_FALSE(AnyResultOnOffer());
  }
}

TEST_F(CalcStops, AnExecStartOfAnEmptyBoreholeShowsTheRefusalAndNoFigure) {
  const fs::path file = SampleWithout("empty.dat", false, false);
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + file.string()));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_NE(boxes.boxes()[0].text.find("土層データと試験データ（Ｎ値）"), std::string::npos);
  EXPECT_FALSE(AnyResultOnOffer());
}

TEST_F(CalcStops, AStoppedRunTakesTheShownFigureOutOfTheTitle) {
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  boxes.clear();
  const std::string titleWithFigure = Frame()->windowTitle().toStdString();
  // The port standard stops at its parameter check: the sample gives no τmax.
  DriveCalcModeDialog({kPort});
  ASSERT_TRUE(Choose(40011));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "τmaxが入力されていません。\n（地層データのページの1行目で入力して下さい）");
  EXPECT_FALSE(AnyResultOnOffer());
  EXPECT_NE(titleWithFigure, FormatWindowTitle("sand_si.dat", ""));
  EXPECT_EQ(Frame()->windowTitle().toStdString(), FormatWindowTitle("sand_si.dat", ""));
}

TEST_F(CalcStops, TheGammaTStopNamesTheLayerAsTheLayerPageShowsIt) {
  // The second layer of the file ("砂", 1.50-6.80 m) without its unit weight.
  const fs::path file = SampleVariant("no_gamma.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("6\\.80,18,19,"), "6.80,0,19,");
  });
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + file.string()));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "γtの値が０以下です、正しいγtを入力して下さい。\n第2層（砂）");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_FALSE(AnyResultOnOffer());
}

TEST_F(CalcStops, TheUnitWeightStopsNameTheLayerAsTheLayerPageShowsIt) {
  // The second layer of the file ("砂", 1.50-6.80 m) without one of its unit weights.
  const struct {
    const char* name;
    const char* layerLine;
    const char* text;
  } cases[] = {
      {"no_gamma_t.dat", "6.80,0,19,", "γtの値が０以下です、正しいγtを入力して下さい。\n第2層（砂）"},
      {"no_gamma_sat.dat", "6.80,18,0,", "γsatの値が０以下です、正しいγsatを入力して下さい。\n第2層（砂）"},
  };
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = SampleVariant(c.name, [&](const std::string& text) {
      return std::regex_replace(text, std::regex("6\\.80,18,19,"), c.layerLine);
    });
    Open(file);
    boxes.clear();
    Calculate({kRoadH29, kRoadH29Level1, kRoadH29Level2, kBuild2001});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.text);
    EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
    EXPECT_FALSE(AnyResultOnOffer());
    // Row 2 of the layer page is that layer.
    QTableView* layers = Grid(kSoilPage, "StringGridLayer");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_EQ(layers->model()->data(gridinput::IndexOf(layers, 2, 3)).toString(), QStringLiteral("砂"));
  }
}

TEST_F(CalcStops, TheParameterStopsNameThePageAndTheRowWhereTheValueIsTyped) {
  const auto tabCaption = [this](TablePageIndex page) {
    return Page(kSoilPage)->findChild<QTabBar*>()->tabText(page).toStdString();
  };
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> changes;  // regex, replacement, in order
    const char* typedGrading;  // typed into the second test's 粒度分類 cell, or null
    std::set<int> ticked;
    const char* text;
    const char* caption;
  } cases[] = {
      // The file gives no τmax: the port stops at the first test.
      {"sand_si.dat as shipped",
       {},
       nullptr,
       {kPort},
       "τmaxが入力されていません。\n（地層データのページの1行目で入力して下さい）",
       "港湾施設技術基準：パラメータの不正"},
      // τmax everywhere; the third test (3.15 m) without its wave count.
      {"no_nef.dat",
       {{"\\n0,0,0\\.06,8,0,-1,-1,-1", "\n0,10,0.06,8,0,-1,-1,-1"},
        {"\\n0,0,([^,\\n]+),([^,\\n]+),0,-1,-1,-1", "\n0,10,$1,$2,0,-1,-1,8"}},
       nullptr,
       {kPort},
       "有効波数が入力されていません。\n（地層データのページの3行目で入力して下さい）",
       "港湾施設技術基準：パラメータの不正"},
      // τmax everywhere; the third test with a wave count of 0, which the correction (nef/5)^c cannot
      // take: no numeric-error box and no result on the unsafe side after it.
      {"nef_zero.dat",
       {{"\\n0,0,0\\.06,8,0,-1,-1,-1", "\n0,10,0.06,8,0,-1,-1,0"},
        {"\\n0,0,([^,\\n]+),([^,\\n]+),0,-1,-1,-1", "\n0,10,$1,$2,0,-1,-1,8"}},
       nullptr,
       {kPort},
       "有効波数に０が設定されています。０より大きな値が必要です。\n（地層データのページの3行目で入力して下さ"
       "い）",
       "港湾施設技術基準：パラメータの不正"},
      // The second test (2.15 m) with a grain-range flag of 2 (a file cannot hold one).
      {"粒度分類 2 typed",
       {},
       "2",
       {kReclaim},
       "粒度範囲の値が不正（０～１以外）です。\n（地層データのページの2行目で入力して下さい）",
       "埋立地の液状化判定：パラメータの不正"},
      // A natural frequency below 0.5 Hz.
      {"low_frequency.dat",
       {{"\\n1\\.2,(\\d+),0,0,1", "\n0.3,$1,0,0,1"}},
       nullptr,
       {kReclaim},
       "固有振動数が０．５より小さな値が設定されています。\n（埋立地のページで入力して下さい）",
       "埋立地の液状化判定：パラメータの不正"},
  };
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file =
        c.changes.empty() ? m_folder / "sand_si.dat" : SampleVariant(c.name, [&](std::string text) {
          for (const auto& [from, to] : c.changes) text = std::regex_replace(text, std::regex(from), to);
          return text;
        });
    Open(file);
    if (c.typedGrading) {
      ClickTab(kSoilPage, kPropPage);
      ASSERT_NE(Grid(kPropPage, "StringGridProp"), nullptr);
      gridinput::TypeCell(Grid(kPropPage, "StringGridProp"), 14, 3, QString::fromLatin1(c.typedGrading));
    }
    boxes.clear();
    Calculate(c.ticked);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.text);
    EXPECT_EQ(boxes.boxes()[0].caption, c.caption);
    EXPECT_EQ(boxes.boxes()[0].flags, mb::kOk | mb::kIconStop);
    EXPECT_FALSE(AnyResultOnOffer());
  }
  // The pages named are those the tabs name.
  EXPECT_EQ(tabCaption(kPropPage), "地層データ");
  EXPECT_EQ(tabCaption(kReclaimPage), "埋立地");
}

// Numbers the calculation reads, read from a file or typed, that no borehole, soil or earthquake can
// have: 計算実行 stops with the box that names the value, its bounds and the page and row where it
// is typed (the rows as the pages show them: a refused run sorts nothing), and nothing is shown;
// on the bounds, or odd but possible, they are calculated. The copies of boundcases.h, and what only
// the program reaches: a file that lost its "(UNIT=SI)" line (read in tf/m3, shown in kN/m3), values
// typed into the pages, and the gravitational display.
TEST_F(CalcStops, ImpossibleValuesStopTheRunAndPossibleOnesOnTheBoundsAreCalculated) {
  using namespace boundcases;
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  // Opens `file` (a copy of `sample`), types what `type` types, calculates what the sample selects,
  // and then: the last box is `stop` (caption, text), or, for null, the results are shown.
  const auto expect = [&](const fs::path& file, const char* sample,
                          const std::pair<const char*, std::string>* stop,
                          const std::function<void()>& type = {}) {
    Open(file);
    if (type) type();
    boxes.clear();
    Calculate(SelectionOf(sample));
    if (!stop) {
      for (const MessageBoxRequest& box : boxes.boxes()) EXPECT_EQ(box.flags & mb::kIconStop, 0u) << box.text;
      EXPECT_TRUE(AnyResultOnOffer());
      return;
    }
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes().back().text, stop->second);
    EXPECT_EQ(boxes.boxes().back().caption, stop->first);
    EXPECT_EQ(boxes.boxes().back().flags, mb::kOk | mb::kIconStop);
    EXPECT_FALSE(AnyResultOnOffer());
  };

  for (const Field& field : Fields()) {
    const std::pair<const char*, std::string> stop{"計算エラー", field.stop};
    for (const bool stops : {true, false}) {
      for (const char* value : stops ? field.beyond : field.within) {
        SCOPED_TRACE(std::string(field.sample) + ":" +
                     std::regex_replace(Replacement(field, value), std::regex("[\\r\\n]"), " "));
        expect(SampleVariant("field.dat", field.sample,
                             [&](const std::string& text) { return Changed(text, field, value); }),
               field.sample, stops ? &stop : nullptr);
      }
    }
  }
  std::vector<Variant> variants = Variants();
  // Read in tf/m3 and shown in kN/m3: 16 tf/m3 is 156.96 kN/m3.
  variants.push_back({"sand_si.dat without its unit line",
                      "sand_si.dat",
                      {{"^\\(UNIT=SI\\)\\r\\n", ""}},
                      "計算エラー",
                      Beyond("γt", "5～30kN/m3", OnPage("地盤データ", 1))});
  for (const Variant& variant : variants) {
    SCOPED_TRACE(variant.name);
    const std::pair<const char*, std::string> stop{variant.caption, variant.text};
    expect(SampleVariant("variant.dat", variant.sample,
                         [&](const std::string& text) { return Applied(text, variant); }),
           variant.sample, &stop);
  }

  // Typed into the pages: an Fc (a file's is read as 100 at most), the manufacturing α0 and a direct kh
  // (a file does not hold them).
  const fs::path sample = m_folder / "sand_si.dat";
  const auto typeInto = [this](TablePageIndex page, const char* edit, const char* text) {
    ClickTab(kSoilPage, page);
    gridinput::TypeField(Page(page)->findChild<QLineEdit*>(QString::fromLatin1(edit)),
                         QString::fromUtf8(text));
  };
  const struct {
    std::function<void()> type;
    const char* stop;  // null: calculated
  } typed[] = {
      {[&] { gridinput::TypeCell(TestGrid(), 5, 2, QStringLiteral("100.01")); },
       "Ｆｃが扱える範囲（0～100%）を超えています。\n（地層データのページの1行目で入力して下さい）"},
      {[&] { gridinput::TypeCell(TestGrid(), 5, 2, QStringLiteral("100")); }, nullptr},
      {[&] { typeInto(kGasPage, "Edit3", "5.01"); },
       "製造設備 α0 "
       "レベル1が扱える範囲（0.5～5）を超えています。\n（高圧ガス・製造設備のページで入力して下さい）"},
      {[&] { typeInto(kGasPage, "Edit5", "0.49"); },
       "製造設備 α0 "
       "レベル2が扱える範囲（0.5～5）を超えています。\n（高圧ガス・製造設備のページで入力して下さい）"},
      {[&] { typeInto(kGasPage, "Edit3", "5"); }, nullptr},
      {[&] {
         typeInto(kGasPage, "Edit3", "1e300");
         Page(kGasPage)->findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->click();
         typeInto(kGasPage, "Edit4", "2.01");
       },
       "製造設備 水平設計震度 "
       "レベル1が扱える範囲（0.01～2）を超えています。\n（高圧ガス・製造設備のページで入力して下さ"
       "い）"},
  };
  for (const auto& c : typed) {
    SCOPED_TRACE(c.stop ? c.stop : "calculated");
    const std::pair<const char*, std::string> stop{"計算エラー", c.stop ? c.stop : ""};
    expect(sample, "sand_si.dat", c.stop ? &stop : nullptr, c.type);
  }

  // Shown in tf/m3 and, for τmax, in kgf/cm2, the bounds are named so.
  ASSERT_TRUE(Choose(cmd::kUnitCgs));
  const struct {
    const char* from;  // a regex on sand_cgs.dat, and its replacement
    const char* to;
    const char* stop;
  } gravitational[] = {
      {"\\n6\\.80,1\\.835,", "\n6.80,3.06,",
       "γtが扱える範囲（0.51～3.058tf/m3）を超えています。\n（地盤データのページの2行目で入力して下さい）"},
      {"\\n0,0,0\\.008,25,", "\n0,1019.369,0.008,25,",
       "τmaxが扱える範囲（0～101.9kgf/cm2）を超えています。\n（地層データのページの1行目で入力して下さい）"},
      {"\\n0,0,0\\.008,25,", "\n0,1000,0.008,25,", nullptr},
  };
  for (const auto& c : gravitational) {
    SCOPED_TRACE(c.to);
    const std::pair<const char*, std::string> stop{"計算エラー", c.stop ? c.stop : ""};
    expect(SampleVariant(
               "cgs.dat", "sand_cgs.dat",
               [&](const std::string& text) { return std::regex_replace(text, std::regex(c.from), c.to); }),
           "sand_cgs.dat", c.stop ? &stop : nullptr);
  }
}

// A result that is still no number within every bound (the client-site parameter file of the
// fire-service standard with a factor A of 1e308) stops the run instead of drawing it.
TEST_F(CalcStops, AResultThatIsNoNumberStopsTheRun) {
  std::ofstream(m_folder / "kestrel.txt", std::ios::binary) << "[parameterA]\n1e308\n[parameterB]\n0\n";
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  Open(m_folder / "sand_si.dat");
  boxes.clear();
  Calculate({kFireNew});
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "計算結果に数値として扱えない値（桁あふれ）が出ました。入力値を確かめて下さい。");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_FALSE(AnyResultOnOffer());
}

// The CGS -> SI factor of the settings is the weight of water in SI: beyond its bounds every run
// stops with the box that says where it is set.
TEST_F(CalcStops, AConversionFactorBeyondItsBoundsStopsTheRun) {
  const struct {
    const char* rate;
    bool stops;
  } cases[] = {{"11.01", true}, {"8.99", true}, {"11", false}, {"9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    std::ofstream(m_folder / "VRN24.INI", std::ios::binary)
        << "[DB_TABLE]\r\nMODE=FILE\r\n[SI]\r\nCONVERT_RATE=" << c.rate << "\r\n";
    MessageBoxHook boxes;
    ASSERT_TRUE(Start(""));
    Open(m_folder / "sand_si.dat");
    boxes.clear();
    CalculateH29AndBuilding();
    if (c.stops) {
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text,
                "CGS -> SIへの係数が扱える範囲（9～11）を超えています。\n（「ﾂｰﾙ」の「( CGS->SI "
                ")\u3000変換係数設定」で入力"
                "して下さい）");
      EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
    } else {
      EXPECT_TRUE(boxes.boxes().empty());
    }
    EXPECT_EQ(AnyResultOnOffer(), !c.stops);
    runningprogram::Stop(m_program);
  }
}

// A new borehole typed by the user, with the reclaimed-land handbook ticked: the natural frequency
// of a new document is 0, and the stop says on which page it is typed.
TEST_F(CalcStops, ANewBoreholeWithReclaimedLandTickedIsToldWhereToTypeTheFrequency) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));  // File > New
  ASSERT_TRUE(Page(kSoilPage) && Page(kSoilPage)->isVisible());
  TypeOneRow(kSoilPage, "EditMaxLayer", "StringGridLayer", {{1, "10"}, {3, "18"}, {4, "19"}});
  ClickTab(kSoilPage, kPropPage);
  ASSERT_TRUE(Page(kPropPage) && Page(kPropPage)->isVisible());
  TypeOneRow(kPropPage, "EditMaxNValue", "StringGridProp", {{1, "3"}, {3, "10"}, {5, "5"}});
  boxes.clear();
  Calculate({kReclaim});
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "固有振動数が０．５より小さな値が設定されています。\n（埋立地のページで入力して下さい）");
  EXPECT_EQ(boxes.boxes()[0].caption, "埋立地の液状化判定：パラメータの不正");
  EXPECT_FALSE(AnyResultOnOffer());
}

// A cell of the test data page that is not a number refuses 計算実行. The page was never shown in
// this session, so the frame has never placed it: it is shown where its tab would show it, below the
// menu and the toolbar, with its grid, and the menu stays within reach.
TEST_F(CalcStops, ARefusedEntryShowsItsNeverShownPageWhereItsTabWould) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  ASSERT_TRUE(Choose(40001));  // File > New: the soil page is shown
  ASSERT_EQ(Page(kPropPage), nullptr);
  QTableView* grid = Frame()->findChild<QTableView*>(QStringLiteral("StringGridProp"));
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(grid->isVisible());
  ASSERT_TRUE(grid->model()->setData(gridinput::IndexOf(grid, 1, 2), QStringLiteral("abc"), Qt::EditRole));
  boxes.clear();
  Calculate({kRoadH29, kRoadH29Level1, kRoadH29Level2});
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "数値入力");
  EXPECT_EQ(boxes.boxes()[0].text, "1行目で［開始深度］が数値ではありません！");

  // The page: the grid's ancestor that is a child of the frame.
  QWidget* page = grid;
  while (page && page->parentWidget() != Frame()) page = page->parentWidget();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(Page(kPropPage), page);
  EXPECT_FALSE(Page(kSoilPage)->isVisible());
  const TablePlacement placement = Frame()->CurrentTablePlacement();
  EXPECT_EQ(page->geometry(), QRect(placement.left, placement.top, placement.width, placement.height));
  QMenuBar* menuBar = Frame()->menuBar();
  EXPECT_GE(page->mapTo(Frame(), QPoint(0, 0)).y(),
            menuBar->mapTo(Frame(), QPoint(0, menuBar->height())).y() + CMainFrameWindow::kToolbarHeight);
  // What lies under ファイル is the menu bar, not the page.
  const QRect file = menuBar->actionGeometry(menuBar->actions().front());
  EXPECT_EQ(Frame()->childAt(menuBar->mapTo(Frame(), file.center())), menuBar);
  // The grid stands in the page with its rows in view.
  EXPECT_TRUE(grid->isVisible());
  const QRect seen = grid->viewport()->visibleRegion().boundingRect();
  EXPECT_GT(seen.height(), 2 * grid->rowHeight(0));
  EXPECT_GT(seen.width(), grid->columnViewportPosition(4));
}

// A refused run changes nothing: a start typed 1015.15 for 10.15 is refused as typed, before the
// preparation would deepen the last layer to where that test reaches. One box, no depth notice, and
// the pages keep what the user typed; mended, the borehole calculates as before.
TEST_F(CalcStops, ARefusedRunLeavesTheDocumentAndThePagesAsTyped) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  Open(m_folder / "sand_si.dat");
  const std::set<int> wholeDepth = {kBuild2019, kRoadH29, kRoadH29Level1, kRoadH29Level2};
  // The tenth test of the file starts at 10.15 m; row 11 of the grid.
  gridinput::TypeCell(TestGrid(), 1, 11, QStringLiteral("1015.15"));
  boxes.clear();
  Calculate(wholeDepth);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(
      boxes.boxes()[0].text,
      "開始深度が扱える範囲（0～1000m）を超えています。\n（地層データのページの10行目で入力して下さい）");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_FALSE(AnyResultOnOffer());
  EXPECT_EQ(g_Document->layerCount, 5);
  EXPECT_DOUBLE_EQ(g_Document->layerBottom[4], 18.0);
  EXPECT_DOUBLE_EQ(g_Document->sptStart[9], 1015.15);
  EXPECT_EQ(TestGrid()->model()->data(gridinput::IndexOf(TestGrid(), 1, 11)).toString(),
            QStringLiteral("1015.15"));
  ClickTab(kPropPage, kSoilPage);
  QTableView* layers = Grid(kSoilPage, "StringGridLayer");
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->model()->data(gridinput::IndexOf(layers, 1, 6)).toString(), QStringLiteral("18"));

  gridinput::TypeCell(TestGrid(), 1, 11, QStringLiteral("10.15"));
  boxes.clear();
  Calculate(wholeDepth);
  EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
  EXPECT_TRUE(AnyResultOnOffer());
  EXPECT_DOUBLE_EQ(g_Document->layerBottom[4], 18.0);
}

// The stops of the stresses refuse the borehole as typed in the running program, started with EXEC=
// and by 計算実行 on what the file selects: one box, nothing of the preparation before it (sorting,
// the last layer deepened to the test below it, _datafile.tmp), and the document, its pages and the
// program folder as they were. The odd but possible boreholes beside them calculate.
TEST_F(CalcStops, AStopOfTheStressesLeavesTheDocumentThePagesAndTheFolderAsTyped) {
  const auto folder = [this] {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
      }
    return files;
  };
  const auto cells = [](QTableView* grid) {
    std::vector<QString> texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
      for (int column = 0; column < grid->model()->columnCount(); ++column)
        texts.push_back(grid->model()->index(row, column).data().toString());
    return texts;
  };
  for (const boundcases::StressCase& c : boundcases::StressCases()) {
    SCOPED_TRACE(c.name);
    const fs::path file = SampleVariant(
        "stress.dat", c.sample, [&](const std::string& text) { return boundcases::Applied(text, c); });
    const bool gravitational = std::string(c.sample) == "sand_cgs.dat";
    const auto expectOutcome = [&](const MessageBoxHook& boxes, const std::string& stop) {
      if (stop.empty()) {
        for (const MessageBoxRequest& box : boxes.boxes())
          EXPECT_EQ(box.flags & mb::kIconStop, 0u) << box.text;
        EXPECT_TRUE(AnyResultOnOffer());
        return;
      }
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text, stop);
      EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
      EXPECT_EQ(boxes.boxes()[0].flags, mb::kOk | mb::kIconStop);
      EXPECT_FALSE(AnyResultOnOffer());
    };
    fs::remove(m_folder / "_datafile.tmp");
    const std::map<std::string, std::string> before = folder();
    {
      SCOPED_TRACE("EXEC=");
      MessageBoxHook boxes;
      ASSERT_TRUE(Start("EXEC=" + file.string()));
      // The program starts showing SI, where 1 tf/m3 is 9.81 kN/m3.
      expectOutcome(boxes,
                    gravitational ? std::regex_replace(c.stop, std::regex("1tf/m3"), "9.81kN/m3") : c.stop);
      if (!c.stop.empty()) {
        EXPECT_EQ(folder(), before);
      }
      runningprogram::Stop(m_program);
    }
    SCOPED_TRACE("計算実行");
    fs::remove(m_folder / "_datafile.tmp");
    MessageBoxHook boxes;
    ASSERT_TRUE(Start(""));
    if (gravitational) {
      ASSERT_TRUE(Choose(cmd::kUnitCgs));
    }
    Open(file);
    const std::vector<char> typed(reinterpret_cast<const char*>(g_Document),
                                  reinterpret_cast<const char*>(g_Document) + sizeof(BoringRecord));
    const std::vector<QString> layerCells = cells(Grid(kSoilPage, "StringGridLayer"));
    const std::vector<QString> testCells = cells(TestGrid());
    boxes.clear();
    AcceptCalcModeDialog();
    ASSERT_TRUE(Choose(cmd::kCalculate));
    expectOutcome(boxes, c.stop);
    if (!c.stop.empty()) {
      EXPECT_EQ(std::memcmp(typed.data(), g_Document, sizeof(BoringRecord)), 0);
      EXPECT_EQ(cells(TestGrid()), testCells);
      ClickTab(kPropPage, kSoilPage);
      EXPECT_EQ(cells(Grid(kSoilPage, "StringGridLayer")), layerCells);
      EXPECT_EQ(folder(), before);
    }
    runningprogram::Stop(m_program);
  }
}

// Only the levels a run selects are read: a level left empty (a direct coefficient of 0) or beyond
// the bounds, but not selected, neither stops the run nor is calculated, and the selected level is
// (an EXEC= start, calculated with the file's own mode line).
TEST_F(CalcStops, ALevelNotSelectedIsNeitherCheckedNorCalculated) {
  const std::map<std::string, RoadResultTable* ResultStore::*> tables = {{"gas", &ResultStore::gas},
                                                                         {"roadH24", &ResultStore::roadH24},
                                                                         {"roadH8", &ResultStore::roadH8},
                                                                         {"plant", &ResultStore::plant}};
  for (const boundcases::LevelCase& c : boundcases::LevelCases()) {
    SCOPED_TRACE(c.name);
    const fs::path file = SampleVariant(
        "level.dat", [&](const std::string& text) { return boundcases::WithOneLevel(text, c); });
    MessageBoxHook boxes;
    ASSERT_TRUE(Start("EXEC=" + file.string()));
    for (const MessageBoxRequest& box : boxes.boxes()) EXPECT_EQ(box.flags & mb::kIconStop, 0u) << box.text;
    const RoadResultTable* table = g_ResultStore.*tables.at(c.standard);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->level[c.selected], nullptr);
    ASSERT_NE(table->level[c.unselected], nullptr);
    EXPECT_GT(table->level[c.selected]->PL, 0.0);
    EXPECT_GT(table->level[c.selected]->FL[5], 0.0);
    EXPECT_EQ(table->level[c.unselected]->PL, 0.0);
    EXPECT_EQ(table->level[c.unselected]->FL[5], 0.0);
    runningprogram::Stop(m_program);
  }
}

// One bound in both units: a value and its conversion (3 decimals, factor 9.81) calculate or stop
// alike, whether the document is shown in SI or in the gravitational system, and the box names the
// bound in the unit the user reads.
TEST_F(CalcStops, AValueAndItsConversionCalculateOrStopAlike) {
  const struct {
    const char* sample;
    const char* from;  // a regex on the sample, and its replacement
    const char* to;
    const char* siStop;  // null: calculated
    const char* cgsStop;
  } cases[] = {
      // γt of the first layer, above the water: 29.6 kN/m3 is 3.017 tf/m3, 4.95 kN/m3 0.505 tf/m3.
      {"sand_si.dat", "\\n1\\.50,16,", "\n1.50,29.6,", nullptr, nullptr},
      {"sand_si.dat", "\\n1\\.50,16,", "\n1.50,4.95,", "γtが扱える範囲（5～30kN/m3）を超えています。",
       "γtが扱える範囲（0.51～3.058tf/m3）を超えています。"},
      // 0.5046 tf/m3 is 4.950 kN/m3; 3.06 tf/m3 30.019 kN/m3.
      {"sand_cgs.dat", "\\n1\\.50,1\\.631,", "\n1.50,0.5046,", "γtが扱える範囲（5～30kN/m3）を超えています。",
       "γtが扱える範囲（0.51～3.058tf/m3）を超えています。"},
      {"sand_cgs.dat", "\\n1\\.50,1\\.631,", "\n1.50,3.06,", "γtが扱える範囲（5～30kN/m3）を超えています。",
       "γtが扱える範囲（0.51～3.058tf/m3）を超えています。"},
      // τmax of the first test: 10 000 kN/m2 is 1019.368 tf/m2, 1000 tf/m2 9810 kN/m2.
      {"sand_si.dat", "\\n0,0,0\\.008,25,", "\n0,10000,0.008,25,", nullptr, nullptr},
      {"sand_cgs.dat", "\\n0,0,0\\.008,25,", "\n0,1000,0.008,25,", nullptr, nullptr},
      {"sand_si.dat", "\\n0,0,0\\.008,25,", "\n0,10001,0.008,25,",
       "τmaxが扱える範囲（0～10000kN/m2）を超えています。",
       "τmaxが扱える範囲（0～101.9kgf/cm2）を超えています。"},
  };
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + c.to);
    const fs::path file = SampleVariant("pair.dat", c.sample, [&](const std::string& text) {
      return std::regex_replace(text, std::regex(c.from), c.to);
    });
    for (const int unit : {cmd::kUnitSi, cmd::kUnitCgs}) {
      SCOPED_TRACE(unit == cmd::kUnitSi ? "shown in SI" : "shown in tf/m3");
      Choose(unit);
      ASSERT_TRUE(Frame()->menu().isChecked(unit));
      Open(file);
      boxes.clear();
      Calculate(SelectionOf("sand_si.dat"));
      const char* stop = unit == cmd::kUnitSi ? c.siStop : c.cgsStop;
      if (!stop) {
        for (const MessageBoxRequest& box : boxes.boxes())
          EXPECT_EQ(box.flags & mb::kIconStop, 0u) << box.text;
        EXPECT_TRUE(AnyResultOnOffer());
        continue;
      }
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text.substr(0, boxes.boxes()[0].text.find('\n')), stop);
      EXPECT_FALSE(AnyResultOnOffer());
    }
  }
}

}  // namespace
