// SPDX-License-Identifier: MIT
// CMainFrameWindow: the program's one top-level window: the menu, a 28-pixel toolbar strip at the
// top of the client area, the status bar at the bottom, and between them one table page of the
// table library, or the figure window, or the list window. It handles the menu commands and the
// private messages (usermessages.h) sent to it, owns the table-library binding and the page
// handles, and at exit tears everything down in order and writes the display switches back to
// VRN24.INI (only those that changed).
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/framelayout.h"
#include "platform/messagebox.h"  // WindowHandle
#include "tables/tabwerk.h"
#include "app/tabwerkbinding.h"

class MainMenu;
class QLabel;
class SharedLibrary;
class CAsciiDB;
class CFileDB;
class CSqlDB;

class CMainFrameWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kToolbarHeight = ::kToolbarHeight;
  // The status bar's text while no menu item is highlighted.
  static constexpr const char* kIdleStatusText = "レディ";

  // Creates the window (capWidth x capHeight) with its menu and status bar and reads the frame's
  // settings from g_IniPath.
  CMainFrameWindow(int capWidth, int capHeight);
  // Writes [ROAD] SINK, [BUILD] PL and [BUILD] WIDTH back when they differ from the file.
  ~CMainFrameWindow() override;

  // --- set up by start-up ---
  // The table library module (kept by start-up, freed at exit) that UM_BIND_TABLES binds.
  void SetTableLibrary(SharedLibrary* library) { m_tableLibrary = library; }
  // The client area between the menu and the status bar; parent of the child windows.
  QWidget* clientArea() const { return m_client; }
  // The child windows, created by start-up as children of the client area.
  void SetChildWindows(QWidget* toolbar, QWidget* hint, QWidget* figure, QWidget* list);
  // The document services created at the end of start-up; the frame deletes them at exit.
  void SetDocumentServices(std::unique_ptr<CAsciiDB> asciiDb, std::unique_ptr<CFileDB> fileDb,
                           std::unique_ptr<CSqlDB> sqlDb);
  // Runs when the frame object is about to be deleted at exit (start-up ends the loop with it).
  void SetOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

  // --- state ---
  MainMenu& menu() const { return *m_menu; }
  QWidget* toolbar() const { return m_toolbar; }
  QWidget* figureWindow() const { return m_figure; }
  QWidget* listWindow() const { return m_list; }
  const TabwerkExports& tables() const { return m_tables; }
  bool bindingFailed() const { return m_bindingFailed; }
  CAsciiDB* asciiDb() const { return m_asciiDb.get(); }
  WindowHandle tablePage(TablePageIndex index) const { return m_tablePages[index]; }
  // 1 when the last calculation met a τmax value (enables the τmax figure and list commands).
  int m_tauMaxGiven = 0;

  // --- menu, title, status ---
  void UpdateMenuState(int state);
  void UpdateTitle(int withCommand);
  void SetStatusText(const std::string& utf8);
  std::string StatusText() const;

  // Owner of every message box: the first visible page, else the visible figure window, else the
  // visible list window, else the frame.
  WindowHandle GetMessageOwner() const;

  // --- table pages ---
  // The area below the toolbar strip in this window's coordinates.
  TablePlacement CurrentTablePlacement() const;
  // Shows the page at the placement and keeps its handle; null before binding.
  WindowHandle PlaceTable(TablePageIndex index);
  WindowHandle PlaceSoilTable() { return PlaceTable(kSoilPage); }
  // Hides every shown page other than `keep` (null: all of them).
  void HideOtherTables(WindowHandle keep);
  // Pushes the document into the pages after new, open and conversion (the soil page shown).
  void RefreshPages();
  // Pulls the pages back into the document; false at the first page that rejected a cell.
  bool PullPages();

  // The exit command (40006, the close box): the question once a document exists, then the
  // ordered tear-down. Returns 0.
  int OnAppExit();
  // The exit command after its question: the ordered tear-down (linked-start CSV, pages, windows,
  // UM_LINKED_CLOSING, document objects, libraries). Runs once.
  void CloseWithoutQuestion();

 signals:
  // A command this frame does not handle itself (for the commands built elsewhere).
  void commandReceived(int id);
  // A private message this frame does not handle itself (UM_OPEN_DATAFILE, UM_RUN_CALC,
  // UM_IMPORT_LINKED, UM_EXPORT_LIST).
  void messageReceived(unsigned message);
  // The exit goes ahead (the question, when asked, was answered Yes); the pages still exist.
  void exitConfirmed();
  // The frame's window is being destroyed: first step of the tear-down after the windows are gone,
  // before any document object is freed.
  void destroying();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Hands a key to the visible figure or list window; a key that window leaves unhandled comes back
  // here through Qt's propagation and is dropped then, never sent to the window again.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void OnCommand(int id);
  int OnBindTables();
  int OnShowTable(TablePageIndex index);
  int OnTableMouseMove();
  int OnLoadUserTable(const char* fileName);
  int OnRequestUserTable();
  void OnDestroy();
  void ReadSettings();
  void LayoutChildren();

  MainMenu* m_menu;
  QLabel* m_statusPane;
  QWidget* m_client;
  QWidget* m_toolbar = nullptr;
  QWidget* m_hint = nullptr;
  QWidget* m_figure = nullptr;
  QWidget* m_list = nullptr;
  SharedLibrary* m_tableLibrary = nullptr;
  TabwerkExports m_tables;
  bool m_bindingFailed = false;
  bool m_closing = false;
  bool m_forwardingKey = false;  // a key is being handed to the figure or list window
  WindowHandle m_tablePages[kTablePageCount] = {};
  std::unique_ptr<CAsciiDB> m_asciiDb;
  std::unique_ptr<CFileDB> m_fileDb;
  std::unique_ptr<CSqlDB> m_sqlDb;
  std::function<void()> m_onClosed;
};

// The pure parts, for tests.
// Placement below the toolbar strip: (x, y + 28, width, height - 28 - statusBarHeight) of a client
// area at (x, y) of size width x height that includes the status bar.
TablePlacement MakeTablePlacement(int clientX, int clientY, int clientWidth, int clientHeight,
                                  int statusBarHeight);
// The figure kind and variant a presentation window shows (-1 and -1 for any other window or null).
void ViewKindOf(const QWidget* window, int* kind, int* variant);
// "液状化判定プログラム（ＺＥＶ-Ｖｒｎ）[name] command", at most 259 cp932 bytes (UTF-8 in and out).
std::string FormatWindowTitle(const std::string& dataFileName, const std::string& commandText);
