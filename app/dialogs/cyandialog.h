// SPDX-License-Identifier: MIT
// Base of the program's small modal dialogs: a TemplateDialog on the light-cyan background that
// centres itself over its parent and stays on top. OK (id 1) first asks OnOK(), which may refuse the
// entry with Warn() and keep the dialog open; Cancel (id 2, Esc, close box) ends it at once.
#pragma once

#include <string>

#include "platform/gui/dialogtemplate.h"
#include "platform/messagebox.h"

class CyanDialog : public TemplateDialog {
  Q_OBJECT
 public:
  static QColor Background() { return QColor(164, 255, 255); }

  // messageOwner: owner of the refusal boxes (null: the parent window).
  CyanDialog(DialogTemplate dialogTemplate, QWidget* parent, WindowHandle messageOwner);

  // Prepares the controls (OnInitDialog), centres, and runs modally; returns dlgid::kOk or kCancel.
  int DoModal();
  // Prepares the controls without running the modal loop (tests drive the dialog themselves).
  void Prepare();

  void done(int result) override;

 protected:
  // Fills the controls from the globals.
  virtual void OnInitDialog() {}
  // Stores the controls into the globals; false keeps the dialog open (after a Warn()).
  virtual bool OnOK() { return true; }
  // The "警告" box with the error icon.
  void Warn(const std::string& text) const;

 private:
  void CentreOverParent();
  WindowHandle m_messageOwner;
};
