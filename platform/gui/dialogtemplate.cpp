// SPDX-License-Identifier: MIT
#include "platform/gui/dialogtemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/drawing/fontmap.h"

QFont DialogFont(const std::string& face, int pointSize) {
  QFont font(QString::fromStdString(draw::MapFaceName(face).family));
  // Point sizes are Windows points at 96 dpi, so the layout does not depend on the screen's dpi.
  font.setPixelSize(pointSize * 96 / 72);
  return font;
}

QRect DialogUnitsToPixels(const QFont& font, const QRect& dialogUnits) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  const int baseY = metrics.height();
  auto mx = [&](int v) { return v * baseX / 4; };
  auto my = [&](int v) { return v * baseY / 8; };
  return QRect(mx(dialogUnits.x()), my(dialogUnits.y()), mx(dialogUnits.width()),
               my(dialogUnits.height()));
}

TemplateDialog::TemplateDialog(const DialogTemplate& t, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(t.caption));
  const QFont font = DialogFont(t.fontFace, t.fontPointSize);
  setFont(font);
  if (t.background.isValid()) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, t.background);
    palette.setColor(QPalette::Button, t.background);
    setPalette(palette);
    setAutoFillBackground(true);
  }
  setFixedSize(DialogUnitsToPixels(font, QRect(0, 0, t.width, t.height)).size());

  QButtonGroup* radioGroup = nullptr;
  for (const DialogControl& c : t.controls) {
    const QString text = QString::fromStdString(c.text);
    QWidget* widget = nullptr;
    if (c.kind != DialogControlKind::RadioButton) radioGroup = nullptr;
    switch (c.kind) {
      case DialogControlKind::PushButton:
      case DialogControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        button->setDefault(c.kind == DialogControlKind::DefaultPushButton);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
          if (id == dlgid::kOk || id == dlgid::kCancel)
            done(id);
          else
            emit buttonClicked(id);
        });
        widget = button;
        break;
      }
      case DialogControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        const int id = c.id;
        connect(box, &QCheckBox::clicked, this, [this, id] { emit buttonClicked(id); });
        widget = box;
        break;
      }
      case DialogControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, this);
        if (!radioGroup || c.groupStart) {
          radioGroup = new QButtonGroup(this);
        }
        radioGroup->addButton(radio);
        const int id = c.id;
        connect(radio, &QRadioButton::clicked, this, [this, id] { emit buttonClicked(id); });
        widget = radio;
        break;
      }
      case DialogControlKind::GroupBox: widget = new QGroupBox(text, this); break;
      case DialogControlKind::LeftText:
      case DialogControlKind::CenterText:
      case DialogControlKind::RightText: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignTop | (c.kind == DialogControlKind::LeftText     ? Qt::AlignLeft
                                            : c.kind == DialogControlKind::CenterText ? Qt::AlignHCenter
                                                                                      : Qt::AlignRight));
        widget = label;
        break;
      }
      case DialogControlKind::Edit: widget = new QLineEdit(text, this); break;
      case DialogControlKind::ComboBox: widget = new QComboBox(this); break;
      case DialogControlKind::ListBox: widget = new QListWidget(this); break;
    }
    widget->setGeometry(DialogUnitsToPixels(font, QRect(c.x, c.y, c.width, c.height)));
    // A drop-down's template height includes its open list; the closed box keeps its own height.
    if (c.kind == DialogControlKind::ComboBox)
      widget->resize(widget->width(), widget->sizeHint().height());
    widget->setEnabled(!c.disabled);
    if (c.hidden) widget->hide();
    if (c.id >= 0) m_controls[c.id] = widget;
  }
}

int TemplateDialog::run() { return exec(); }

QWidget* TemplateDialog::control(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

bool TemplateDialog::isChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(control(id));
  return button && button->isChecked();
}

void TemplateDialog::setChecked(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->setChecked(checked);
}

std::string TemplateDialog::text(int id) const {
  QWidget* widget = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText().toStdString();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
  return {};
}

void TemplateDialog::setText(int id, const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  QWidget* widget = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(text);
}

void TemplateDialog::enableControl(int id, bool enabled) {
  if (QWidget* widget = control(id)) widget->setEnabled(enabled);
}
