// SPDX-License-Identifier: MIT
#include "views/lists/levellistfile.h"

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismiccoef.h"
#include "numlib/layermembership.h"
#include "views/figures/figurelayout.h"
#include "views/lists/listfiletext.h"

namespace lists {
namespace {

bool IsLevelListKind(FigureKind kind) { return kind == figure::kRoadH8 || figure::IsRoadFamily(kind); }

// The two level labels of the condition and PL blocks; empty for one-level kinds.
void LevelLabels(FigureKind kind, std::string labels[2]) {
  if (!IsTwoCurveList(kind) || kind == figure::kRoadH8) return;
  const bool levelWords = kind == figure::kGasBoth || kind == figure::kPlantBoth;
  labels[0] = levelWords ? "レベル1" : "タイプⅠ";
  labels[1] = levelWords ? "レベル2" : "タイプⅡ";
}

void WriteHeader(ListFileText& out, FigureKind kind, const ListInputs& in, const std::string labels[2]) {
  const BoringRecord& doc = *in.document;
  const bool cgs = in.displayUnit == 1;
  out.Raw(GetResultTitle(kind)) << "\n\n";
  out << "【工事名】\n";
  out.Raw(doc.title.View()) << "\n\n";
  out << "【ボーリング番号】\n";
  out.Raw(doc.boringNo.View()) << "\n\n";
  const char* unit = cgs ? "(tf/m3)" : "(kN/m3)";
  out << "【地層データ】\n" << "下端深度,土質名称,γt,γsat,γ’,非液状化層指定\n";
  out.Format("(GL-m),,%s,%s,%s,=1;非液状化層\n", unit, unit, unit);
  const int decimals = cgs ? 3 : 2;
  const double water = WaterUnitWeight(in.displayUnit, in.convertRate);
  for (int i = 0; i < doc.layerCount; ++i) {
    out.Format("%.3f,", doc.GetLayerBottomDepth(i));
    out.Raw(doc.layerName[i].View()) << ",";
    out.Format("%.*f,%.*f,%.*f,", decimals, doc.gammaT[i], decimals, doc.gammaSat[i], decimals,
               doc.gammaSat[i] - water);
    out << (doc.nonLiquefiable[i] >= 1 ? "1\n" : "0\n");
  }
  out << "\n" << "【計算条件】\n";
  out.Format("地下水位(GL-m),%.3f\n", doc.GetGroundwaterDepth());
  const std::string groundClass = GetGroundClassName(&doc, kind);
  if (!groundClass.empty()) (out << "地盤種別,").Raw(groundClass) << "\n";
  if (GetZoneFactor(&doc, kind, 1) > 0) out.Format("地域別補正係数Ｃz,%.2f\n", GetZoneFactor(&doc, kind, 1));
  if (IsTwoCurveList(kind)) {
    if (GetSeismicCoef(&doc, kind, 1) > 0) out.Format("%s：Khg,%.2f\n", labels[0].c_str(), GetSeismicCoef(&doc, kind, 1));
    if ((kind == figure::kRoadH24Level2 || kind == figure::kRoadH29Level2) && GetZoneFactor(&doc, kind, 2) > 0)
      out.Format("地域別補正係数Ｃz,%.2f\n", GetZoneFactor(&doc, kind, 2));
    if (GetSeismicCoef(&doc, kind, 2) > 0) out.Format("%s：Khg,%.2f\n", labels[1].c_str(), GetSeismicCoef(&doc, kind, 2));
  } else if (GetSeismicCoef(&doc, kind, 1) > 0) {
    out.Format("設計水平震度 Khg,%.2f\n", GetSeismicCoef(&doc, kind, 1));
  }
  out << "\n" << "【計算結果】\n";
}

void WriteRows(ListFileText& out, const ListInputs& in, const RoadResultTable& t, const ListLevels& levels,
               int wholeDepth) {
  const BoringRecord& doc = *in.document;
  out << (levels.count == 2 ? "深度,Ｎ値,σv,σv',ＬⅠ,ＬⅡ,Ｎ1,Ｃ1,Ｃ2,Ｎa,ＲL,ＲⅠ,ＲⅡ,ＦLⅠ,ＦLⅡ\n"
                            : "深度,Ｎ値,σv,σv',Ｌ,Ｎ1,Ｃ1,Ｃ2,Ｎa,ＲL,Ｒ,ＦL\n");
  int deep = 0;
  for (int i = 0; i < doc.testCount; ++i) {
    const bool target = t.notTarget[i] == 0;
    const bool noCorrection = !target || t.rlGiven[i] != 0;
    const bool noGrading = noCorrection || doc.formulaKind[i] == 1 || doc.d50[i] >= 2.0;
    out.Format("%.3f,%3g,%2.3f,%2.3f", doc.GetCalcDepth(i), doc.nValue[i], in.stress->GetTotalStress(i),
               in.stress->GetEffectiveStress(i));
    const auto levelField = [&](double (LevelResult::*values)[kMaxPoints]) {
      for (int c = 0; c < levels.count; ++c) {
        const LevelResult* level = levels.level[c];
        if (level == nullptr || !target)
          out << ",*";
        else
          out.Format(",%.3f", ((*level).*values)[i]);
      }
    };
    const auto field = [&](bool star, const char* format, double value) {
      if (star)
        out << ",*";
      else
        out.Format(format, value);
    };
    levelField(&LevelResult::L);
    field(noCorrection, ",%3.3f", t.N1[i]);
    field(noGrading, ",%2.3f", t.c1[i]);
    field(noGrading, ",%2.3f", t.c2[i]);
    field(noCorrection, ",%3.3f", t.Na[i]);
    field(!target, ",%1.3f", t.RL[i]);
    levelField(&LevelResult::R);
    levelField(&LevelResult::FL);
    out << "\n";
    if (!wholeDepth && numlib::DepthAtOrBelow(doc.GetCalcDepth(i), 20.0) && ++deep == 2) break;
  }
  out << "\n";
}

void WritePlBlock(ListFileText& out, FigureKind kind, const RoadResultTable& t, const std::string labels[2]) {
  out << "【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】\n";
  if (!labels[0].empty() || !labels[1].empty()) out.Format(",%s,%s\n", labels[0].c_str(), labels[1].c_str());
  const bool twoLevels = IsTwoCurveList(kind);
  if (twoLevels)
    out.Format("液状化指数ＰL,%.3f,%.3f\n", t.GetPL(kind, 1), t.GetPL(kind, 2));
  else
    out.Format("液状化指数ＰL,%.3f\n", t.GetPL(kind, 1));
  const auto cnl = [&](int curve) {
    const double pl = t.GetPL(kind, curve);
    return pl < 0 ? std::string() : cnum::Format("%.3f", figures::CnlFromPl(pl));
  };
  out << "流動力の補正係数ＣNL," << cnl(1) << "," << cnl(2) << "\n";
  if (HasSettlementColumn(kind) == 1) {
    out.Format("地表面沈下量(m),%.3f,", t.GetSettlement(kind, 1));
    if (twoLevels) out.Format("%.3f", t.GetSettlement(kind, 2));
    out << "\n";
  }
}

}  // namespace

int LevelListWholeDepth(FigureKind kind, const BoringRecord* document) {
  using namespace figure;
  const bool road = kind == kRoadH14Level2 || kind == kRoadH24Level1 || kind == kRoadH24Level2 ||
                    kind == kRoadH29Level1 || kind == kRoadH29Level2;
  return road && document ? document->wholeDepth : 0;
}

std::optional<std::string> ExportLevelList(FigureKind kind, const ListInputs& in, const RoadResultTable* table,
                                           int wholeDepth) {
  if (!IsLevelListKind(kind) || !in.document || !in.stress || !table) return std::nullopt;
  ListFileText out;
  std::string labels[2];
  LevelLabels(kind, labels);
  if (kind != figure::kRoadH8) WriteHeader(out, kind, in, labels);
  WriteRows(out, in, *table, LevelsOf(kind, table), wholeDepth);
  const bool plBlock = kind != figure::kRoadH8 && kind != figure::kPlantBoth && kind != figure::kPlantLevel1 &&
                       kind != figure::kPlantLevel2;
  if (plBlock) WritePlBlock(out, kind, *table, labels);
  return out.Bytes();
}

}  // namespace lists
