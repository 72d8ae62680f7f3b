// SPDX-License-Identifier: MIT
#include "tables/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/cp932text.h"

namespace systemclipboard {

void SetText(std::string_view cp932Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(cp932::ToUtf8(cp932Text)));
}

std::string Text() {
  return cp932::FromUtf8(QGuiApplication::clipboard()->text().toStdString());
}

}  // namespace systemclipboard
