// SPDX-License-Identifier: MIT
// The parameter pages of the built library, driven through its exports and with mouse and key
// events, as the program uses them. Expected coefficients are worked out here from the published
// tables in exact decimal arithmetic, not from the pages' code.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <memory>

#include "document/boringrecord.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tables/tabwerk.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/decimalhalfup.h"
#include "tests/tables/gridinput.h"
#include "tests/tables/loadedtabwerk.h"
#include "tests/tables/messagehost.h"
#include "tests/tables/publishedtables.h"

namespace {

using namespace decimaltest;
using namespace published;

using tablestest::Export;
using tablestest::Tabwerk;

// Allocates a record and then zeroes every byte of it, padding included, so whole-record memcmp
// comparisons below only see what the pages wrote.
std::unique_ptr<BoringRecord> ZeroDocument() {
  auto d = std::make_unique<BoringRecord>();
  std::memset(static_cast<void*>(d.get()), 0, sizeof(BoringRecord));
  return d;
}
// Returns a parameter record with every byte zeroed, for the same reason as ZeroDocument: fields a
// test never sets are known, and byte comparisons with a copy are repeatable.
StandardParamRecord ZeroParams() {
  StandardParamRecord p;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  return p;
}

// A user's choice of a list item with the arrow keys: up to the first item, then down to it.
void ChooseByKeys(QComboBox* list, int index) {
  // Focus comes first so the key clicks reach the list. count() presses of Up reach the first item
  // from any index; for example, from item 3 of 5, five Ups end on item 0. The extra Down covers a
  // list that still has no current item after the Ups. Each further Down then moves one item, so
  // the final index equals the requested one.
  list->setFocus();
  for (int i = 0; i < list->count(); ++i) QTest::keyClick(list, Qt::Key_Up);
  if (list->currentIndex() < 0) QTest::keyClick(list, Qt::Key_Down);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentIndex(), index);
}
// A real left-button click 8 px in from the left edge at mid-height, so the toggle arrives through
// the widget's own mouse handling and not through setChecked.
void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
double Shown(QLineEdit* edit) { return edit->text().toDouble(); }

// Shared fixture: a shown host window that the pages are created into, and cleanup that destroys
// every page type after each test.
class ParamPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The GUI application has to exist before any widget is made.
    GuiTestApp();
    // Every test drives the library through its exports, so stop here with the load error if it is
    // not loaded.
    ASSERT_TRUE(Tabwerk().IsLoaded()) << Tabwerk().error();
    // The host is larger than the placement used in Open (28 + 652 = 680 ≤ 720, and 1016 ≤ 1024),
    // so a whole page fits inside it and can take mouse and key events.
    m_host = std::make_unique<tablestest::Host>();
    m_host->resize(1024, 720);
    m_host->show();
  }
  void TearDown() override {
    // All six destroy exports are called whether or not the test opened that page, and before the
    // host is reset, so the pages go before their parent window.
    for (const char* name : {"DestroyRoadTable", "DestroyBuildTable", "DestroyPortTable", "DestroyFireTable",
                             "DestroyReclaimTable", "DestroyGasTable"})
      Export<DestroyTableFn>(name)();
    m_host.reset();
  }
  // Creates and shows one page; its controls are found by their design names.
  QWidget* Open(const char* create, const char* show) {
    // The page is created with the host as its parent and then shown at a fixed placement under
    // the top 28 pixels. The returned handle is turned into the page widget.
    WindowHandle page = Export<CreateTableFn>(create)(m_host.get());
    const TablePlacement placement{0, 28, 1016, 652};
    Export<ShowTableFn>(show)(m_host.get(), &placement);
    return WidgetOf(page);
  }
  // Looks a control up by object name. EXPECT_NE is used because gtest's ASSERT macros need a
  // function returning void; a missing name shows up in the failure message.
  template <typename W>
  static W* Control(QWidget* page, const char* name) {
    W* widget = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  std::unique_ptr<tablestest::Host> m_host;
};

// --- road page ---

class RoadPage : public ParamPages {
 protected:
  // Region factor 1.0 in the document, and cz, cg and ci in the parameters, give the page a
  // defined state before the first Transfer puts it on screen.
  void SetUp() override {
    ParamPages::SetUp();
    m_page = Open("CreateRoadTable", "ShowRoadTable");
    m_document = ZeroDocument();
    m_document->roadH14.cz = 1.0;
    m_params = ZeroParams();
    m_params.cz = 0.85;
    m_params.cg = 1.2;
    m_params.ci = 1.0;
    Transfer();
  }
  // Transfer puts the document and parameters onto the page. Get reads the page back and, as the
  // tests below show, returns 1 when it stores and 0 when it refuses an input.
  void Transfer() { Export<TransferBoringParamFn>("TransferStructTbl3")(m_document.get(), &m_params); }
  int Get() { return Export<GetBoringParamFn>("GetStructTbl3")(m_document.get(), &m_params); }
  QComboBox* List(const char* name) { return Control<QComboBox>(m_page, name); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(m_page, name); }
  QCheckBox* Box(const char* name) { return Control<QCheckBox>(m_page, name); }

  QWidget* m_page = nullptr;
  std::unique_ptr<BoringRecord> m_document;
  StandardParamRecord m_params;
};

