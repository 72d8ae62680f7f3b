// SPDX-License-Identifier: MIT
// The commands that create, open, close and save the one document, and the opening of the current
// data file for an "EXEC=" start and the batch calculation. The frame forwards its handlers here.
//
// A file that cannot be read leaves the previous document, its pages, its path and its name as they
// were and tells the user; a damaged file opens with what could be read, and the user is told once;
// an "EXEC=" start then leaves it uncalculated, for the user to check on the pages. The commands
// never write partial data over a user's file (the writer replaces a file only when it is
// complete), and a save names the new file only once it is written.
#pragma once

#include <string>

class CommandHost;

// What became of opening a data file: opened, or refused with the sentence that tells why.
struct DataFileOpening {
  bool opened = false;
  std::string refusal;  // UTF-8, naming the file; empty when opened
};

class CFileCommands {
 public:
  explicit CFileCommands(CommandHost& host) : m_host(host) {}

  void OnFileNew();     // 40001
  void OnFileOpen();    // 40002
  void OnFileClose();   // 40020
  void OnFileSave();    // 40004
  void OnFileSaveAs();  // 40005
  // Opens the file of the current data-file path (UM_OPEN_DATAFILE, also called directly; the
  // "EXEC=" start calculates right after when it read whole) and says so when it is damaged; 0 in
  // every case. When it is refused, the box says why and the data-file path and name become empty.
  int OnOpenDataFile();

  // Reads the current data-file path into a new document and shows it. A file that cannot be read
  // whole, or holds no section heading (not a project file), is refused: the previous document is
  // back in place and the refusal says why, for the caller to show (ReportRefusedFile) or keep;
  // nothing is shown here. Says nothing of damage either: the commands that open a user's file call
  // ReportDamagedFile after it.
  DataFileOpening OpenDataFile();
  // The box "ファイルエラー！" with the refusal of OpenDataFile.
  void ReportRefusedFile(const std::string& refusal);
  // The damage box of the file read last (document/damagedfile.h), owned by the message owner;
  // nothing when it read whole.
  void ReportDamagedFile();

  // The open and save filters.
  static constexpr const char* kOpenFilter = "データファイル(*.dat)|*.dat|全ﾌｧｲﾙ(*.*)|*.*||";
  static constexpr const char* kSaveFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全ﾌｧｲﾙ(*.*)|*.*|";
  // Name of the copy written on close and before each calculation, in the program folder.
  static constexpr const char* kTempFileName = "_datafile.tmp";

 private:
  // Pulls the pages back and normalises the document; false when a page rejected a cell.
  bool PullAndNormalise();
  // Writes the document to the path (normalised by the caller); false after the writer's message.
  bool WriteDocument(const std::string& path);
  // Brings the document's stored values into the display unit system.
  void AlignUnits();
  void ReturnToProgramFolder();

  CommandHost& m_host;
};

// The file name part of a path (after the last '/').
std::string FileNameOfPath(const std::string& path);
// programFolder + "/_datafile.tmp".
std::string TempDataFilePath(const std::string& programFolder);
