// SPDX-License-Identifier: MIT
#include "app/update/updatedialog.h"

#include <QPlainTextEdit>

#include "shellcore/versionfile.h"

namespace {

// Sizes and places are in dialog units; the three buttons share one row at y 82, below the notice
// edit that the constructor places.
DialogTemplate UpdateTemplate() {
  DialogTemplate t;
  t.width = 318;
  t.height = 103;
  t.caption = "アップデートの確認";
  t.fontFace = "MS Shell Dlg";
  t.fontPointSize = 8;
  using K = DialogControlKind;
  t.controls = {
      {dlgid::kOk, K::DefaultPushButton, "ダウンロード", 7, 82, 75, 14},
      {dlgid::kCancel, K::PushButton, "閉じる", 261, 82, 50, 14},
      {CUpdateDialog::kDeclineButton, K::PushButton, "このバージョンはインストールしない", 134, 82, 123, 14},
  };
  return t;
}

}  // namespace

CUpdateDialog::CUpdateDialog(QWidget* parent)
    : CyanDialog(UpdateTemplate(), parent, nullptr), m_notice(new QPlainTextEdit(this)) {
  // A multi-line edit in which Enter makes a new line.
  m_notice->setObjectName(QString::number(kNoticeEdit));
  // The 7,7 and 304 × 66 dialog units are converted with the dialog's font; the edit ends at y 73,
  // above the button row at y 82.
  m_notice->setGeometry(DialogUnitsToPixels(font(), QRect(7, 7, 304, 66)));
  connect(this, &TemplateDialog::buttonClicked, this, [this](int id) {
    // Only the decline button is handled here: it ends the dialog with 6 (kDeclined), which
    // CheckForUpdate reads as the user refusing this version; other ids are ignored.
    if (id == kDeclineButton) endDialog(kDeclined);
  });
}

// Only stores the texts; the edit is filled in OnInitDialog, so this must be called before the
// dialog runs, as CheckForUpdate does.
void CUpdateDialog::SetMessages(const std::string& date, const std::string& offeredText,
                                const std::string& installedText, const std::string& message) {
  m_date = date;
  m_offered = offeredText;
  m_installed = installedText;
  m_message = message;
}

void CUpdateDialog::OnInitDialog() {
  // The notice is rebuilt from the stored parts so that FormatUpdateNotice lays out the text
  // together with the installed version.
  VersionNotice notice;
  notice.date = m_date;
  notice.versionText = m_offered;
  notice.message = m_message;
  QString text = QString::fromStdString(FormatUpdateNotice(notice, m_installed));
  // Any CRLF pairs become single LF, so no stray CR shows in the edit.
  m_notice->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Read from the edit itself, so it is empty until OnInitDialog has filled it.
std::string CUpdateDialog::NoticeText() const { return m_notice->toPlainText().toStdString(); }
