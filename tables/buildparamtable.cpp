// SPDX-License-Identifier: MIT
#include "tables/buildparamtable.h"

#include <QComboBox>

#include "tables/paramcontrols.h"
#include "tables/tablepage.h"

using namespace paramctl;

TBuildParamTable::TBuildParamTable(TablePage* page) : QWidget(page->content()) {
  setGeometry(0, 0, 996, 661);
  Label(this, "建築基礎構造設計指針", 20, 10, 19, true);
  Label(this, "マグニチュードＭ", 60, 70, 17);
  m_magnitude = List(this, "ComboBox1", {"6", "7", "8", "9"}, 330, 66, 120, true);
  Label(this, "地表面最大加速度αmax(gal)", 60, 120, 17);
  m_alphaMax = List(this, "ComboBox2", {"150", "160", "170", "180", "190", "200"}, 330, 116, 120, true);
}

void TBuildParamTable::Transfer(const StandardParamRecord& params) {
  m_magnitude->setEditText(NumberText(params.magnitude));
  m_alphaMax->setEditText(NumberText(params.alphaMax));
}

void TBuildParamTable::Get(StandardParamRecord& params) {
  const std::optional<double> magnitude = NumberOf(m_magnitude->currentText());
  const std::optional<double> alphaMax = NumberOf(m_alphaMax->currentText());
  if (!magnitude || !alphaMax) return;
  params.magnitude = *magnitude;
  params.alphaMax = *alphaMax;
}
