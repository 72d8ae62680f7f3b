// SPDX-License-Identifier: MIT
#include "tables/roadparamtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

constexpr std::initializer_list<const char*> kGroundTypes = {"Ⅰ種地盤", "Ⅱ種地盤", "Ⅲ種地盤"};
constexpr std::initializer_list<const char*> kRegions = {"A", "B", "C"};

double FactorOf(const QLineEdit* edit) { return NumberOf(edit->text()).value_or(0.0); }
double FactorOf(const QComboBox* list) { return NumberOf(list->currentText()).value_or(0.0); }

void ReadNumber(EntryReader& reader, const QLineEdit* edit, const pageentry::NumberEntry& entry,
                double* out) {
  reader.number(cp932::FromUtf8(edit->text().toStdString()), entry, out);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* widget : widgets) widget->setEnabled(enabled);
}

}  // namespace

TRoadParamTable::TRoadParamTable(TablePage* page) : QWidget(page->content()), m_page(page) {
  setGeometry(0, 0, 996, 661);
  Label(this, "道路橋示方書　耐震設計編", 20, 10, 19, true);

  QGroupBox* h24 = Group(this, "平成29年度基準，平成24年度基準", 20, 45, 930, 190);
  Label(h24, "地域区分", 20, 30);
  m_area = List(h24, "ComboBox10", {"A1", "A2", "B1", "B2", "C"}, 110, 26, 80);
  const char* factorLabels[3] = {"Cz", "CIz", "CIIz"};
  const char* h24Names[3] = {"Edit8", "Edit9", "Edit10"};
  for (int i = 0; i < 3; ++i) {
    Label(h24, factorLabels[i], 220 + i * 120, 30);
    m_areaFactor[i] = Edit(h24, h24Names[i], 265 + i * 120, 26, 60);
    m_areaFactor[i]->setEnabled(false);
  }
  Label(h24, "地盤種別", 20, 72);
  m_h24Ground = List(h24, "ComboBox9", kGroundTypes, 110, 68, 120);
  Label(h24, "LEVEL１", 290, 72);
  Label(h24, "LEVEL２", 530, 72);
  Label(h24, "ＴＹＰＥⅠ", 450, 100);
  Label(h24, "ＴＹＰＥⅡ", 640, 100);
  const char* khgNames[3] = {"Edit5", "Edit6", "Edit7"};
  const int khgX[3] = {320, 480, 670};
  for (int i = 0; i < 3; ++i) {
    Label(h24, i == 0 ? "Khg=" : "ｋhg=", khgX[i] - 45, 128);
    m_h24Khg[i] = Edit(h24, khgNames[i], khgX[i], 124, 80);
    m_h24Khg[i]->setEnabled(false);
  }
  m_h24Direct = Check(h24, "CheckBox1", "設計水平震度を直接入力", 20, 156, 260);

  QGroupBox* h14 = Group(this, "平成14年度基準", 20, 250, 930, 190);
  Label(h14, "地域区分", 20, 30);
  m_h14Region = List(h14, "ComboBox6", kRegions, 110, 26, 80);
  Label(h14, "地域別補正係数Ｃz", 220, 30);
  m_h14Cz = Edit(h14, "Edit11", 370, 26, 60);
  m_h14Cz->setEnabled(false);
  Label(h14, "地盤種別", 20, 72);
  m_h14Ground = List(h14, "ComboBox5", kGroundTypes, 110, 68, 120);
  Label(h14, "LEVEL２", 530, 72);
  Label(h14, "ＴＹＰＥⅠ", 450, 100);
  Label(h14, "ＴＹＰＥⅡ", 640, 100);
  const char* h14Names[3] = {"Edit4", "Edit2", "Edit3"};
  for (int i = 0; i < 3; ++i) {
    m_h14Khg[i] = Edit(h14, h14Names[i], khgX[i], 124, 80);
    m_h14Khg[i]->setEnabled(false);
    if (i > 0) Label(h14, "ｋhg=", khgX[i] - 45, 128);
  }
  m_h14Khg[0]->setVisible(false);  // level 1 of this edition is computed and stored, not shown
  m_h14Direct = Check(h14, "CheckBox2", "設計水平震度を直接入力", 20, 156, 260);

  QGroupBox* h02 = Group(this, "平成2年度基準", 20, 455, 930, 120);
  h02->setVisible(false);
  Label(h02, "地域区分", 20, 30);
  m_h02Region = List(h02, "ComboBox7", kRegions, 110, 26, 80);
  Label(h02, "地域別補正係数Ｃz", 220, 30);
  m_h02Cz = Edit(h02, "Edit12", 370, 26, 60);
  m_h02Cz->setEnabled(false);
  Label(h02, "地盤別補正係数ＣG", 20, 64);
  m_cg = List(h02, "ComboBox2", {"0.8", "1.0", "1.2"}, 170, 60, 80, true);
  Label(h02, "重要度別補正係数ＣI", 280, 64);
  m_ci = List(h02, "ComboBox3", {"0.8", "1.0", "1.1"}, 440, 60, 80, true);
  Label(h02, "設計水平震度 ｋs", 560, 64);
  m_ks = Edit(h02, "Edit1", 700, 60, 80);
  m_ks->setEnabled(false);
  m_h02Direct = Check(h02, "CheckBox3", "設計水平震度を直接入力", 20, 90, 260);

  m_wholeDepth = Check(this, "CheckBox4", "20m以深も計算対象に含める", 20, 460, 320);

  connect(m_area, &QComboBox::activated, this, [this] { ComboBox10Change(); });
  connect(m_h14Region, &QComboBox::activated, this, [this] { ComboBox6Change(); });
  connect(m_h02Region, &QComboBox::activated, this, [this] { ComboBox7Change(); });
  connect(m_h24Ground, &QComboBox::activated, this, [this] { ComboBox9Change(); });
  connect(m_h14Ground, &QComboBox::activated, this, [this] { CalcH08Khg(); });
  for (QComboBox* list : {m_cg, m_ci}) {
    connect(list, &QComboBox::activated, this, [this] { CalcH02Khg(); });
    connect(list, &QComboBox::editTextChanged, this, [this] { CalcH02Khg(); });
  }
  connect(m_h24Direct, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(m_h14Direct, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
  connect(m_h02Direct, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
}

void TRoadParamTable::CalcH24Khg() {
  if (m_h24Direct->isChecked()) return;
  for (int level = 0; level < 3; ++level)
    ShowNumber(m_h24Khg[level],
               seismicrule::RoadH24Khg(FactorOf(m_areaFactor[level]), level, m_h24Ground->currentIndex()));
}

void TRoadParamTable::CalcH08Khg() {
  if (m_h14Direct->isChecked()) return;
  for (int level = 0; level < 3; ++level)
    ShowNumber(m_h14Khg[level],
               seismicrule::RoadH14Khg(FactorOf(m_h14Cz), level, m_h14Ground->currentIndex()));
}

void TRoadParamTable::CalcH02Khg() {
  if (m_h02Direct->isChecked()) return;
  ShowNumber(m_ks, seismicrule::RoadH02Ks(FactorOf(m_h02Cz), FactorOf(m_cg), FactorOf(m_ci)));
}

void TRoadParamTable::ComboBox10Change() {
  const int area = m_area->currentIndex();
  for (int level = 0; level < 3; ++level)
    m_areaFactor[level]->setText(QString::fromLatin1(seismicrule::RoadH24AreaFactorText(area, level)));
  CalcH24Khg();
  if (m_loading || area < 0) return;
  const int region = seismicrule::RoadH24AreaRegion(area);
  if (m_h14Region->currentIndex() != region) SetH14Region(region);
  if (m_h02Region->currentIndex() != region) SetH02Region(region);
}

void TRoadParamTable::ComboBox6Change() {
  const int region = m_h14Region->currentIndex();
  m_h14Cz->setText(QString::fromLatin1(seismicrule::RegionFactorText(region)));
  CalcH08Khg();
  if (m_loading || region < 0) return;
  if (m_area->currentIndex() < 0 || seismicrule::RoadH24AreaRegion(m_area->currentIndex()) != region) {
    Select(m_area, seismicrule::RoadH24FirstAreaOf(region));
    ComboBox10Change();
  }
  if (m_h02Region->currentIndex() != region) SetH02Region(region);
}

void TRoadParamTable::ComboBox7Change() {
  m_h02Cz->setText(QString::fromLatin1(seismicrule::RegionFactorText(m_h02Region->currentIndex())));
  CalcH02Khg();
}

void TRoadParamTable::ComboBox9Change() {
  CalcH24Khg();
  if (m_h14Ground->currentIndex() != m_h24Ground->currentIndex()) {
    Select(m_h14Ground, m_h24Ground->currentIndex());
    CalcH08Khg();
  }
}

void TRoadParamTable::SetH14Region(int region) {
  Select(m_h14Region, region);
  ComboBox6Change();
}

void TRoadParamTable::SetH02Region(int region) {
  Select(m_h02Region, region);
  ComboBox7Change();
}

void TRoadParamTable::CheckBox1Click() {
  const bool direct = m_h24Direct->isChecked();
  SetEnabled({m_area, m_h24Ground}, !direct);
  SetEnabled({m_h24Khg[0], m_h24Khg[1], m_h24Khg[2]}, direct);
  if (!direct) CalcH24Khg();
}

void TRoadParamTable::CheckBox2Click() {
  const bool direct = m_h14Direct->isChecked();
  SetEnabled({m_h14Region, m_h14Ground}, !direct);
  SetEnabled({m_h14Khg[0], m_h14Khg[1], m_h14Khg[2]}, direct);
  if (!direct) CalcH08Khg();
}

void TRoadParamTable::CheckBox3Click() {
  const bool direct = m_h02Direct->isChecked();
  SetEnabled({m_h02Region, m_cg, m_ci}, !direct);
  m_ks->setEnabled(direct);
  if (!direct) CalcH02Khg();
}

void TRoadParamTable::Transfer(const BoringRecord& document, const StandardParamRecord& params) {
  const int h14Region = seismicrule::RegionOfFactor(document.roadH14.cz);
  Select(m_h02Region, seismicrule::RegionOfFactor(params.cz));
  Select(m_h14Region, h14Region);
  const int area = document.roadH24.area;
  Select(m_area,
         area >= 0 && area < seismicrule::kAreaCount ? area : seismicrule::RoadH24FirstAreaOf(h14Region));
  m_cg->setEditText(NumberText(params.cg));
  m_ci->setEditText(NumberText(params.ci));
  Select(m_h14Ground, document.roadH14.groundType);
  Select(m_h24Ground, document.roadH24.groundType);

  m_loading = true;
  ComboBox6Change();
  ComboBox7Change();
  ComboBox10Change();
  m_loading = false;

  const bool ksDirect = seismicrule::DirectKsInForce(params.ksDirect);
  if (ksDirect) ShowNumber(m_ks, params.ksDirect);
  m_h02Direct->setChecked(ksDirect);
  m_h14Direct->setChecked(document.roadH14.direct != 0);
  if (document.roadH14.direct != 0)
    for (int level = 0; level < 3; ++level) ShowNumber(m_h14Khg[level], document.roadH14.khg[level]);
  m_h24Direct->setChecked(document.roadH24.direct != 0);
  if (document.roadH24.direct != 0)
    for (int level = 0; level < 3; ++level) ShowNumber(m_h24Khg[level], document.roadH24.khg[level]);
  m_wholeDepth->setChecked(document.wholeDepth != 0);
}

int TRoadParamTable::Get(BoringRecord& document, StandardParamRecord& params) {
  // Everything is read into copies first, so a refused entry leaves both records as they were.
  StandardParamRecord p = params;
  RoadH14Params h14 = document.roadH14;
  RoadH24Params h24 = document.roadH24;
  EntryReader reader;
  p.cz = FactorOf(m_h02Cz);
  p.cg = FactorOf(m_cg);
  p.ci = FactorOf(m_ci);
  double ks = 0.0;
  ReadNumber(reader, m_ks, pageentry::kRoadH02Ks, &ks);
  p.ks = m_h02Direct->isChecked() ? 0.0 : ks;
  p.ksDirect = m_h02Direct->isChecked() ? ks : 0.0;

  h14.direct = m_h14Direct->isChecked() ? 1 : 0;
  h14.cz = FactorOf(m_h14Cz);
  h14.groundType = m_h14Ground->currentIndex();
  for (int level = 0; level < 3; ++level) {
    double khg = 0.0;
    ReadNumber(reader, m_h14Khg[level], pageentry::kRoadH14Khg[level], &khg);
    h14.khg[level] = khg;
  }
  h24.direct = m_h24Direct->isChecked() ? 1 : 0;
  h24.groundType = m_h24Ground->currentIndex();
  h24.area = m_area->currentIndex();
  for (int level = 0; level < 3; ++level) {
    double khg = 0.0;
    ReadNumber(reader, m_h24Khg[level], pageentry::kRoadH24Khg[level], &khg);
    h24.khg[level] = khg;
  }
  if (reader.failed()) {
    entryreport::Report(*m_page, nullptr, *reader.report());
    return 0;
  }
  params = p;
  document.roadH14 = h14;
  document.roadH24 = h24;
  document.wholeDepth = m_wholeDepth->isChecked() ? 1 : 0;
  return 1;
}
