// SPDX-License-Identifier: MIT
// The update check of the start-up (CMainFrameWindow::CheckForUpdate): when VRN24.INI asks for it
// and the update server offers a newer release that the user has not declined, the notice
// dialog runs modally over the frame; "ダウンロード" opens the server's download page (or says where
// it is when no browser starts), "このバージョンはインストールしない" stores the version as [UPDATE]
// CHECK_VER. Silent on every failure of the check; the server gets 5 seconds to connect and 10 in
// all. While it waits, the windows already shown are still drawn (user input waits until the check
// is over).
#pragma once

#include <string>

class QWidget;

void CheckForUpdate(QWidget* frame, const std::string& iniPath);
