// SPDX-License-Identifier: MIT
// The Qt presenter of ShowMessageBox: a modal QMessageBox owned by the QWidget behind the owner
// handle (application-modal and centred on the screen when there is none), with the buttons and
// icon of the flags, Japanese button texts, and the pressed button's id as result (the box's
// cancel button when it is closed otherwise).
#pragma once

#include "platform/messagebox.h"

// Installs the presenter for the whole process; call once a QApplication exists.
void InstallQtMessageBoxPresenter();

// Shows one box; the presenter that InstallQtMessageBoxPresenter installs.
int PresentQtMessageBox(const MessageBoxRequest& request);
