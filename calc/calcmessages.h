// SPDX-License-Identifier: MIT
// Texts and captions of the boxes the calculation raises (UTF-8).
#pragma once

#include <string>

#include "platform/messagebox.h"

namespace calcmsg {

inline constexpr const char* kCalcErrorCaption = "計算エラー";
inline constexpr const char* kGammaTNotPositive = "γtの値が０以下です、正しいγtを入力して下さい。";
// Without layers or tests every standard would report "no liquefaction": the run is refused.
inline constexpr const char* kNoLayers =
    "土層データが入力されていません。地盤データのページで土層を入力して下さい。";
inline constexpr const char* kNoTests =
    "試験データ（Ｎ値）が入力されていません。地層データのページで入力して下さい。";
inline constexpr const char* kNoLayersNoTests =
    "土層データと試験データ（Ｎ値）が入力されていません。地盤データと地層データのページで入力して下さい。";
inline constexpr const char* kGammaSatNotPositive = "γsatの値が０以下です、正しいγsatを入力して下さい。";
// A layer below the water that is not heavier than it (peat may be lighter) leaves no effective
// stress at a depth the run judges: printf format of that depth (m), the layer's γsat and the
// water's weight, each with its unit.
inline constexpr const char* kNoEffectiveStress =
    "有効上載圧が深度%.2fmで０以下になります。γsat（%g%s）が水の単位体積重量（%g%s）以下です。";
// The unit of a unit weight in the unit system given (0 SI, else gravitational).
inline const char* UnitWeightUnit(int unitSystem) { return unitSystem == 0 ? "kN/m3" : "tf/m3"; }
inline constexpr const char* kDivisionByZero = "計算エラー（０での除算）が発生しました！パラメータが不正です";
inline constexpr const char* kSiteStrengthFailed = "せん断強度比Rの計算に失敗しました。";
// Inputs within their bounds can still overflow a product (a unit weight of 1e308, say).
inline constexpr const char* kResultNotANumber =
    "計算結果に数値として扱えない値（桁あふれ）が出ました。入力値を確かめて下さい。";
// The stress profile has room for one entry per layer bottom, the surface and the water level.
inline constexpr const char* kProfileTooLong =
    "地層の数が多すぎるため応力を計算できません。地層数を減らして下さい。";
// The client-site parameter file must name both parameters of its strength formula.
inline constexpr const char* kKestrelIncomplete =
    "kestrel.txt に [parameterA] と [parameterB] の値がありません。";

inline constexpr const char* kPortCaption = "港湾施設技術基準：パラメータの不正";
inline constexpr const char* kReclaimCaption = "埋立地の液状化判定：パラメータの不正";
inline constexpr const char* kGradingOutOfRange = "粒度範囲の値が不正（０～１以外）です。";
inline constexpr const char* kTauMaxMissing = "τmaxが入力されていません。";
inline constexpr const char* kNefMissing = "有効波数が入力されていません。";
// A wave count of 0 makes the wave-count correction (nef/5)^c invalid or infinite.
inline constexpr const char* kNefZero = "有効波数に０が設定されています。０より大きな値が必要です。";
inline constexpr const char* kFrequencyTooLow = "固有振動数が０．５より小さな値が設定されています。";
// A number beyond what a borehole, a soil, an earthquake or a setting can have (calcbounds.h):
// printf format of the value's name and its bounds ("地下水位", "-1000～1000m").
inline constexpr const char* kOutOfBounds = "%sが扱える範囲（%s）を超えています。";
// The names the bound boxes give a value that its page names otherwise: the natural frequency (the
// page's own report says 固有周期), and the depth a test reaches, which its start and its penetration
// set together.
inline constexpr const char* kNaturalFrequencyName = "固有振動数";
inline constexpr const char* kTestReachName = "試験の下端深度（開始深度＋貫入量）";
// Tab captions of the pages where the values of the stops are typed.
inline constexpr const char* kSoilPageCaption = "地盤データ";
inline constexpr const char* kTestPageCaption = "地層データ";
inline constexpr const char* kRoadPageCaption = "道路橋示方書";
inline constexpr const char* kBuildPageCaption = "建築基礎構造";
inline constexpr const char* kFirePageCaption = "消防法";
inline constexpr const char* kReclaimPageCaption = "埋立地";
inline constexpr const char* kGasPageCaption = "高圧ガス・製造設備";
// Where the values of the stops are set that no page shows: the 1990 road-bridge factors come from
// the project file only, the slope of γd and the CGS -> SI factor from their dialogs.
inline constexpr const char* kProjectFileCorrectionWhere = "（データファイルの「補正係数」を直して下さい）";
inline constexpr const char* kGammaDSlopeName = "低減係数";
inline constexpr const char* kGammaDSlopeWhere = "（「実行」の「係数設定」→「低減係数」で選び直して下さい）";
inline constexpr const char* kConvertRateName = "CGS -> SIへの係数";
inline constexpr const char* kConvertRateWhere = "（「ﾂｰﾙ」の「( CGS->SI )　変換係数設定」で入力して下さい）";

// Where a value is typed: the page by its tab caption and, for a layer's or a test's value, its row
// on that page counted from 1.
inline std::string PageWhere(const char* page, int rowIndex = -1) {
  std::string where = std::string("（") + page + "のページ";
  if (rowIndex >= 0) where += "の" + std::to_string(rowIndex + 1) + "行目";
  return where + "で入力して下さい）";
}
// A stop's text followed by where to mend it.
inline std::string StopText(const char* stop, const std::string& where) {
  return std::string(stop) + "\n" + where;
}

// Caption of the calculation command's notices: the deepened last layer, the tests left out.
inline constexpr const char* kCalcCommandCaption = "計算実行";
// After the test lines ("地層データの3、5行目"): tests a standard left out only for a D50 not entered.
inline constexpr const char* kD50MissingNotice = "：Ｄ５０が入力されていないため判定の対象外としました。";
// After the test lines: tests whose L would take γd = 1 − c·z where it has reached 0; printf format of
// the slope c, where the depth is measured from (empty: the surface) and the depth 1/c (m).
inline constexpr const char* kGammaDSpentNotice =
    "：低減係数γd（1.0 - %gＸ）が0以下となる深さ（%s%.2fm以深）のため判定の対象外としました。";
inline constexpr const char* kFromTheFillTop = "盛土上面から";
inline constexpr const char* kFromTheExcavationBottom = "掘削底面から";

// Titles of the fire-service new standard.
inline constexpr const char* kFireNewResultTitle = "液状化簡易判定結果（消防法新基準）";
inline constexpr const char* kFireNewSheetTitle = "新基準の適合確認計算書（その３）";
inline constexpr const char* kFireNewMethodLabel = "消防法新基準の方法)";
inline constexpr const char* kKestrelSuffix = "霞津仕様";

}  // namespace calcmsg

// A stop box of the calculation: error icon, OK, no owner window.
inline void ShowCalcBox(const char* text, const char* caption = calcmsg::kCalcErrorCaption) {
  ShowMessageBox(nullptr, text, caption, mb::kOk | mb::kIconStop);
}
