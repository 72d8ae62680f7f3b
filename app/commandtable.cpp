// SPDX-License-Identifier: MIT
#include "app/commandtable.h"

#include <iterator>

#include "app/menu.h"

// The 40074 row stands before the building rows although its item ends the building group.
const CommandKindEntry kFigureCommandTable[32] = {
    {40018, 0, -1},  {40015, 1, -1},  {40060, 14, -1}, {40062, 15, -1}, {40063, 16, -1},
    {40078, 21, -1}, {40079, 22, -1}, {40074, 20, -1}, {40024, 2, -1},  {40058, 13, -1},
    {40083, 23, -1}, {40025, 3, -1},  {40032, 4, -1},  {40035, 6, -1},  {40026, 5, -1},
    {40033, 7, -1},  {40027, 8, -1},  {40034, 9, -1},  {40039, 10, 0},  {40040, 10, 1},
    {40041, 10, 2},  {40042, 10, 3},  {40051, 11, 0},  {40052, 11, 1},  {40053, 11, 2},
    {40054, 11, 3},  {40071, 17, -1}, {40064, 18, -1}, {40065, 19, -1}, {40086, 24, -1},
    {40087, 25, -1}, {40088, 26, -1},
};

const CommandKindEntry kListCommandTable[22] = {
    {40019, 0, -1},  {40017, 1, -1},  {40061, 14, -1}, {40066, 15, -1}, {40067, 16, -1},
    {40080, 21, -1}, {40081, 22, -1}, {40028, 2, -1},  {40059, 13, -1}, {40084, 23, -1},
    {40029, 3, -1},  {40031, 8, -1},  {40047, 10, 0},  {40048, 10, 1},  {40049, 10, 2},
    {40050, 10, 3},  {40070, 17, -1}, {40068, 18, -1}, {40069, 19, -1}, {40091, 24, -1},
    {40089, 25, -1}, {40090, 26, -1},
};

int CommandFinder::FindFigureCommand(int direction, int kind, int subKind) const {
  return Find(kFigureCommandTable, static_cast<int>(std::size(kFigureCommandTable)), direction, kind, subKind);
}

int CommandFinder::FindListCommand(int direction, int kind, int subKind) const {
  return Find(kListCommandTable, static_cast<int>(std::size(kListCommandTable)), direction, kind, subKind);
}

int CommandFinder::Find(const CommandKindEntry* table, int count, int direction, int kind,
                        int subKind) const {
  int i = IndexOf(table, count, kind, subKind);
  if (i < 0) {
    if (direction == 0) return -1;
    i = direction > 0 ? -1 : count;
  }
  if (direction == 0) return table[i].command;
  return direction > 0 ? NextEnabled(table, count, i) : PrevEnabled(table, count, i);
}

int CommandFinder::IndexOf(const CommandKindEntry* table, int count, int kind, int subKind) {
  for (int i = 0; i < count; ++i)
    if (table[i].kind == kind && (table[i].subKind == -1 || table[i].subKind == subKind)) return i;
  return -1;
}

int CommandFinder::NextEnabled(const CommandKindEntry* table, int count, int index) const {
  for (int i = index + 1; i < count; ++i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  for (int i = 0; i < index; ++i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  return -1;
}

int CommandFinder::PrevEnabled(const CommandKindEntry* table, int count, int index) const {
  for (int i = index - 1; i >= 0; --i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  for (int i = count - 1; i > index; --i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  return -1;
}
