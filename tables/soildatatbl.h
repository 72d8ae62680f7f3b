// SPDX-License-Identifier: MIT
// The soil layer page's controls: survey title and boring number with their history lists, ground
// elevation, groundwater level, the layer grid with its count, the surcharge fill group and the
// choice of a user reference-value table. The values live in a SoilLayerSheet; this form only
// binds the controls to it. It sits in the content area of its TablePage (tab 0).
#pragma once

#include <QWidget>

#include "tables/soillayersheet.h"

class GridTableModel;
class GridView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class TablePage;

class TSoilDataTbl : public QWidget {
 public:
  explicit TSoilDataTbl(TablePage* page);

  SoilLayerSheet& sheet() { return m_sheet; }
  GridView* grid() const { return m_grid; }
  TablePage* page() const { return m_page; }

  // TransferStructTbl1 / GetStructTbl1 (1 done, 0 after the report).
  void Transfer(const BoringRecord& document, int fillColumn);
  int Get(BoringRecord& document);
  void SetBank(int show);
  // After the unit mode changed: unit texts, reference file list, both reference boxes cleared.
  void UnitModeChanged();
  // Shows the library's history lists again.
  void ReloadHistory();
  // Forgets the selected cell, in the view too.
  void ForgetSelection();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void nameControls();
  void showFields();
  void readFields();
  void onLayerCountChanged(const QString& text);
  void onRightClick(QPoint globalPosition);
  void onRowEdit(RowEdit result);
  void onReferenceChoice();
  void openReferenceTable();
  void openLayerNames();
  void copyAll();
  void pasteAll();

  TablePage* m_page;
  SoilLayerSheet m_sheet;
  GridTableModel* m_model;
  GridView* m_grid;
  QLineEdit* m_title;
  QListWidget* m_titleHistory;
  QLineEdit* m_boring;
  QListWidget* m_boringHistory;
  QLineEdit* m_height;
  QLineEdit* m_waterLevel;
  QLineEdit* m_layerCount;
  QGroupBox* m_fillGroup;
  QLineEdit* m_overloadHeight;
  QLabel* m_overloadGammaLabel;
  QLineEdit* m_overloadGamma;
  QRadioButton* m_fillTopSurface;
  QRadioButton* m_fillTopGround;
  QCheckBox* m_useReference;
  QComboBox* m_referenceFiles;
  QCheckBox* m_overwrite;
  QLabel* m_label6;
  QLabel* m_label8;
  QMenu* m_layerMenu;
  QAction* m_pasteAction;
  QAction* m_referenceTableAction;
  QMenu* m_liquidMenu;
  QMenu* m_bankMenu;
};