// For each ground type every area and every region is chosen in turn. The expected kh is the
// published factor times the published kh0, multiplied as exact decimals and rounded half-up to
// two places, so binary rounding cannot decide a .005 case. The 1e-12 tolerance only absorbs the
// conversion to double.
TEST_F(RoadPage, EveryAreaRegionAndGroundTypeShowsAndStoresThePublishedKhgRoundedHalfUp) {
  const char* h24Edits[3] = {"Edit5", "Edit6", "Edit7"};
  const char* h14Edits[3] = {"Edit4", "Edit2", "Edit3"};
  for (int ground = 0; ground < 3; ++ground) {
    ChooseByKeys(List("ComboBox9"), ground);
    for (int area = 0; area < 5; ++area) {
      ChooseByKeys(List("ComboBox10"), area);
      // Get runs after every area choice, so the stored kh, area and ground type are checked for
      // each combination and not only for the last.
      ASSERT_EQ(Get(), 1);
      for (int level = 0; level < 3; ++level) {
        const double expected = HalfUp2(D(kAreaFactors[area][level]) * D(kH24Khg0[level][ground]));
        EXPECT_NEAR(Shown(Edit(h24Edits[level])), expected, 1e-12) << area << " " << ground << " " << level;
        EXPECT_NEAR(m_document->roadH24.khg[level], expected, 1e-12);
      }
      EXPECT_EQ(m_document->roadH24.area, area);
      EXPECT_EQ(m_document->roadH24.groundType, ground);
    }
    // The regions are gone through after the areas for the same ground type. That checks the 2002
    // block against a ground type chosen through the other list.
    for (int region = 0; region < 3; ++region) {
      ChooseByKeys(List("ComboBox6"), region);
      ASSERT_EQ(Get(), 1);
      EXPECT_EQ(m_document->roadH14.groundType, ground);  // followed the 2012/2017 ground type
      for (int level = 0; level < 3; ++level) {
        const double expected = HalfUp2(D(kRegionFactors[region]) * D(kH14Khg0[level][ground]));
        EXPECT_NEAR(Shown(Edit(h14Edits[level])), expected, 1e-12) << region << " " << ground << " " << level;
        EXPECT_NEAR(m_document->roadH14.khg[level], expected, 1e-12);
      }
    }
  }
  // Direct input: the typed values are what is stored, and clearing the box recomputes.
  ClickBox(Box("CheckBox2"));
  ASSERT_TRUE(Edit("Edit2")->isEnabled());
  EXPECT_FALSE(List("ComboBox6")->isEnabled());
  gridinput::TypeField(Edit("Edit2"), "0.5");
  // Edit2 is h14Edits[1] and Edit6 is h24Edits[1], so the typed values have to land in khg[1] of
  // each block.
  ClickBox(Box("CheckBox1"));
  gridinput::TypeField(Edit("Edit6"), "0.777");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->roadH14.direct, 1);
  EXPECT_DOUBLE_EQ(m_document->roadH14.khg[1], 0.5);
  EXPECT_EQ(m_document->roadH24.direct, 1);
  EXPECT_DOUBLE_EQ(m_document->roadH24.khg[1], 0.777);
  // Clearing the box recomputes from the last loop state, region 2 and ground 2, which the
  // existing comment works out as 0.7 · 0.40.
  ClickBox(Box("CheckBox2"));
  EXPECT_EQ(Edit("Edit2")->text(), "0.28");  // region C, ground Ⅲ: 0.7 · 0.40
}

// Each case starts from a stored area and region, makes one user choice, and gives the area and
// region both lists must show afterwards.
TEST_F(RoadPage, SelectionsFollowEachOtherOnlyAsUsersChooseThem) {
  struct Case {
    int area, region;            // start
    const char* list;            // what the user chooses …
    int index;                   // … and which item
    int areaAfter, regionAfter;  // area and 2002 region afterwards
  } cases[] = {
      {3, 1, "ComboBox10", 3, 3, 1},  // B2 inside region B: region stays
      {1, 0, "ComboBox6", 1, 2, 1},   // region B with area A2: area becomes B1
      {0, 0, "ComboBox10", 4, 4, 2},  // area C moves the region to C
      {4, 2, "ComboBox6", 0, 0, 0},   // region A moves the area to A1
  };
  // The start state goes in through Transfer, which does not couple the lists (see the next test).
  // Only the choice by keys may move the other list.
  for (const Case& c : cases) {
    m_document->roadH24.area = c.area;
    // The region is stored as its factor, so the published factor string is parsed to set it.
    m_document->roadH14.cz = std::atof(kRegionFactors[c.region]);
    Transfer();
    ChooseByKeys(List(c.list), c.index);
    EXPECT_EQ(List("ComboBox10")->currentIndex(), c.areaAfter) << c.list << " " << c.index;
    EXPECT_EQ(List("ComboBox6")->currentIndex(), c.regionAfter) << c.list << " " << c.index;
    ASSERT_EQ(Get(), 1);
    EXPECT_DOUBLE_EQ(m_params.cz, std::atof(kRegionFactors[c.regionAfter]));  // the hidden block follows
  }
  // Choosing item 0 first makes the choice of item 2 a real change. ComboBox5 then follows
  // ComboBox9, but a later choice in ComboBox5 leaves ComboBox9 where it was.
  ChooseByKeys(List("ComboBox9"), 0);
  ChooseByKeys(List("ComboBox9"), 2);
  EXPECT_EQ(List("ComboBox5")->currentIndex(), 2);
  ChooseByKeys(List("ComboBox5"), 1);
  EXPECT_EQ(List("ComboBox9")->currentIndex(), 2);
}

