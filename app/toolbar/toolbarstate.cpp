// SPDX-License-Identifier: MIT
#include "app/toolbar/toolbarstate.h"

#include <initializer_list>

#include "app/commandids.h"

// Each entry holds the id, the left x (every 40 pixels from 10), the bitmap ids for normal,
// pressed and disabled, the hint text, and the menu command; 0 means the toolbar handles the
// button itself.
const ToolbarButtonSpec kToolbarButtons[kToolbarButtonCount] = {
    {tbid::kNew, 10, {105, 106, 107}, "新規ﾌﾟﾛｼﾞｪｸﾄ", cmd::kFileNew},
    {tbid::kOpen, 50, {109, 108, 110}, "新規を開く", cmd::kFileOpen},
    {tbid::kConvert, 90, {114, 115, 116}, "DBﾃﾞｰﾀから変換", cmd::kConvertBoringData},
    {tbid::kSave, 130, {111, 112, 113}, "ﾃﾞｰﾀを保存", cmd::kFileSave},
    {tbid::kSaveAs, 170, {242, 243, 244}, "ﾃﾞｰﾀを別名保存", cmd::kFileSaveAs},
    {tbid::kPrint, 210, {262, 260, 261}, "印刷", 0},
    {tbid::kInputTable, 250, {245, 246, 247}, "入力ﾃｰﾌﾞﾙ表示", 0},
    {tbid::kCalculate, 290, {248, 249, 250}, "計算の実行", cmd::kCalculate},
    {tbid::kFigureList, 330, {259, 257, 258}, "図・表の表示切替", 0},
    {tbid::kPrevious, 370, {251, 253, 252}, "図・表の表示変更", 0},
    {tbid::kNext, 410, {254, 256, 255}, "図・表の表示変更", 0},
};

// A linear search; an unknown id gives null.
const ToolbarButtonSpec* FindToolbarButton(int id) {
  for (const ToolbarButtonSpec& spec : kToolbarButtons)
    if (spec.id == id) return &spec;
  return nullptr;
}

std::array<ButtonChange, kToolbarButtonCount> ToolbarStateChanges(int state, bool convertCommandGreyed) {
  std::array<ButtonChange, kToolbarButtonCount> changes;
  // Every button not named in a state is left as it is.
  changes.fill(ButtonChange::Keep);
  // Gives each listed id's place the change; when a later call names the same id, its change wins.
  const auto set = [&](std::initializer_list<int> ids, ButtonChange change) {
    for (int place = 0; place < kToolbarButtonCount; ++place)
      for (int id : ids)
        if (kToolbarButtons[place].id == id) changes[place] = change;
  };
  using namespace tbid;
  switch (state) {
    case 0:
      // Convert is only ever disabled here, and only when its menu command is greyed; no state
      // enables it, and New, Open and Print are never touched.
      if (convertCommandGreyed) set({kConvert}, ButtonChange::Disable);
      set({kSave, kSaveAs, kInputTable, kCalculate, kFigureList, kPrevious, kNext}, ButtonChange::Disable);
      break;
    case 1:
    case 2:
      set({kSave, kSaveAs, kInputTable, kCalculate}, ButtonChange::Enable);
      set({kFigureList, kPrevious, kNext}, ButtonChange::Disable);
      break;
    // State 3 only enables the figure/list and browse buttons; any state not listed changes
    // nothing.
    case 3: set({kFigureList, kPrevious, kNext}, ButtonChange::Enable); break;
    default: break;
  }
  return changes;
}

ToggleAction FigureListToggle(bool listVisible, FigureKind listKind, bool figureVisible, FigureKind figureKind) {
  // When the list is visible, the figure of the list's kind is shown.
  if (listVisible) return {ToggleAction::ShowFigure, listKind};
  // When neither window is visible, the first figure command is asked for.
  if (!figureVisible) return {ToggleAction::FirstFigure, -1};
  switch (figureKind) {
    // Each chart or sheet is mapped to its list kind, for example kPortChart to kPort; the
    // first-stage fire kinds have no list, so nothing happens for them.
    case figure::kPortChart: return {ToggleAction::ShowList, figure::kPort};
    case figure::kFireNewSheet: return {ToggleAction::ShowList, figure::kFireNew};
    case figure::kReclaimChart: return {ToggleAction::ShowList, figure::kReclaim};
    case figure::kFireStage1Chart:
    case figure::kFireStage1Figure:
    case figure::kFireStage1Sheet: return {ToggleAction::Nothing, -1};
    default: return {ToggleAction::ShowList, figureKind};
  }
}
