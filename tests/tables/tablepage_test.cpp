// SPDX-License-Identifier: MIT
#include "tables/tablepage.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTabBar>
#include <vector>

#include "document/pageentries.h"
#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tables/entryreport.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/messagehost.h"

namespace {

using tablestest::Host;

// Setting the tab index posts a show message only when it differs from the page's own index. Soil
// and reclaim are reported and road is not. selectOwnTab moves back without posting anything.
TEST(TablePage, TabsNotifyTheHostOnlyForAnotherPageChosenByTheUser) {
  GuiTestApp();
  Host host;
  // A page is created hidden, as a child of the host, with all 8 tabs.
  TablePage page(kRoadPage, &host);
  EXPECT_TRUE(page.isHidden());
  EXPECT_EQ(page.parentWidget(), &host);
  ASSERT_EQ(page.tabBar()->count(), 8);
  EXPECT_EQ(page.tabBar()->tabText(7), QStringLiteral("高圧ガス・製造設備"));
  EXPECT_EQ(page.tabBar()->currentIndex(), kRoadPage);
  EXPECT_EQ(page.windowTitle(), QStringLiteral("判定基準(道路橋示方書)"));

  // A programmatic index change emits the same signal as a click, which is why it stands in for
  // the user.
  page.tabBar()->setCurrentIndex(kSoilPage);  // as a click on the first tab does
  page.tabBar()->setCurrentIndex(kRoadPage);  // its own tab
  page.tabBar()->setCurrentIndex(kReclaimPage);
  EXPECT_EQ(host.messages, (std::vector<unsigned>{UM_SHOW_SOIL_TABLE, UM_SHOW_RECLAIM_TABLE}));

  host.messages.clear();
  page.selectOwnTab();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(page.tabBar()->currentIndex(), kRoadPage);
}

// The tab strip takes 26 pixels at the bottom of the page's own area: 652 - 26 = 626 for the
// content and y = 626 for the strip.
TEST(TablePage, TabStripLiesAlongTheBottom) {
  GuiTestApp();
  Host host;
  host.resize(1024, 720);
  host.show();
  TablePage page(kSoilPage, &host);
  page.setGeometry(0, 28, 1016, 652);
  page.show();
  EXPECT_EQ(page.tabBar()->geometry(), QRect(0, 652 - 26, 1016, 26));
  EXPECT_EQ(page.content()->geometry(), QRect(0, 0, 1016, 652 - 26));
}

// Soil, road and fire pages report a move over the form, and the property page reports one only
// over its tabs. Reclaim and gas pages report neither. Each reported move yields exactly one
// message.
TEST(TablePage, MouseMovementIsReportedByThePagesThatTrackIt) {
  GuiTestApp();
  struct Case {
    TablePageIndex index;
    bool overForm;
    bool overTabs;
  } cases[] = {{kSoilPage, true, false}, {kPropPage, false, true}, {kRoadPage, true, false},
               {kFirePage, true, false}, {kReclaimPage, false, false}, {kGasPage, false, false}};
  for (const Case& c : cases) {
    Host host;
    TablePage page(c.index, &host);
    page.setGeometry(0, 0, 400, 300);
    QMouseEvent onForm(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(&page, &onForm);
    EXPECT_EQ(host.messages.size(), c.overForm ? 1u : 0u) << c.index;
    host.messages.clear();
    QMouseEvent onTabs(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(page.tabBar(), &onTabs);
    EXPECT_EQ(host.messages, c.overTabs ? std::vector<unsigned>{UM_TABLE_MOUSEMOVE}
                                        : std::vector<unsigned>{})
        << c.index;
  }
}

// A long field name is cut so that the report is 80 bytes in code page 932.
TEST(EntryReport, TextsNameTheFieldOrTheDataRow) {
  EXPECT_EQ(pageentry::FieldText("地下水位"), "［地下水位］が数値ではありません！");
  EXPECT_EQ(pageentry::RowText(2, "γt"), "2行目で［γt］が数値ではありません！");
  const std::string longName(120, 'n');
  const std::string text = pageentry::FieldText(longName);
  EXPECT_EQ(cp932::FromUtf8(text).size(), 80u);
}

// The report asks the host to show the page as its tab does (the host places it); a host that does
// not place pages still sees the page.
TEST(EntryReport, ShowsThePageThroughItsTabMessageHidesItsPartnerAndAsksTheHostOwnedBox) {
  // The report shows the page through its own tab message and hides the partner. It puts the
  // page's own tab back, and raises one stop-icon box owned by the host.
  GuiTestApp();
  Host host;
  host.show();
  TablePage soil(kSoilPage, &host);
  TablePage prop(kPropPage, &host);
  prop.show();
  // Signals are blocked so that moving the tab to gas posts nothing, leaving host.messages with
  // only what the report sends.
  soil.tabBar()->blockSignals(true);
  soil.tabBar()->setCurrentIndex(kGasPage);
  soil.tabBar()->blockSignals(false);
  MessageBoxHook hook;
  entryreport::Report(soil, &prop, pageentry::FieldText("土層数"));
  EXPECT_TRUE(soil.isVisible());
  EXPECT_FALSE(prop.isVisible());
  EXPECT_EQ(soil.tabBar()->currentIndex(), kSoilPage);
  EXPECT_EQ(host.messages, std::vector<unsigned>{UM_SHOW_SOIL_TABLE});
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "数値入力");
  EXPECT_EQ(hook.boxes()[0].text, "［土層数］が数値ではありません！");
  EXPECT_EQ(hook.boxes()[0].owner, HandleOf(&host));
  EXPECT_EQ(hook.boxes()[0].flags & mb::kIconMask, mb::kIconStop);
}

}  // namespace
