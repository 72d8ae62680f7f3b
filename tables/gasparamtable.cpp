// SPDX-License-Identifier: MIT
#include "tables/gasparamtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "document/pageentries.h"
#include "document/seismicrules.h"
#include "platform/cp932text.h"
#include "tables/entryreport.h"
#include "tables/paramcontrols.h"
#include "tables/sheetcommon.h"
#include "tables/tablepage.h"

using namespace paramctl;

namespace {

using Items = std::initializer_list<const char*>;
constexpr Items kImportance = {"Ⅰa ：1.00", "Ⅰ  ：0.80", "Ⅱ  ：0.65", "Ⅲ  ：0.50"};
constexpr Items kHazard = {"Ⅰa ：1.00", "Ⅰ  ：0.80", "Ⅱ  ：0.65", "Ⅲ  ：0.50", "Ⅳ  ：0.35"};
constexpr Items kProduction = {"Ga ：0.8", "Gb ：0.65", "Gc ：0.5", "Gd ：0.35"};
constexpr Items kRegional[2] = {{"特A：1.00", "A  ：0.8", "B  ：0.6", "C  ：0.4"},
                                {"特A：1.00", "A  ：0.8", "B  ：0.7", "C  ：0.7"}};
constexpr Items kGround = {"第1種：1.4", "第2種：2.0", "第3種：2.0", "第4種：2.0"};

// The number after "：" of the chosen item; no item counts as 0.
double ItemValue(const QComboBox* list) {
  if (list->currentIndex() < 0) return 0.0;
  const QString text = list->currentText();
  return NumberOf(text.mid(text.indexOf(QChar(0xFF1A)) + 1)).value_or(0.0);
}

std::string Cp932Of(const QLineEdit* edit) { return cp932::FromUtf8(edit->text().toStdString()); }

}  // namespace

TGasParamTable::TGasParamTable(TablePage* page) : QWidget(page->content()), m_page(page) {
  setGeometry(0, 0, 963, 574);
  Group(this, "高圧ガス設備等耐震設計指針", 10, 10, 940, 170);
  const int gasX[3] = {120, 290, 460};
  const char* gasHeads[4] = {"重要度 β１", "地域係数 β２", "地盤種別 β３", "水平設計震度"};
  for (int i = 0; i < 4; ++i) Label(this, gasHeads[i], i < 3 ? gasX[i] : 630, 40, 15, true);
  for (int level = 0; level < 2; ++level) {
    const int y = 66 + level * 50;
    Label(this, level == 0 ? "レベル１" : "レベル２", 30, y + 4, 15, true);
    GasRow& row = m_gas[level];
    const Items lists[3] = {kImportance, kRegional[level], kGround};
    for (int i = 0; i < 3; ++i) {
      const std::string name = "ComboBox" + std::to_string(level * 3 + i + 1);
      row.beta[i] = List(this, name.c_str(), lists[i], gasX[i], y, 150);
    }
    row.kh = Edit(this, level == 0 ? "Edit1" : "Edit2", 630, y, 80);
    row.direct =
        Check(this, level == 0 ? "CheckBox1" : "CheckBox2", "水平設計震度を直接入力", 730, y + 1, 210);
  }
  int comboNumber = 7;

  Group(this, "製造設備等耐震設計指針", 10, 200, 940, 230);
  const int plantX[6] = {110, 200, 340, 500, 640, 790};
  Label(this, "地震動ﾚﾍﾞﾙ", 20, 230, 14, true);
  Label(this, "α0", 125, 252, 14, true);
  Label(this, "設備の重要度", 260, 230, 14, true);
  Label(this, "製造・送出上", 200, 252, 14, true);
  Label(this, "災害危険度", 340, 252, 14, true);
  Label(this, "地域係数", 500, 252, 14, true);
  Label(this, "表層地盤増幅係数", 640, 252, 14, true);
  Label(this, "水平設計震度", 790, 252, 14, true);
  for (int level = 0; level < 2; ++level) {
    const int y = 280 + level * 70;
    Label(this, level == 0 ? "レベル１" : "レベル２", 20, y + 4, 15, true);
    PlantRow& row = m_plant[level];
    row.alpha0 = Edit(this, level == 0 ? "Edit3" : "Edit5", plantX[0], y, 70);
    const Items lists[4] = {kProduction, kHazard, kRegional[level], kGround};
    for (int i = 0; i < 4; ++i) {
      const std::string name = "ComboBox" + std::to_string(comboNumber++);
      row.alpha[i] = List(this, name.c_str(), lists[i], plantX[i + 1], y, 130);
    }
    row.kh = Edit(this, level == 0 ? "Edit4" : "Edit6", plantX[5], y, 80);
    row.direct = Check(this, level == 0 ? "CheckBox3" : "CheckBox4", "水平設計震度を直接入力", plantX[5] - 60,
                       y + 32, 210);
  }
  Label(this, "α0　レベル1：1.0以上　レベル2：2.0以上（原則2.0）", 20, 440, 15);

  for (int level = 0; level < 2; ++level) {
    for (int i = 0; i < 3; ++i)
      connect(m_gas[level].beta[i], &QComboBox::activated, this,
              [=, this] { SelectorChanged(true, level, i); });
    for (int i = 0; i < 4; ++i)
      connect(m_plant[level].alpha[i], &QComboBox::activated, this,
              [=, this] { SelectorChanged(false, level, i); });
    connect(m_plant[level].alpha0, &QLineEdit::textChanged, this, [=, this] { CalcPlant(level, -1); });
    connect(m_gas[level].direct, &QCheckBox::toggled, this, [=, this] { DirectChanged(true, level); });
    connect(m_plant[level].direct, &QCheckBox::toggled, this, [=, this] { DirectChanged(false, level); });
    // The boxes start cleared, and clearing a cleared box sends no toggle.
    ApplyDirectState(true, level);
    ApplyDirectState(false, level);
  }
}

