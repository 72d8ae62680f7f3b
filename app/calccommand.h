// SPDX-License-Identifier: MIT
// The calculation command: the analysis-type dialog, then the run on the current document with the
// selected standards, and the first available result figure. The frame forwards its handlers here.
// The run prepares the document as every calculation does (calc/calcpreparation.h, its boxes owned
// by the frame); after a run that went through, the notice of the tests left out for a missing D50
// follows the figure (calc/missingd50.h).
//
// After a run that stops (parameter check or calculation), the result records that the stopped run
// re-allocated but did not fill are freed, the menu falls back to the opened state, the result
// windows are withdrawn and the title names the file alone, so no figure, list or results file can
// show them.
#pragma once

#include "app/commandids.h"

class CommandHost;

class CCalcCommand {
 public:
  explicit CCalcCommand(CommandHost& host) : m_host(host) {}

  // 40011: the analysis-type dialog, then the run on OK. Nothing without a document.
  void OnCalculate();
  // UM_RUN_CALC (also called directly): the run with the selection already set; 0 in every case,
  // callers learn the outcome from the result store and the menu state.
  int OnRunCalculation();
  // Whether the last OnRunCalculation went through to its results (false after a rejected cell, a
  // stopped check or run, or without a document).
  bool LastRunCompleted() const { return m_lastRunCompleted; }

  // Command shown after a run when no figure command is enabled: the blank A3 sheet.
  static constexpr int kBlankSheetCommand = cmd::kFigureBlankA3;

 private:
  CommandHost& m_host;
  bool m_lastRunCompleted = false;
};