// Transfer shows what the document holds even where a user's choice would have moved the other
// list.
TEST_F(RoadPage, TransferShowsTheStoredStateWithoutCoupling) {
  m_document->roadH24.area = 0;  // A1 …
  m_document->roadH14.cz = 0.7;  // … with region C: both kept
  m_params.cz = 0.855;
  Transfer();
  EXPECT_EQ(List("ComboBox10")->currentIndex(), 0);
  EXPECT_EQ(List("ComboBox6")->currentIndex(), 2);
  EXPECT_EQ(List("ComboBox7")->currentIndex(), 1);
  // An area index past the list is shown as the first area of the stored region: index 4 for
  // region C.
  m_document->roadH24.area = 7;  // no area: the first one of the region
  Transfer();
  EXPECT_EQ(List("ComboBox10")->currentIndex(), 4);
  m_params.ksDirect = 0.00005;  // counts as none
  Transfer();
  EXPECT_FALSE(Box("CheckBox3")->isChecked());
  EXPECT_EQ(Edit("Edit1")->text(), "0.15");  // 0.85 · 1.2 · 1.0 · 0.15 = 0.153
}

// Two passes: computed values first, then direct input with ks cleared and ksDirect set. Each
// time, a Transfer and Get round trip must leave the bytes of both road blocks, wholeDepth and the
// whole parameter record as they were.
TEST_F(RoadPage, TransferThenGetLeavesTheOwnedFieldsByteIdentical) {
  auto document = ZeroDocument();
  document->roadH14 = {0, 1, 0.85, {0.17, 0.3, 0.6}};
  document->roadH24 = {0, 2, 3, {0.15, 0.4, 0.51}};
  document->wholeDepth = 1;
  StandardParamRecord params = ZeroParams();
  params.cz = 0.7;
  params.cg = 1.2;
  params.ci = 1.1;
  params.ks = 0.14;
  for (int direct = 0; direct < 2; ++direct) {
    if (direct) {
      document->roadH14 = {1, 0, 0.7, {0.123, 0.456, 0.789}};
      document->roadH24 = {1, 1, 1, {0.2, 0.31, 0.42}};
      params.ks = 0;
      params.ksDirect = 0.33;
      document->wholeDepth = 0;
    }
    // A raw byte copy, so the memcmp calls after Get also compare the padding inside each block.
    BoringRecord before;
    std::memcpy(static_cast<void*>(&before), document.get(), sizeof before);
    const StandardParamRecord paramsBefore = params;
    Export<TransferBoringParamFn>("TransferStructTbl3")(document.get(), &params);
    ASSERT_EQ(Export<GetBoringParamFn>("GetStructTbl3")(document.get(), &params), 1);
    EXPECT_EQ(std::memcmp(&before.roadH14, &document->roadH14, sizeof before.roadH14), 0) << direct;
    EXPECT_EQ(std::memcmp(&before.roadH24, &document->roadH24, sizeof before.roadH24), 0) << direct;
    EXPECT_EQ(before.wholeDepth, document->wholeDepth);
    EXPECT_EQ(std::memcmp(&paramsBefore, &params, sizeof params), 0) << direct;
  }
}

// With direct input on, "x" goes into Edit7, h24Edits[2]. Snapshots of the document and parameters
// are taken before Get so that a partial store would show.
TEST_F(RoadPage, ARefusedKhgIsReportedAndStoresNothing) {
  ClickBox(Box("CheckBox1"));
  gridinput::TypeField(Edit("Edit7"), "x");
  auto before = ZeroDocument();
  std::memcpy(static_cast<void*>(before.get()), m_document.get(), sizeof(BoringRecord));
  const StandardParamRecord paramsBefore = m_params;
  // The hook is installed after typing, so the single box counted is the one raised by Get.
  MessageBoxHook hook;
  EXPECT_EQ(Get(), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "［平成24年度 設計水平震度TYPE II］が数値ではありません！");
  EXPECT_EQ(hook.boxes()[0].caption, "数値入力");
  EXPECT_EQ(std::memcmp(before.get(), m_document.get(), sizeof(BoringRecord)), 0);
  EXPECT_EQ(std::memcmp(&paramsBefore, &m_params, sizeof m_params), 0);
}

// --- building, port and fire-service pages ---

