// SPDX-License-Identifier: MIT
// CUpdateDialog: the notice of a newer release with "ダウンロード" (ends with 1), "閉じる" (2, also
// Esc and the close box) and "このバージョンはインストールしない" (ends with 6).
#pragma once

#include <string>

#include "app/dialogs/cyandialog.h"

class QPlainTextEdit;

class CUpdateDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int kNoticeEdit = 1002;
  static constexpr int kDeclineButton = 1027;
  static constexpr int kDeclined = 6;

  explicit CUpdateDialog(QWidget* parent);

  // The release date, the offered and the installed version texts and the message (UTF-8).
  void SetMessages(const std::string& date, const std::string& offeredText, const std::string& installedText,
                   const std::string& message);
  // The notice as the edit shows it.
  std::string NoticeText() const;

 protected:
  void OnInitDialog() override;

 private:
  QPlainTextEdit* m_notice;
  std::string m_date, m_offered, m_installed, m_message;
};
