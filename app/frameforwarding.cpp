// SPDX-License-Identifier: MIT
#include "app/frameforwarding.h"

#include "app/mainframe.h"
#include "app/shellstate.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

WindowHandle FrameForwarding::GetMessageOwner() { return m_frame.GetMessageOwner(); }
std::string FrameForwarding::ProgramFolder() { return g_ProgramFolder; }
int FrameForwarding::PullPages() { return m_frame.PullPages() ? 1 : 0; }
void FrameForwarding::ShowSoilPage() { SendMessage(HandleOf(&m_frame), UM_SHOW_SOIL_TABLE); }
void FrameForwarding::UpdateMenuState(int state) { m_frame.UpdateMenuState(state); }
void FrameForwarding::UpdateTitle(int withCommand) { m_frame.UpdateTitle(withCommand); }
