// SPDX-License-Identifier: MIT
#include "app/displayhost.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QStatusBar>
#include <QTimer>

#include "app/commandtable.h"
#include "app/dialogs/paramdlg.h"
#include "app/displaycommands.h"
#include "app/frameforwarding.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "app/update/versioninfodialog.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "views/canvas/graphview.h"
#include "views/lists/listview.h"

namespace {

// The host is a QObject child of the frame, so the frame deletes it, and the CDisplayCommands
// member with it, when the frame goes; DisplayHostOf finds it again by scanning those children.
class FrameDisplayHost : public QObject, public DisplayHost, public FrameForwarding {
 public:
  // m_commands is bound to this object. The hint connections cover only the QMenu objects under
  // the menu bar at this moment, so a menu created later gets no hint.
  explicit FrameDisplayHost(CMainFrameWindow& frame)
      : QObject(&frame), FrameForwarding(frame), m_commands(*this) {
    // Status hints: the highlighted item's hint; "レディ" again once the last open menu has closed
    // (a submenu closing inside its parent leaves the hint to the parent's next highlight).
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>()) {
      // CommandOf gives 0 for an action missing from kCommandTable, such as a submenu's own entry;
      // StatusHint(0) is empty, so the pane is cleared instead of keeping a stale hint.
      connect(menu, &QMenu::hovered, this,
              [this](QAction* action) { m_commands.OnMenuSelect(CommandOf(action)); });
      connect(menu, &QMenu::aboutToHide, this, [this] {
        // A zero-delay single shot runs after the hide has finished. If a parent menu is still the
        // active popup, the idle text is left for that menu's next highlight.
        QTimer::singleShot(0, this, [this] {
          if (!QApplication::activePopupWidget()) m_frame.SetStatusText(CMainFrameWindow::kIdleStatusText);
        });
      });
    }
  }

  // Both casts are tried, so whichever class the window has gets the kind; a missing window makes
  // both casts null and nothing is set.
  void SetViewKind(View view, FigureKind kind) override {
    if (auto* figure = dynamic_cast<CGraphViewWindow*>(Window(view))) figure->SetKind(kind);
    if (auto* list = dynamic_cast<CListViewWindow*>(Window(view))) list->SetKind(kind);
  }
  void SetViewVariant(View view, VariantKind variant) override {
    if (auto* figure = dynamic_cast<CGraphViewWindow*>(Window(view))) figure->SetVariant(variant);
    if (auto* list = dynamic_cast<CListViewWindow*>(Window(view))) list->SetVariant(variant);
  }
  void ResetView(View view) override {
    // No message is sent while the window does not exist yet.
    if (Window(view)) SendMessage(HandleOf(Window(view)), UM_RESET_VIEW, 0, 0);
  }
  void MoveView(View view, int x, int y, int width, int height) override {
    if (Window(view)) Window(view)->setGeometry(x, y, width, height);
  }
  // False also when the window has not been created.
  bool IsViewVisible(View view) override { return Window(view) && Window(view)->isVisible(); }
  // A list is enabled only together with the figure of its kind.
  bool ResultsOnOffer() override { return CommandFinder(m_frame.menu()).FindFigureCommand(+1, -1, -1) > 0; }
  void HideView(View view) override {
    if (Window(view)) Window(view)->hide();
  }
  void InvalidateView(View view) override {
    if (Window(view)) Window(view)->update();
  }
  void ShowAndFocusView(View view) override {
    if (!Window(view)) return;
    Window(view)->show();
    Window(view)->raise();
    Window(view)->setFocus();
  }
  // The frame's client area ends above the status bar.
  int ClientWidth() override { return m_frame.clientArea()->width(); }
  int ClientHeight() override { return m_frame.clientArea()->height(); }
  // 0, because clientArea()'s height already stops above the status bar; the commands then
  // subtract nothing when fitting the windows.
  int StatusBarHeight() override { return 0; }
  void HideOtherTables() override { m_frame.HideOtherTables(nullptr); }
  void ShowFrame() override { m_frame.show(); }
  void SetStatusText(const std::string& utf8) override { m_frame.SetStatusText(utf8); }

  void ConvertDocumentUnits(int toCgs) override {
    // Without an open ASCII database nothing is converted.
    if (m_frame.asciiDb()) m_frame.asciiDb()->ConvertUnits(toCgs);
  }
  void PushUnitPages() override {
    const TabwerkExports& tables = m_frame.tables();
    // Nothing is pushed while the table library is unbound or no document is open. Otherwise
    // tables 1 and 2 are transferred and tables 5 and 8 updated from g_Document.
    if (!tables.IsBound() || !g_Document) return;
    tables.TransferStructTbl1(g_Document, g_FillColumnFlag);
    tables.TransferStructTbl2(g_Document);
    tables.UpdateStructTbl5(g_Document);
    tables.UpdateStructTbl8(g_Document);
  }
  void SetTableUnitMode(int si) override {
    if (m_frame.tables().IsBound()) m_frame.tables().SetUnitMode(si);
  }

  bool RunConversionFactorDialog() override {
    CSIConvDialog dialog(&m_frame, m_frame.GetMessageOwner());
    // True only for OK; closing or cancelling the dialog gives false, and the caller then leaves
    // the results alone.
    return dialog.DoModal() == mb::kIdOk;
  }
  void RunReductionFactorDialog() override {
    CParamRDDialog dialog(&m_frame, m_frame.GetMessageOwner());
    dialog.DoModal();
  }
  void RunAboutDialog() override {
    CVersionInfoDialog dialog(&m_frame);
    dialog.DoModal();
  }
  bool OpenWithShell(const std::string& target) override { return ::OpenWithShell(target); }
  std::string IniPath() override { return g_IniPath; }
  CDisplayCommands& commands() { return m_commands; }

 private:
  // A linear scan that compares action pointers row by row; the first row whose action matches
  // gives the id, and 0 means none.
  int CommandOf(const QAction* action) const {
    for (const CommandEntry& row : kCommandTable)
      if (m_frame.menu().action(row.command) == action) return row.command;
    return 0;
  }
  QWidget* Window(View view) const {
    // Figure gives the figure window; any other value gives the list window. Either may be null.
    return view == View::Figure ? m_frame.figureWindow() : m_frame.listWindow();
  }

  CDisplayCommands m_commands;
};

}  // namespace

namespace {
// Scans only the frame's direct children and returns the first FrameDisplayHost; null before
// InstallDisplayCommands, which makes ShowFigureOf and ShowListOf do nothing.
FrameDisplayHost* DisplayHostOf(CMainFrameWindow& frame) {
  for (QObject* child : frame.children())
    if (auto* host = dynamic_cast<FrameDisplayHost*>(child)) return host;
  return nullptr;
}
}  // namespace

// The host is never deleted here: QObject(&frame) makes the frame its owner, and the returned
// reference lives as long as the frame.
CDisplayCommands& InstallDisplayCommands(CMainFrameWindow& frame) { return (new FrameDisplayHost(frame))->commands(); }

void ShowFigureOf(CMainFrameWindow& frame, FigureKind kind) {
  if (FrameDisplayHost* host = DisplayHostOf(frame)) host->commands().ShowGraph(kind);
}

void ShowListOf(CMainFrameWindow& frame, FigureKind kind) {
  if (FrameDisplayHost* host = DisplayHostOf(frame)) host->commands().ShowList(kind);
}
