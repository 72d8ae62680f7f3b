// SPDX-License-Identifier: MIT
#include "lithora/groundpage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <cstring>

#include "lithora/library.h"
#include "lithora/lithora_api.h"
#include "lithora/pagespecs.h"
#include "lithora/referencedialog.h"
#include "platform/gui/windowmessage.h"
#include "tables/gridview.h"
#include "tables/layernamedlg.h"
#include "tables/pagefonts.h"
#include "tables/usertablefiles.h"

namespace lithora {

namespace {
constexpr int kSoilNameColumn = 2;
}

GroundPage::GroundPage(void* host)
    : LithoraPage(kGroundPage, host, SpecOf(kGroundPage), LayoutOf(kGroundPage)),
      m_reference(new QCheckBox(QStringLiteral("ユーザー参考値でデータ入力"), content())),
      m_files(new QComboBox(content())),
      m_overwrite(new QCheckBox(QStringLiteral("ユーザー参考値で上書きする"), content())) {
  const QFont bold = PageFont(14, true);
  m_reference->setFont(bold);
  m_reference->setGeometry(730, 150, 270, 26);
  PlaceLabel(content(), "ユーザー参考値ファイル名", 730, 186, bold);
  m_files->setGeometry(730, 210, 260, 26);
  for (const std::string& name : ListUserTableFiles(TheLibrary().referenceFolder))
    m_files->addItem(QString::fromStdString(name), QString::fromStdString(name));
  m_files->setCurrentIndex(m_files->count() > 0 ? 0 : -1);
  m_overwrite->setFont(bold);
  m_overwrite->setGeometry(730, 250, 270, 26);
  m_overwrite->setStyleSheet(QStringLiteral("color: red"));
  connect(m_reference, &QCheckBox::clicked, this, &GroundPage::onReferenceClicked);
  connect(m_overwrite, &QCheckBox::clicked, this,
          [this] { TheLibrary().overwrite = m_overwrite->isChecked(); });

  m_tableAction = rowPopup()->addAction(QStringLiteral("参考値テーブル"));
  connect(m_tableAction, &QAction::triggered, this, &GroundPage::openReferenceDialog);
  setReferenceMode(false);
}

void GroundPage::setReferenceMode(bool on) {
  TheLibrary().referenceMode = on;
  m_tableAction->setEnabled(on);
  // The host replaces or frees its list when another file is chosen; a kept pointer would dangle.
  ForgetReferenceList();
}

void GroundPage::onReferenceClicked() {
  const std::string name =
      m_files->currentIndex() >= 0 ? m_files->currentData().toString().toStdString() : "";
  if (!m_reference->isChecked() || name.empty()) {
    setReferenceMode(false);
    return;
  }
  setReferenceMode(true);
  std::array<char, 128>& buffer = TheLibrary().referenceFileName;
  buffer.fill('\0');
  std::memcpy(buffer.data(), name.data(), std::min<std::size_t>(name.size(), 127));
  notifyHost(UM_LOAD_REFERENCE_FILE, 0, reinterpret_cast<std::intptr_t>(buffer.data()));
}

void GroundPage::transferExtras(const BearingProjectRecord&) {
  const QSignalBlocker blockReference(m_reference);
  const QSignalBlocker blockOverwrite(m_overwrite);
  m_reference->setChecked(false);
  m_overwrite->setChecked(false);
  TheLibrary().overwrite = false;
  TheLibrary().referenceMode = false;
  m_tableAction->setEnabled(false);
}

void GroundPage::rightClickOther(int column, QPoint) {
  if (column == kSoilNameColumn) openLayerNameDialog();
}

void GroundPage::openLayerNameDialog() {
  TLayerNameDlg dialog(this, TheLibrary().layerNamePath, [this](const std::string& line) {
    if (selectedColumn() != kSoilNameColumn || selectedRow() <= 0) return false;
    sheet().cells().setCell(kSoilNameColumn, selectedRow(), line);
    return true;
  });
  dialog.setMinimumSize(0, 0);
  dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  dialog.setGeometry(315, 200, 386, 328);
  dialog.exec();
}

void GroundPage::openReferenceDialog() {
  if (!TheLibrary().referenceMode) return;
  ReferenceDialog dialog(this);
  dialog.exec();
}

}  // namespace lithora
