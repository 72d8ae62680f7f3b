// SPDX-License-Identifier: MIT
#include "lithora/pagespecs.h"

#include <cstddef>

#include "lithora/bearingrecord.h"

namespace lithora {

namespace {

// Describes the six pages as data. A SectionSpec gives each single field's caption, kind, record
// offset, text bytes, error message and position, plus the grid columns and the clipboard columns.
// A PageLayout gives the title, column count, fixed rows, widths, header captions and grid
// placement. Record positions are byte offsets into BearingProjectRecord taken with offsetof.
// SpecOf and LayoutOf build all six once, in static arrays indexed by PageIndex, so each array
// must keep the enum's order.
#define AT(field) offsetof(BearingProjectRecord, field)
// The size of one stored value for each kind. kName and kSymbol are whole ShortString slots, so a
// text column's fourth value is the size of one row's slot.
constexpr std::size_t kReal = sizeof(double);
constexpr std::size_t kInt = sizeof(std::int32_t);
constexpr std::size_t kName = sizeof(ShortString<81>);
constexpr std::size_t kSymbol = sizeof(ShortString<9>);

// A real field stores no text, so its text byte count is 0.
FieldSpec RealField(const char* label, std::size_t offset, const char* message, int x, int y) {
  return {label, CellKind::kReal, offset, 0, message, x, y};
}

// A real column shown empty when negative and read as 0 when empty.
ColumnSpec OptionalReal(int column, std::size_t offset, const char* message) {
  return {column, CellKind::kReal, offset, kReal, 0, Shown::kEmptyWhenNegative, CellRule::kDefault,
          0,      message};
}
// Column 1 of the four design pages: a required real value, whose message ends in the
// bottom-elevation caption.
ColumnSpec ElevationColumn(std::size_t offset) {
  return {1,
          CellKind::kReal,
          offset,
          kReal,
          0,
          Shown::kEmptyFrom9999,
          CellRule::kRequired,
          0,
          "行目で［地層下面標高］が数値ではありません！"};
}
// An 81-byte text column. It has no message, so its last member takes its default.
ColumnSpec NameColumn(int column, std::size_t offset) {
  return {column, CellKind::kText, offset, kName, 81, Shown::kAlways, CellRule::kDefault};
}
ClipSpec ClipReal(int column) { return {column, CellKind::kReal, 0, -1.0, ClipEmpty::kBelowZero}; }
ClipSpec ClipElevation() { return {1, CellKind::kReal, 0, 9999.9, ClipEmpty::kFrom9999}; }
ClipSpec ClipText(int column, std::size_t bytes) {
  return {column, CellKind::kText, bytes, 0, ClipEmpty::kBelowZero};
}

const char* const kGammaT = "行目で［γt］が数値ではありません！";
const char* const kGammaSat = "行目で［γsat］が数値ではありません！";

// The ground page has five fields. The layer grid has six columns: depth, soil name, two unit
// weights, a 9-byte symbol and a layer number.
SectionSpec GroundSpec() {
  SectionSpec spec;
  spec.fields = {
      {"タイトル", CellKind::kText, AT(title), 81, "", 12, 10},
      {"ボーリングＮｏ．", CellKind::kText, AT(boring), 21, "", 12, 44},
      RealField("地盤標高(m)", AT(groundElevation), "［地盤標高］が数値ではありません！", 12, 78),
      RealField("地下水位(GL-m)", AT(waterLevel), "［地下水位］が数値ではありません！", 330, 78),
      {"土層数", CellKind::kInteger, AT(layerCount), 0, "［土層数］が数値ではありません！", 12, 112},
  };
  // countField is an index into spec.fields. Here 4 is the fifth field, the integer at layerCount,
  // which countOffset names again.
  spec.countField = 4;
  spec.countOffset = AT(layerCount);
  spec.columns = {
      {1, CellKind::kReal, AT(layerBottom), kReal, 0, Shown::kEmptyWhenNegative, CellRule::kRequired, 0,
       "行目で［下端深度］が数値ではありません！"},
      NameColumn(2, AT(soilName)),
      {3, CellKind::kReal, AT(layerGammaT), kReal, 0, Shown::kAlways, CellRule::kDefault, 0, kGammaT},
      {4, CellKind::kReal, AT(layerGammaSat), kReal, 0, Shown::kAlways, CellRule::kDefault, 0, kGammaSat},
      {5, CellKind::kText, AT(layerSymbol), kSymbol, 9, Shown::kAlways, CellRule::kDefault},
      {6, CellKind::kInteger, AT(layerNumber), kInt, 0, Shown::kEmptyUnlessPositive, CellRule::kCarryAbove, 1,
       "行目で［地層番号］が数値ではありません！"},
  };
  // Column 6 holds an integer in the grid but is copied as 9-byte text.
  spec.clipboard = {ClipReal(1), ClipText(2, 81), ClipReal(3), ClipReal(4), ClipText(5, 9), ClipText(6, 9)};
  return spec;
}

// The strata page has a single count field (index 0) and eleven grid columns. Columns 11 and 12
// are left out, and 13 and 14 use CellRule::kNotRead.
SectionSpec StrataSpec() {
  SectionSpec spec;
  spec.fields = {{"計算深度の個数", CellKind::kInteger, AT(testCount), 0,
                  "［計算深度の個数］が数値ではありません！", 12, 12}};
  spec.countField = 0;
  spec.countOffset = AT(testCount);
  auto required = [](int column, std::size_t offset, const char* message) {
    return ColumnSpec{
        column, CellKind::kReal, offset, kReal, 0, Shown::kEmptyWhenNegative, CellRule::kRequired,
        0,      message};
  };
  ColumnSpec fc = OptionalReal(5, AT(testFc), "行目で［Ｆｃ］が数値ではありません！");
  // Fc's rule names its two operand columns: 6 (silt) and 7 (clay).
  fc.rule = CellRule::kSumOfOperands;
  fc.operandA = 6;
  fc.operandB = 7;
  // Computed depth has no message. Its rule takes columns 1 (start depth) and 2 (penetration) as
  // operands.
  ColumnSpec depth{4, CellKind::kReal,           AT(testDepth),          kReal,
                   0, Shown::kEmptyWhenNegative, CellRule::kDerivedDepth};
  depth.operandA = 1;
  depth.operandB = 2;
  // Silt and clay are read before Fc, whose empty cell takes their sum.
  spec.columns = {
      required(1, AT(testStart), "行目で［開始深度］が数値ではありません！"),
      required(2, AT(testPenetration), "行目で［貫入量］が数値ではありません！"),
      {3, CellKind::kInteger, AT(testN), kInt, 0, Shown::kEmptyWhenNegative, CellRule::kRequired, 0,
       "行目で［Ｎ値］が数値ではありません！"},
      depth,
      OptionalReal(6, AT(testSilt), "行目で［シルト分］が数値ではありません！"),
      OptionalReal(7, AT(testClay), "行目で［粘土分］が数値ではありません！"),
      fc,
      OptionalReal(8, AT(testPhi), "行目で［φ]が数値ではありません！"),
      OptionalReal(9, AT(testE), "行目で［Ｅ］が数値ではありません！"),
      OptionalReal(10, AT(testNu), "行目で［ﾎﾟｱｿﾝ比］が数値ではありません！"),
      {13, CellKind::kText, AT(testSymbol), kSymbol, 9, Shown::kAlways, CellRule::kNotRead},
      {14, CellKind::kInteger, AT(testLayerNumber), kInt, 0, Shown::kEmptyUnlessPositive, CellRule::kNotRead},
  };
  // The N-value column is copied as an integer with -1. Column 14 is not in the clipboard list.
  spec.clipboard = {ClipReal(1),  ClipReal(2),    {3, CellKind::kInteger, 0, -1, ClipEmpty::kBelowZero},
                    ClipReal(4),  ClipReal(5),    ClipReal(6),
                    ClipReal(7),  ClipReal(8),    ClipReal(9),
                    ClipReal(10), ClipText(13, 9)};
  return spec;
}

// No countField is set here; only the count's record offset is given.
SectionSpec BearingSpec() {
  SectionSpec spec;
  spec.fields = {
      RealField("載荷面標高 (m)", AT(bearingSurface), "［載荷面標高］が数値ではありません！", 12, 10),
      RealField("基礎長辺長さ (m)", AT(bearingLongSide), "［基礎長辺長さ］が数値ではありません！", 12, 44),
      RealField("基礎短辺長さ (m)", AT(bearingShortSide), "［基礎短辺長さ］が数値ではありません！", 12, 78),
  };
  spec.countOffset = AT(bearingCount);
  spec.columns = {ElevationColumn(AT(bearingBottom)),
                  NameColumn(2, AT(bearingName)),
                  OptionalReal(3, AT(bearingGammaT), kGammaT),
                  OptionalReal(4, AT(bearingGammaSat), kGammaSat),
                  OptionalReal(5, AT(bearingC), "行目で［粘着力］が数値ではありません！"),
                  OptionalReal(6, AT(bearingPhi), "行目で［内部摩擦角］が数値ではありません！")};
  spec.clipboard = {ClipElevation(), ClipText(2, 81), ClipReal(3), ClipReal(4), ClipReal(5), ClipReal(6)};
  return spec;
}

SectionSpec ImmediateSpec() {
  SectionSpec spec;
  // The page's order, not the record's: the load comes before the foundation sides.
  spec.fields = {
      RealField("載荷面標高 (m)", AT(immediateSurface), "［載荷面標高］が数値ではありません！", 12, 10),
      RealField("不動層上面標高 (m)", AT(immediateBaseTop), "［不動層上面標高］が数値ではありません！", 12,
                44),
      RealField("載荷過重 (tf/m2)", AT(immediateLoad), "［載荷荷重］が数値ではありません！", 12, 78),
      RealField("基礎長辺長さ (m)", AT(immediateLongSide), "［基礎長辺長さ］が数値ではありません！", 12, 112),
      RealField("基礎短辺長さ (m)", AT(immediateShortSide), "［基礎短辺長さ］が数値ではありません！", 12,
                146),
  };
  spec.countOffset = AT(immediateCount);
  spec.columns = {ElevationColumn(AT(immediateBottom)), NameColumn(2, AT(immediateName)),
                  OptionalReal(3, AT(immediateE), "行目で［弾性係数］が数値ではありません！"),
                  OptionalReal(4, AT(immediateNu), "行目で［ﾎﾟｱｿﾝ比］が数値ではありません！")};
  spec.clipboard = {ClipElevation(), ClipText(2, 81), ClipReal(3), ClipReal(4)};
  return spec;
}

// Column 5 is an integer and column 6 a second 81-byte name.
SectionSpec ConsolidationSpec() {
  SectionSpec spec;
  spec.fields = {
      RealField("載荷面標高 (m)", AT(consolidationSurface), "［載荷面標高］が数値ではありません！", 12, 10),
      RealField("荷重位置（左） (m)", AT(consolidationLeft), "［載荷位置左］が数値ではありません！", 12, 44),
      RealField("荷重位置（右） (m)", AT(consolidationRight), "［載荷位置右］が数値ではありません！", 12, 78),
      RealField("荷重 (tf/m2)", AT(consolidationLoad), "［過重］が数値ではありません！", 12, 112),
      {"鉛直計算線数", CellKind::kInteger, AT(lineCount), 0, "［鉛直計算線数］が数値ではありません！", 12,
       146},
  };
  spec.countOffset = AT(consolidationCount);
  spec.columns = {ElevationColumn(AT(consolidationBottom)),
                  NameColumn(2, AT(consolidationName)),
                  OptionalReal(3, AT(consolidationGammaT), kGammaT),
                  OptionalReal(4, AT(consolidationGammaSat), kGammaSat),
                  {5, CellKind::kInteger, AT(nonConsolidating), kInt, 0, Shown::kEmptyWhenNegative,
                   CellRule::kDefault, 0, "行目で［非圧密対象層指定］が数値ではありません！"},
                  NameColumn(6, AT(elogpName))};
  spec.clipboard = {ClipElevation(),
                    ClipText(2, 81),
                    ClipReal(3),
                    ClipReal(4),
                    {5, CellKind::kInteger, 0, -1, ClipEmpty::kBelowZero},
                    ClipText(6, 81)};
  return spec;
}

// The acceleration page has no single fields. Its integer layer-class column carries 1 as its
// eighth value, and its clip uses ClipEmpty::kBelowOne.
SectionSpec AccelerationSpec() {
  SectionSpec spec;
  spec.countOffset = AT(accelerationCount);
  spec.columns = {ElevationColumn(AT(accelerationBottom)),
                  NameColumn(2, AT(accelerationName)),
                  OptionalReal(3, AT(accelerationGammaT), kGammaT),
                  OptionalReal(4, AT(accelerationGammaSat), kGammaSat),
                  OptionalReal(5, AT(averageN), "行目で［平均Ｎ値］が数値ではありません！"),
                  {6, CellKind::kInteger, AT(layerClass), kInt, 0, Shown::kEmptyWhenNegative,
                   CellRule::kDefault, 1, "行目で［地層区分］が数値ではありません！"}};
  spec.clipboard = {ClipElevation(), ClipText(2, 81), ClipReal(3),
                    ClipReal(4),     ClipReal(5),     {6, CellKind::kInteger, 0, 1, ClipEmpty::kBelowOne}};
  return spec;
}
#undef AT

// Captions shared by the four design-page layouts.
const char* const kElevation = "地層下面標高(m)";
const char* const kLayerName = "地層名称";
const char* const kGammaTHeader = "γt   (tf/m3)";
const char* const kGammaSatHeader = "γsat (tf/m3)";

}  // namespace

// page must be 0..5; kPageCount is past the end of the array. C++ builds the static array once, on
// the first call.
const SectionSpec& SpecOf(PageIndex page) {
  static const SectionSpec specs[kPageCount] = {GroundSpec(),    StrataSpec(),        BearingSpec(),
                                                ImmediateSpec(), ConsolidationSpec(), AccelerationSpec()};
  return specs[page];
}

const PageLayout& LayoutOf(PageIndex page) {
  // Each entry is title, column count, fixed rows, widths, row-0 captions from column 1, row-1
  // captions, grid top and grid width (0: page width). Ground, for example, has 7 widths and 6
  // captions for columns 1 to 6.
  static const PageLayout layouts[kPageCount] = {
      {"地盤データ",
       7,
       1,
       {64, 118, 142, 104, 101, 74, 64},
       {"下端深度(GL-m)", "土質名称", kGammaTHeader, kGammaSatHeader, "地層記号", "地層番号"},
       {},
       150,
       700},
      {"地層データ",
       15,
       2,
       {40, 69, 63, 43, 79, 66, 70, 72, 69, 67, 68, 74, 49, 58, 45},
       {"開始深度", "貫入量", "Ｎ値", "計算深度", "細粒分", "シルト分", "粘土分", "φ", "Ｅ", "ﾎﾟｱｿﾝ比", "",
        "", "地層記号", "地層"},
       {"(m)", "(cm)", "(回)", "(GL-m)", "Ｆｃ(%)", "(%)", "Pc(%)", "(°)", "(tf/m2)", "ν", "", "", "",
        "番号"},
       50,
       0},
      {"支持力",
       7,
       1,
       {64, 118, 142, 104, 101, 111, 106},
       {kElevation, kLayerName, kGammaTHeader, kGammaSatHeader, "粘着力Ｃ(tf/m2)", "内部摩擦角φ(°)"},
       {},
       120,
       0},
      {"即時沈下量",
       5,
       1,
       {64, 118, 142, 120, 119},
       {kElevation, kLayerName, "弾性係数Ｅ(tf/m2)", "ポアソン比ν"},
       {},
       186,
       0},
      {"圧密沈下",
       7,
       1,
       {64, 117, 143, 104, 103, 112, 102},
       {kElevation, kLayerName, kGammaTHeader, kGammaSatHeader, "非圧密対象層", "e-logP曲線"},
       {},
       186,
       790},
      {"地表面加速度",
       7,
       1,
       {64, 118, 142, 104, 101, 111, 106},
       {kElevation, kLayerName, kGammaTHeader, kGammaSatHeader, "平均Ｎ値", "地層区分指定"},
       {},
       60,
       0},
  };
  return layouts[page];
}

}  // namespace lithora
