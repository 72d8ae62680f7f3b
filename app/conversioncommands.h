// SPDX-License-Identifier: MIT
// The borehole conversion commands (40003 borehole files, 40073 ground-map files), the import of a
// linked start (UM_IMPORT_LINKED) and what a linked run leaves at exit: the results CSV beside the
// borehole file and UM_LINKED_CLOSING to the linking program's window. The frame forwards its
// command and message handlers here.
#pragma once

#include <functional>
#include <string>

class CommandHost;
class CFileCommands;

class CConversionCommands {
 public:
  // Installs the import's questions (dialogs 118 and 119) and message owner for the frame; they are
  // removed again when this object goes. putResultsAway is called before the groundwater question
  // and when a conversion is about to replace the document: the results on show, if any, are the
  // previous borehole's (none: nothing is done).
  CConversionCommands(CommandHost& host, CFileCommands& files, std::function<void()> putResultsAway = {});
  ~CConversionCommands();
  CConversionCommands(const CConversionCommands&) = delete;
  CConversionCommands& operator=(const CConversionCommands&) = delete;

  void OnConvertBoringData();     // 40003
  void OnConvertGroundMapData();  // 40073
  // Imports the linked borehole g_ImportPath (its title name from g_ImportFileName); 0 when nothing
  // was imported, 1 when the import stopped at a check, 0 after a conversion.
  int OnImportLinked();

  static constexpr const char* kBoringFilter =
      "ﾎﾞｰﾘﾝｸﾞﾃﾞｰﾀ(*.xml,*.xmz,*.db)|*.xml;*.xmz;*.db|基礎土性ﾍﾞｰｽﾌｧｲﾙ(*.tj)|*.tj|全ﾌｧｲﾙ(*.*)|*.*|";
  static constexpr const char* kGroundMapFilter = "地盤モデル出力ﾌｧｲﾙ(*.TXT)|*.txt|全ﾌｧｲﾙ(*.*)|*.*|";

 private:
  // 0 when nothing was imported, 1 when a check stopped it, 2 when the file was converted and opened.
  int Convert(const std::string& path, int source, const std::string& fileName);

  CommandHost& m_host;
  CFileCommands& m_files;
  std::function<void()> m_putResultsAway;
  std::string m_groundMapPath;  // the ground-map dialog's last file
};

// At exit after a linked start: writes the results CSV beside the linked borehole file when the
// last calculation produced the building 1988/2001 record.
void WriteLinkedResultCsv();

// Sends UM_LINKED_CLOSING (wParam 2, lParam 0) to the caller window of a linked start: the X11
// window id from the command line, a window of the linking program (encoding in usermessages.h).
// Returns whether the X server took the message; a window that is gone loses it without effect.
bool NotifyLinkingProgram(long long callerWindow);