TEST_F(ParamPages, BuildingPageRoundTripsAndKeepsItsValuesForAText) {
  // The building page is given no document, only parameters. A round trip on untouched values must
  // change no byte. Items 3 and 5 are then expected to store magnitude 9.0 and alphaMax 200.
  QWidget* page = Open("CreateBuildTable", "ShowBuildTable");
  StandardParamRecord params = ZeroParams();
  params.magnitude = 7.5;
  params.alphaMax = 165;
  const StandardParamRecord before = params;
  Export<TransferBoringParamFn>("TransferStructTbl4")(nullptr, &params);
  Export<GetBoringParamVoidFn>("GetStructTbl4")(nullptr, &params);
  EXPECT_EQ(std::memcmp(&before, &params, sizeof params), 0);
  ChooseByKeys(Control<QComboBox>(page, "ComboBox1"), 3);
  ChooseByKeys(Control<QComboBox>(page, "ComboBox2"), 5);
  Export<GetBoringParamVoidFn>("GetStructTbl4")(nullptr, &params);
  EXPECT_EQ(params.magnitude, 9.0);
  EXPECT_EQ(params.alphaMax, 200.0);
  // Text typed into the editable combo that is not a number leaves the previously stored values in
  // place, with no message expected.
  gridinput::TypeField(Control<QComboBox>(page, "ComboBox1")->lineEdit(), "x");
  Export<GetBoringParamVoidFn>("GetStructTbl4")(nullptr, &params);
  EXPECT_EQ(params.magnitude, 9.0);
  EXPECT_EQ(params.alphaMax, 200.0);
}

// With unitSystem 1, Transfer and Get must leave the parameters unchanged. The label still names
// kN/m2 after Transfer and switches to kgf/cm2 only when UpdateStructTbl5 is called with the
// document.
TEST_F(ParamPages, PortPageNamesTheUnitOfTauMax) {
  QWidget* page = Open("CreatePortTable", "ShowPortTable");
  auto document = ZeroDocument();
  document->unitSystem = 1;
  StandardParamRecord params = ZeroParams();
  const StandardParamRecord before = params;
  Export<TransferBoringParamFn>("TransferStructTbl5")(document.get(), &params);
  Export<GetBoringParamVoidFn>("GetStructTbl5")(document.get(), &params);
  EXPECT_EQ(std::memcmp(&before, &params, sizeof params), 0);
  QLabel* line = Control<QLabel>(page, "Label3");
  EXPECT_EQ(line->text(),
            QStringLiteral("地層データで地震応答解析より求められた最大せん断応力τmax(kN/m2)を入力する"));
  Export<TransferBoringFn>("UpdateStructTbl5")(document.get());
  EXPECT_EQ(line->text(),
            QStringLiteral("地層データで地震応答解析より求められた最大せん断応力τmax(kgf/cm2)を入力する"));
}

class FirePage : public ParamPages {
 protected:
  // All three correction factors are set to 1.0 and ks to 0.15 before the first Transfer, so the
  // page starts from a defined, unticked state.
  void SetUp() override {
    ParamPages::SetUp();
    m_page = Open("CreateFireTable", "ShowFireTable");
    m_params = ZeroParams();
    m_params.nu1 = 1.0;
    m_params.nu2 = 1.0;
    m_params.nu = 1.0;
    m_params.fireKs = 0.15;
    Transfer();
  }
  void Transfer() { Export<TransferBoringParamFn>("TransferStructTbl6")(nullptr, &m_params); }
  int Get() { return Export<GetBoringParamFn>("GetStructTbl6")(nullptr, &m_params); }
  QComboBox* List(const char* name) { return Control<QComboBox>(m_page, name); }

  QWidget* m_page = nullptr;
  StandardParamRecord m_params;
};

// All 27 combinations of the three lists. The product is rounded half-up to two places: for items
// 0, 0, 0 it is 0.7 · 0.8 · 0.8 · 0.15 = 0.0672, shown and stored as 0.07.
TEST_F(FirePage, EveryListCombinationShowsAndStoresKsRoundedHalfUp) {
  const char* const nu1[] = {"0.7", "0.85", "1.0"};
  const char* const nu2[] = {"0.8", "1.0", "1.2"};
  const char* const nu[] = {"0.8", "1.0", "1.1"};
  QLineEdit* ks = Control<QLineEdit>(m_page, "Edit1");
  for (int a = 0; a < 3; ++a) {
    ChooseByKeys(List("ComboBox2"), a);
    for (int b = 0; b < 3; ++b) {
      ChooseByKeys(List("ComboBox3"), b);
      for (int c = 0; c < 3; ++c) {
        ChooseByKeys(List("ComboBox4"), c);
        const double expected = HalfUp2(D(nu1[a]) * D(nu2[b]) * D(nu[c]) * D("0.15"));
        EXPECT_NEAR(Shown(ks), expected, 1e-12) << a << b << c;
        ASSERT_EQ(Get(), 1);
        EXPECT_NEAR(m_params.fireKs, expected, 1e-12);
        // With the box clear, Get must keep fireKsDirect at zero for every combination.
        EXPECT_EQ(m_params.fireKsDirect, 0.0);
      }
    }
  }
  // A value typed while the box is clear is not stored; a direct one is, beside the computed ks.
  gridinput::TypeField(ks, "0.9");
  ASSERT_EQ(Get(), 1);
  EXPECT_NEAR(m_params.fireKs, 0.2, 1e-12);  // 1.0 · 1.2 · 1.1 · 0.15 = 0.198
  EXPECT_EQ(m_params.fireKsDirect, 0.0);
  // Ticking the box disables ComboBox3. A typed value then goes to fireKsDirect, while fireKs
  // keeps the 0.2 computed from the last combination.
  ClickBox(Control<QCheckBox>(m_page, "CheckBoxUnique"));
  EXPECT_FALSE(List("ComboBox3")->isEnabled());
  gridinput::TypeField(ks, "0.9");
  ASSERT_EQ(Get(), 1);
  EXPECT_NEAR(m_params.fireKs, 0.2, 1e-12);
  EXPECT_EQ(m_params.fireKsDirect, 0.9);
}

