// SPDX-License-Identifier: MIT
#include "tables/gridtablemodel.h"

#include "platform/cp932text.h"

// Plain ASCII bytes read the same in cp932 and Latin-1, so they are converted directly. Other
// texts are looked up in m_converted; when it holds more than 4096 texts, the whole cache is
// dropped before the new one is added. m_converted is mutable so this const method can fill it.
QString GridTableModel::Text(const std::string& cp932Text) const {
  // Painting asks for every shown cell and title many times: plain ASCII needs no conversion, and
  // converted texts are kept (cleared now and then so the cache stays small).
  bool ascii = true;
  for (char c : cp932Text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return QString::fromLatin1(cp932Text.data(), static_cast<qsizetype>(cp932Text.size()));
  if (const auto found = m_converted.find(cp932Text); found != m_converted.end()) return found->second;
  if (m_converted.size() > 4096) m_converted.clear();
  return m_converted.emplace(cp932Text, QString::fromStdString(cp932::ToUtf8(cp932Text))).first->second;
}

GridTableModel::GridTableModel(GridCells& cells, QObject* parent)
    : QAbstractTableModel(parent), m_cells(cells), m_rows(cells.visibleRows() - cells.fixedRows()) {
  // `changed` holds one function, so this replaces any listener set before.
  m_cells.changed = [this](int first, int last) { onCellsChanged(first, last); };
}

// Cleared so the cells never call back into a model that is gone.
GridTableModel::~GridTableModel() { m_cells.changed = nullptr; }

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_cells.columnCount() - m_cells.fixedColumns();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = gridColumn(index);
  const int row = gridRow(index);
  // Both roles give the same converted text, so an editor opens with the shown text.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(m_cells.cell(column, row));
  // Roles other than display and edit go to the page's cellRole; without one, the view uses its
  // defaults.
  return cellRole ? cellRole(column, row, role) : QVariant();
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !m_editable) return false;
  const int column = gridColumn(index);
  const int row = gridRow(index);
  // The UTF-8 text of the editor goes back to cp932; setCell cuts it to the column's byte limit,
  // and its change notification updates the view before userEdited runs.
  m_cells.setCell(column, row, cp932::FromUtf8(value.toString().toStdString()));
  if (userEdited) userEdited(column, row);
  return true;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // Row titles are read from column 0 of the data row: section 0 is grid row fixedRows().
  if (orientation == Qt::Vertical) return Text(m_cells.cell(0, section + m_cells.fixedRows()));
  QString title;
  // The fixed rows are joined into one title, one line each: with two fixed rows "Length" and
  // "mm", the title is "Length\nmm".
  for (int row = 0; row < m_cells.fixedRows(); ++row) {
    if (row > 0) title += QLatin1Char('\n');
    title += Text(m_cells.cell(section + m_cells.fixedColumns(), row));
  }
  return title;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (m_editable && index.isValid()) f |= Qt::ItemIsEditable;
  return f;
}

void GridTableModel::onCellsChanged(int firstRow, int lastRow) {
  const int columns = columnCount();
  // -1 means the visible row count changed. The view's row count is moved to the new one with
  // insert or remove calls, so the view and m_rows never disagree. Then every cell and title is
  // refreshed, because any cell may have changed too.
  if (firstRow == -1) {
    const int rows = m_cells.visibleRows() - m_cells.fixedRows();
    if (rows > m_rows) {
      beginInsertRows({}, m_rows, rows - 1);
      m_rows = rows;
      endInsertRows();
    } else if (rows < m_rows) {
      beginRemoveRows({}, rows, m_rows - 1);
      m_rows = rows;
      endRemoveRows();
    }
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (m_rows > 0) {
      emit dataChanged(index(0, 0), index(m_rows - 1, columns - 1));
      emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    }
    return;
  }
  const int fixedRows = m_cells.fixedRows();
  if (firstRow < fixedRows) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
  // Grid rows are turned into model rows and cut to the rows the view knows. With two fixed rows
  // and m_rows 10, a change of rows 0..5 updates the titles and model rows 0..3; a change of rows
  // 50..60 gives first 48 and last 9, so nothing more is sent for those hidden rows.
  const int first = std::max(firstRow, fixedRows) - fixedRows;
  const int last = std::min(lastRow - fixedRows, m_rows - 1);
  if (first <= last) {
    emit dataChanged(index(first, 0), index(last, columns - 1));
    emit headerDataChanged(Qt::Vertical, first, last);
  }
}
