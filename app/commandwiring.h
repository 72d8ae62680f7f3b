// SPDX-License-Identifier: MIT
// Connects the frame's commands and messages to the command handlers of the program: the file and
// calculation commands, the conversions with the linked import, what a linked run leaves at exit
// (the results CSV, the closing notice to the linking program), and the display, unit, switch and
// help commands: one router hands every command to the unit that the command registry
// (commandtable.h) names. Start-up installs it once the child windows exist and before anything is
// sent to the frame; everything it makes is owned by the frame.
#pragma once

class CMainFrameWindow;

void InstallFrameCommands(CMainFrameWindow& frame);
