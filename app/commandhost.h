// SPDX-License-Identifier: MIT
// What the file and calculation commands need from the main frame beyond FrameHost. The frame
// implements it (through a thin adapter) and forwards its command handlers to CFileCommands and
// CCalcCommand; tests give the commands a host of their own.
#pragma once

#include <string>

#include "app/framehost.h"

class CAsciiDB;
class CCaliculate;
class QWidget;

class CommandHost : public virtual FrameHost {
 public:
  // The frame: parent of the command dialogs and owner of the boxes shown over the frame itself
  // (such as the notice that the borehole was deepened for the calculation); every other box goes
  // to GetMessageOwner.
  virtual QWidget* FrameWidget() = 0;

  // The current data file: the path that Save overwrites and the name the title shows.
  virtual std::string DataFilePath() = 0;
  virtual std::string DataFileName() = 0;
  virtual void SetDataFile(const std::string& path, const std::string& name) = 0;

  virtual CAsciiDB& AsciiDB() = 0;
  virtual CCaliculate& Calculator() = 0;
  // Whether the last run met a τmax value (the τmax figure and list commands depend on it).
  virtual void SetTauMaxGiven(int given) = 0;

  // Places the soil page and, when it has a window, hands g_Document and g_StandardParams to every
  // page (TransferStructTbl1 ... 9, without 7). Returns whether the soil page has a window.
  virtual bool RefreshPages() = 0;
  // TransferStructTbl1 and 2 only: the soil and test pages show the document again.
  virtual void TransferLayerPages() = 0;
  virtual void LoadNameTable() = 0;
  virtual void SaveNameTable() = 0;
  // Hides every page and the figure and list windows and shows the frame alone.
  virtual void HideAllViews() = 0;
  // Hides the figure and list windows; true when one of them was visible.
  virtual bool HideResultViews() = 0;
  // The first enabled figure command of the figure command table, -1 when none is enabled.
  virtual int FindFirstFigureCommand() = 0;
  // Sends WM_COMMAND with the command to the frame.
  virtual void SendCommand(int command) = 0;
};

// Menu states of the frame.
namespace menustate {
constexpr int kNoDocument = 0;
constexpr int kNewDocument = 1;
constexpr int kOpened = 2;
constexpr int kCalculated = 3;
}  // namespace menustate
