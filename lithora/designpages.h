// SPDX-License-Identifier: MIT
// The design-input pages: bearing capacity and immediate settlement (the shared mechanics and a
// parameter button), consolidation (the vertical-line X table, the load illustration and the
// e-logP popup) and surface acceleration (the wave list and the soil-class popup).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "lithora/lithorapage.h"

class QComboBox;
class QMenu;

namespace lithora {

class DesignPage : public LithoraPage {
 public:
  DesignPage(PageIndex index, void* host);
};

class ConsolidationPage : public LithoraPage {
 public:
  // Lists the first 20 "*.ept" files of `folder` (sorted by name; empty: the current folder).
  ConsolidationPage(void* host, const std::string& folder);

  GridCells& lineCells() { return m_lines; }
  GridView* lineGrid() const { return m_lineGrid; }
  QMenu* elogpPopup() const { return m_elogp; }
  // Writes the e-logP file name into column 6 of the selected row when column 6 is selected.
  void chooseCurve(const std::string& fileName);

 protected:
  void transferExtras(const BearingProjectRecord& record) override;
  std::optional<std::string> getExtras(BearingProjectRecord& record) override;
  void rightClickOther(int column, QPoint globalPosition) override;

 private:
  GridCells m_lines;
  std::unique_ptr<GridTableModel> m_lineModel;
  GridView* m_lineGrid;
  QMenu* m_elogp;
};

class AccelerationPage : public LithoraPage {
 public:
  AccelerationPage(void* host, const char* waveNames, int waveCount);

  QComboBox* waves() const { return m_waves; }
  QMenu* classPopup() const { return m_classes; }

 protected:
  void transferExtras(const BearingProjectRecord& record) override;
  void beforeGet(BearingProjectRecord& record) override;
  void rightClickOther(int column, QPoint globalPosition) override;

 private:
  QComboBox* m_waves;
  QMenu* m_classes;
};

// The consolidation page's picture of the load geometry (drawn, stretched to the widget).
class LoadIllustration : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lithora
