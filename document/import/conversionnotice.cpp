// SPDX-License-Identifier: MIT
#include "document/import/conversionnotice.h"

#include "document/import/importpaths.h"
#include "document/import/importsettings.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"

namespace {

// "地層 N：name", N as the soil page counts the layers.
std::string LayerName(std::size_t index, const ConvertedLayer& layer) {
  // The stored name is cp932 and is turned into UTF-8 for the message box; an empty name is shown
  // as a placeholder. The index is zero-based, so layers[0] appears as "地層 1".
  const std::string name = layer.name.empty() ? "（名称なし）" : cp932::ToUtf8(layer.name);
  return "地層 " + std::to_string(index + 1) + "：" + name;
}

// Each entry starts on its own line, indented two spaces under the heading of its group.
std::string LayerLabel(std::size_t index, const ConvertedLayer& layer) {
  return "\n  " + LayerName(index, layer);
}

// Appends the named lines of a list, the ones beyond the limit counted in `unit`.
class CappedList {
 public:
  // The default unit counts layers; the skipped rows and the archive entries pass their own unit,
  // "行" and "件".
  explicit CappedList(const char* unit = "層") : m_unit(unit) {}
  // The count rises before the test, so the first kNoticeNamedLayers (12) lines are kept and every
  // later one is only counted.
  void Add(const std::string& line) {
    if (++m_count <= kNoticeNamedLayers) m_text += line;
  }
  // Uses < where Add uses <=: once 12 lines are named, no further line will be shown, so a heading
  // for a new group would stand alone and is dropped. Example: m_count 12, heading skipped; the
  // next Add makes 13 and appends nothing.
  void AddHeading(const std::string& heading) {
    if (m_count < kNoticeNamedLayers) m_text += heading;
  }
  int count() const { return m_count; }
  std::string Text() const {
    if (m_count <= kNoticeNamedLayers) return m_text;
    // Example: 15 lines added gives the first 12 and then "…ほか 3 層".
    return m_text + "\n  …ほか " + std::to_string(m_count - kNoticeNamedLayers) + " " + m_unit;
  }

 private:
  const char* m_unit;
  std::string m_text;
  int m_count = 0;
};

std::string GapHeading(UnitWeightGap gap) {
  switch (gap) {
    case UnitWeightGap::kNoSoilClass:
      return "\n 土質名称が土質区分テーブルにない：";
    case UnitWeightGap::kReferenceTablesNotUsed:
      return "\n 参考値テーブルを参照しない：";
    // The range file is named by the file name taken from the import settings at the time the
    // heading is built.
    case UnitWeightGap::kCodeInNoRange:
      return "\n 土質コードが" + importpath::FileName(GetImportSettings().rangeFilePath) +
             "のどの範囲にもない：";
    case UnitWeightGap::kNoReferenceValues:
      return "\n 参考値テーブルにその土質の単位体積重量がない：";
    // kNone has no heading; the callers only pass the four gaps.
    case UnitWeightGap::kNone:
      break;
  }
  return {};
}

const char* SkippedRowHeading(SkippedMapRow::What what) {
  switch (what) {
    case SkippedMapRow::kNoBottom:
      return "\n 下端深度がないため、地層にしていない：";
    case SkippedMapRow::kNoBlows:
      return "\n Ｎ値がないため、試験にしていない：";
    case SkippedMapRow::kNoTop:
      return "\n 上端深度がないため、試験にしていない：";
  }
  return "";
}

// The ground-map rows left out, grouped by what they lack, in the file's order.
std::string SkippedRowsText(const std::vector<SkippedMapRow>& rows) {
  CappedList list("行");
  for (SkippedMapRow::What what :
       {SkippedMapRow::kNoBottom, SkippedMapRow::kNoBlows, SkippedMapRow::kNoTop}) {
    bool headed = false;
    for (const SkippedMapRow& row : rows) {
      if (row.what != what) continue;
      // The flag puts the heading once, before the first row of its kind.
      if (!headed) list.AddHeading(SkippedRowHeading(what));
      headed = true;
      list.Add("\n  " + std::to_string(row.line) + "行目：" +
               (row.name.empty() ? "（名称なし）" : cp932::ToUtf8(row.name)));
    }
  }
  // With no rows left out there is no paragraph; AddParagraph then adds nothing.
  if (list.count() == 0) return {};
  return "次の行は値が「@」か空のため、地層や試験にしていません。確かめて下さい。" + list.Text();
}

std::string SkippedEntriesText(const std::vector<std::string>& entries) {
  CappedList list("件");
  for (const std::string& name : entries) list.Add("\n  " + name);
  if (list.count() == 0) return {};
  return "XMZファイルの次のファイルは、展開フォルダの外を指すため取り出していません。" + list.Text();
}

// The tests below every logged layer, named by their start depth to the centimetre, with the
// layer whose values they took.
std::string TestsBelowLogText(const std::vector<ConvertedLayer>& layers) {
  // FormatConvertedProject files every test below the log under the layer LayerOfTest returns, the
  // same deepest layer for each, so the first layer found holds them all.
  for (std::size_t k = 0; k < layers.size(); ++k) {
    if (layers[k].testsBelowLog.empty()) continue;
    CappedList list("件");
    // "%.2f" gives the depth to the centimetre, e.g. 12.3 as "12.30m".
    for (double top : layers[k].testsBelowLog) list.Add("\n  深度 " + cnum::Format("%.2f", top) + "m");
    return "次の試験は地盤データの最下端より深いため、\n最下層（" + LayerName(k, layers[k]) +
           "）の値で設定しました。確かめて下さい。" + list.Text();
  }
  return {};
}

// Paragraphs of the notice, a blank line between them.
void AddParagraph(std::string& notice, const std::string& paragraph) {
  // An empty paragraph adds neither text nor a blank line, so the separator appears only between
  // two real paragraphs.
  if (paragraph.empty()) return;
  if (!notice.empty()) notice += "\n\n";
  notice += paragraph;
}

}  // namespace

