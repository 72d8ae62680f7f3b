// SPDX-License-Identifier: MIT
// CVarnet24, the application object: the start-up before the message loop (command line, INI
// file, main frame, table library, child windows, document services, the "EXEC=" and linked
// starts) and what remains after it.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/mainframe.h"
#include "app/title/titlewindow.h"
#include "platform/sharedlib.h"
#include "shellcore/rasterdata.h"

class CMainFrameWindow;

struct StartupOptions {
  // The table library; empty: libtabwerk.so beside the program, else in the program folder.
  std::string tableLibraryPath;
  // The screen's size in pixels; empty: the primary screen's.
  std::optional<std::pair<int, int>> screenSize;
  // Connects the frame's commands and messages to their handlers; called once the frame and its
  // child windows exist, before anything is sent to the frame.
  std::function<void(CMainFrameWindow&)> installCommands;
};

// Where the frame goes: the screen capped at 1024 x 768, centred (0 where the screen is smaller).
struct FramePlacement {
  int x, y, width, height;
};
FramePlacement CenterFrame(int screenWidth, int screenHeight);

class CVarnet24 {
 public:
  CVarnet24() = default;
  ~CVarnet24();
  CVarnet24(const CVarnet24&) = delete;
  CVarnet24& operator=(const CVarnet24&) = delete;

  // Runs the start-up with the command line (the arguments after the program name). True when
  // the message loop is to run; false when the program ends at once with exitCode() (1 when the
  // frame cannot be made or the table library cannot be bound, after "CAN NOT LOAD DLL").
  bool InitInstance(const std::string& commandLine, const StartupOptions& options = {});
  // After the message loop: deletes what is left; returns the exit code: 0, or 128 + the signal
  // after SIGTERM or SIGINT, which end every event loop and then close the frame as the exit
  // command does, without its question.
  int ExitInstance();

  CMainFrameWindow* frame() const { return m_frame; }
  int exitCode() const { return m_exitCode; }
  // SIGTERM or SIGINT has ended the event loops (0: none); the message loop is not to run.
  int endingSignal() const { return m_endingSignal; }

 private:
  // The settings read so far fell back to their defaults when VRN24.INI is too large to read (and
  // it is never written over then): says so once.
  void TellUnreadableSettings();
  void CreateDocumentServices();
  void OnTerminationSignal(int signal);
  // The title window with the picture of [TITLE] BITMAP, until the frame is shown.
  void ShowTitle(int width, int height);

  QPointer<CMainFrameWindow> m_frame;
  SharedLibrary m_tableLibrary;
  std::unique_ptr<CRasterData> m_rasterData;  // kept to the end, as the title picture's owner
  QPointer<CTitleWindow> m_title;
  int m_exitCode = 0;
  int m_endingSignal = 0;
};
