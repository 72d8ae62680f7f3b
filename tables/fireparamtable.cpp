// SPDX-License-Identifier: MIT
#include "tables/fireparamtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

#include "document/pageentries.h"
#include "document/seismicrules.h"
#include "platform/cp932text.h"
#include "tables/entryreport.h"
#include "tables/pagefonts.h"
#include "tables/paramcontrols.h"
#include "tables/sheetcommon.h"
#include "tables/tablepage.h"

using namespace paramctl;

namespace {

// The judgement regions around a tank: A within r − 5 m of its centre, B in the ring out to
// r + 10 m, both 15 m deep below GL.
class TankRegionPicture : public QWidget {
 public:
  explicit TankRegionPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    resize(269, 270);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(PageFont(12));
    const int gl = 70, bottom = 200, centre = 134;
    p.setPen(Qt::black);
    p.drawLine(4, gl, 264, gl);
    p.drawText(4, gl - 4, QStringLiteral("GL"));
    p.fillRect(centre - 50, gl - 40, 100, 40, QColor(0xC0, 0xC0, 0xC0));  // the tank
    p.drawRect(centre - 50, gl - 40, 100, 40);
    p.fillRect(centre - 35, gl, 70, bottom - gl, QColor(0xFF, 0xC0, 0xC0));  // A: r - 5 m
    for (int side : {-1, 1}) {
      const int inner = centre + side * 35, outer = centre + side * 95;
      p.fillRect(QRect(QPoint(std::min(inner, outer), gl), QPoint(std::max(inner, outer), bottom)),
                 QColor(0xC0, 0xE0, 0xFF));  // B: r - 5 m … r + 10 m
    }
    p.drawRect(centre - 95, gl, 190, bottom - gl);
    p.drawLine(centre - 35, gl, centre - 35, bottom);
    p.drawLine(centre + 35, gl, centre + 35, bottom);
    p.drawText(centre - 6, 140, QStringLiteral("A"));
    p.drawText(centre - 70, 140, QStringLiteral("B"));
    p.drawText(centre + 60, 140, QStringLiteral("B"));
    p.drawText(centre + 100, 140, QStringLiteral("15m"));
    p.drawText(centre - 60, 222, QStringLiteral("r-5m"));
    p.drawText(centre + 20, 222, QStringLiteral("r+10m"));
    p.drawText(40, 254, QStringLiteral("液状化判定対象領域"));
  }
};

}  // namespace

TFireParamTable::TFireParamTable(TablePage* page) : QWidget(page->content()), m_page(page) {
  setGeometry(0, 0, 996, 661);
  Label(this, "危険物の規制に関する技術上の基準（消防法）", 20, 10, 19, true);
  Group(this, "第一段階基準（限界Ｎ値法）", 20, 50, 440, 380)->lower();
  Label(this, "領域", 50, 90, 17);
  m_region = List(this, "ComboBox1", {"Ａ", "Ｂ"}, 110, 86, 80);
  (new TankRegionPicture(this))->move(90, 130);

  Group(this, "新基準", 490, 50, 460, 260)->lower();
  Label(this, "地域別補正係数ν1", 510, 90, 17);
  m_nu1 = List(this, "ComboBox2", {"0.7", "0.85", "1.0"}, 720, 86, 100);
  Label(this, "地盤別補正係数ν'2", 510, 130, 17);
  m_nu2 = List(this, "ComboBox3", {"0.8", "1.0", "1.2"}, 720, 126, 100, true);
  Label(this, "重要度別補正係数ν", 510, 170, 17);
  m_nu = List(this, "ComboBox4", {"0.8", "1.0", "1.1"}, 720, 166, 100, true);
  Label(this, "設計水平震度ｋs", 510, 210, 17);
  m_ks = Edit(this, "Edit1", 720, 206, 100);
  m_direct = Check(this, "CheckBoxUnique", "設計水平震度を直接入力", 510, 250, 280);

  connect(m_nu1, &QComboBox::activated, this, [this] { RecomputeKs(); });
  for (QComboBox* list : {m_nu2, m_nu}) {
    connect(list, &QComboBox::activated, this, [this] { RecomputeKs(); });
    connect(list, &QComboBox::editTextChanged, this, [this] { RecomputeKs(); });
  }
  connect(m_direct, &QCheckBox::toggled, this, [this] { CheckBoxUniqueClick(); });
  m_ks->installEventFilter(this);
}

bool TFireParamTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_ks && event->type() == QEvent::MouseButtonRelease) RecomputeKs();
  return QWidget::eventFilter(watched, event);
}

void TFireParamTable::RecomputeKs() {
  if (m_direct->isChecked()) return;
  const std::optional<double> nu2 = NumberOf(m_nu2->currentText());
  const std::optional<double> nu = NumberOf(m_nu->currentText());
  if (!nu2 || !nu) return;  // half-typed: the last ks stays until the text is a number
  ShowNumber(m_ks, seismicrule::FireKs(seismicrule::FireNu1OfIndex(m_nu1->currentIndex()), *nu2, *nu));
}

void TFireParamTable::CheckBoxUniqueClick() {
  const bool direct = m_direct->isChecked();
  for (QWidget* widget :
       {static_cast<QWidget*>(m_nu1), static_cast<QWidget*>(m_nu2), static_cast<QWidget*>(m_nu)})
    widget->setEnabled(!direct);
  if (!direct) RecomputeKs();
}

void TFireParamTable::Transfer(const StandardParamRecord& params) {
  Select(m_region, params.fireRegion != 0 ? 1 : 0);
  Select(m_nu1, seismicrule::FireNu1Index(params.nu1));
  const QSignalBlocker blockNu2(m_nu2), blockNu(m_nu);  // the stored ks is shown, not a recomputed one
  m_nu2->setEditText(NumberText(params.nu2));
  m_nu->setEditText(NumberText(params.nu));
  const bool direct = seismicrule::DirectKsInForce(params.fireKsDirect);
  ShowNumber(m_ks, direct ? params.fireKsDirect : params.fireKs);
  m_direct->setChecked(direct);
}

int TFireParamTable::Get(StandardParamRecord& params) {
  StandardParamRecord p = params;
  EntryReader reader;
  p.fireRegion = m_region->currentIndex() == 1 ? 1 : 0;
  p.nu1 = seismicrule::FireNu1OfIndex(m_nu1->currentIndex());
  double nu2 = 0.0, nu = 0.0, direct = 0.0;
  reader.number(cp932::FromUtf8(m_nu2->currentText().toStdString()), pageentry::kFireNu2, &nu2);
  reader.number(cp932::FromUtf8(m_nu->currentText().toStdString()), pageentry::kFireNu, &nu);
  p.nu2 = nu2;
  p.nu = nu;
  p.fireKs = seismicrule::FireKs(p.nu1, nu2, nu);
  if (m_direct->isChecked())
    reader.number(cp932::FromUtf8(m_ks->text().toStdString()), pageentry::kFireKsDirect, &direct);
  p.fireKsDirect = direct;
  if (reader.failed()) {
    entryreport::Report(*m_page, nullptr, *reader.report());
    return 0;
  }
  params = p;
  return 1;
}