void TGasParamTable::CalcKh_L1(double v) { CalcGas(0, v); }
void TGasParamTable::CalcKh_L2(double v) { CalcGas(1, v); }
void TGasParamTable::CalcKh_L1S(double v) { CalcPlant(0, v); }
void TGasParamTable::CalcKh_L2S(double v) { CalcPlant(1, v); }

double TGasParamTable::ComputedGasKh(int level) const {
  const GasRow& row = m_gas[level];
  return seismicrule::GasKh(level + 1, ItemValue(row.beta[0]), ItemValue(row.beta[1]),
                            ItemValue(row.beta[2]));
}

std::optional<double> TGasParamTable::ComputedPlantKh(int level) const {
  const PlantRow& row = m_plant[level];
  const std::optional<double> alpha0 = NumberOf(row.alpha0->text());
  if (!alpha0) return std::nullopt;
  return seismicrule::PlantKh(*alpha0, ItemValue(row.alpha[0]), ItemValue(row.alpha[1]),
                              ItemValue(row.alpha[2]), ItemValue(row.alpha[3]));
}

void TGasParamTable::CalcGas(int level, double v) {
  const GasRow& row = m_gas[level];
  if (row.direct->isChecked()) {
    if (v >= 0) ShowNumber(row.kh, seismicrule::Round2(v));
    return;
  }
  ShowNumber(row.kh, ComputedGasKh(level));
}

void TGasParamTable::CalcPlant(int level, double v) {
  const PlantRow& row = m_plant[level];
  if (row.direct->isChecked()) {
    if (v >= 0) ShowNumber(row.kh, seismicrule::Round2(v));
    return;
  }
  if (const std::optional<double> kh = ComputedPlantKh(level))
    ShowNumber(row.kh, *kh);
  else
    row.kh->clear();
}

void TGasParamTable::SelectorChanged(bool gas, int level, int position) {
  const int other = 1 - level;
  QComboBox* changed = gas ? m_gas[level].beta[position] : m_plant[level].alpha[position];
  QComboBox* partner = gas ? m_gas[other].beta[position] : m_plant[other].alpha[position];
  if (gas)
    CalcGas(level, -1);
  else
    CalcPlant(level, -1);
  if (partner->currentIndex() == changed->currentIndex()) return;
  Select(partner, changed->currentIndex());
  if (gas)
    CalcGas(other, -1);
  else
    CalcPlant(other, -1);
}

void TGasParamTable::ApplyDirectState(bool gas, int level) {
  if (gas) {
    const GasRow& row = m_gas[level];
    const bool direct = row.direct->isChecked();
    for (QComboBox* list : row.beta) list->setEnabled(!direct);
    row.kh->setEnabled(direct);
    return;
  }
  const PlantRow& row = m_plant[level];
  const bool direct = row.direct->isChecked();
  for (QComboBox* list : row.alpha) list->setEnabled(!direct);
  row.alpha0->setEnabled(!direct);
  row.kh->setEnabled(direct);
}

void TGasParamTable::DirectChanged(bool gas, int level) {
  ApplyDirectState(gas, level);
  if (gas && !m_gas[level].direct->isChecked()) CalcGas(level, -1);
  if (!gas && !m_plant[level].direct->isChecked()) CalcPlant(level, -1);
}

