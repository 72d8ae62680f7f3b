// SPDX-License-Identifier: MIT
// The view of a grid page, with the behaviour the page code relies on:
// - the current cell ("selected cell") is reported as a grid address whenever it changes;
// - a right click reports where it happened and moves neither the current cell nor the selection
//   (the page decides by the cell selected before);
// - Enter reaches the page with the current cell, also while a cell editor is open: the editor's
//   text is stored first;
// - an open cell editor can be committed from code (before any read of the cells);
// - cell editors take only text that cp932 can hold, within the column's byte limit;
// - mouse movement over the cells can be forwarded (the page reports it to its host).
// Column widths are set by grid column; width 0 hides a column; a fixed column 0 is the row-title
// column. A number wider than its cell is written smaller rather than cut (CellTextFont).
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTableView>

class GridTableModel;

namespace gridview {
// The font a cell writes `text` in, given `room` pixels between its margins: `font` itself, or for a
// number (cellnumber.h) wider than the room, that font made smaller until the whole number fits,
// but not below half its size; a text still too wide there is elided as any other.
QFont CellTextFont(const QFont& font, const QString& text, int room, const QWidget* widget);
}  // namespace gridview

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(GridTableModel* model, QWidget* parent = nullptr);

  GridTableModel* gridModel() const { return m_model; }
  void setGridColumnWidth(int column, int width);
  int gridColumnWidth(int column) const;
  // Height of every row; the two header rows together take twice as much.
  void setRowHeight(int height);
  // Stores and closes an open cell editor; nothing when none is open.
  void commitEditor();
  // Forgets the current cell and the selection, without reporting a change.
  void clearCurrentCell();
  void setCurrentCell(int column, int row);
  // Emits mouseMoved on every movement over the cells.
  void setForwardsMouseMove(bool forward);

  // Called by the cell editors' delegate.
  void editorEnterPressed();

 signals:
  void cellSelected(int column, int row);
  void rightClicked(QPoint globalPosition);
  void enterPressed(int column, int row);
  void cellDoubleClicked(int column, int row);
  void mouseMoved();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class GridCellDelegate;
  void emitEnter();

  GridTableModel* m_model;
  QPointer<QWidget> m_openEditor;
  bool m_silentCurrent = false;
};
