// SPDX-License-Identifier: MIT
// Drives a grid page as a user does: clicks, typed text, Enter, right clicks and popup items,
// with QTest events only.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace gridinput {

// Grid address (column, row) as the pages count them: two title rows, one number column.
inline QModelIndex IndexOf(QTableView* view, int column, int row) {
  return view->model()->index(row - 2, column - 1);
}

inline QPoint CellCenter(QTableView* view, int column, int row) {
  const QModelIndex index = IndexOf(view, column, row);
  view->scrollTo(index);
  return view->visualRect(index).center();
}

inline void ClickCell(QTableView* view, int column, int row) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellCenter(view, column, row));
}

// The open cell editor, or null (a closed one may linger until the event loop deletes it).
inline QLineEdit* Editor(QTableView* view) {
  for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}

inline bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// Japanese text arrives as an input method's commit, as it does from a real input method.
inline void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// Clicks the cell, types `text` and presses Enter unless told not to. ASCII text is typed key by
// key (the first key opens the editor); other text is committed into the editor opened with F2.
inline void TypeCell(QTableView* view, int column, int row, const QString& text, bool enter = true) {
  ClickCell(view, column, row);
  if (text.isEmpty()) {
    if (enter) QTest::keyClick(view, Qt::Key_Return);
    return;
  }
  QLineEdit* editor = nullptr;
  if (IsAscii(text)) {
    QTest::keyClicks(view, text.left(1));
    editor = Editor(view);
    if (!editor) return;
    QTest::keyClicks(editor, text.mid(1));
  } else {
    QTest::keyClick(view, Qt::Key_F2);
    editor = Editor(view);
    if (!editor) return;
    editor->selectAll();
    CommitText(editor, text);
  }
  if (enter) QTest::keyClick(editor, Qt::Key_Return);
}

inline void TypeField(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  if (IsAscii(text))
    QTest::keyClicks(edit, text);
  else
    CommitText(edit, text);
}

// Right-clicks the cell and, while the popup menu is open, triggers the item whose text starts
// with `item` (searched through submenus), or only closes it when `item` is empty. Returns the
// item's enabled state (false when not found).
inline bool RightClickAndChoose(QTableView* view, int column, int row, const QString& item) {
  bool enabled = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    std::function<QAction*(QMenu*)> find = [&](QMenu* m) -> QAction* {
      for (QAction* action : m->actions()) {
        if (action->menu())
          if (QAction* inner = find(action->menu())) return inner;
        if (!item.isEmpty() && action->text().startsWith(item)) return action;
      }
      return nullptr;
    };
    QAction* action = find(menu);
    enabled = action && action->isEnabled();
    menu->close();
    if (enabled) action->trigger();
  });
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, CellCenter(view, column, row));
  QApplication::processEvents();
  return enabled;
}

// Runs `act` once on the next modal dialog that comes up (polling the event loop).
inline void WhenModal(std::function<void(QDialog*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
    // A dialog the action left open must not hang the test.
    QTimer::singleShot(2000, dialog, [dialog] {
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->reject();
      }
    });
  });
  timer->start(5);
}

}  // namespace gridinput
