// SPDX-License-Identifier: MIT
// The library-wide state of the table pages (one instance; everything runs on the host's
// user-interface thread).
#pragma once

#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "document/reftable.h"
#include "tables/tablepage.h"
#include "tables/tabwerk.h"

class TSoilDataTbl;
class TSoilPropertyTbl;
class TUserTableDlg;

struct TabwerkLibrary {
  std::array<QPointer<TablePage>, kTablePageCount> pages;
  // The controls of the soil layer and test data pages (children of their pages).
  QPointer<TSoilDataTbl> soilForm;
  QPointer<TSoilPropertyTbl> propForm;
  // The reference-value dialog while it is open.
  TUserTableDlg* userTableDialog = nullptr;
  // Record pointers of each page's last Transfer or Get call.
  std::array<BoringRecord*, kTablePageCount> documents{};
  std::array<StandardParamRecord*, kTablePageCount> params{};

  // Paths given to CreateSoilTable (UTF-8 file-system names, kept whole).
  std::string layerNamePath;
  std::string cgsReferenceFolder;
  std::string siReferenceFolder;

  int unitMode = 1;  // 1 SI, 0 gravitational
  // The reference-value table files of the unit's folder and the one selected (-1: none).
  std::vector<std::string> referenceFiles;
  int selectedReferenceFile = -1;
  int showFillColumn = 1;
  bool referenceUse = false;
  bool referenceOverwrite = false;
  // Name of the chosen reference-value table file; the address goes out with UM_LOAD_USER_TABLE.
  std::array<char, 128> referenceFileName{};

  // The reference-value list as last handed over, copied (see usertablecopy.h).
  std::vector<RefValueNode> userTable;

  // History lists of the soil layer page and the present texts of its title and boring fields
  // (cp932).
  std::vector<std::string> titleHistory;
  std::vector<std::string> boringHistory;
  std::string currentTitle;
  std::string currentBoring;
};

TabwerkLibrary& Library();

// The page's partner that a numeric-entry report hides (soil <-> test data), else nullptr.
TablePage* ReportCounterpart(TablePageIndex index);
