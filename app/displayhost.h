// SPDX-License-Identifier: MIT
// Hands the main frame's figure, list, unit, display-switch and help commands to CDisplayCommands,
// with the frame, its figure window (CGraphViewWindow), its list window and its pages as the host.
#pragma once

#include "document/figurekind.h"

class CMainFrameWindow;

// Called by start-up after the frame's child windows exist (a second call does nothing); the
// connection lives as long as the frame.
void InstallDisplayCommands(CMainFrameWindow& frame);

// The figure or the list of a kind, shown as the display commands show them (the toolbar's
// figure/list button); nothing before InstallDisplayCommands.
void ShowFigureOf(CMainFrameWindow& frame, FigureKind kind);
void ShowListOf(CMainFrameWindow& frame, FigureKind kind);
