// SPDX-License-Identifier: MIT
// The gas and manufacturing page's controls (tab 7): the horizontal design seismic coefficient kh
// of the high-pressure gas guideline (β1, β2, β3; levels 1 and 2) and of the manufacturing facility
// guideline (α0, α1a, α1b, α2, α3; levels 1 and 2), each computed by seismicrules.h or entered
// directly. A selection of one level is copied to the same position of the other level.
#pragma once

#include <QWidget>
#include <optional>

#include "document/boringrecord.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TablePage;

class TGasParamTable : public QWidget {
 public:
  explicit TGasParamTable(TablePage* page);

  // TransferStructTbl9 / GetStructTbl9 (1 done, 0 after the numeric-entry report; a refused entry
  // stores nothing). A block without direct input stores the kh its selections give; only a
  // ticked block's kh edit takes typing and is read. A stored direct kh below 0 leaves its edit
  // empty, so that the next Get reports it.
  void Transfer(const BoringRecord& document);
  int Get(BoringRecord& document);

  // Shows kh of a block: with its direct box ticked the value v rounded (nothing for v < 0),
  // otherwise the coefficient of its selections. v is a stored kh, or -1 from a change.
  void CalcKh_L1(double v);
  void CalcKh_L2(double v);
  void CalcKh_L1S(double v);
  void CalcKh_L2S(double v);

 private:
  struct GasRow {
    QComboBox* beta[3];
    QLineEdit* kh;
    QCheckBox* direct;
  };
  struct PlantRow {
    QLineEdit* alpha0;
    QComboBox* alpha[4];  // α1a, α1b, α2, α3
    QLineEdit* kh;
    QCheckBox* direct;
  };
  // The kh of a block's selections, rounded to two decimals; nothing for a manufacturing block
  // whose α0 is not a number.
  double ComputedGasKh(int level) const;
  std::optional<double> ComputedPlantKh(int level) const;
  void CalcGas(int level, double v);
  void CalcPlant(int level, double v);
  void SelectorChanged(bool gas, int level, int position);
  // A ticked direct box enables the block's kh edit and disables its selectors (and α0); a
  // cleared one does the reverse.
  void ApplyDirectState(bool gas, int level);
  void DirectChanged(bool gas, int level);

  TablePage* m_page;
  GasRow m_gas[2];
  PlantRow m_plant[2];
};
