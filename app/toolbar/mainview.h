// SPDX-License-Identifier: MIT
// CMainViewWindow: the 28-pixel toolbar strip at the top of the main frame's client area with its
// eleven picture buttons (toolbarstate.h). Most buttons forward their menu command to the frame;
// print, input table, figure/list and previous/next act on the presentation windows themselves.
// It shows and hides the hint window for its buttons (UM_HINT) and enables and disables them by
// menu state (UM_TOOLBAR_STATE).
#pragma once

#include <QCursor>
#include <QWidget>

class CBmpButton;
class CMainFrameWindow;
class CMainGuideWindow;

class CMainViewWindow : public QWidget {
 public:
  // The strip as a child of the frame's client area, over its width; the buttons get the cursor
  // shown over them and the one shown while pressed.
  CMainViewWindow(CMainFrameWindow& frame, const QCursor& overCursor, const QCursor& pressedCursor);

  // The hint window (created after the toolbar).
  void SetGuideWindow(CMainGuideWindow* guide) { m_guide = guide; }
  CBmpButton* button(int id) const;

  // The button handlers (also reached by clicking).
  void OnButtonCommand(int id);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int OnShowHint(CBmpButton* button);
  int OnToolbarState(int state);
  void HideHint();
  void ShowInputTable();
  void ToggleFigureList();
  void Browse(int direction);

  CMainFrameWindow& m_frame;
  CMainGuideWindow* m_guide = nullptr;
  CBmpButton* m_buttons[11] = {};
};

// The cursors of the toolbar, drawn here: 102 while over a button, 103 while pressing it.
QCursor ToolbarOverCursor();
QCursor ToolbarPressedCursor();
