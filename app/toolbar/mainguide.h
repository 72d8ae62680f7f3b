// SPDX-License-Identifier: MIT
// CMainGuideWindow: the small bordered label beside a toolbar button that names what the button
// does, in grey when the button is disabled. The toolbar fills in its text, places it with
// UM_SHOW_HINT (wParam 1 enabled / 0 disabled, lParam the button's QRect* in screen coordinates)
// and shows and hides it; the shown flag is read by the toolbar and the frame.
#pragma once

#include <QWidget>
#include <string>

class CMainGuideWindow : public QWidget {
 public:
  static constexpr int kHeight = 14;
  static constexpr int kTextBytes = 40;  // cp932, terminating zero included

  // A hidden child of `parent` (the frame's client area), at 0, 0 with 50 x 25 pixels.
  explicit CMainGuideWindow(QWidget* parent);

  // The text (UTF-8), kept as at most 39 cp932 bytes.
  void SetText(const std::string& utf8);
  std::string Text() const;  // UTF-8
  int enabled() const { return m_enabled; }
  int shown() const { return m_shown; }
  void setShown(int shown) { m_shown = shown; }

  // The hint's place for a button at `button` (screen coordinates) with a text `textWidth` wide,
  // in the coordinates of the window whose top-left is at `parentOrigin` on the screen.
  static QRect Placement(const QRect& button, int textWidth, const QPoint& parentOrigin);
  // The hint's font: 12 pixels, weight 600, "ＭＳ ゴシック".
  static QFont HintFont();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int OnShowHint(int enabled, const QRect& button);

  int m_enabled = 1;
  int m_shown = 0;
  std::string m_text;  // cp932
};
