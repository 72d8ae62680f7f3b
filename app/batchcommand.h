// SPDX-License-Identifier: MIT
// The batch calculation command (40076): asks for a list file and runs the batch loop
// (shellcore/batchrun.h) with every borehole opened and calculated as the file and calculation
// commands do, so each one is shown as it is done, without a box while it runs. At its end one box
// tells the user that an output file could not be made ("ファイル作成エラー"), or names the
// boreholes that could not be calculated, each with its reason (読み込めない, 一部が壊れている,
// 計算が止まった with the first line of the stop's message), and then the calculated boreholes with
// tests left out of the judgement for a D50 not entered, each with the test page's line numbers.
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
