// SPDX-License-Identifier: MIT
#include "app/displaycommands.h"

#include <filesystem>
#include <system_error>

#include "app/commandtable.h"
#include "app/framelayout.h"
#include "app/update/downloadpage.h"
#include "document/boringrecord.h"
#include "document/displayswitches.h"
#include "document/seismiccoef.h"
#include "platform/cnumber.h"
#include "platform/inifile.h"
#include "shellcore/updatecheck.h"

namespace {

using View = DisplayHost::View;

// The menu state of an open document without results to show.
constexpr int kMenuStateOpened = 2;

// A command is taken only when its table row belongs to the requested unit. Otherwise the default
// target is returned, and OnCommand uses a target only when its kind is 0 or more.
DisplayTarget TargetOf(int command, CommandUnit unit) {
  const CommandEntry* row = FindCommandEntry(command);
  if (row == nullptr || row->unit != unit) return {};
  return DisplayTarget{row->kind, row->subKind};
}

}  // namespace

DisplayTarget FigureCommandTarget(int command) { return TargetOf(command, CommandUnit::Figure); }

DisplayTarget ListCommandTarget(int command) { return TargetOf(command, CommandUnit::List); }

// Commands not listed give an empty hint.
std::string StatusHint(int command) {
  switch (command) {
    case cmd::kFileNew:
      return "新規プロジェクトの開始";
    case cmd::kFileOpen:
      return "既存データファイルのオープン";
    case cmd::kFileSave:
      return "データファイルの上書き保存";
    case cmd::kAppExit:
      return "液状化判定プログラムの終了";
    case cmd::kFigureRoadH8:
      return "道路橋指示方書結果グラフの描画";
    default:
      return "";
  }
}

bool CDisplayCommands::OnCommand(int command) {
  // The figure table is checked first, then the list table, then the fixed commands. A command
  // found in a table never reaches the switch. A negative variant keeps the view's current
  // variant.
  if (const DisplayTarget figure = FigureCommandTarget(command); figure.kind >= 0) {
    if (figure.variant >= 0) m_host.SetViewVariant(View::Figure, figure.variant);
    ShowGraph(figure.kind);
    return true;
  }
  if (const DisplayTarget list = ListCommandTarget(command); list.kind >= 0) {
    if (list.variant >= 0) m_host.SetViewVariant(View::List, list.variant);
    ShowList(list.kind);
    return true;
  }
  switch (command) {
    case displaycmd::kUnitSi:
      SwitchUnit(0);
      return true;
    case displaycmd::kUnitCgs:
      SwitchUnit(1);
      return true;
    case displaycmd::kConversionFactor:
      OnConversionFactor();
      return true;
    case displaycmd::kReductionFactor:
      OnReductionFactor();
      return true;
    case displaycmd::kToggleRoadSettlement:
      // The second argument is the menu state passed on to UpdateMenuState after the switch flips.
      Toggle(&g_ShowRoadSettlement, 6);
      return true;
    case displaycmd::kToggleBuildingPL:
      Toggle(&g_ShowBuildingPL, 7);
      return true;
    case displaycmd::kHelpManual:
      OpenManual();
      return true;
    case displaycmd::kAbout:
      m_host.RunAboutDialog();
      return true;
    case displaycmd::kDownload:
      OpenDownloadPage(
          DownloadPageUrl(m_host.IniPath()),
          [this](const std::string& page) { return m_host.OpenWithShell(page); }, m_host.GetMessageOwner());
      return true;
    default:
      return false;
  }
}

void CDisplayCommands::ShowGraph(FigureKind kind) { Show(View::Figure, kind); }
void CDisplayCommands::ShowList(FigureKind kind) { Show(View::List, kind); }

void CDisplayCommands::Show(View view, FigureKind kind) {
  const View other = view == View::Figure ? View::List : View::Figure;
  // The kind is set and the view reset before it is placed and shown. The other view is hidden
  // before the frame comes up, so only one of the two is visible.
  m_host.SetViewKind(view, kind);
  m_host.ResetView(view);
  Place(view);
  m_host.HideOtherTables();
  if (m_host.IsViewVisible(other)) m_host.HideView(other);
  m_host.ShowFrame();
  // The view is invalidated only when it is already visible, that is when it was showing and has
  // just been given a new kind.
  if (m_host.IsViewVisible(view)) m_host.InvalidateView(view);
  m_host.ShowAndFocusView(view);
  m_host.UpdateTitle(1);
}

void CDisplayCommands::Place(View view) {
  // The view fills the client width and the height between the toolbar and the status bar. For
  // example, a client height of 600 with a status bar of 20 leaves 580 - kToolbarHeight.
  m_host.MoveView(view, 0, kToolbarHeight, m_host.ClientWidth(),
                  m_host.ClientHeight() - kToolbarHeight - m_host.StatusBarHeight());
}

