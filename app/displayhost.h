// SPDX-License-Identifier: MIT
// The display commands (CDisplayCommands) with the frame, its figure window (CGraphViewWindow), its
// list window and its pages as the host, and the status-bar hint of a highlighted menu item.
#pragma once

#include "document/figurekind.h"

class CDisplayCommands;
class CMainFrameWindow;

// Called once by the command wiring after the frame's child windows exist. The commands live as
// long as the frame (which owns them); the router hands them their command ids.
CDisplayCommands& InstallDisplayCommands(CMainFrameWindow& frame);

// The figure or the list of a kind, shown as the display commands show them (the toolbar's
// figure/list button); nothing before InstallDisplayCommands.
void ShowFigureOf(CMainFrameWindow& frame, FigureKind kind);
void ShowListOf(CMainFrameWindow& frame, FigureKind kind);