TEST_F(FirePage, TransferShowsTheStoredStateAndGetGivesItBackUnchanged) {
  struct Case {
    double nu1, ksDirect;
    int nu1Item;
    bool ticked;
    const char* shown;
  } cases[] = {// direct; then the box is cleared, which recomputes (0.7 · 1.2 · 1.1 · 0.15); then it
               // stays clear and the stored ks is shown
               {0.8, 0.33, 1, true, "0.33"},
               {0.7, 0.0, 0, false, "0.14"},
               {0.9, 0.00005, 2, false, "0.13"}};
  // m_params is reused from case to case, so each case sets every field the page reads before
  // Transfer.
  for (const Case& c : cases) {
    m_params.fireRegion = 1;
    m_params.nu1 = c.nu1;
    m_params.nu2 = 1.2;
    m_params.nu = 1.1;
    m_params.fireKs = 0.13;  // what a file holds is shown, not a recomputed value
    m_params.fireKsDirect = c.ksDirect;
    Transfer();
    EXPECT_EQ(List("ComboBox1")->currentIndex(), 1);
    EXPECT_EQ(List("ComboBox2")->currentIndex(), c.nu1Item) << c.nu1;
    EXPECT_EQ(Control<QCheckBox>(m_page, "CheckBoxUnique")->isChecked(), c.ticked) << c.nu1;
    EXPECT_EQ(Control<QLineEdit>(m_page, "Edit1")->text(), c.shown) << c.nu1;
  }
  // Fields the page owns come back byte-identical when they are what the page would store.
  m_params.nu1 = 0.85;
  m_params.fireKs = 0.17;  // 0.85 · 1.2 · 1.1 · 0.15 = 0.1683
  m_params.fireKsDirect = 0.25;
  const StandardParamRecord before = m_params;
  Transfer();
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(std::memcmp(&before, &m_params, sizeof m_params), 0);
}

TEST_F(FirePage, ARefusedCoefficientIsReportedAndStoresNothing) {
  // The bad text goes into the editable field of ComboBox4, and then another list is chosen. The
  // hook is installed only afterwards, so the count covers what Get raises.
  gridinput::TypeField(List("ComboBox4")->lineEdit(), "x");
  ChooseByKeys(List("ComboBox1"), 1);
  const StandardParamRecord before = m_params;
  MessageBoxHook hook;
  EXPECT_EQ(Get(), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "［重要度別補正係数ν］が数値ではありません！");
  EXPECT_EQ(std::memcmp(&before, &m_params, sizeof m_params), 0);
}

// --- reclaimed-land page ---

class ReclaimPage : public ParamPages {
 protected:
  // baseAcceleration 170 is expected to show as item 0. estimatedAcceleration 123.4 is checked in
  // the first test as shown unchanged by Transfer.
  void SetUp() override {
    ParamPages::SetUp();
    m_page = Open("CreateReclaimTable", "ShowReclaimTable");
    m_document = ZeroDocument();
    m_document->naturalFrequency = 1.2;
    m_document->baseAcceleration = 170;  // the new-document default: item 200
    m_document->estimatedAcceleration = 123.4;
    m_document->tauFactor = 1.0;
    Transfer();
  }
  void Transfer() { Export<TransferBoringParamFn>("TransferStructTbl8")(m_document.get(), nullptr); }
  int Get() { return Export<GetBoringParamFn>("GetStructTbl8")(m_document.get(), nullptr); }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(m_page, name); }

  QWidget* m_page = nullptr;
  std::unique_ptr<BoringRecord> m_document;
};

// Each case chooses base and wave and then types the frequency. The typing is what triggers the
// estimate, so the text of Edit2 is read after it. Pairs such as 1.3/1.31 and 4/4.01 lie on either
// side of a change in the shown estimate.
TEST_F(ReclaimPage, TheEstimateFollowsFrequencyBaseAndWave) {
  EXPECT_EQ(Edit("Edit2")->text(), "123.4");  // the stored value, not an estimate
  EXPECT_EQ(Control<QComboBox>(m_page, "ComboBox1")->currentIndex(), 0);
  struct Case {
    const char* f;
    int base, wave;
    const char* alpha;
  } cases[] = {{"0.4", 0, 0, "0"},   {"0.4", 2, 1, "0"},    {"1.3", 0, 0, "230.1"}, {"1.31", 0, 0, "230"},
               {"4", 1, 1, "349.9"}, {"4.01", 1, 1, "350"}, {"1", 2, 1, "190"},     {"2", 2, 1, "242.5"},
               {"6", 2, 1, "400"},   {"1.5", 1, 0, "300"},  {"1.7", 2, 0, "320"}};
  for (const Case& c : cases) {
    ChooseByKeys(Control<QComboBox>(m_page, "ComboBox1"), c.base);
    ChooseByKeys(Control<QComboBox>(m_page, "ComboBox3"), c.wave);
    gridinput::TypeField(Edit("Edit1"), c.f);
    EXPECT_EQ(Edit("Edit2")->text(), c.alpha) << c.f << " " << c.base << " " << c.wave;
  }
  // A typed αest is stored until a double-click on the factor replaces it by the estimate.
  gridinput::TypeField(Edit("Edit2"), "250");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->estimatedAcceleration, 250.0);
  // The last case left base item 2 and wave 0, which Get stores as 300 and 0 next to the typed
  // 250.
  EXPECT_EQ(m_document->baseAcceleration, 300.0);
  EXPECT_EQ(m_document->waveKind, 0);
  // The double-click brings back 320, the estimate for the last case's frequency 1.7 with base
  // item 2 and wave 0.
  QTest::mouseDClick(Edit("Edit3"), Qt::LeftButton);
  EXPECT_EQ(Edit("Edit2")->text(), "320");
}

