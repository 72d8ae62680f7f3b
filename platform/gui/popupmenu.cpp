// SPDX-License-Identifier: MIT
#include "platform/gui/popupmenu.h"

#include <QCursor>
#include <QMenu>

int TrackPopupMenu(QWidget* owner, const std::vector<std::pair<int, std::string>>& items) {
  QMenu menu(owner);
  for (const auto& [id, text] : items) menu.addAction(QString::fromStdString(text))->setData(id);
  const QAction* chosen = menu.exec(QCursor::pos());
  return chosen ? chosen->data().toInt() : 0;
}
