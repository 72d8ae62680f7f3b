// SPDX-License-Identifier: MIT
#include "lithora/designpages.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "lithora/pagespecs.h"
#include "lithora/recordfields.h"
#include "platform/cp932text.h"
#include "tables/cellnumber.h"
#include "tables/gridtablemodel.h"
#include "tables/gridview.h"
#include "tables/pagefonts.h"
#include "tables/usertablefiles.h"

namespace lithora {

namespace {

constexpr int kPopupColumn = 6;
constexpr int kMaxCurveFiles = 20;
const char* const kAutoCaption = "パラメータ自動設定";

int AutoParameter(PageIndex index) { return static_cast<int>(index) - kBearingPage + 2; }

}  // namespace

DesignPage::DesignPage(PageIndex index, void* host)
    : LithoraPage(index, host, SpecOf(index), LayoutOf(index)) {
  addAutoButton(kAutoCaption, AutoParameter(index), 420, 8, 200);
}

// --- consolidation ---

ConsolidationPage::ConsolidationPage(void* host, const std::string& folder)
    : LithoraPage(kConsolidationPage, host, SpecOf(kConsolidationPage), LayoutOf(kConsolidationPage)),
      m_lines(2, kMaxRows, 1, 1),
      m_elogp(new QMenu(this)) {
  addAutoButton(kAutoCaption, AutoParameter(kConsolidationPage), 300, 140, 200);
  auto* picture = new LoadIllustration(content());
  picture->setGeometry(640, 8, 345, 161);

  m_lines.setVisibleRows(m_lines.rowCount());
  m_lines.numberRows();
  m_lines.setCell(1, 0, cp932::FromUtf8("Ｘ座標値"));
  m_lineModel = std::make_unique<GridTableModel>(m_lines);
  PlaceLabel(content(), "鉛直計算線 X座標 (m)", 810, 180, PageFont(14, true));
  m_lineGrid = new GridView(m_lineModel.get(), content());
  m_lineGrid->setFont(PageFont(13, true));
  m_lineGrid->setGridColumnWidth(0, 40);
  m_lineGrid->setGridColumnWidth(1, 87);
  m_lineGrid->setRowHeight(24);
  m_lineGrid->setGeometry(810, 204, 160, 420);

  std::vector<std::string> files = ListFilesWithExtension(folder, ".ept");
  if (files.size() > kMaxCurveFiles) files.resize(kMaxCurveFiles);
  for (const std::string& file : files) {
    // The raw name travels in the action's data; "&" in a caption would become a mnemonic.
    QAction* action = m_elogp->addAction(QString::fromStdString(file).replace('&', QStringLiteral("&&")));
    action->setData(QString::fromStdString(file));
    connect(action, &QAction::triggered, this, [this, file] { chooseCurve(file); });
  }
}

void ConsolidationPage::chooseCurve(const std::string& fileName) {
  if (selectedColumn() != kPopupColumn || !sheet().cells().isDataRow(selectedRow())) return;
  // The record keeps cp932; the file name is the file system's (UTF-8).
  sheet().cells().setCell(kPopupColumn, selectedRow(), cp932::FromUtf8(fileName));
}

void ConsolidationPage::rightClickOther(int column, QPoint globalPosition) {
  if (column == kPopupColumn && !m_elogp->isEmpty()) m_elogp->popup(globalPosition);
}

void ConsolidationPage::transferExtras(const BearingProjectRecord& record) {
  const int count = ClampCount(ReadInt(&record, offsetof(BearingProjectRecord, lineCount)));
  const GridCells::Batch batch(m_lines);
  for (int entry = 1; entry <= kMaxRows; ++entry) {
    const double x = ReadReal(&record, offsetof(BearingProjectRecord, lineX) + sizeof(double) * (entry - 1));
    m_lines.setCell(1, entry, entry <= count ? cellnum::FormatOrEmpty(x) : std::string());
  }
}

std::optional<std::string> ConsolidationPage::getExtras(BearingProjectRecord& record) {
  m_lineGrid->commitEditor();
  int count = 0;
  for (int row = m_lines.lastRow(); row >= 1 && count == 0; --row)
    if (!m_lines.isEmpty(1, row)) count = row;
  if (count == 0) count = ClampCount(ReadInt(&record, offsetof(BearingProjectRecord, lineCount)));
  WriteInt(&record, offsetof(BearingProjectRecord, lineCount), count);
  for (int entry = 1; entry <= count; ++entry) {
    const std::optional<double> x = cellnum::Parse(m_lines.cell(1, entry));
    if (!x) return RowMessage(entry, "行目で［鉛直計算線Ｘ座標］が数値ではありません！");
    WriteReal(&record, offsetof(BearingProjectRecord, lineX) + sizeof(double) * (entry - 1), *x);
  }
  return std::nullopt;
}

void LoadIllustration::paintEvent(QPaintEvent*) {
  // Drawn on a 590 x 377 canvas and stretched to the widget, in black on white.
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.scale(width() / 590.0, height() / 377.0);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(Qt::black, 3);
  painter.setPen(pen);
  QFont font = PageFont(26, true);
  painter.setFont(font);
  const int ground = 250;
  painter.drawLine(20, ground, 570, ground);                 // the ground surface
  painter.drawText(22, ground + 40, QStringLiteral("X=0"));  // the origin at its left
  painter.drawLine(40, ground + 60, 140, ground + 60);       // the X direction
  painter.drawLine(140, ground + 60, 125, ground + 52);
  painter.drawLine(140, ground + 60, 125, ground + 68);
  painter.drawText(150, ground + 70, QStringLiteral("X"));
  const int left = 200, right = 420, loadTop = 120;
  painter.drawLine(left, loadTop, right, loadTop);  // the uniform load
  for (int x = left; x <= right; x += 44) {
    painter.drawLine(x, loadTop, x, ground - 6);
    painter.drawLine(x, ground - 6, x - 7, ground - 20);
    painter.drawLine(x, ground - 6, x + 7, ground - 20);
  }
  painter.drawText(265, loadTop - 12, QStringLiteral("荷重"));
  painter.drawText(left - 90, 60, QStringLiteral("荷重位置 左"));
  painter.drawText(right - 40, 60, QStringLiteral("荷重位置 右"));
  pen.setStyle(Qt::DashDotLine);
  painter.setPen(pen);
  painter.drawLine(500, 90, 500, 370);  // a vertical calculation line
  painter.drawText(310, 345, QStringLiteral("鉛直計算線位置"));
}

// --- surface acceleration ---

AccelerationPage::AccelerationPage(void* host, const char* waveNames, int waveCount)
    : LithoraPage(kAccelerationPage, host, SpecOf(kAccelerationPage), LayoutOf(kAccelerationPage)),
      m_waves(new QComboBox(content())),
      m_classes(new QMenu(this)) {
  addAutoButton(kAutoCaption, AutoParameter(kAccelerationPage), 520, 8, 200);
  PlaceLabel(content(), "モデル波形番号", 12, 14, PageFont(14, true));
  m_waves->setGeometry(150, 10, 340, 26);
  constexpr std::size_t kWaveStride = sizeof(ShortString<41>);
  for (int i = 0; waveNames && i < waveCount; ++i)
    m_waves->addItem(QString::fromStdString(
        cp932::ToUtf8(ReadText(waveNames, kWaveStride * static_cast<std::size_t>(i), 41))));
  m_waves->setCurrentIndex(m_waves->count() > 0 ? 0 : -1);
  const std::pair<const char*, const char*> classes[] = {{"砂質土（１）", "1"}, {"粘性土（２）", "2"}};
  for (const auto& [caption, value] : classes) {
    QAction* action = m_classes->addAction(QString::fromUtf8(caption));
    const std::string text = value;
    connect(action, &QAction::triggered, this, [this, text] {
      if (selectedRow() > 0 && sheet().cells().isDataRow(selectedRow()))
        sheet().cells().setCell(kPopupColumn, selectedRow(), text);
    });
  }
}

void AccelerationPage::rightClickOther(int column, QPoint globalPosition) {
  if (column == kPopupColumn) m_classes->popup(globalPosition);
}

void AccelerationPage::transferExtras(const BearingProjectRecord& record) {
  const int index = ReadInt(&record, offsetof(BearingProjectRecord, waveIndex));
  m_waves->setCurrentIndex(index >= 0 && index < m_waves->count() ? index : -1);
}

void AccelerationPage::beforeGet(BearingProjectRecord& record) {
  WriteInt(&record, offsetof(BearingProjectRecord, waveIndex), m_waves->currentIndex());
}

}  // namespace lithora