TEST_F(ReclaimPage, TransferMapsTheBaseAndRoundTrips) {
  // Each pair is a stored base acceleration and the list item Transfer is expected to show for it.
  const double bases[][2] = {{220, 1}, {260, 2}, {200, 0}};
  for (const auto& b : bases) {
    m_document->baseAcceleration = b[0];
    Transfer();
    EXPECT_EQ(Control<QComboBox>(m_page, "ComboBox1")->currentIndex(), b[1]) << b[0];
  }
  // A value without a list item of its own (250) and wave 1 still have to come back byte-identical
  // through Transfer and Get.
  m_document->baseAcceleration = 250;
  m_document->waveKind = 1;
  m_document->naturalFrequency = 2.5;
  m_document->estimatedAcceleration = 111.5;
  m_document->tauFactor = 1.25;
  auto before = ZeroDocument();
  std::memcpy(static_cast<void*>(before.get()), m_document.get(), sizeof(BoringRecord));
  Transfer();
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(std::memcmp(before.get(), m_document.get(), sizeof(BoringRecord)), 0);
}

TEST_F(ReclaimPage, AFrequencyThatIsNotANumberIsReported) {
  // The hook goes in first because the deletion itself raises a message, before Get is ever
  // called.
  MessageBoxHook hook;
  Edit("Edit1")->setFocus();
  Edit("Edit1")->selectAll();
  QTest::keyClick(Edit("Edit1"), Qt::Key_Delete);  // an empty field is not a number either
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "［固有周期］が数値ではありません！");
  // The refused frequency leaves the shown estimate at the stored 123.4.
  EXPECT_EQ(Edit("Edit2")->text(), "123.4");
  auto before = ZeroDocument();
  std::memcpy(static_cast<void*>(before.get()), m_document.get(), sizeof(BoringRecord));
  EXPECT_EQ(Get(), 0);
  ASSERT_EQ(hook.boxes().size(), 2u);
  EXPECT_EQ(hook.boxes()[1].text, "［固有周期］が数値ではありません！");
  EXPECT_EQ(hook.boxes()[1].caption, "数値入力");
  EXPECT_EQ(std::memcmp(before.get(), m_document.get(), sizeof(BoringRecord)), 0);
}

// --- gas and manufacturing page ---

double GasExpected(int level, int b1, int b2, int b3) {
  // The importance factor is β1 times the regional factor. At or below 0.33 the kh uses a fixed
  // 0.0495 (= 0.15 · 0.33) at level 1, or 0.099 (= 0.3 · 0.33) at level 2, so 0.33 acts as a
  // floor. Otherwise it is 0.15 or 0.3 times the importance.
  const Decimal importance = D(kBeta1[b1]) * D(kRegional[level][b2]);
  if (importance <= D("0.33")) return HalfUp2(D(level == 0 ? "0.0495" : "0.099") * D(kGround[b3]));
  return HalfUp2(D(level == 0 ? "0.15" : "0.3") * importance * D(kGround[b3]));
}
double PlantExpected(const char* alpha0, int level, int a1a, int a1b, int a2, int a3) {
  // m is the larger of the hazard and production factors, with ties taking production. The 0.33
  // floor works as in GasExpected. For example, 0.15 · 1.0 · 0.8 · 0.6 · 1.4 = 0.1008 rounds to
  // 0.10.
  const Decimal m = D(kHazard[a1b]) <= D(kProduction[a1a]) ? D(kProduction[a1a]) : D(kHazard[a1b]);
  const Decimal importance = D(kRegional[level][a2]) * m;
  if (importance <= D("0.33")) return HalfUp2(D("0.15") * D(alpha0) * D("0.33") * D(kGround[a3]));
  return HalfUp2(D("0.15") * D(alpha0) * m * D(kRegional[level][a2]) * D(kGround[a3]));
}

class GasPage : public ParamPages {
 protected:
  void SetUp() override {
    ParamPages::SetUp();
    m_page = Open("CreateGasTable", "ShowGasTable");
    m_document = ZeroDocument();
    // The blocks are filled with their own defaults; the plant blocks take their level number.
    m_document->gasL1.InitDefaults();
    m_document->gasL2.InitDefaults();
    m_document->plantL1.InitDefaults(1);
    m_document->plantL2.InitDefaults(2);
    Transfer();
  }
  void Transfer() { Export<TransferBoringFn>("TransferStructTbl9")(m_document.get()); }
  int Get() { return Export<GetBoringFn>("GetStructTbl9")(m_document.get()); }
  // The gas page's lists are reached by number, which builds the name "ComboBox" followed by that
  // number.
  QComboBox* List(int number) {
    return Control<QComboBox>(m_page, ("ComboBox" + std::to_string(number)).c_str());
  }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(m_page, name); }
  QCheckBox* Box(const char* name) { return Control<QCheckBox>(m_page, name); }

  QWidget* m_page = nullptr;
  std::unique_ptr<BoringRecord> m_document;
};

