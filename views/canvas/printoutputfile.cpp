// SPDX-License-Identifier: MIT
#include "views/canvas/printoutputfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <filesystem>
#include <system_error>

PrintOutputFile::PrintOutputFile(QPrinter& printer) {
  QString chosen = printer.outputFileName();
  if (chosen.isEmpty()) return;
  // The printer would have written through a link to the file it names; so does the rename.
  const QFileInfo info(chosen);
  if (info.isSymLink() && info.exists()) chosen = info.canonicalFilePath();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name =
        QStringLiteral("%1.%2-%3.part").arg(chosen).arg(QCoreApplication::applicationPid()).arg(attempt);
    QFile file(name);
    // A new file only: a file of that name that is already there is the user's.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      m_chosen = chosen;
      m_written = name;
      printer.setOutputFileName(name);
      return;
    }
    if (!file.exists()) return;  // the folder takes no new file: the printer reports it itself
  }
}

PrintOutputFile::~PrintOutputFile() {
  if (!m_written.isEmpty()) QFile::remove(m_written);
}

bool PrintOutputFile::Commit() {
  if (m_written.isEmpty()) return true;
  if (QFile::exists(m_chosen)) QFile::setPermissions(m_written, QFile::permissions(m_chosen));
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(m_written).toStdString(),
                          QFile::encodeName(m_chosen).toStdString(), error);
  if (error) return false;
  m_written.clear();
  return true;
}
