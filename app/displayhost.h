// SPDX-License-Identifier: MIT
// Hands the main frame's figure, list, unit, display-switch and help commands to CDisplayCommands,
// with the frame, its figure window (CGraphViewWindow), its list window and its pages as the host.
#pragma once

class CMainFrameWindow;

// Called once by start-up after the frame's child windows exist; the connection lives as long as
// the frame.
void InstallDisplayCommands(CMainFrameWindow& frame);