void TGasParamTable::Transfer(const BoringRecord& document) {
  const GasL1Params& l1 = document.gasL1;
  Select(m_gas[0].beta[0], l1.beta1);
  Select(m_gas[0].beta[1], l1.beta2);
  Select(m_gas[0].beta[2], l1.beta3);
  m_gas[0].direct->setChecked(l1.direct != 0);
  ApplyDirectState(true, 0);  // also when the box kept its state and sent no toggle
  // A direct kh below 0 is not shown: the edit must not keep the value of the last document.
  m_gas[0].kh->clear();
  CalcKh_L1(l1.kh);
  const GasL2Params& l2 = document.gasL2;
  Select(m_gas[1].beta[0], l2.beta1);
  Select(m_gas[1].beta[1], l2.beta2);
  Select(m_gas[1].beta[2], l2.beta3);
  m_gas[1].direct->setChecked(l2.direct != 0);
  ApplyDirectState(true, 1);
  m_gas[1].kh->clear();
  CalcKh_L2(l2.kh);
  const PlantSeismicParams* plant[2] = {&document.plantL1, &document.plantL2};
  for (int level = 0; level < 2; ++level) {
    const PlantRow& row = m_plant[level];
    ShowNumber(row.alpha0, plant[level]->alpha0);
    Select(row.alpha[0], plant[level]->alpha1a);
    Select(row.alpha[1], plant[level]->alpha1b);
    Select(row.alpha[2], plant[level]->alpha2);
    Select(row.alpha[3], plant[level]->alpha3);
    row.direct->setChecked(plant[level]->direct != 0);
    ApplyDirectState(false, level);
  }
  for (const PlantRow& row : m_plant) row.kh->clear();
  CalcKh_L1S(document.plantL1.kh);
  CalcKh_L2S(document.plantL2.kh);
}

int TGasParamTable::Get(BoringRecord& document) {
  GasL1Params l1 = document.gasL1;
  GasL2Params l2 = document.gasL2;
  PlantSeismicParams plant[2] = {document.plantL1, document.plantL2};
  EntryReader reader;
  // A ticked block stores what was typed; the others what their selections give.
  auto readKh = [&reader](bool direct, const QLineEdit* edit, const pageentry::NumberEntry& entry,
                          std::optional<double> computed) {
    double kh = 0.0;
    if (!direct && computed)
      kh = *computed;
    else
      reader.number(Cp932Of(edit), entry, &kh);
    return kh;
  };
  l1.direct = m_gas[0].direct->isChecked() ? 1 : 0;
  l1.beta1 = m_gas[0].beta[0]->currentIndex();
  l1.beta2 = m_gas[0].beta[1]->currentIndex();
  l1.beta3 = m_gas[0].beta[2]->currentIndex();
  l1.kh = readKh(l1.direct != 0, m_gas[0].kh, pageentry::kGasKh[0], ComputedGasKh(0));
  l2.direct = m_gas[1].direct->isChecked() ? 1 : 0;
  l2.beta1 = m_gas[1].beta[0]->currentIndex();
  l2.beta2 = m_gas[1].beta[1]->currentIndex();
  l2.beta3 = m_gas[1].beta[2]->currentIndex();
  l2.kh = readKh(l2.direct != 0, m_gas[1].kh, pageentry::kGasKh[1], ComputedGasKh(1));
  for (int level = 0; level < 2; ++level) {
    const PlantRow& row = m_plant[level];
    PlantSeismicParams& p = plant[level];
    p.direct = row.direct->isChecked() ? 1 : 0;
    double alpha0 = 0.0;
    if (p.direct != 0)
      alpha0 = NumberOf(row.alpha0->text()).value_or(0.0);  // not in use while direct
    else
      reader.number(Cp932Of(row.alpha0), pageentry::kPlantAlpha0[level], &alpha0);
    p.alpha0 = alpha0;
    p.alpha1a = row.alpha[0]->currentIndex();
    p.alpha1b = row.alpha[1]->currentIndex();
    p.alpha2 = row.alpha[2]->currentIndex();
    p.alpha3 = row.alpha[3]->currentIndex();
    p.kh = readKh(p.direct != 0, row.kh, pageentry::kPlantKh[level], ComputedPlantKh(level));
  }
  if (reader.failed()) {
    entryreport::Report(*m_page, nullptr, *reader.report());
    return 0;
  }
  document.gasL1 = l1;
  document.gasL2 = l2;
  document.plantL1 = plant[0];
  document.plantL2 = plant[1];
  return 1;
}
