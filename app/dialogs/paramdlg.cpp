// SPDX-License-Identifier: MIT
#include "app/dialogs/paramdlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/dialogs/paramentry.h"
#include "document/boringrecord.h"
#include "document/import/boreholeimport.h"

namespace {

using K = DialogControlKind;

// The limit is in characters, which Qt's setMaxLength counts.
constexpr int kEditLimit = 20;

// Dialogs 121 and 118 share one layout: a label, an edit and the two buttons.
DialogTemplate ValueEntryTemplate(const char* caption, const char* label, int editId) {
  // The label has id -1 and is never read back.
  DialogTemplate t;
  t.width = 213;
  t.height = 52;
  t.caption = caption;
  t.fontFace = "ＭＳ ゴシック";
  t.fontPointSize = 12;
  t.controls = {
      {dlgid::kOk, K::DefaultPushButton, "値設定", 155, 10, 50, 17},
      {dlgid::kCancel, K::PushButton, "ｷｬﾝｾﾙ", 155, 29, 50, 17},
      {-1, K::LeftText, label, 14, 14, 73, 10},
      {editId, K::Edit, "", 92, 13, 48, 12},
  };
  return t;
}

// The dialog opens with the cursor in the edit and its text selected: a value typed at once replaces
// it and Enter sets it (the buttons come first in the template's order and would take the focus).
void PrepareEdit(QLineEdit* edit, const std::string& utf8) {
  edit->setMaxLength(kEditLimit);
  edit->setText(QString::fromStdString(utf8));
  edit->selectAll();
  // The flag starts false, so the OnOK of CBaseDepthDialog can tell an untouched edit from a typed
  // entry.
  edit->setModified(false);
  edit->setFocus();
}

}  // namespace

// --- reduction factor ---

DialogTemplate CParamRDDialog::Template() {
  DialogTemplate t;
  t.width = 188;
  t.height = 73;
  t.caption = "低減係数設定";
  t.fontFace = "ＭＳ Ｐゴシック";
  t.fontPointSize = 12;
  t.controls = {
      {dlgid::kOk, K::DefaultPushButton, "設定", 135, 3, 50, 14},
      {dlgid::kCancel, K::PushButton, "ｷｬﾝｾﾙ", 135, 24, 50, 14},
      {-1, K::LeftText, "地震時せん断応力比の\n深さ方向の低減係数γd", 12, 14, 96, 18},
      {kSlopeList, K::ComboBox, "", 12, 37, 103, 53},
  };
  return t;
}

CParamRDDialog::CParamRDDialog(QWidget* parent, WindowHandle messageOwner)
    : CyanDialog(Template(), parent, messageOwner) {}

void CParamRDDialog::OnInitDialog() {
  auto* list = controlAs<QComboBox>(kSlopeList);
  // Clearing first keeps a repeated OnInitDialog from adding the three lines twice.
  list->clear();
  list->addItems({QStringLiteral("γd = 1.0 - 0.015Ｘ"), QStringLiteral("γd = 1.0 - 0.017Ｘ"),
                  QStringLiteral("γd = 1.0 - 0.027Ｘ")});
  // The global itself is rewritten before the list shows it. A stored 5 becomes 0 even if the
  // dialog is later cancelled.
  g_GammaDSlopeChoice = GammaDSlopeChoiceToShow(g_GammaDSlopeChoice);
  list->setCurrentIndex(g_GammaDSlopeChoice);
}

bool CParamRDDialog::OnOK() {
  SetGammaDSlopeChoice(controlAs<QComboBox>(kSlopeList)->currentIndex());
  return true;
}

// --- CGS -> SI factor ---

DialogTemplate CSIConvDialog::Template() {
  return ValueEntryTemplate("CGS -> SI系への係数設定", "CGS -> SIへの係数", kRateEdit);
}

CSIConvDialog::CSIConvDialog(QWidget* parent, WindowHandle messageOwner)
    : CyanDialog(Template(), parent, messageOwner) {}

void CSIConvDialog::OnInitDialog() {
  // The current rate is shown with "%g"; a rate of 2.5 shows as "2.5".
  PrepareEdit(controlAs<QLineEdit>(kRateEdit), FormatConvertRate(g_ConvertRate));
}

bool CSIConvDialog::OnOK() {
  // Text without a number reads as value 0, and RefuseConvertRate refuses it like any value of 0
  // or less.
  const EditEntry entry = ReadEditEntry(text(kRateEdit));
  if (const std::string refusal = RefuseConvertRate(entry); !refusal.empty()) {
    Warn(refusal);
    return false;
  }
  // Reached only for an accepted entry. The rate is stored even when it equals the old one.
  g_ConvertRate = entry.value;
  return true;
}

// --- assumed groundwater level ---

DialogTemplate CBaseDepthDialog::Template() {
  return ValueEntryTemplate("未定義地下水位の値入力", "仮定地下水位の値", kLevelEdit);
}

CBaseDepthDialog::CBaseDepthDialog(QWidget* parent, WindowHandle messageOwner)
    : CyanDialog(Template(), parent, messageOwner) {}

// The edit always opens empty; an earlier assumed level is not shown.
void CBaseDepthDialog::OnInitDialog() { PrepareEdit(controlAs<QLineEdit>(kLevelEdit), ""); }

bool CBaseDepthDialog::OnOK() {
  // OK on an untouched edit closes the dialog and leaves both g_AssumedWaterLevel and
  // g_AssumedWaterLevelSet as they were.
  if (!controlAs<QLineEdit>(kLevelEdit)->isModified()) return true;
  const EditEntry entry = ReadEditEntry(text(kLevelEdit));
  if (const std::string refusal = RefuseWaterLevel(entry); !refusal.empty()) {
    Warn(refusal);
    return false;
  }
  // For example, "  3.5m" has a leading number, so 3.5 is stored and the flag is set. "-1" and
  // "abc" are refused before this point.
  g_AssumedWaterLevel = entry.value;
  g_AssumedWaterLevelSet = 1;
  return true;
}

// --- reference tables ---

DialogTemplate CBaseRefTblDialog::Template() {
  DialogTemplate t;
  t.width = 197;
  t.height = 53;
  t.caption = "参考値テーブルの参照";
  t.fontFace = "ＭＳ ゴシック";
  t.fontPointSize = 12;
  t.controls = {
      {dlgid::kOk, K::DefaultPushButton, "設定", 28, 31, 51, 17},
      {dlgid::kCancel, K::PushButton, "キャンセル", 119, 31, 51, 17},
      {kUseBox, K::CheckBox, "参考値テーブルを参照する", 37, 8, 124, 13},
  };
  return t;
}

CBaseRefTblDialog::CBaseRefTblDialog(QWidget* parent, WindowHandle messageOwner)
    : CyanDialog(Template(), parent, messageOwner) {}

// Any nonzero stored value shows as ticked; OK writes back exactly 0 or 1.
void CBaseRefTblDialog::OnInitDialog() { setChecked(kUseBox, g_UseRefTables != 0); }

bool CBaseRefTblDialog::OnOK() {
  g_UseRefTables = isChecked(kUseBox) ? 1 : 0;
  return true;
}
