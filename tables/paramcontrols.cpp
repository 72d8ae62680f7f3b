// SPDX-License-Identifier: MIT
#include "tables/paramcontrols.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "tables/cellnumber.h"
#include "tables/pagecombobox.h"
#include "tables/pagefonts.h"

namespace paramctl {

QGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setFont(PageFont(15, true));
  group->setGeometry(x, y, w, h);
  return group;
}

QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> items, int x, int y,
                int w, bool typable) {
  auto* list = new PageComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(PageFont(15));
  list->setEditable(typable);
  for (const char* item : items) list->addItem(QString::fromUtf8(item));
  list->setCurrentIndex(-1);
  list->setGeometry(x, y, w, 26);
  return list;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(PageFont(15));
  edit->setGeometry(x, y, w, 26);
  return edit;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFont(PageFont(15));
  box->setGeometry(x, y, w, 24);
  return box;
}

void Label(QWidget* parent, const char* text, int x, int y, int pixelSize, bool bold) {
  PlaceLabel(parent, text, x, y, PageFont(pixelSize, bold));
}

QString NumberText(double value) { return QString::fromStdString(cellnum::Format(value)); }
void ShowNumber(QLineEdit* edit, double value) { edit->setText(NumberText(value)); }
std::optional<double> NumberOf(const QString& text) { return cellnum::Parse(text.toStdString()); }

void Select(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

}  // namespace paramctl
