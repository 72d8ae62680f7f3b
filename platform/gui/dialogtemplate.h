// SPDX-License-Identifier: MIT
// Dialogs described as templates: size and control rectangles in dialog units (a quarter of the
// dialog font's average character width horizontally, an eighth of its height vertically), a font,
// a caption and controls with ids. TemplateDialog builds them as a QDialog with absolutely placed
// widgets. A push button with id 1 (OK) or 2 (Cancel) ends the dialog with its id; other buttons
// emit buttonClicked(id) and the dialog decides. Esc and the close box end it with 2 (Cancel).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <map>
#include <string>
#include <vector>

class QAbstractButton;

enum class DialogControlKind {
  PushButton,
  DefaultPushButton,
  CheckBox,     // auto check box
  RadioButton,  // auto radio button; a run of them without groupStart forms one group
  GroupBox,
  LeftText,
  CenterText,
  RightText,
  Edit,
  ComboBox,  // drop-down list
  ListBox,
};

struct DialogControl {
  int id = -1;  // -1 for static texts that nobody addresses
  DialogControlKind kind = DialogControlKind::LeftText;
  std::string text;  // UTF-8
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  bool hidden = false;
  bool disabled = false;
  bool groupStart = false;  // starts a new radio-button group
};

struct DialogTemplate {
  int width = 0, height = 0;  // dialog units
  std::string caption;        // UTF-8
  std::string fontFace = "ＭＳ Ｐゴシック";
  int fontPointSize = 9;
  QColor background;  // invalid: the style's own
  std::vector<DialogControl> controls;
};

namespace dlgid {
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace dlgid

// The font of a template: the face name mapped as the drawing layer maps it (fontmap.h), the size
// in Windows points at 96 dpi.
QFont DialogFont(const std::string& face, int pointSize);
// Dialog units to pixels for that font (the Windows base-unit rule).
QRect DialogUnitsToPixels(const QFont& font, const QRect& dialogUnits);

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // Runs modally; the id that ended it (1, 2, or whatever endDialog was given).
  int run();
  void endDialog(int id) { done(id); }

  QWidget* control(int id) const;
  template <typename T>
  T* controlAs(int id) const { return qobject_cast<T*>(control(id)); }

  bool isChecked(int id) const;
  void setChecked(int id, bool checked);
  std::string text(int id) const;  // UTF-8
  void setText(int id, const std::string& utf8);
  void enableControl(int id, bool enabled);

 signals:
  void buttonClicked(int id);

 public:
  void reject() override { done(dlgid::kCancel); }  // Esc and the close box

 private:
  std::map<int, QWidget*> m_controls;
};
