// SPDX-License-Identifier: MIT
#include "tables/soillayersheet.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/pageentries.h"
#include "platform/cp932text.h"
#include "tables/cellnumber.h"

namespace {

// Holds the soil layer grid's cell and field texts and converts between them and a BoringRecord.
// Row 0 holds the column titles, row 1 the units, and layer k sits in row k + 1. Beside the cells,
// m_codes keeps a reference code per grid row, and every transfer, copy, paste, move and clear
// carries the code with its row. Transfer writes a record into the fields and cells. Get reads
// them into a copy of the record and assigns it only when every entry parses, otherwise returning
// the first bad entry's report.
const char* const kTitles[SoilLayerSheet::kColumns] = {"",     "下端深度",       "土質名称",  "γt",
                                                       "γsat", "非液状化層指定", "埋立・盛土"};
constexpr int kFirstRow = GridCells::kFixedRows;
constexpr int kLastRow = GridCells::kFixedRows + kMaxLayers - 1;  // 101

std::string Cp932(const char* utf8) { return cp932::FromUtf8(utf8); }

// A negative value shows as an empty cell.
std::string IntegerOrEmpty(int value) { return value < 0 ? std::string() : cellnum::FormatInt(value); }

}  // namespace

// Row 0 gets the titles and row 1 the depth unit; setUnitMode(1) puts the SI gamma units in row 1.
SoilLayerSheet::SoilLayerSheet() : GridSheet(kColumns, kMaxLayers) {
  m_cells.setMaxBytes(kName, kNameBytes);
  for (int c = 1; c < kColumns; ++c) m_cells.setCell(c, 0, Cp932(kTitles[c]));
  m_cells.setCell(kBottom, 1, "(GL-m)");
  setUnitMode(1);
  m_cells.numberRows();
}

void SoilLayerSheet::setUnitMode(int si) {
  const char* unit = si ? "(kN/m3)" : "(tf/m3)";
  m_cells.setCell(kGammaT, 1, unit);
  m_cells.setCell(kGammaSat, 1, unit);
}

const std::string& SoilLayerSheet::referenceCode(int row) const {
  static const std::string kNone;
  // Rows outside the data rows give a shared empty code instead of indexing m_codes.
  return row >= kFirstRow && row <= kLastRow ? m_codes[static_cast<std::size_t>(row)] : kNone;
}

void SoilLayerSheet::setReferenceCode(int row, std::string_view code) {
  // Codes are cut to 11 cp932 bytes; rows outside the data rows are ignored.
  if (row >= kFirstRow && row <= kLastRow) m_codes[static_cast<std::size_t>(row)] = cp932::Cut(code, 11);
}

void SoilLayerSheet::Transfer(const BoringRecord& document) {
  // Clearing the clipboard keeps a row copied from the previous record from being pasted into this
  // one.
  emptyClipboard();
  forgetSelection();
  fields.title = document.title.Str();
  fields.boring = document.boringNo.Str();
  fields.height = cellnum::Format(document.groundElevation);
  fields.waterLevel = cellnum::Format(document.groundwaterDepth);
  fields.layerCount = cellnum::FormatInt(document.layerCount);
  fields.overloadHeight = cellnum::Format(document.fillThickness);
  fields.overloadGamma = cellnum::Format(document.fillUnitWeight);
  fields.fillTopIsSurface = document.fillTopIsSurface == 1;

  const GridCells::Batch batch(m_cells);
  // Visible rows follow the count text; if VisibleRowsForCount cannot read it, 3 rows show.
  m_cells.setVisibleRows(VisibleRowsForCount(m_cells, fields.layerCount).value_or(3));
  // The clamped count decides which rows are filled. Count 3 fills rows 2 to 4 and clears every
  // later row and its code.
  const int count = std::clamp(static_cast<int>(document.layerCount), 0, kMaxLayers);
  for (int k = 1; k <= kMaxLayers; ++k) {
    const int row = k + 1;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (k > count) {
      m_cells.clearRow(row);
      m_codes[static_cast<std::size_t>(row)].clear();
      continue;
    }
    m_cells.setCell(kBottom, row, ShownText(pageentry::kLayerBottom, document.layerBottom[i]));
    m_cells.setCell(kName, row, document.layerName[i].View());
    m_cells.setCell(kGammaT, row, ShownText(pageentry::kGammaT, document.gammaT[i]));
    m_cells.setCell(kGammaSat, row, ShownText(pageentry::kGammaSat, document.gammaSat[i]));
    m_cells.setCell(kNonLiquefiable, row, cellnum::FormatInt(document.nonLiquefiable[i]));
    m_cells.setCell(kFill, row, cellnum::FormatInt(document.fillLayer[i]));
    m_codes[static_cast<std::size_t>(row)] = document.userClassCode[i].Str();
  }
}

