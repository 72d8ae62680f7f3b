// SPDX-License-Identifier: MIT
// The test data page without its widgets: the test grid (17 columns; test i in grid row i + 1),
// the test count text, the fines-measure choice, the selected cell, the one-row clipboard, and the
// rules that move them to and from a BoringRecord. Every text is cp932.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/gridsheet.h"
#include "tables/sheetcommon.h"

struct BoringRecord;
struct RefValueNode;

class TestDataSheet : public GridSheet {
 public:
  static constexpr int kColumns = 17;
  enum Column {
    kStart = 1,
    kPenetration,
    kNValue,
    kCalcDepth,
    kFc,
    kSilt,
    kClay,
    kD50,
    kD10,
    kIp,
    kRl,
    kFormula,
    kTauMax,
    kGrading,
    kNef,
    kLGiven
  };
  // The fines measure the calculation takes: Fc ("細粒分") or silt + clay ("粘土分+シルト分").
  enum FinesMeasure { kFinesContent = 1, kSiltAndClay = 2 };

  TestDataSheet();

  std::string countText;
  FinesMeasure finesMeasure = kFinesContent;
  // Whether a data cell is drawn as inactive (grey) under the present fines measure.
  bool isInactive(int column, int row) const;

  // Record to page. The fines measure follows the record's Fc setting (2: silt + clay, anything
  // else: Fc); the τmax unit row follows its unit system.
  void Transfer(const BoringRecord& document);
  // Page to record: as SoilLayerSheet::Get. The fines measure is written into the Fc setting; the
  // calculation depth of every test is recomputed and written into its cell.
  std::optional<std::string> Get(BoringRecord& document);

  // Enter on the selected cell. `document` supplies the layers (their bottoms and reference codes
  // as stored, not as the soil grid shows them) and `referenceValues` the reference table; the
  // reference fill runs only when `useReference` is set and the table is not empty, and takes the
  // layer that holds the calculation depth as the calculation places it (numlib/layermembership.h).
  void EnterKey(const BoringRecord* document, bool useReference,
                const std::vector<RefValueNode>& referenceValues);

  // Writes the reference values Fc, Pc, D50, D10 and Ip into a row: into every cell when
  // `overwrite`, else into empty ones. Silt is never filled.
  void fillReference(int row, const RefValueNode& node, bool overwrite);

 protected:
  bool readRowIntoClipboard(int row) override;
  void writeClipboardToRow(int row) override;

 private:
  struct TestClip {
    double reals[kColumns] = {};  // by column; -1 for an empty cell
    int formula = -1;
    double tauMax = 0;
    int grading = 0;
  };
  void tauUnit(int unitSystem);

  TestClip m_clipboard;
};
