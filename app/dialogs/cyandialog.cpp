// SPDX-License-Identifier: MIT
#include "app/dialogs/cyandialog.h"

#include <utility>

namespace {
// The template is taken by value, and its background is filled in before the TemplateDialog base
// is constructed from it.
DialogTemplate WithBackground(DialogTemplate t) {
  t.background = CyanDialog::Background();
  return t;
}
}  // namespace

CyanDialog::CyanDialog(DialogTemplate dialogTemplate, QWidget* parent, WindowHandle messageOwner)
    : TemplateDialog(WithBackground(std::move(dialogTemplate)), parent),
      m_messageOwner(messageOwner ? messageOwner : static_cast<WindowHandle>(parent)) {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void CyanDialog::Prepare() {
  CentreOverParent();
  OnInitDialog();
}

int CyanDialog::DoModal() {
  Prepare();
  return run();
}

void CyanDialog::done(int result) {
  // A refused OnOK returns before the base done(), so the dialog stays open. Any other result,
  // Cancel included, closes the dialog without calling OnOK.
  if (result == dlgid::kOk && !OnOK()) return;
  TemplateDialog::done(result);
}

void CyanDialog::Warn(const std::string& text) const {
  ShowMessageBox(m_messageOwner, text, "警告", mb::kOk | mb::kIconStop);
}

void CyanDialog::CentreOverParent() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  const QRect outer =
      parent->isWindow() ? parent->frameGeometry() : QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
  // Integer halves of (left + right - own size), as the window rectangles give them.
  const QSize own = frameGeometry().size();
  // Example: outer left 100 and width 400 with an own width of 200 gives (100 + 100 + 400 - 200) /
  // 2 = 200. An odd remainder is dropped.
  const int left = (outer.left() + outer.left() + outer.width() - own.width()) / 2;
  const int top = (outer.top() + outer.top() + outer.height() - own.height()) / 2;
  move(left, top);
}
