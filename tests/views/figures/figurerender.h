// SPDX-License-Identifier: MIT
// Rendering a figure through the Qt device context: into an image at screen size, or into an A4
// PDF at true scale (paper millimetre 0, 0 at the page's corner, 600 dots per inch).
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>

#include "platform/drawing/qtdc.h"
#include "views/canvas/convertcoord.h"

namespace figtest {

// (dc, mapping, device rectangle, printing)
using FigureDraw = std::function<void(draw::Dc&, CConvertCoord&, const draw::Rect&, int)>;

inline QGuiApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "figures_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// The sheet frame (landscape unless given) stretched over a width x height image, as the figure
// window shows it.
inline QImage RenderImage(int width, int height, const FigureDraw& figure,
                          PaperRect frame = PaperRect{0, 0, 297, 210}) {
  App();
  QImage image = draw::MakeImage(width, height, 96);
  QPainter painter(&image);
  {
    draw::QtDc dc(painter, draw::CapsOf(image));
    CConvertCoord coord;
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
    figure(dc, coord, draw::Rect{0, 0, width, height}, 0);
  }
  painter.end();
  return image;
}

// One A4 page (landscape unless portrait) at true scale; false when the file cannot be written.
inline bool RenderPdf(const QString& path, const FigureDraw& figure, bool portrait = false) {
  App();
  QPdfWriter writer(path);
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  {
    draw::QtDc dc(painter, draw::CapsOf(writer));
    CConvertCoord coord;
    PaperRect frame{0, 0, writer.width() * 25.4 / 600, writer.height() * 25.4 / 600};
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
    figure(dc, coord, draw::Rect{0, 0, writer.width(), writer.height()}, 1);
  }
  return painter.end();
}

}  // namespace figtest