// 64 selections, checked on both levels' edits. Get runs after each inner loop, so the stored kh
// is the one for ground item 3, the last one chosen.
TEST_F(GasPage, EveryGasSelectionShowsAndStoresTheGuidelineKhOfBothLevels) {
  for (int b1 = 0; b1 < 4; ++b1) {
    ChooseByKeys(List(1), b1);
    for (int b2 = 0; b2 < 4; ++b2) {
      ChooseByKeys(List(2), b2);
      for (int b3 = 0; b3 < 4; ++b3) {
        ChooseByKeys(List(3), b3);  // level 2 follows each choice
        EXPECT_NEAR(Shown(Edit("Edit1")), GasExpected(0, b1, b2, b3), 1e-12) << b1 << b2 << b3;
        EXPECT_NEAR(Shown(Edit("Edit2")), GasExpected(1, b1, b2, b3), 1e-12) << b1 << b2 << b3;
      }
      ASSERT_EQ(Get(), 1);
      EXPECT_NEAR(m_document->gasL1.kh, GasExpected(0, b1, b2, 3), 1e-12);
      EXPECT_NEAR(m_document->gasL2.kh, GasExpected(1, b1, b2, 3), 1e-12);
      EXPECT_EQ(m_document->gasL2.beta2, b2);
    }
  }
  // Direct input at level 2 only; clearing the box recomputes.
  ClickBox(Box("CheckBox2"));
  EXPECT_FALSE(List(4)->isEnabled());
  gridinput::TypeField(Edit("Edit2"), "0.55");
  ChooseByKeys(List(1), 2);  // level 2 follows the index but keeps its typed kh
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->gasL2.direct, 1);
  EXPECT_EQ(m_document->gasL2.kh, 0.55);
  EXPECT_EQ(m_document->gasL2.beta1, 2);
  ClickBox(Box("CheckBox2"));
  // Clearing recomputes from β1 item 2, just chosen, and items 3 and 3 left by the loops.
  EXPECT_NEAR(Shown(Edit("Edit2")), GasExpected(1, 2, 3, 3), 1e-12);
}

TEST_F(GasPage, EveryManufacturingSelectionAtTheListedAlpha0ShowsTheGuidelineKh) {
  // α0 is typed into both levels first, so every selection below is computed at that α0.
  for (const char* alpha0 : {"1.0", "2.0"}) {
    gridinput::TypeField(Edit("Edit3"), alpha0);
    gridinput::TypeField(Edit("Edit5"), alpha0);
    for (int a1a = 0; a1a < 4; ++a1a) {
      ChooseByKeys(List(7), a1a);
      for (int a1b = 0; a1b < 5; ++a1b) {
        ChooseByKeys(List(8), a1b);
        for (int a2 = 0; a2 < 4; ++a2) {
          ChooseByKeys(List(13), a2);  // from level 2 this time
          for (int a3 = 0; a3 < 4; ++a3) {
            ChooseByKeys(List(10), a3);
            EXPECT_NEAR(Shown(Edit("Edit4")), PlantExpected(alpha0, 0, a1a, a1b, a2, a3), 1e-12)
                << alpha0 << a1a << a1b << a2 << a3;
            EXPECT_NEAR(Shown(Edit("Edit6")), PlantExpected(alpha0, 1, a1a, a1b, a2, a3), 1e-12)
                << alpha0 << a1a << a1b << a2 << a3;
          }
        }
      }
    }
  }
  // The last state was α0 2.0 with items 3, 4, 3 and 3. alpha2 at level 1 equals 3 although it was
  // chosen through the level 2 list.
  ASSERT_EQ(Get(), 1);
  EXPECT_NEAR(m_document->plantL2.kh, PlantExpected("2.0", 1, 3, 4, 3, 3), 1e-12);
  EXPECT_EQ(m_document->plantL1.alpha2, 3);
  // α0 that is not a number empties its level's kh while typing.
  gridinput::TypeField(Edit("Edit5"), "a");
  EXPECT_EQ(Edit("Edit6")->text(), "");
  EXPECT_FALSE(Edit("Edit4")->text().isEmpty());
}

// The page and a calculation without it (a reopened file keeps no manufacturing block) read the
// same kh from a new document.
TEST_F(GasPage, ANewDocumentsDefaultsAreWhatThePageComputes) {
  // A copy of the defaults made by InitDefaults. Get must store the same kh the defaults hold.
  const BoringRecord before = *m_document;
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->plantL1.kh, before.plantL1.kh);
  EXPECT_EQ(m_document->plantL2.kh, before.plantL2.kh);
  EXPECT_EQ(m_document->gasL1.kh, before.gasL1.kh);
  EXPECT_EQ(m_document->gasL2.kh, before.gasL2.kh);
  EXPECT_NEAR(Shown(Edit("Edit4")), PlantExpected("1.0", 0, 0, 0, 0, 0), 1e-12);
  EXPECT_NEAR(Shown(Edit("Edit6")), PlantExpected("2.0", 1, 0, 0, 0, 0), 1e-12);
}

