// SPDX-License-Identifier: MIT
#include "app/dialogs/calcmodedialog.h"

#include "app/dialogs/calcmodeboxes.h"

// The layout is rebuilt on each call. OnOK reuses it to list every check box id. The controls
// whose last field is true are at y 181, the ones calcbox marks hidden.
DialogTemplate CCalcModeDialog::Template() {
  using K = DialogControlKind;
  using namespace calcbox;
  DialogTemplate t;
  t.width = 199;
  t.height = 195;
  t.caption = "解析種別設定";
  t.fontFace = "ＭＳ Ｐゴシック";
  t.fontPointSize = 12;
  t.controls = {
      {kRoadH29, K::CheckBox, "道路橋示方書（平成29年）", 8, 2, 94, 10},
      {kRoadH29Level1, K::CheckBox, "レベル1", 121, 2, 40, 10},
      {kRoadH29Level2, K::CheckBox, "レベル2", 155, 2, 40, 10},
      {kRoadH24, K::CheckBox, "道路橋示方書（平成24年）", 8, 16, 94, 10},
      {kRoadH24Level1, K::CheckBox, "レベル1", 121, 16, 40, 10},
      {kRoadH24Level2, K::CheckBox, "レベル2", 155, 16, 40, 10},
      {kRoadH14, K::CheckBox, "道路橋示方書（平成14年）レベル2 ", 8, 30, 120, 10},
      {kRoadH14Level1, K::CheckBox, "レベル1(参考)", 0, 181, 58, 10, true},
      {kRoadH14Level2, K::CheckBox, "レベル2", 10, 181, 40, 10, true},
      {kRoadH8, K::CheckBox, "道路橋示方書（平成８年）", 19, 181, 92, 10, true},
      {kRoadH8Type1, K::CheckBox, "タイプⅠ", 28, 181, 40, 10, true},
      {kRoadH8Type2, K::CheckBox, "タイプⅡ", 36, 181, 40, 10, true},
      {kRoadOld, K::CheckBox, "道路橋示方書（平成２年）", 46, 181, 92, 10, true},
      {kBuild2019, K::CheckBox, "建築基礎構造設計指針（2019年）", 8, 44, 116, 10},
      {kBuild2001, K::CheckBox, "建築基礎構造設計指針（2001年）", 8, 58, 116, 10},
      {kBuild1988, K::CheckBox, "建築基礎構造設計指針（1988年）", 8, 72, 116, 10},
      {kPort, K::CheckBox, "港湾の施設の技術上の基準（平成30年）", 8, 86, 137, 10},
      {kFireStage1, K::CheckBox, "消防法第１段階基準", 8, 100, 78, 10},
      {kFireNew, K::CheckBox, "消防法新基準", 8, 115, 59, 10},
      {kReclaim, K::CheckBox, "埋立地の液状化対策ハンドブック", 8, 130, 116, 10},
      {kGas, K::CheckBox, "高圧ガス設備等耐震設計指針", 8, 145, 107, 10},
      {kGasLevel1, K::CheckBox, "レベル1", 121, 145, 40, 10},
      {kGasLevel2, K::CheckBox, "レベル2", 155, 145, 40, 10},
      {kPlant, K::CheckBox, "製造設備耐震設計指針", 8, 160, 87, 10},
      {kPlantLevel1, K::CheckBox, "レベル1", 121, 160, 40, 10},
      {kPlantLevel2, K::CheckBox, "レベル2", 155, 160, 40, 10},
      {dlgid::kOk, K::DefaultPushButton, "計算実行", 92, 177, 50, 14},
      {dlgid::kCancel, K::PushButton, "ｷｬﾝｾﾙ", 145, 177, 50, 14},
  };
  return t;
}

CCalcModeDialog::CCalcModeDialog(QWidget* parent, WindowHandle messageOwner)
    : CyanDialog(Template(), parent, messageOwner) {
  // buttonClicked passes the id of the clicked control. EnableLevels ignores ids that are not a
  // standard box, so every click can be routed there.
  connect(this, &TemplateDialog::buttonClicked, this, &CCalcModeDialog::EnableLevels);
}

void CCalcModeDialog::OnInitDialog() {
  // LoadCalcModeBoxes runs first, so the flag sets of unselected standards are already filled in
  // before any box is set.
  for (const auto& [id, ticked] : LoadCalcModeBoxes()) setChecked(id, ticked);
  // Enabling does not come from Load. It is set here once per pair from the initial ticks, and
  // after that only by clicks.
  for (const CalcModeLevelPair& pair : CalcModeLevelPairs()) EnableLevels(pair.standardBox);
}

bool CCalcModeDialog::OnOK() {
  CalcModeBoxStates boxes;
  // Every check box is collected, the hidden ones too, so the states Load put into them go back
  // unchanged. A box left out of this map would be stored as unticked.
  for (const DialogControl& control : Template().controls)
    if (control.kind == DialogControlKind::CheckBox) boxes[control.id] = isChecked(control.id);
  StoreCalcModeBoxes(boxes);
  return true;
}

void CCalcModeDialog::EnableLevels(int standardBox) {
  for (const CalcModeLevelPair& pair : CalcModeLevelPairs()) {
    if (pair.standardBox != standardBox) continue;
    // Clearing a standard only disables its level boxes and leaves their ticks as they are.
    // StoreCalcModeBoxes still takes that standard's flag set from them.
    const bool on = isChecked(standardBox);
    enableControl(pair.level1Box, on);
    enableControl(pair.level2Box, on);
  }
}
