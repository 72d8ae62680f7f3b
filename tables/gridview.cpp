// SPDX-License-Identifier: MIT
#include "tables/gridview.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "tables/cellnumber.h"
#include "tables/cp932validator.h"
#include "tables/gridtablemodel.h"

namespace {
// Both the main Return key and the keypad Enter count.
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Pixel size of a font, whether it was given in pixels or in points.
double PixelSizeOf(const QFont& font, const QWidget* widget) {
  if (font.pixelSize() > 0) return font.pixelSize();
  // 72 points make an inch, and 96 dpi is used when there is no widget: 12 pt at 96 dpi is 16 px.
  return font.pointSizeF() * (widget ? widget->logicalDpiY() : 96) / 72.0;
}
}  // namespace

namespace gridview {

QFont CellTextFont(const QFont& font, const QString& text, int room, const QWidget* widget) {
  // The font is changed only when there is room to measure, the text is too wide for it, and the
  // text parses as a number.
  if (room <= 0 || QFontMetrics(font, widget).horizontalAdvance(text) <= room ||
      !cellnum::Parse(text.toStdString()))
    return font;
  const int full = static_cast<int>(PixelSizeOf(font, widget));
  QFont fitted = font;
  // With a full size of 16 the sizes 15 down to 8 are tried. When none fits, fitted stays at the
  // smallest size tried, and the style then elides the text.
  for (int size = full - 1; size >= std::max(1, full / 2); --size) {
    fitted.setPixelSize(size);
    if (QFontMetrics(fitted, widget).horizontalAdvance(text) <= room) break;
  }
  return fitted;
}

}  // namespace gridview

// Line editors with the column's cp932 limit; Enter stores the text and then reaches the page.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  explicit GridCellDelegate(GridView* view) : QStyledItemDelegate(view), m_view(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const std::size_t limit = m_view->gridModel()->cells().maxBytes(m_view->gridModel()->gridColumn(index));
    // The validator is a child of the editor, so it goes when the editor goes.
    editor->setValidator(new Cp932Validator(limit, editor));
    (void)option;
    // The view keeps the editor in a QPointer, so commitEditor can reach it and sees null once it
    // is destroyed.
    m_view->m_openEditor = editor;
    return editor;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The room the style leaves the text: the text rectangle less its margins on both sides.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget).width() - 2 * margin;
    // The font is chosen for each paint from the current text and room, so a wider column shows a
    // number at full size again.
    shown.font = gridview::CellTextFont(shown.font, shown.text, room, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Enter is taken here, before the default delegate handling, and the filter returns true so
    // the key is not handled a second time.
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      m_view->editorEnterPressed();
      return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  GridView* m_view;
};

GridView::GridView(GridTableModel* model, QWidget* parent) : QTableView(parent), m_model(model) {
  setModel(model);
  setItemDelegate(new GridCellDelegate(this));
  // Only one rectangular block can be selected, which matches the single block that gridtext
  // copies.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Typing starts an edit, as do a double click and the platform's edit key.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(false);
  setCornerButtonEnabled(false);
  // The vertical header shows the title column, so it is hidden on grids without one.
  verticalHeader()->setVisible(model->cells().fixedColumns() > 0);
  // setRowHeight uses m_model, which is already set at this point.
  setRowHeight(24);
}

void GridView::setGridColumnWidth(int column, int width) {
  const int fixedColumns = m_model->cells().fixedColumns();
  // The title column is drawn by the vertical header, so its width goes to the header. Other grid
  // columns are moved by the fixed column count: with one fixed column, grid column 3 is view
  // column 2.
  if (column < fixedColumns) {
    verticalHeader()->setFixedWidth(width);
    return;
  }
  setColumnHidden(column - fixedColumns, width <= 0);
  if (width > 0) setColumnWidth(column - fixedColumns, width);
}

int GridView::gridColumnWidth(int column) const {
  const int fixedColumns = m_model->cells().fixedColumns();
  if (column < fixedColumns) return verticalHeader()->width();
  // A hidden column answers 0, the width that hid it.
  return isColumnHidden(column - fixedColumns) ? 0 : columnWidth(column - fixedColumns);
}

void GridView::setRowHeight(int height) {
  // The minimum section size is lowered to 1 so the header does not raise small row heights.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(height);
  // Each title line takes one row height: two fixed rows at 24 px give a 48 px header.
  horizontalHeader()->setFixedHeight(m_model->cells().fixedRows() * height);
}

void GridView::commitEditor() {
  // Without the editing state there is no open edit to commit, even when the pointer is still set.
  if (!m_openEditor || state() != QAbstractItemView::EditingState) return;
  QWidget* editor = m_openEditor;
  // commitData goes through the model's setData, so the text is stored and userEdited runs before
  // the editor closes; NoHint keeps the current cell where it is.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  m_openEditor = nullptr;
}

void GridView::clearCurrentCell() {
  // The open edit is stored first so typed text is not lost when the selection goes.
  commitEditor();
  // m_silentCurrent stops currentChanged from sending cellSelected while the selection is cleared.
  m_silentCurrent = true;
  selectionModel()->clear();
  m_silentCurrent = false;
}

// A fixed cell maps to a negative model row or column, and index() then gives an invalid index.
void GridView::setCurrentCell(int column, int row) { setCurrentIndex(m_model->indexOf(column, row)); }

void GridView::setForwardsMouseMove(bool forward) {
  setMouseTracking(forward);
  // Movement over the cells arrives at the viewport, so tracking is switched on for both.
  viewport()->setMouseTracking(forward);
}

void GridView::editorEnterPressed() {
  // The text is stored before the page hears of Enter, so it reads the new text; the focus goes
  // back to the view from the closed editor.
  commitEditor();
  setFocus();
  emitEnter();
}

void GridView::emitEnter() {
  const QModelIndex current = currentIndex();
  // Without a current cell, Enter reports nothing.
  if (current.isValid()) emit enterPressed(m_model->gridColumn(current), m_model->gridRow(current));
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (m_silentCurrent) return;
  // The base class runs even while silent, so the view's own state stays current.
  if (current.isValid()) emit cellSelected(m_model->gridColumn(current), m_model->gridRow(current));
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The page acts on the cell selected before; the click moves nothing.
    emit rightClicked(event->globalPosition().toPoint());
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class runs first, so its double-click edit trigger still opens the editor before the
  // page is told.
  QTableView::mouseDoubleClickEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid())
    emit cellDoubleClicked(m_model->gridColumn(index), m_model->gridRow(index));
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // Move events also arrive without tracking while a button is held, so only tracking turned on by
  // setForwardsMouseMove sends mouseMoved.
  if (hasMouseTracking()) emit mouseMoved();
  QTableView::mouseMoveEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    // Enter is not passed on to QTableView, so its own key handling does not act on it as well.
    emitEnter();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}
