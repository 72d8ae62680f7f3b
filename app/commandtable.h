// SPDX-License-Identifier: MIT
// The command registry: one row per command of the main frame (commandids.h) with the unit that
// handles it and, for the figure and list commands, the FigureKind (and VariantKind) it shows. The
// command router, the menu, the display commands and the command finder all read it. The figure
// rows come first in the order the finder browses them, then the list rows likewise.
#pragma once

#include <span>

class MainMenu;

// The part of the program that handles a command.
enum class CommandUnit {
  None,         // nothing handles it
  Frame,        // the frame itself (exit)
  File,         // CFileCommands
  Calculation,  // CCalcCommand
  Batch,        // CBatchCommand
  Conversion,   // CConversionCommands
  Display,      // CDisplayCommands: units, switches, factors, help
  Figure,       // CDisplayCommands: shows `kind` in the figure window
  List,         // CDisplayCommands: shows `kind` in the list window
};

struct CommandEntry {
  int command;
  CommandUnit unit;
  int kind = -1;     // FigureKind of a figure or list command, else -1
  int subKind = -1;  // VariantKind of the reclaimed-land kinds 10 and 11, else -1 ("any")
  bool checkable = false;  // a menu item with a check mark
};
using CommandKindEntry = CommandEntry;

// Every command; the figure rows that the finder browses; the list rows likewise.
extern const std::span<const CommandEntry> kCommandTable;
extern const std::span<const CommandEntry> kFigureCommandTable;
extern const std::span<const CommandEntry> kListCommandTable;

// The row of a command id; nullptr for an id that is no command.
const CommandEntry* FindCommandEntry(int command);

// Performs the lookups against the frame's current menu: a command whose item is greyed or
// deleted is not available.
class CommandFinder {
 public:
  using Table = std::span<const CommandEntry>;
  explicit CommandFinder(const MainMenu& menu) : m_menu(menu) {}

  // direction 0: the command of the kind whatever its state; > 0 the next available command after
  // it (from the top when the kind has no row), < 0 the previous one (from the bottom); -1 when none.
  int FindFigureCommand(int direction, int kind, int subKind) const;
  int FindListCommand(int direction, int kind, int subKind) const;
  int Find(Table table, int direction, int kind, int subKind) const;
  // The first row of the kind whose sub-kind is -1 or equals subKind; -1 when none.
  static int IndexOf(Table table, int kind, int subKind);
  // Rows after index (wrapping round), or before it; row index itself is never returned.
  int NextEnabled(Table table, int index) const;
  int PrevEnabled(Table table, int index) const;

 private:
  const MainMenu& m_menu;
};
