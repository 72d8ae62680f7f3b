// SPDX-License-Identifier: MIT
// The number entries of the table pages as a document reaches them: the name an entry's report
// gives, when the page shows a stored value as an empty entry, what an empty entry gives back, and
// the texts of the report. The pages read their entries by these rules, and the preparation of
// every calculation checks a document against the same rules, so a document that the pages refuse
// when 計算実行 pulls them is refused wherever it is calculated, with the same text.
//
// Names and texts are UTF-8. A page shows a number as cnum::FormatShown does; what it gives back for
// a shown number is that text read again, and an entry whose text is no number (nan, inf, a value
// that rounds beyond the range of a double) or is empty without an empty value is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pageentry {

// Caption of the box that reports a refused entry (error icon, OK).
inline constexpr const char* kReportCaption = "数値入力";
// The report texts cut to this many bytes of cp932, at a character boundary.
inline constexpr std::size_t kMaxReportBytes = 80;

// "［name］が数値ではありません！": an entry of its own (an edit field).
std::string FieldText(std::string_view name);
// "<row>行目で［name］が数値ではありません！": a grid cell; `row` counts the data rows from 1.
std::string RowText(int row, std::string_view name);

// When a page shows a stored value as an empty entry.
enum class EmptyShown { kNever, kWhenNegative, kWhenNotPositive, kWhenZero };

struct NumberEntry {
  const char* name;
  EmptyShown emptyShown = EmptyShown::kNever;
  // What an empty entry gives back; none: an empty entry is refused.
  std::optional<double> emptyValue = std::nullopt;
};

bool ShowsEmpty(const NumberEntry& entry, double stored);
// The number a page gives back for a number it shows (cnum::FormatShown read again); nothing when
// that text is no number.
std::optional<double> ShownNumber(double value);
// What a page gives back for `stored` shown in `entry`: the empty value for an empty entry, else
// the shown number; nothing when the page refuses it.
std::optional<double> ReadBack(const NumberEntry& entry, double stored);
// A cp932 text as a line edit gives it back: shown in UTF-8 and converted again, so that a byte
// that has no character becomes '?' and a character of two codes takes the one the conversion
// gives it.
std::string TextReadBack(std::string_view cp932Text);

// --- soil layer page ("地盤データ") ---
inline constexpr NumberEntry kGroundElevation{"地盤標高"};
inline constexpr NumberEntry kGroundwaterDepth{"地下水位"};
inline constexpr NumberEntry kLayerCount{"土層数"};
inline constexpr NumberEntry kFillThickness{"上載盛土厚"};
inline constexpr NumberEntry kFillUnitWeight{"盛土単位体積重量"};
// Grid cells of a layer row. The rows end at the last row with a bottom depth.
inline constexpr NumberEntry kLayerBottom{"下端深度", EmptyShown::kWhenNegative};
inline constexpr NumberEntry kGammaT{"γt"};
inline constexpr NumberEntry kGammaSat{"γsat"};

// --- test data page ("地層データ") ---
inline constexpr NumberEntry kTestCount{"計算深度の個数"};
// Grid cells of a test row, in the order the page reads them. The rows end at the last row with a
// start depth. τmax is shown in kgf/cm2 (a tenth of the stored value) for gravitational data
// (TauMaxStoredPerShown); the grading class is an integer entry.
inline constexpr NumberEntry kStart{"開始深度", EmptyShown::kWhenNegative};
inline constexpr NumberEntry kPenetration{"貫入量", EmptyShown::kWhenNegative};
inline constexpr NumberEntry kNValue{"Ｎ値", EmptyShown::kWhenNegative};
inline constexpr NumberEntry kFc{"Ｆｃ", EmptyShown::kWhenNegative};
inline constexpr NumberEntry kSilt{"シルト分", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kClay{"粘土分", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kD50{"Ｄ５０", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kD10{"Ｄ１０", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kIp{"Ｉｐ", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kRl{"ＲL", EmptyShown::kWhenNotPositive, -1.0};
inline constexpr NumberEntry kTauMax{"τmax", EmptyShown::kWhenZero, 0.0};
// The stored τmax per shown τmax: 10 for gravitational data (held in tf/m2, shown in kgf/cm2), 1 for
// SI data (kN/m2 both).
double TauMaxStoredPerShown(int unitSystem);
inline constexpr NumberEntry kGrading{"粒度分類", EmptyShown::kWhenNegative, 0.0};
inline constexpr NumberEntry kNef{"有効波数", EmptyShown::kWhenNegative, -1.0};
inline constexpr NumberEntry kLGiven{"繰返せん断応力L", EmptyShown::kWhenNegative, -1.0};

// --- road page: the 1990 ks, then the khg of levels 1, 2 type I, 2 type II of each block ---
inline constexpr NumberEntry kRoadH02Ks{"平成2年度 設計水平震度 ks"};
inline constexpr NumberEntry kRoadH14Khg[3] = {{"平成8,14年度 設計水平震度LEVEL I"},
                                               {"平成8,14年度 設計水平震度TYPE I"},
                                               {"平成8,14年度 設計水平震度TYPE II"}};
inline constexpr NumberEntry kRoadH24Khg[3] = {{"平成24年度 設計水平震度LEVEL I"},
                                               {"平成24年度 設計水平震度TYPE I"},
                                               {"平成24年度 設計水平震度TYPE II"}};
// The factors of the 1990 ks, in the block the page keeps hidden.
inline constexpr NumberEntry kRoadH02Cg{"地盤別補正係数ＣG"};
inline constexpr NumberEntry kRoadH02Ci{"重要度別補正係数ＣI"};

// --- building page (typable lists; no report: an entry that is no number is not taken) ---
inline constexpr NumberEntry kMagnitude{"マグニチュードＭ"};
inline constexpr NumberEntry kAlphaMax{"地表面最大加速度αmax"};

// --- fire-service page ---
inline constexpr NumberEntry kFireNu2{"地盤別補正係数ν'2"};
inline constexpr NumberEntry kFireNu{"重要度別補正係数ν"};
inline constexpr NumberEntry kFireKsDirect{"設計水平震度 ｋs"};

// --- reclaimed-land page ---
inline constexpr NumberEntry kTauFactor{"任意倍率"};
// The page's own report names the natural frequency so; the calculation's boxes say 固有振動数.
inline constexpr NumberEntry kNaturalFrequency{"固有周期"};
inline constexpr NumberEntry kEstimatedAcceleration{"地表面最大加速度"};

// --- gas and manufacturing page, by level (0 level 1, 1 level 2). A direct kh is shown rounded to
// two decimals, and not at all when it is negative. ---
inline constexpr NumberEntry kGasKh[2] = {{"高圧ガス 水平設計震度 レベル1"},
                                          {"高圧ガス 水平設計震度 レベル2"}};
inline constexpr NumberEntry kPlantAlpha0[2] = {{"製造設備 α0 レベル1"}, {"製造設備 α0 レベル2"}};
inline constexpr NumberEntry kPlantKh[2] = {{"製造設備 水平設計震度 レベル1"},
                                            {"製造設備 水平設計震度 レベル2"}};

}  // namespace pageentry
