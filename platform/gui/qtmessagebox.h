// SPDX-License-Identifier: MIT
// The Qt presenter of ShowMessageBox: a modal QMessageBox owned by the QWidget behind the owner
// handle (application-modal and centred on the screen when there is none; kept on top when its
// owner's window is), with the buttons and icon of the flags, Japanese button texts, and the pressed
// button's id as result (the box's cancel button when it is closed otherwise). And the owner rule
// of a windowed program: a box goes to the modal dialog that is open.
#pragma once

#include "platform/messagebox.h"

// Installs the presenter for the whole process; call once a QApplication exists.
void InstallQtMessageBoxPresenter();

// Shows one box; the presenter that InstallQtMessageBoxPresenter installs.
int PresentQtMessageBox(const MessageBoxRequest& request);

// While a modal dialog (or box) is open, a box named for any window outside it belongs to that
// dialog, so that it stands on top of the dialog the user is in rather than behind it; an owner
// inside the dialog, and any owner while no modal dialog is open, is kept.
WindowHandle ModalDialogOwner(WindowHandle owner);
// Installs ModalDialogOwner as the owner rule of every box (SetMessageOwnerRule).
void InstallQtMessageOwnerRule();
