// SPDX-License-Identifier: MIT
// The frame's menu: every command of the program under its numeric id (40001-40091), with the
// state that the menu-state rules give it and nothing else (no automatic enabling). A deleted item
// is gone for good; asking about it answers "greyed". A popup whose items are all greyed (or gone) is
// greyed itself, and enabled again with its first enabled item.
#pragma once

#include <QObject>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;

class MainMenu : public QObject {
  Q_OBJECT
 public:
  // Builds the menus into the bar.
  explicit MainMenu(QMenuBar* bar);

  QAction* action(int id) const;  // nullptr when there is no such item (or it was deleted)
  bool contains(int id) const { return action(id) != nullptr; }
  void enable(int id);
  void grey(int id);
  void check(int id, bool checked);
  void remove(int id);
  bool isGreyed(int id) const;
  bool isChecked(int id) const;
  // The item's text as the menu holds it (UTF-8); empty for an absent item.
  std::string text(int id) const;
  // The popups by their titles, for the status hints and tests ("作図表示(印刷)" ...).
  QMenu* popup(const std::string& title) const;

 signals:
  void commandTriggered(int id);

 private:
  // Greys or enables `popup` by its items, then the popups above it when that changed its state.
  static void UpdatePopup(QMenu* popup);
  static void UpdatePopupsHolding(QAction* item);

  std::map<int, QAction*> m_actions;
  std::map<std::string, QMenu*> m_popups;
};
