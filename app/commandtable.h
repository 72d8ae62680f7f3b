// SPDX-License-Identifier: MIT
// The figure and list commands in menu order with the figure kind each one shows, and the lookups
// on them: the command of a kind (the window title), and the next or previous command that the
// menu currently enables (the toolbar's browse buttons, the calculation's first figure).
#pragma once

#include <cstddef>

class MainMenu;

struct CommandKindEntry {
  int command;
  int kind;     // FigureKind
  int subKind;  // VariantKind of the reclaimed-land kinds 10 and 11, else -1 ("any")
};

extern const CommandKindEntry kFigureCommandTable[32];
extern const CommandKindEntry kListCommandTable[22];

// Performs the lookups against the frame's current menu: a command whose item is greyed or
// deleted is not available.
class CommandFinder {
 public:
  explicit CommandFinder(const MainMenu& menu) : m_menu(menu) {}

  // direction 0: the command of the kind whatever its state; > 0 the next available command after
  // it (from the top when the kind has no row), < 0 the previous one (from the bottom); -1 when none.
  int FindFigureCommand(int direction, int kind, int subKind) const;
  int FindListCommand(int direction, int kind, int subKind) const;
  int Find(const CommandKindEntry* table, int count, int direction, int kind, int subKind) const;
  // The first row of the kind whose sub-kind is -1 or equals subKind; -1 when none.
  static int IndexOf(const CommandKindEntry* table, int count, int kind, int subKind);
  // Rows after index (wrapping round), or before it; row index itself is never returned.
  int NextEnabled(const CommandKindEntry* table, int count, int index) const;
  int PrevEnabled(const CommandKindEntry* table, int count, int index) const;

 private:
  const MainMenu& m_menu;
};
