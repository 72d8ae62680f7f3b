// SPDX-License-Identifier: MIT
// The main frame as the host of the file and calculation commands, and the object that hands them
// the frame's file and calculation commands and its messages UM_OPEN_DATAFILE and UM_RUN_CALC (the
// command router calls it). Created by the command wiring once the frame exists; lives as long as
// the frame.
#pragma once

#include <QObject>
#include <memory>

#include "app/calccommand.h"
#include "app/commandhost.h"
#include "app/filecommands.h"
#include "app/frameforwarding.h"

class CMainFrameWindow;

class FrameCommandHost : public CommandHost, public FrameForwarding {
 public:
  explicit FrameCommandHost(CMainFrameWindow& frame);
  ~FrameCommandHost() override;

  QWidget* FrameWidget() override;
  std::string DataFilePath() override;
  std::string DataFileName() override;
  void SetDataFile(const std::string& path, const std::string& name) override;
  // The frame's CAsciiDB: commands run only after start-up has created it.
  CAsciiDB& AsciiDB() override;
  CCaliculate& Calculator() override;
  void SetTauMaxGiven(int given) override;
  bool RefreshPages() override;
  void TransferLayerPages() override;
  void LoadNameTable() override;
  void SaveNameTable() override;
  void HideAllViews() override;
  bool HideResultViews() override;
  int FindFirstFigureCommand() override;
  void SendCommand(int command) override;

 private:
  std::unique_ptr<CCaliculate> m_calculator;
};

class FrameCommands : public QObject {
  Q_OBJECT
 public:
  // A child of the frame.
  explicit FrameCommands(CMainFrameWindow& frame);

  CommandHost& host() { return m_host; }
  CFileCommands& files() { return m_files; }
  CCalcCommand& calculation() { return m_calc; }

  // The handlers; false for a command or message that is not one of these.
  bool OnCommand(int id);
  bool OnMessage(unsigned message);

 private:
  FrameCommandHost m_host;
  CFileCommands m_files;
  CCalcCommand m_calc;
};
