// SPDX-License-Identifier: MIT
// The soil layer page without its widgets: the layer grid (7 columns; layer k in grid row k + 1),
// the texts of its edit fields, the selected cell, the one-row layer clipboard and the rules that
// move all of it to and from a BoringRecord. Every text is cp932.
//
// Grid columns: 1 bottom depth (GL-m), 2 soil name (83 bytes), 3 γt, 4 γsat, 5 non-liquefiable
// flag, 6 fill flag. Each layer row also carries the layer's reference code, which the page does
// not show but which moves with the row when rows are inserted, cut or pasted.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tables/gridsheet.h"
#include "tables/sheetcommon.h"

struct BoringRecord;

struct SoilFields {
  std::string title;       // typed up to 100 bytes, stored cut to 83
  std::string boring;      // stored cut to 23 bytes
  std::string height;      // ground elevation, m
  std::string waterLevel;  // groundwater level, GL-m
  std::string layerCount;
  std::string overloadHeight;    // fill thickness, m
  std::string overloadGamma;     // fill unit weight
  bool fillTopIsSurface = true;  // (a) the fill top is the ground surface; else (b)
};

class SoilLayerSheet : public GridSheet {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kBottom = 1, kName = 2, kGammaT = 3, kGammaSat = 4, kNonLiquefiable = 5, kFill = 6;
  static constexpr std::size_t kTitleTypedBytes = 100;
  static constexpr std::size_t kNameBytes = 83;

  SoilLayerSheet();

  SoilFields fields;

  // Unit row of the γt and γsat columns: 1 SI "(kN/m3)", 0 gravitational "(tf/m3)".
  void setUnitMode(int si);

  // Record to page: fields, layer rows (rows after the last layer emptied), reference codes; the
  // layer clipboard is emptied and the selection forgotten.
  void Transfer(const BoringRecord& document);
  // Page to record. On a text that is not a number, returns the report text (UTF-8) and leaves
  // the record exactly as it was; otherwise writes every field the page owns and returns nothing.
  // The layer count becomes that of the last row with a bottom depth (also in fields.layerCount).
  std::optional<std::string> Get(BoringRecord& document);

  // Enter with the bottom column of a data row selected: an empty non-liquefiable cell gets "0".
  void EnterKey();
  // Reference code of the layer in a grid row (cp932, at most 11 bytes).
  const std::string& referenceCode(int row) const;
  void setReferenceCode(int row, std::string_view code);

 protected:
  bool readRowIntoClipboard(int row) override;
  void writeClipboardToRow(int row) override;
  void moveRowsDown(int row) override;
  void moveRowsUp(int row) override;
  void clearRow(int row) override;

 private:
  struct LayerClip {
    double bottom = -1, gammaT = -1, gammaSat = -1;
    std::string name;
    int nonLiquefiable = -1, fill = -1;
    std::string code;
  };
  std::array<std::string, 2 + 100> m_codes;  // by grid row
  LayerClip m_clipboard;
};
