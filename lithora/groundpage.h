// SPDX-License-Identifier: MIT
// The ground-data page: head of the project, the layers, and the choice of a user reference-value
// file (announced to the host with UM_LOAD_REFERENCE_FILE). Right button with column 2 selected
// opens the layer-name dialog; the popup item "参考値テーブル" opens the reference-value dialog.
#pragma once

#include "lithora/lithorapage.h"

class QCheckBox;
class QComboBox;

namespace lithora {

class GroundPage : public LithoraPage {
 public:
  explicit GroundPage(void* host);

  QCheckBox* referenceBox() const { return m_reference; }
  QCheckBox* overwriteBox() const { return m_overwrite; }
  QComboBox* referenceFiles() const { return m_files; }
  QAction* referenceTableAction() const { return m_tableAction; }
  void openLayerNameDialog();
  void openReferenceDialog();

 protected:
  void transferExtras(const BearingProjectRecord& record) override;
  void rightClickOther(int column, QPoint globalPosition) override;

 private:
  void onReferenceClicked();
  void setReferenceMode(bool on);

  QCheckBox* m_reference;
  QComboBox* m_files;
  QCheckBox* m_overwrite;
  QAction* m_tableAction;
};

}  // namespace lithora