std::string ConversionNotice(const std::vector<ConvertedLayer>& layers, const ImportLeftOut& leftOut) {
  std::string notice;
  // Paragraph order: skipped rows, skipped archive entries, layers classed by main soil, layers
  // without a unit weight, tests below the log, layers without grain values.
  AddParagraph(notice, SkippedRowsText(leftOut.rows));
  AddParagraph(notice, SkippedEntriesText(leftOut.entries));
  CappedList byMainSoil;
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const ConvertedLayer& layer = layers[k];
    // Only layers whose class came from their main soil are listed here; others found their class
    // directly or not at all.
    if (layer.soilClassFound == SoilClassFound::kMainSoil)
      byMainSoil.Add(LayerLabel(k, layer) + " → " + cp932::ToUtf8(layer.soilClassName) + "として設定");
  }
  CappedList withoutWeight;
  // kNone is left out of the groups, so a layer with a unit weight is never listed.
  for (UnitWeightGap gap : {UnitWeightGap::kNoSoilClass, UnitWeightGap::kReferenceTablesNotUsed,
                            UnitWeightGap::kCodeInNoRange, UnitWeightGap::kNoReferenceValues}) {
    bool headed = false;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      if (layers[k].gap != gap) continue;
      if (!headed) withoutWeight.AddHeading(GapHeading(gap));
      headed = true;
      // The code is what the user looks for in the range file and the parameter table.
      const bool showCode = gap == UnitWeightGap::kCodeInNoRange || gap == UnitWeightGap::kNoReferenceValues;
      const std::string code = showCode ? "（土質コード " + std::to_string(layers[k].soilCode) + "）" : "";
      withoutWeight.Add(LayerLabel(k, layers[k]) + code);
    }
  }
  CappedList withoutGrain;
  for (std::size_t k = 0; k < layers.size(); ++k)
    if (layers[k].grainValuesMissing) withoutGrain.Add(LayerLabel(k, layers[k]));
  if (byMainSoil.count() > 0)
    AddParagraph(
        notice,
        "次の地層は土質名称が土質区分テーブルにないため、\n主な土質の区分で設定しました。確かめて下さい。" +
            byMainSoil.Text());
  if (withoutWeight.count() > 0)
    AddParagraph(
        notice,
        "次の地層は単位体積重量が設定されていません。\n計算の前に、地盤データでγt、γsatを入力して下さい。" +
            withoutWeight.Text());
  AddParagraph(notice, TestsBelowLogText(layers));
  // Without them the calculation takes the test for clean sand.
  if (withoutGrain.count() > 0)
    AddParagraph(notice,
                 "次の地層の試験は粒度（Ｆｃ、Ｄ５０、Ｄ１０）が設定されていないため、\n"
                 "きれいな砂として判定されます。計算の前に、地層データで入力して下さい。" +
                     withoutGrain.Text());
  // Empty when every list and paragraph was empty.
  return notice;
}
