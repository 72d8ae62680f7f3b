// SPDX-License-Identifier: MIT
// manualpdf OUTPUT.pdf VERSION PICTURE-FOLDER CHAPTER.md...: makes the operation manual from its
// Markdown chapters (UTF-8; "@VERSION@" becomes VERSION) and the pictures the chapters name.
// A build tool; it runs on the offscreen platform, so it needs no display.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "manualbook.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: manualpdf OUTPUT.pdf VERSION PICTURE-FOLDER CHAPTER.md...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ManualSources sources;
  sources.imageFolder = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    QFile file(QString::fromLocal8Bit(argv[i]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "manualpdf: cannot read %s\n", argv[i]);
      return 1;
    }
    sources.chapters << QString::fromUtf8(file.readAll())
                            .replace(QStringLiteral("@VERSION@"), QString::fromLocal8Bit(argv[2]));
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const int pages = WriteManualPdf(sources, output);
  if (pages == 0) {
    QFile::remove(output);
    return 1;
  }
  std::printf("%s: %d pages\n", argv[1], pages);
  return 0;
}
