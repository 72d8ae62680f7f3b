// SPDX-License-Identifier: MIT
// The reference-value dialog "ユーザー参考値テーブル": the entries of the user reference-value
// table in a read-only grid (one title row, whole-row selection). On creation it asks the program
// for the table by posting UM_REQUEST_USER_TABLE; the answer (TransferUserTbl) arrives while the
// dialog is modal and fills it through Fill(). A double-click hands entry r (the top selected row)
// to `apply`, which closes the dialog with OK when it returns true.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "document/reftable.h"
#include "platform/messagebox.h"  // WindowHandle
#include "tables/gridcells.h"

class GridTableModel;
class GridView;

class TUserTableDlg : public QDialog {
 public:
  using Apply = std::function<bool(const RefValueNode& entry)>;
  TUserTableDlg(QWidget* owner, WindowHandle requestTarget, Apply apply);

  // Shows the entries (rows 1..n); `entries` must outlive the dialog's use of them.
  void Fill(const std::vector<RefValueNode>* entries);
  GridView* grid() const { return m_grid; }

 private:
  void onDoubleClick();

  GridCells m_cells;
  GridTableModel* m_model;
  GridView* m_grid;
  const std::vector<RefValueNode>* m_entries = nullptr;
  Apply m_apply;
};
