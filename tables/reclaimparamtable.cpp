// SPDX-License-Identifier: MIT
#include "tables/reclaimparamtable.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "document/pageentries.h"
#include "document/seismicrules.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "tables/entryreport.h"
#include "tables/pagefonts.h"
#include "tables/paramcontrols.h"
#include "tables/portparamtable.h"
#include "tables/sheetcommon.h"
#include "tables/tablepage.h"

using namespace paramctl;

namespace {
constexpr int kBaseItems[3] = {200, 250, 300};
}  // namespace

TReclaimParamTable::TReclaimParamTable(TablePage* page) : QWidget(page->content()), m_page(page) {
  setGeometry(0, 0, 996, 661);
  Label(this, "埋立地の液状化対策ハンドブック （改訂版）", 20, 10, 19, true);
  m_label3 = PlaceLabel(this, "", 40, 60, PageFont(19, true));
  m_label3->setObjectName(QStringLiteral("Label3"));
  UpdateUnit(0);
  Label(this, "《地震応答解析を行っていない場合に簡易的な判定を行う場合》", 40, 100, 19, true);
  Label(this, "地盤の固有振動数 ｆ (Ｈｚ)", 80, 150, 19, true);
  m_frequency = Edit(this, "Edit1", 460, 146, 120);
  Label(this, "基盤加速度 (ｇａｌ）", 80, 195, 19, true);
  m_base = List(this, "ComboBox1", {"200", "250", "300"}, 460, 191, 120);
  Label(this, "地震波形", 80, 240, 19, true);
  m_wave = List(this, "ComboBox3", {"S-252 NS Base", "S-1210 E41S"}, 460, 236, 200);
  Label(this, "地表面最大加速度αｅｓｔ （ｇａｌ）", 80, 285, 19, true);
  m_alpha = Edit(this, "Edit2", 460, 281, 120);
  Label(this, "せん断応力τｅｓｔの任意倍率", 80, 330, 19, true);
  m_factor = Edit(this, "Edit3", 460, 326, 120);

  connect(m_frequency, &QLineEdit::textChanged, this, [this] { EstimateAlpha(); });
  connect(m_base, &QComboBox::activated, this, [this] { EstimateAlpha(); });
  connect(m_wave, &QComboBox::activated, this, [this] { EstimateAlpha(); });
  m_alpha->installEventFilter(this);
  m_factor->installEventFilter(this);
}

bool TReclaimParamTable::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == m_alpha || watched == m_factor) && event->type() == QEvent::MouseButtonDblClick)
    EstimateAlpha();
  return QWidget::eventFilter(watched, event);
}

void TReclaimParamTable::UpdateUnit(int unitSystem) {
  m_label3->setText(TauMaxLine(unitSystem));
  m_label3->adjustSize();
}

void TReclaimParamTable::EstimateAlpha() {
  const std::optional<double> f = NumberOf(m_frequency->text());
  if (!f) {
    ShowMessageBox(m_page->host(), pageentry::FieldText(pageentry::kNaturalFrequency.name),
                   pageentry::kReportCaption, mb::kOk | mb::kIconStop);
    return;
  }
  const int item = m_base->currentIndex();
  const double base = item >= 0 && item < 3 ? kBaseItems[item] : 300.0;
  ShowNumber(m_alpha, seismicrule::EstimatedAcceleration(*f, base, m_wave->currentIndex() == 0 ? 0 : 1));
}

void TReclaimParamTable::Transfer(const BoringRecord& document) {
  m_frequency->setText(NumberText(document.naturalFrequency));
  ShowNumber(m_alpha, document.estimatedAcceleration);
  const double base = seismicrule::BaseAccelerationItem(document.baseAcceleration);
  Select(m_base, base > 250.0 ? 2 : base > 200.0 ? 1 : 0);
  ShowNumber(m_factor, document.tauFactor);
  Select(m_wave, document.waveKind != 0 ? 1 : 0);
}

int TReclaimParamTable::Get(BoringRecord& document) {
  EntryReader reader;
  double factor = 0.0, frequency = 0.0, alpha = 0.0;
  reader.number(cp932::FromUtf8(m_factor->text().toStdString()), pageentry::kTauFactor, &factor);
  reader.number(cp932::FromUtf8(m_frequency->text().toStdString()), pageentry::kNaturalFrequency, &frequency);
  reader.number(cp932::FromUtf8(m_alpha->text().toStdString()), pageentry::kEstimatedAcceleration, &alpha);
  if (reader.failed()) {
    entryreport::Report(*m_page, nullptr, *reader.report());
    return 0;
  }
  const int item = m_base->currentIndex();
  document.baseAcceleration = item >= 0 && item < 3 ? kBaseItems[item] : 300.0;
  document.waveKind = m_wave->currentIndex() == 0 ? 0 : 1;
  document.tauFactor = factor;
  document.naturalFrequency = frequency;
  document.estimatedAcceleration = alpha;
  return 1;
}
