// SPDX-License-Identifier: MIT
// The main frame's commands that choose what the user looks at and in which units: the figure and
// list commands (a FigureKind, and for the reclaimed-land commands a VariantKind, handed to the
// figure or list window, which is then fitted, placed and brought to the front), the display unit
// commands, the display switches, the conversion factor, the help commands and the status-bar hint
// of a highlighted menu item. The frame forwards its commands here and implements DisplayHost.
#pragma once

#include <string>

#include "app/commandids.h"
#include "app/framehost.h"
#include "document/figurekind.h"
#include "platform/messagebox.h"

// What the display commands need of the main frame and its windows.
class DisplayHost : public virtual FrameHost {
 public:
  enum class View { Figure, List };
  virtual void SetViewKind(View view, FigureKind kind) = 0;
  virtual void SetViewVariant(View view, VariantKind variant) = 0;
  // Sends UM_RESET_VIEW (0, 0): the window fits its sheet to its current size.
  virtual void ResetView(View view) = 0;
  virtual void MoveView(View view, int x, int y, int width, int height) = 0;  // with repaint
  virtual bool IsViewVisible(View view) = 0;
  // Whether some figure or list command is enabled (results of a calculation can be shown).
  virtual bool ResultsOnOffer() = 0;
  virtual void HideView(View view) = 0;
  virtual void InvalidateView(View view) = 0;  // whole window, erased
  virtual void ShowAndFocusView(View view) = 0;

  virtual int ClientWidth() = 0;  // the frame's client area (pixels)
  virtual int ClientHeight() = 0;
  virtual int StatusBarHeight() = 0;
  virtual void HideOtherTables() = 0;  // every visible table page
  virtual void ShowFrame() = 0;
  virtual void SetStatusText(const std::string& utf8) = 0;

  // Unit change of the open document, after PullPages: converts its values (0 to SI, 1 to CGS),
  // pushes it back into the pages (TransferStructTbl1, 2, UpdateStructTbl5, 8) and sets the table
  // library's unit mode (1 SI, 0 CGS).
  virtual void ConvertDocumentUnits(int toCgs) = 0;
  virtual void PushUnitPages() = 0;
  virtual void SetTableUnitMode(int si) = 0;

  // Dialogs of other units: the conversion factor (true on OK), the reduction factor, the version.
  virtual bool RunConversionFactorDialog() = 0;
  virtual void RunReductionFactorDialog() = 0;
  virtual void RunAboutDialog() = 0;
  // The desktop's "open" of a file path or a web address; false when the desktop has no handler.
  virtual bool OpenWithShell(const std::string& target) = 0;
  virtual std::string IniPath() = 0;
};

// The ids of commandids.h under the names the display commands have always used.
namespace displaycmd {
using namespace cmd;
constexpr int kBlankA3 = cmd::kFigureBlankA3;
}  // namespace displaycmd

// Kind (and variant, -1 = keep) shown by a figure or list command (from the command registry); kind
// -1 when the id is none.
struct DisplayTarget {
  FigureKind kind = -1;
  VariantKind variant = -1;
};
DisplayTarget FigureCommandTarget(int command);
DisplayTarget ListCommandTarget(int command);

// The status-bar text of a highlighted menu item (UTF-8); empty for every other item.
std::string StatusHint(int command);

class CDisplayCommands {
 public:
  explicit CDisplayCommands(DisplayHost& host) : m_host(host) {}

  // Handles a command of this unit; false for any other id.
  bool OnCommand(int command);
  // WM_MENUSELECT: the hint of the item into pane 0 of the status bar.
  void OnMenuSelect(int command) { m_host.SetStatusText(StatusHint(command)); }

  void ShowGraph(FigureKind kind);
  void ShowList(FigureKind kind);
  void PlaceFigureWindow() { Place(DisplayHost::View::Figure); }
  void PlaceListWindow() { Place(DisplayHost::View::List); }
  // 0 SI, 1 CGS; nothing at all when the display unit is already the target. Converting the open
  // document leaves the results in the old unit: they are put away until the next calculation, and
  // the pages take the new unit, before the user is told.
  void SwitchUnit(int target);
  // For results that no longer match their inputs: hides the figure and list windows (the soil page
  // takes their place), greys every figure and list command until the next calculation (menu state
  // 2) and takes the figure or list name out of the title. Nothing when no result is on offer.
  void PutResultsAway();

 private:
  void Show(DisplayHost::View view, FigureKind kind);
  void Place(DisplayHost::View view);
  void InvalidateVisibleViews();
  // The reduction factor and the conversion factor enter the calculation: a changed value puts the
  // results away. The display switches only change how results are shown.
  void OnReductionFactor();
  void OnConversionFactor();
  // Vrn_Manual.PDF of the program folder in the desktop's viewer; a missing file or a desktop that
  // cannot open it is reported with the file's path.
  void OpenManual();
  void Toggle(int* displaySwitch, int menuState);

  DisplayHost& m_host;
};