void CDisplayCommands::InvalidateVisibleViews() {
  for (View view : {View::Figure, View::List}) {
    if (m_host.IsViewVisible(view)) m_host.InvalidateView(view);
  }
}

void CDisplayCommands::SwitchUnit(int target) {
  // Choosing the unit already shown does nothing, not even a repaint.
  if (g_DisplayUnit == target) return;
  // The document is converted only when its own unit differs from the target. Without a document,
  // only the display unit changes.
  const bool converting = g_Document != nullptr && g_Document->unitSystem != target;
  // Edits still held by the pages would be overwritten by the transfer below: take them first,
  // and leave everything as it was when a page rejects a cell.
  if (converting && m_host.PullPages() == 0) return;
  g_DisplayUnit = target;
  if (converting) {
    // Converted before the pages are pushed, so the pages receive the converted values.
    m_host.ConvertDocumentUnits(target);
    g_Document->unitSystem = target;
    m_host.PushUnitPages();
  }
  // Before the box: behind it the pages' headings name the unit of their numbers, and no figure
  // repaints old numbers under the new unit.
  m_host.SetTableUnitMode(target == 0 ? 1 : 0);
  if (converting) {
    // The results on show were computed in the old unit, so they are put away before the box asks
    // for a new calculation.
    PutResultsAway();
    ShowMessageBox(m_host.GetMessageOwner(),
                   target == 0 ? "単位系がＳＩ系に変換されたので、液状化計算をしなおして下さい。"
                               : "単位系がＣＧＳ系に変換されたので、液状化計算をしなおして下さい。",
                   "単位系変更", mb::kOk | mb::kIconInformation);
  }
  InvalidateVisibleViews();
  m_host.UpdateMenuState(5);
}

void CDisplayCommands::PutResultsAway() {
  // Records whether either view was visible and has been hidden.
  bool shown = false;
  for (View view : {View::Figure, View::List}) {
    if (!m_host.IsViewVisible(view)) continue;
    m_host.HideView(view);
    shown = true;
  }
  // Without results (also after Close) the menu must keep its state: state 2 would enable Save.
  if (!shown && !m_host.ResultsOnOffer()) return;
  // The soil page is brought back only when a result view was taken down.
  if (shown) m_host.ShowSoilPage();
  m_host.UpdateMenuState(kMenuStateOpened);
  m_host.UpdateTitle(0);
}

void CDisplayCommands::OnReductionFactor() {
  // Only a change of the slope counts, not how the dialog ended. Cancel leaves the slope equal, so
  // the results stay.
  const double slope = g_GammaDSlope;
  m_host.RunReductionFactorDialog();
  if (g_GammaDSlope != slope) PutResultsAway();
}

void CDisplayCommands::OnConversionFactor() {
  const double rate = g_ConvertRate;
  // Cancel returns before the save question. OK asks to save even when the rate is unchanged.
  if (!m_host.RunConversionFactorDialog()) return;
  if (g_ConvertRate != rate) PutResultsAway();
  if (ShowMessageBox(m_host.GetMessageOwner(), "CGSからSI系への変換係数をデフォルト値として保存しますか？",
                     "変換係数の保存", mb::kYesNo | mb::kIconQuestion) == mb::kIdYes) {
    // The rate is saved in the same "%g" form that the dialog's edit shows.
    ini::WriteString("SI", "CONVERT_RATE", cnum::Format("%g", g_ConvertRate), m_host.IniPath());
  }
  InvalidateVisibleViews();
}

void CDisplayCommands::Toggle(int* displaySwitch, int menuState) {
  *displaySwitch ^= 1;
  InvalidateVisibleViews();
  m_host.UpdateMenuState(menuState);
}

void CDisplayCommands::OpenManual() {
  const std::string path = m_host.ProgramFolder() + "/Vrn_Manual.PDF";
  // The error_code overload makes a filesystem error count as a missing file instead of throwing.
  std::error_code ignored;
  std::string problem;
  // Without the file the desktop would show nothing, or an error of its own that names no file.
  if (!std::filesystem::is_regular_file(path, ignored))
    problem = "操作マニュアルが見つかりません。\n" + path;
  else if (!m_host.OpenWithShell(path))
    problem = "操作マニュアルを開けません。PDFファイルを表示するアプリケーションを確かめて下さい。\n" + path;
  // A single box reports either problem together with the full path.
  if (!problem.empty())
    ShowMessageBox(m_host.GetMessageOwner(), problem, "操作マニュアル表示", mb::kOk | mb::kIconExclamation);
}
