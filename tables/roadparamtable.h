// SPDX-License-Identifier: MIT
// The road parameter page's controls (tab 2): the 2012/2017 block (area, ground type, khg of level
// 1 and level 2 types I and II), the 2002 block (region, ground type, khg), the hidden 1990 block
// (region, CG, CI, ks) and the whole-depth switch. Computed coefficients come from seismicrules.h
// and are stored exactly as shown. It sits in the content area of its TablePage.
#pragma once

#include <QWidget>

#include "document/boringrecord.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TablePage;

class TRoadParamTable : public QWidget {
 public:
  explicit TRoadParamTable(TablePage* page);

  // TransferStructTbl3: the record's road blocks, the parameters' 1990 block and the whole-depth
  // switch to the controls.
  void Transfer(const BoringRecord& document, const StandardParamRecord& params);
  // GetStructTbl3: 1 done, 0 after the numeric-entry report; a refused entry stores nothing.
  int Get(BoringRecord& document, StandardParamRecord& params);

  void CalcH24Khg();
  void CalcH08Khg();
  void CalcH02Khg();

 private:
  void ComboBox10Change();  // area
  void ComboBox6Change();   // 2002 region
  void ComboBox7Change();   // 1990 region
  void ComboBox9Change();   // 2012/2017 ground type
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void SetH14Region(int region);
  void SetH02Region(int region);

  TablePage* m_page;
  bool m_loading = false;
  // 2012/2017
  QComboBox* m_area;
  QLineEdit* m_areaFactor[3];  // Cz, CIz, CIIz
  QComboBox* m_h24Ground;
  QLineEdit* m_h24Khg[3];
  QCheckBox* m_h24Direct;
  // 2002
  QComboBox* m_h14Region;
  QLineEdit* m_h14Cz;
  QComboBox* m_h14Ground;
  QLineEdit* m_h14Khg[3];
  QCheckBox* m_h14Direct;
  // 1990 (not shown)
  QComboBox* m_h02Region;
  QLineEdit* m_h02Cz;
  QComboBox* m_cg;
  QComboBox* m_ci;
  QLineEdit* m_ks;
  QCheckBox* m_h02Direct;
  QCheckBox* m_wholeDepth;
};