std::optional<std::string> SoilLayerSheet::Get(BoringRecord& document) {
  // Read into a copy: a bad entry must leave the record as it was.
  BoringRecord result = document;
  // Title and boring are assigned before any number is checked, but only into the copy.
  EntryReader read;
  result.title.Assign(fields.title);
  result.boringNo.Assign(fields.boring);
  double height = 0, water = 0, fillThickness = 0, fillWeight = 0;
  int count = 0;
  read.number(fields.height, pageentry::kGroundElevation, &height);
  read.number(fields.waterLevel, pageentry::kGroundwaterDepth, &water);
  read.integer(fields.layerCount, pageentry::kLayerCount, &count);
  read.number(fields.overloadHeight, pageentry::kFillThickness, &fillThickness);
  read.number(fields.overloadGamma, pageentry::kFillUnitWeight, &fillWeight);
  if (read.failed()) return read.report();
  result.groundElevation = height;
  // A negative groundwater depth is stored as 0.
  result.groundwaterDepth = std::max(water, 0.0);
  result.fillThickness = fillThickness;
  result.fillUnitWeight = fillWeight;
  result.fillTopIsSurface = fields.fillTopIsSurface ? 1 : 0;

  // A negative count is no count; the rows decide when any bottom is filled.
  count = std::clamp(count, 0, kMaxLayers);
  // Scanning up from the last row, the last filled bottom overrides the typed count. A bottom in
  // row 6 makes the count 5, in the record and in the field text. With no bottom filled, the
  // clamped typed count stays.
  for (int row = kLastRow; row >= kFirstRow; --row)
    if (!m_cells.isEmpty(kBottom, row)) {
      count = row - 1;
      fields.layerCount = cellnum::FormatInt(count);
      break;
    }
  result.layerCount = count;

  // Each counted layer needs a bottom, γt and γsat that parse, or the entry's empty value for an
  // empty cell. The first failure returns its report and leaves document unchanged.
  for (int k = 1; k <= count; ++k) {
    const int row = k + 1;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    double bottom = 0, gammaT = 0, gammaSat = 0;
    if (!read.cellNumber(m_cells, kBottom, row, pageentry::kLayerBottom, &bottom) ||
        !read.cellNumber(m_cells, kGammaT, row, pageentry::kGammaT, &gammaT) ||
        !read.cellNumber(m_cells, kGammaSat, row, pageentry::kGammaSat, &gammaSat))
      return read.report();
    result.layerBottom[i] = bottom;
    result.layerName[i].Assign(m_cells.cell(kName, row), kNameBytes);
    result.gammaT[i] = gammaT;
    result.gammaSat[i] = gammaSat;
    // An empty flag cell means liquefaction is calculated: a layer typed in without its flag must
    // not drop out of the assessment unseen.
    const std::string& liquefaction = m_cells.cell(kNonLiquefiable, row);
    result.nonLiquefiable[i] = liquefaction.empty() || liquefaction == "0" ? 0 : 1;
    // The fill flag is 0 only for the text "0"; an empty cell or any other text marks a fill
    // layer.
    result.fillLayer[i] = m_cells.cell(kFill, row) == "0" ? 0 : 1;
    result.userClassCode[i].Assign(m_codes[static_cast<std::size_t>(row)]);
  }
  // Only a fully read record replaces the caller's.
  document = result;
  return std::nullopt;
}

