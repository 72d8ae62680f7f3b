// SPDX-License-Identifier: MIT
// What every command unit asks of the main frame alike. CommandHost and DisplayHost extend it
// (virtually, so that one FrameForwarding serves both in the running program); tests implement it
// in their stand-ins.
#pragma once

#include <string>

#include "platform/messagebox.h"

class FrameHost {
 public:
  virtual ~FrameHost() = default;

  // Owner of the message boxes the commands show: the visible page, else the figure or list
  // window, else the frame.
  virtual WindowHandle GetMessageOwner() = 0;
  // Program folder (the current folder at start-up, no trailing separator).
  virtual std::string ProgramFolder() = 0;
  // Pulls every page back into g_Document and g_StandardParams (GetStructTbl1 ... 9, without 7);
  // 0 at the first page that rejected a cell (it has told the user), 1 otherwise.
  virtual int PullPages() = 0;
  // Shows the soil page, as its tab does.
  virtual void ShowSoilPage() = 0;
  virtual void UpdateMenuState(int state) = 0;
  virtual void UpdateTitle(int withCommand) = 0;
};
