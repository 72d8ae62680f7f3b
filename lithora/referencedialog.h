// SPDX-License-Identifier: MIT
// The reference-value dialog "ユーザー参考値テーブル": the host's list, one soil class a row. On
// creation it posts UM_REQUEST_REFERENCE_LIST, so the host's TransferUserTbl reaches it once it
// runs modally. A double click fills the chosen class into the ground-data page's selected layer
// and into the strata rows that lie in that layer, then closes with OK.
#pragma once

#include <QDialog>

#include "lithora/bearingrecord.h"

class QTableWidget;

namespace lithora {

class ReferenceDialog : public QDialog {
 public:
  explicit ReferenceDialog(QWidget* owner);
  ~ReferenceDialog() override;

  QTableWidget* table() const { return m_table; }
  // count + 1 grid rows (the header included); one entry a row in list order.
  void fill(const UserRefNode* list, int count);
  // The fill of a double click on list position `position` (1 = first entry).
  void chooseEntry(int position);

 private:
  QTableWidget* m_table;
};

}  // namespace lithora
