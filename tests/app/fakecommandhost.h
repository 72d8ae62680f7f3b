// SPDX-License-Identifier: MIT
// A main frame stand-in for the command tests: no table library, pages that accept every Get
// (unless told otherwise) and a record of what the commands asked of the frame.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/commandhost.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"

class FakeCommandHost : public CommandHost {
 public:
  explicit FakeCommandHost(std::string programFolder)
      : m_programFolder(std::move(programFolder)), m_calculator(&m_asciiDb) {}

  QWidget* FrameWidget() override { return &frame; }
  WindowHandle GetMessageOwner() override { return &frame; }
  std::string ProgramFolder() override { return m_programFolder; }
  std::string DataFilePath() override { return path; }
  std::string DataFileName() override { return name; }
  void SetDataFile(const std::string& p, const std::string& n) override {
    path = p;
    name = n;
  }
  CAsciiDB& AsciiDB() override { return m_asciiDb; }
  CCaliculate& Calculator() override { return m_calculator; }
  void SetTauMaxGiven(int given) override { tauMaxGiven = given; }

  int PullPages() override {
    ++pulls;
    // A page that edits the record in place: the test's edit lands in the document on Get.
    if (pageEdit && g_Document) pageEdit(*g_Document);
    return rejectCell ? 0 : 1;
  }
  bool RefreshPages() override {
    pagesDocument = g_Document;
    ++refreshes;
    return true;
  }
  void TransferLayerPages() override { pagesDocument = g_Document; }
  void LoadNameTable() override {}
  void SaveNameTable() override {}
  void HideAllViews() override { resultViewVisible = false; }
  bool HideResultViews() override {
    const bool was = resultViewVisible;
    resultViewVisible = false;
    return was;
  }
  void ShowSoilPage() override { ++soilPageShown; }
  void UpdateMenuState(int state) override { menuStates.push_back(state); }
  void UpdateTitle(int) override { titleNames.push_back(name); }
  int FindFirstFigureCommand() override { return firstFigure; }
  void SendCommand(int command) override {
    commands.push_back(command);
    resultViewVisible = true;
    if (onSendCommand) onSendCommand();
  }

  QWidget frame;
  std::string path, name;
  bool rejectCell = false;
  std::function<void(BoringRecord&)> pageEdit;
  std::function<void()> onSendCommand;    // called after each SendCommand
  BoringRecord* pagesDocument = nullptr;  // the record the pages were last given
  int tauMaxGiven = -1;
  int pulls = 0, refreshes = 0, soilPageShown = 0;
  bool resultViewVisible = false;
  int firstFigure = 40078;
  std::vector<int> menuStates;
  std::vector<std::string> titleNames;
  std::vector<int> commands;

 private:
  std::string m_programFolder;
  CAsciiDB m_asciiDb;
  CCaliculate m_calculator;
};