TEST_F(GasPage, TransferThenGetLeavesTheBlocksByteIdentical) {
  m_document->gasL1 = {0, 2, 2, 1, 0.12};
  m_document->gasL2 = {1, 3, 5, 0, 0.77};           // an index outside its list comes back as no item
  m_document->plantL1 = {0, 1.0, 2, 1, 2, 0, 0.1};  // 0.15 · 1.0 · 0.8 · 0.6 · 1.4 = 0.1008
  m_document->plantL2 = {1, 2.5, 0, 4, 1, 3, 0.64};
  Transfer();
  // beta2 5 is outside ComboBox5, so the list shows no item.
  EXPECT_EQ(List(5)->currentIndex(), -1);
  // With no item shown, the snapshot is set to -1 so that it matches what Get is expected to
  // store.
  m_document->gasL2.beta2 = -1;
  auto before = ZeroDocument();
  std::memcpy(static_cast<void*>(before.get()), m_document.get(), sizeof(BoringRecord));
  ASSERT_EQ(Get(), 1);
  // Each pair is a byte offset and length within the record; only these four ranges are compared
  // after the round trip.
  for (auto [offset, size] : {std::pair{224, 24}, std::pair{248, 24}, std::pair{272, 36}, std::pair{308, 36}})
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(before.get()) + offset,
                          reinterpret_cast<const char*>(m_document.get()) + offset, size),
              0)
        << offset;
}

// The four kh edits take typing only while their direct box is ticked: from the page's creation
// on, after every transfer and on every change of the box. A block without direct input stores the
// kh its selections give.
TEST_F(GasPage, KhEditsTakeTypingOnlyWithDirectInput) {
  const char* khEdits[4] = {"Edit1", "Edit2", "Edit4", "Edit6"};
  const char* boxes[4] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
  auto expectEnabled = [&](bool enabled, const char* when) {
    for (const char* name : khEdits) EXPECT_EQ(Edit(name)->isEnabled(), enabled) << name << " " << when;
  };
  // Keys as a user types them: a click into the box, End, 9.
  auto typeNine = [&](const char* name) {
    QLineEdit* edit = Edit(name);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_9);
  };

  // The page made in SetUp is destroyed and made again, so the state is checked on a page that has
  // had no transfer.
  Export<DestroyTableFn>("DestroyGasTable")();
  m_page = Open("CreateGasTable", "ShowGasTable");
  expectEnabled(false, "on a new page");
  Transfer();
  expectEnabled(false, "after a transfer without direct input");
  QString shown[4];
  for (int i = 0; i < 4; ++i) {
    shown[i] = Edit(khEdits[i])->text();
    typeNine(khEdits[i]);
    EXPECT_EQ(Edit(khEdits[i])->text(), shown[i]) << khEdits[i];
  }
  ASSERT_EQ(Get(), 1);
  const double stored[4] = {m_document->gasL1.kh, m_document->gasL2.kh, m_document->plantL1.kh,
                            m_document->plantL2.kh};
  const double expected[4] = {GasExpected(0, 0, 0, 0), GasExpected(1, 0, 0, 0),
                              PlantExpected("1.0", 0, 0, 0, 0, 0), PlantExpected("2.0", 1, 0, 0, 0, 0)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(stored[i], expected[i], 1e-12) << khEdits[i];
    // The shown text must be exactly the number format of the stored kh.
    EXPECT_EQ(QString::number(stored[i]), shown[i]) << khEdits[i];
  }

  m_document->gasL1.direct = m_document->gasL2.direct = m_document->plantL1.direct =
      m_document->plantL2.direct = 1;
  Transfer();
  expectEnabled(true, "after a transfer with direct input");
  for (const char* name : khEdits) gridinput::TypeField(Edit(name), "0.5");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->gasL2.kh, 0.5);
  EXPECT_EQ(m_document->plantL2.kh, 0.5);
  // One click on each of the four boxes clears it. The edits must then be disabled, and Get must
  // store the computed kh again in place of the typed 0.5.
  for (const char* name : boxes) ClickBox(Box(name));
  expectEnabled(false, "after clearing the boxes");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(m_document->gasL1.direct, 0);
  EXPECT_NEAR(m_document->gasL1.kh, expected[0], 1e-12);
  EXPECT_NEAR(m_document->plantL2.kh, expected[3], 1e-12);
}

TEST_F(GasPage, ARefusedAlpha0IsReportedUnlessItsKhIsEnteredDirectly) {
  // "x" as the level 1 α0 makes Get refuse, with one message and no byte of the document changed.
  gridinput::TypeField(Edit("Edit3"), "x");
  auto before = ZeroDocument();
  std::memcpy(static_cast<void*>(before.get()), m_document.get(), sizeof(BoringRecord));
  MessageBoxHook hook;
  EXPECT_EQ(Get(), 0);
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, "［製造設備 α0 レベル1］が数値ではありません！");
  EXPECT_EQ(std::memcmp(before.get(), m_document.get(), sizeof(BoringRecord)), 0);
  // With level 1's kh entered directly, the same α0 text no longer raises a message. Get then
  // stores 0.0 as α0 and the typed 0.4 as kh.
  ClickBox(Box("CheckBox3"));
  gridinput::TypeField(Edit("Edit4"), "0.4");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(m_document->plantL1.alpha0, 0.0);
  EXPECT_EQ(m_document->plantL1.kh, 0.4);
}

}  // namespace
