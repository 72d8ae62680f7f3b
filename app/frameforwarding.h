// SPDX-License-Identifier: MIT
// The FrameHost calls answered by the running program's main frame, written once for the hosts of
// the file, calculation and display commands.
#pragma once

#include "app/framehost.h"

class CMainFrameWindow;

class FrameForwarding : public virtual FrameHost {
 public:
  explicit FrameForwarding(CMainFrameWindow& frame) : m_frame(frame) {}

  WindowHandle GetMessageOwner() override;
  std::string ProgramFolder() override;
  int PullPages() override;
  void ShowSoilPage() override;
  void UpdateMenuState(int state) override;
  void UpdateTitle(int withCommand) override;

 protected:
  CMainFrameWindow& m_frame;
};
