// SPDX-License-Identifier: MIT
// The batch calculation command (40076): asks for a list file and runs the batch loop
// (shellcore/batchrun.h) with every borehole opened and calculated as the file and calculation
// commands do, so each one is shown as it is done. Tells the user when an output file cannot be
// made ("ファイル作成エラー") and how many boreholes could not be calculated.
#pragma once

class CommandHost;
class CFileCommands;
class CCalcCommand;

class CBatchCommand {
 public:
  CBatchCommand(CommandHost& host, CFileCommands& files, CCalcCommand& calc)
      : m_host(host), m_files(files), m_calc(calc) {}

  // 40076.
  void OnBatchCalculate();

  static constexpr const char* kListFilter = "リストファイル(*.lst)|*.lst|全ﾌｧｲﾙ(*.*)|*.*||";

 private:
  CommandHost& m_host;
  CFileCommands& m_files;
  CCalcCommand& m_calc;
};
