// SPDX-License-Identifier: MIT
#include "tables/portparamtable.h"

#include <QLabel>

#include "tables/pagefonts.h"
#include "tables/paramcontrols.h"
#include "tables/tablepage.h"

QString TauMaxLine(int unitSystem) {
  return QStringLiteral("地層データで地震応答解析より求められた最大せん断応力τmax") +
         (unitSystem == 1 ? QStringLiteral("(kgf/cm2)") : QStringLiteral("(kN/m2)")) +
         QStringLiteral("を入力する");
}

TPortParamTable::TPortParamTable(TablePage* page) : QWidget(page->content()) {
  setGeometry(0, 0, 996, 661);
  paramctl::Label(this, "運輸省  港湾施設の技術上の基準", 20, 10, 19, true);
  m_label3 = PlaceLabel(this, "", 60, 70, PageFont(19, true));
  m_label3->setObjectName(QStringLiteral("Label3"));
  m_label3->setText(TauMaxLine(0));
  m_label3->adjustSize();
  paramctl::Label(this, "τmaxが入力されていない場合，計算できません。", 60, 110, 19, true);
}

void TPortParamTable::UpdateUnit(int unitSystem) {
  m_label3->setText(TauMaxLine(unitSystem));
  m_label3->adjustSize();
}