void SoilLayerSheet::EnterKey() {
  const int row = selectedDataRow();
  if (row < 0 || selectedColumn() != kBottom) return;
  // A new layer thus starts flagged for the liquefaction calculation.
  if (m_cells.isEmpty(kNonLiquefiable, row)) m_cells.setCell(kNonLiquefiable, row, "0");
}

// An empty cell leaves its clip field as LayerClip starts it. A text that does not parse sets the
// sheet's message, returns false and keeps the clipboard as it was.
bool SoilLayerSheet::readRowIntoClipboard(int row) {
  LayerClip clip;
  auto number = [&](int column, double* out) {
    const std::string& text = m_cells.cell(column, row);
    if (text.empty()) return true;
    const std::optional<double> value = cellnum::Parse(text);
    if (!value)
      setMessage(NotANumberMessage(text));
    else
      *out = *value;
    return value.has_value();
  };
  auto integer = [&](int column, int* out) {
    const std::string& text = m_cells.cell(column, row);
    if (text.empty()) return true;
    const std::optional<int> value = cellnum::ParseInt(text);
    if (!value)
      setMessage(NotAnIntegerMessage(text));
    else
      *out = *value;
    return value.has_value();
  };
  if (!number(kBottom, &clip.bottom) || !number(kGammaT, &clip.gammaT) ||
      !number(kGammaSat, &clip.gammaSat) || !integer(kNonLiquefiable, &clip.nonLiquefiable) ||
      !integer(kFill, &clip.fill))
    return false;
  // The name is cut to kNameBytes, and the row's reference code travels with it.
  clip.name = cp932::Cut(m_cells.cell(kName, row), kNameBytes);
  clip.code = referenceCode(row);
  m_clipboard = clip;
  return true;
}

void SoilLayerSheet::writeClipboardToRow(int row) {
  const LayerClip& clip = m_clipboard;
  const GridCells::Batch batch(m_cells);
  // Number and integer fields go back through FormatOrEmpty and IntegerOrEmpty, so an empty source
  // cell can come back empty.
  m_cells.setCell(kBottom, row, cellnum::FormatOrEmpty(clip.bottom));
  m_cells.setCell(kName, row, clip.name);
  m_cells.setCell(kGammaT, row, cellnum::FormatOrEmpty(clip.gammaT));
  m_cells.setCell(kGammaSat, row, cellnum::FormatOrEmpty(clip.gammaSat));
  m_cells.setCell(kNonLiquefiable, row, IntegerOrEmpty(clip.nonLiquefiable));
  m_cells.setCell(kFill, row, IntegerOrEmpty(clip.fill));
  m_codes[static_cast<std::size_t>(row)] = clip.code;
}

// The reference codes move with their rows.
void SoilLayerSheet::moveRowsDown(int row) {
  GridSheet::moveRowsDown(row);
  // Walking up from the last row moves each code before its slot is overwritten; the last row's
  // code is dropped.
  for (int r = kLastRow; r > row; --r)
    m_codes[static_cast<std::size_t>(r)] = m_codes[static_cast<std::size_t>(r - 1)];
}

void SoilLayerSheet::moveRowsUp(int row) {
  GridSheet::moveRowsUp(row);
  // Walking down from row pulls each lower code up; row's code is overwritten and the last row
  // keeps its own.
  for (int r = row; r < kLastRow; ++r)
    m_codes[static_cast<std::size_t>(r)] = m_codes[static_cast<std::size_t>(r + 1)];
}

void SoilLayerSheet::clearRow(int row) {
  GridSheet::clearRow(row);
  // Codes of rows outside the data rows are left untouched.
  if (row >= kFirstRow && row <= kLastRow) m_codes[static_cast<std::size_t>(row)].clear();
}
