// SPDX-License-Identifier: MIT
#include "tables/tablepage.h"

#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/drawing/fontmap.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

namespace {

struct PageText {
  const char* tab;
  const char* title;
  unsigned message;
};

const PageText kPages[kTablePageCount] = {
    {"地盤データ", "地盤データ", UM_SHOW_SOIL_TABLE},
    {"地層データ", "地層データ", UM_SHOW_PROP_TABLE},
    {"道路橋示方書", "判定基準(道路橋示方書)", UM_SHOW_ROAD_TABLE},
    {"建築基礎構造", "判定基準(建築基礎構造設計指針)", UM_SHOW_BUILD_TABLE},
    {"港湾施設", "判定基準(港湾施設の技術上の基準)", UM_SHOW_PORT_TABLE},
    {"消防法", "判定基準(消防法第１段階基準)", UM_SHOW_FIRE_TABLE},
    {"埋立地", "判定基準(埋立地の液状化対策ハンドブック改訂版)", UM_SHOW_RECLAIM_TABLE},
    {"高圧ガス・製造設備", "高圧ガス設備等耐震設計指針", UM_SHOW_GAS_TABLE},
};

// The pages that report mouse movement over their whole form; the test data page reports it only
// over its tab strip, the reclaimed-land and gas pages not at all.
bool TracksFormMouse(TablePageIndex index) {
  return index == kSoilPage || index == kRoadPage || index == kBuildPage || index == kPortPage ||
         index == kFirePage;
}

}  // namespace

const char* TablePage::TabCaption(TablePageIndex index) { return kPages[index].tab; }
const char* TablePage::PageTitle(TablePageIndex index) { return kPages[index].title; }
unsigned TablePage::TabMessage(TablePageIndex index) { return kPages[index].message; }

TablePage::TablePage(TablePageIndex index, WindowHandle host)
    : QWidget(WidgetOf(host)), m_index(index), m_host(host), m_tabBar(new QTabBar(this)),
      m_scroll(new QScrollArea(this)), m_content(new QWidget) {
  setWindowTitle(QString::fromUtf8(PageTitle(index)));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  hide();

  QFont tabFont(QString::fromStdString(draw::MapFaceName("ＭＳ Ｐゴシック").family));
  tabFont.setPixelSize(16);
  tabFont.setBold(true);
  m_tabBar->setFont(tabFont);
  m_tabBar->setShape(QTabBar::RoundedSouth);
  m_tabBar->setExpanding(false);
  m_tabBar->setDrawBase(true);
  for (int i = 0; i < kTablePageCount; ++i)
    m_tabBar->addTab(QString::fromUtf8(TabCaption(static_cast<TablePageIndex>(i))));
  selectOwnTab();
  connect(m_tabBar, &QTabBar::currentChanged, this, &TablePage::onTabChanged);

  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidgetResizable(true);
  m_scroll->setWidget(m_content);
  m_content->setBackgroundRole(QPalette::Button);  // the page's face, also where the form leaves room
  auto* layout = new QVBoxLayout(m_content);
  layout->setContentsMargins(0, 0, 0, 0);

  if (TracksFormMouse(index)) {
    // The scroll area and the content area lie between the page and its controls; tracked, they
    // pass the movement over them on to the page.
    setMouseTracking(true);
    for (QWidget* area : {static_cast<QWidget*>(m_scroll), m_scroll->viewport(), m_content})
      area->setMouseTracking(true);
  }
  if (index == kPropPage) {
    m_tabBar->setMouseTracking(true);
    m_tabBar->installEventFilter(this);
  }
}

void TablePage::setForm(QWidget* form) {
  if (form->minimumSize().isNull()) {
    // A form of absolutely placed controls: room for all of them and a small margin.
    constexpr int kMargin = 8;
    const QRect controls = form->childrenRect();
    form->setMinimumSize(controls.right() + 1 + kMargin, controls.bottom() + 1 + kMargin);
  }
  form->setMouseTracking(hasMouseTracking());  // movement over the form's own face reaches the page
  m_content->layout()->addWidget(form);
}

void TablePage::setHost(WindowHandle host) {
  if (host == m_host) return;
  m_host = host;
  const bool wasVisible = isVisible();
  setParent(WidgetOf(host));
  setVisible(wasVisible);
}

void TablePage::selectOwnTab() {
  const QSignalBlocker blocker(m_tabBar);
  m_tabBar->setCurrentIndex(m_index);
}

void TablePage::onTabChanged(int tab) {
  if (tab < 0 || tab >= kTablePageCount || tab == m_index) return;
  // The host shows the chosen page; this page keeps showing its own tab meanwhile.
  selectOwnTab();
  SendMessage(m_host, TabMessage(static_cast<TablePageIndex>(tab)));
}

void TablePage::notifyMouseMove() { SendMessage(m_host, UM_TABLE_MOUSEMOVE); }

void TablePage::mouseMoveEvent(QMouseEvent* event) {
  if (TracksFormMouse(m_index)) notifyMouseMove();
  QWidget::mouseMoveEvent(event);
}

bool TablePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_tabBar && event->type() == QEvent::MouseMove) notifyMouseMove();
  return QWidget::eventFilter(watched, event);
}

void TablePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_tabBar->setGeometry(0, height() - kTabStripHeight, width(), kTabStripHeight);
  m_scroll->setGeometry(0, 0, width(), height() - kTabStripHeight);
}
