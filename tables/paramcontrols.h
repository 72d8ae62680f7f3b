// SPDX-License-Identifier: MIT
// Controls of the parameter pages, placed absolutely in design pixels, and the numbers they show.
// Every control carries its design name as its object name ("ComboBox10", "Edit5" …). Selection
// handlers of a list are connected to its `activated` signal, so a selection made by the page's
// own code never runs them; check boxes report through `toggled`, which also fires when the page
// sets them.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace paramctl {

QGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h);
// A drop-down list, or with `typable` an editable one; it takes the wheel only with the focus.
QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> items, int x, int y,
                int w, bool typable = false);
QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w);
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int x, int y, int w);
void Label(QWidget* parent, const char* text, int x, int y, int pixelSize = 15, bool bold = false);

// Shows a value as the pages' number text (at most 15 significant digits, "C" locale).
void ShowNumber(QLineEdit* edit, double value);
QString NumberText(double value);
// The value of a control's text; nothing for a text that is not a plain decimal number.
std::optional<double> NumberOf(const QString& text);
// Selects an index without running the list's handlers; an index outside the list selects nothing.
void Select(QComboBox* list, int index);

}  // namespace paramctl
