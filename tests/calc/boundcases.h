// SPDX-License-Identifier: MIT
// Copies of the SI samples with numbers the calculation reads changed, calculated in SI by calc_dump
// (tests/calc) and by the running program (tests/app) alike: a value beyond its bounds stops the run
// with one "計算エラー" box that names it, its bounds and where it is set; a value on its bounds, and
// an odd one that the format allows (not given, not read by the standards the file selects), is
// calculated.
#pragma once

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace boundcases {

// The text of the box that stops a run at a value beyond its bounds.
inline std::string Beyond(const std::string& name, const std::string& bounds, const std::string& where) {
  return name + "が扱える範囲（" + bounds + "）を超えています。\n" + where;
}
inline std::string OnPage(const std::string& page, int row = 0) {
  return "（" + page + "のページ" + (row > 0 ? "の" + std::to_string(row) + "行目" : "") +
         "で入力して下さい）";
}

// One number of a sample.
struct Field {
  const char* sample;  // a file of samples/
  const char* from;    // a regex on its UTF-8 text
  const char* to;      // the replacement; each "{}" takes the value
  std::string stop;    // the box of the values beyond the bounds
  std::vector<const char*> beyond;
  std::vector<const char*> within;
};

// The replacement of the field with `value` put in, and the sample's text with it.
inline std::string Replacement(const Field& field, const std::string& value) {
  return std::regex_replace(field.to, std::regex("\\{\\}"), value);
}
inline std::string Changed(const std::string& text, const Field& field, const std::string& value) {
  return std::regex_replace(text, std::regex(field.from), Replacement(field, value));
}

inline Field Row(const char* sample, const char* from, const char* to, std::string stop,
                 std::vector<const char*> beyond, std::vector<const char*> within) {
  return {sample, from, to, std::move(stop), std::move(beyond), std::move(within)};
}

inline std::vector<Field> Fields() {
  const char* si = "sand_si.dat";  // every standard but the port; groundwater 1.5 m, the first layer's bottom
  const char* port = "port_tau.dat";  // the port and the reclaimed land, τmax and nef at every test
  const std::string soil = OnPage("地盤データ"), road = OnPage("道路橋示方書"),
                    build = OnPage("建築基礎構造"), fire = OnPage("消防法"), reclaim = OnPage("埋立地"),
                    gas = OnPage("高圧ガス・製造設備");
  const std::string file = "（データファイルの「補正係数」を直して下さい）";
  const std::string slope = "（「実行」の「係数設定」→「低減係数」で選び直して下さい）";
  const char* correction = "\\n1,1\\.2,1\\.1,1,1\\.2,1,0,0,1\\r";  // Cz, CG, CI, ν1, ν'2, ν, ks, fire ks
  const char* h14 = "\\n0,2,1,0\\.24,0\\.4,0\\.6\\r";              // direct, ground, Cz, khg ×3
  const char* h24 = "\\n0,2,0,0\\.18,0\\.48,0\\.6\\r";             // direct, ground, area, khg ×3
  const char* mLine = "\\n7\\.5,200,170,150,170,1\\r";             // M, αmax, αB, αmaxKa, port αB
  const char* reclaimLine = "\\n1\\.2,200,0,0,1\\r";               // f, base, wave, αest, factor
  const char* test1 = "\\n1\\.15,4,30\\r";                         // start, N, penetration
  const char* test1Grain = "\\n0\\.12,1,17\\.5,7\\.5,-1\\r";       // D50, grading, silt, clay, Ip
  const char* test1Rest = "\\n0,0,0\\.008,25,0,-1,-1,-1\\r";       // -, τmax, D10, Fc, kind, RL, L, nef
  const char* layer2 = "\\n6\\.80,18,19,";                         // below the groundwater
  const std::string atTest1 = OnPage("地層データ", 1), atLayer2 = OnPage("地盤データ", 2);
  return {
      // --- settings ---
      Row(si, "\\n0\\.015\\r", "\n{}\r", Beyond("低減係数", "0～0.03", slope), {"-0.001", "-1e300"},
          {"0", "0.027"}),
      // --- soil layer page ---
      Row(si, "\\n3\\.25,1\\.5\\r", "\n{},1.5\r", Beyond("地盤標高", "-10000～10000m", soil),
          {"10000.0001", "-1e300"}, {"10000", "-10000"}),
      Row(si, "\\n3\\.25,1\\.5\\r", "\n3.25,{}\r", Beyond("地下水位", "-1000～1000m", soil),
          {"1000.5", "1e300"}, {"-1000", "1000"}),
      Row(si, "\\n0,18,1\\r", "\n{},18,1\r", Beyond("上載盛土厚", "-1000～1000m", soil),
          {"1e300", "-1000.01"}, {"1000", "-1000"}),
      // A lightweight fill (foamed polystyrene) weighs about 0.2 kN/m3.
      Row(si, "\\n0,18,1\\r", "\n1,{},1\r", Beyond("盛土単位体積重量", "0～30kN/m3", soil),
          {"30.01", "-0.01", "180", "1e300"}, {"0", "0.2", "30"}),
      // Without a fill, or under an excavation, the fill's weight is not read.
      Row(si, "\\n0,18,1\\r", "\n{},1e300,1\r", "", {}, {"0", "-1"}),
      // --- road page ---
      Row(si, h14, "\n1,2,1,0.24,{},0.6\r", Beyond("平成8,14年度 設計水平震度TYPE I", "0.01～2", road),
          {"2.01", "0.009", "0", "-0.2", "1e300"}, {"0.01", "2"}),
      Row(si, h14, "\n1,2,1,0.24,0.4,{}\r", Beyond("平成8,14年度 設計水平震度TYPE II", "0.01～2", road),
          {"2.01", "1e300"}, {"2"}),
      // Level 1 of the 2002 edition is not calculated.
      Row(si, h14, "\n1,2,1,{},0.4,0.6\r", "", {}, {"1e300", "-1"}),
      Row(si, h24, "\n1,2,0,{},0.48,0.6\r", Beyond("平成24年度 設計水平震度LEVEL I", "0.01～2", road),
          {"2.01", "0", "1e300"}, {"0.01", "2"}),
      Row(si, h24, "\n1,2,0,0.18,{},0.6\r", Beyond("平成24年度 設計水平震度TYPE I", "0.01～2", road),
          {"2.01"}, {"2"}),
      Row(si, h24, "\n1,2,0,0.18,0.48,{}\r", Beyond("平成24年度 設計水平震度TYPE II", "0.01～2", road),
          {"1e300"}, {"2"}),
      // A ground type outside Ⅰ-Ⅲ computes every khg as 0: no load.
      Row(si, h24, "\n0,{},0,0.18,0.48,0.6\r", Beyond("平成24年度 設計水平震度LEVEL I", "0.01～2", road),
          {"7"}, {"0"}),
      // The 1990 edition (older road bridge): its block is hidden in the page.
      Row(si, correction, "\n1,{},1.1,1,1.2,1,0,0,1\r", Beyond("地盤別補正係数ＣG", "0.5～2", file),
          {"2.01", "0.49", "1e300"}, {"0.5", "2"}),
      Row(si, correction, "\n1,1.2,{},1,1.2,1,0,0,1\r", Beyond("重要度別補正係数ＣI", "0.5～2", file),
          {"2.01", "0.49", "1e300"}, {"0.5", "2"}),
      Row(si, correction, "\n1,1.2,1.1,1,1.2,1,{},0,1\r",
          Beyond("平成2年度 設計水平震度 ks", "0.01～2", file), {"2.01", "0.009", "-0.2", "1e300"},
          {"0.00009", "0.01", "2"}),
      // A direct ks leaves CG and CI unread; Cz is the factor of its region.
      Row(si, correction, "\n1,{},{},1,1.2,1,0.2,0,1\r", "", {}, {"1e300"}),
      Row(si, correction, "\n{},1.2,1.1,1,1.2,1,0,0,1\r", "", {}, {"1e300", "-1e300"}),
      // --- building page ---
      Row(si, mLine, "\n{},200,170,150,170,1\r", Beyond("マグニチュードＭ", "4～10", build),
          {"10.01", "3.99", "1", "-1e300", "1e300"}, {"0", "4", "10"}),
      Row(si, mLine, "\n7.5,{},170,150,170,1\r", Beyond("地表面最大加速度αmax", "0～5000gal", build),
          {"5000.01", "-1", "1e300"}, {"0", "5000"}),
      // αB, αmaxKa and the port's αB are carried, not read.
      Row(si, mLine, "\n7.5,200,{},{},{},1\r", "", {}, {"1e300", "-1e300"}),
      // --- fire-service page ---
      Row(si, correction, "\n1,1.2,1.1,1,{},1,0,0,1\r", Beyond("地盤別補正係数ν'2", "0.5～2", fire),
          {"2.01", "0.49", "1e300"}, {"0.5", "2"}),
      Row(si, correction, "\n1,1.2,1.1,1,1.2,{},0,0,1\r", Beyond("重要度別補正係数ν", "0.5～2", fire),
          {"2.01", "0.49", "1e300"}, {"0.5", "2"}),
      Row(si, correction, "\n1,1.2,1.1,1,1.2,1,0,{},1\r", Beyond("設計水平震度 ｋs", "0.01～2", fire),
          {"2.01", "0.009", "-0.2", "1e300"}, {"0.00009", "0.01", "2"}),
      // A direct ks leaves ν'2 and ν unread; ν1 is one of the page's items.
      Row(si, correction, "\n1,1.2,1.1,1,{},{},0,0.2,1\r", "", {}, {"1e300"}),
      Row(si, correction, "\n1,1.2,1.1,{},1.2,1,0,0,1\r", "", {}, {"1e300", "-1e300"}),
      // --- reclaimed-land page ---
      Row(si, reclaimLine, "\n1.2,200,0,0,{}\r", Beyond("任意倍率", "0～10", reclaim),
          {"10.01", "-0.01", "1e300"}, {"0", "10"}),
      Row(si, reclaimLine, "\n{},200,0,0,1\r", Beyond("固有振動数", "0.5～100Hz", reclaim),
          {"100.01", "1e300"}, {"0.5", "100"}),
      // An αest of 0 or less is not entered: the run estimates it.
      Row(si, reclaimLine, "\n1.2,200,0,{},1\r", Beyond("地表面最大加速度", "0～5000gal", reclaim),
          {"5000.01", "1e300"}, {"5000", "-1e300"}),
      // The base acceleration is one of the page's items.
      Row(si, reclaimLine, "\n1.2,{},0,0,1\r", "", {}, {"1e300", "-1e300"}),
      // --- gas page ---
      Row(si, "\\n0,0,0,0,0\\.21\\r", "\n1,0,0,0,{}\r",
          Beyond("高圧ガス 水平設計震度 レベル1", "0.01～2", gas), {"2.01", "1e300"}, {"0.01", "2"}),
      Row(si, "\\n0,0,0,0,0\\.42\\r", "\n1,0,0,0,{}\r",
          Beyond("高圧ガス 水平設計震度 レベル2", "0.01～2", gas), {"2.01", "1e300"}, {"2"}),
      // A ground class outside its list counts as a factor of 0: no load.
      Row(si, "\\n0,0,0,0,0\\.21\\r", "\n0,0,0,{},0.21\r",
          Beyond("高圧ガス 水平設計震度 レベル1", "0.01～2", gas), {"4"}, {"3"}),
      // --- test data page: the first test (1.15 m) ---
      Row(si, test1, "\n1.15,{},30\r", Beyond("Ｎ値", "0～1500回", atTest1), {"1500.01", "1e300"},
          {"0", "1500"}),
      Row(si, test1Grain, "\n0.12,1,{},7.5,-1\r", Beyond("シルト分", "0～100%", atTest1), {"100.01", "1e300"},
          {"-1", "0", "100"}),
      Row(si, test1Grain, "\n0.12,1,17.5,{},-1\r", Beyond("粘土分", "0～100%", atTest1), {"100.01", "1e300"},
          {"-1", "0", "100"}),
      Row(si, test1Grain, "\n{},1,17.5,7.5,-1\r", Beyond("Ｄ５０", "0～1000mm", atTest1),
          {"1000.01", "1e300"}, {"-1", "0", "1000"}),
      Row(si, test1Rest, "\n0,0,{},25,0,-1,-1,-1\r", Beyond("Ｄ１０", "0～1000mm", atTest1),
          {"1000.01", "1e300"}, {"-1", "0", "1000"}),
      // (The sample's Ip, RL and L are -1 and its τmax 0: not given.)
      Row(si, test1Grain, "\n0.12,1,17.5,7.5,{}\r", Beyond("Ｉｐ", "0～1000", atTest1), {"1000.01", "1e300"},
          {"0", "1000"}),
      Row(si, test1Rest, "\n0,0,0.008,25,0,{},-1,-1\r", Beyond("ＲL", "0～10", atTest1), {"10.01", "1e300"},
          {"0", "10"}),
      Row(si, test1Rest, "\n0,{},0.008,25,0,-1,-1,-1\r", Beyond("τmax", "0～10000kN/m2", atTest1),
          {"10000.01", "-0.01", "1e300"}, {"10000"}),
      // The wave count is read by the port standard only.
      Row(si, test1Rest, "\n0,0,0.008,25,0,-1,-1,{}\r", "", {}, {"1e300", "0"}),
      Row(si, test1Rest, "\n0,0,0.008,25,0,-1,{},-1\r", Beyond("繰返せん断応力L", "0～10", atTest1),
          {"10.01", "1e300"}, {"0", "10"}),
      // A file's Fc of 100 or more is read as 100.
      Row(si, test1Rest, "\n0,0,0.008,{},0,-1,-1,-1\r", "", {}, {"100", "1e300"}),
      Row(port, "\\n0,4\\.9,0\\.008,25,0,-1,-1,8\\r", "\n0,4.9,0.008,25,0,-1,-1,{}\r",
          Beyond("有効波数", "0～100", atTest1), {"100.01", "1e300"}, {"100"}),
      Row(port, "\\n0,4\\.9,0\\.008,25,0,-1,-1,8\\r", "\n0,{},0.008,25,0,-1,-1,8\r",
          Beyond("τmax", "0～10000kN/m2", atTest1), {"10000.01", "1e300"}, {"10000"}),
      // Depths: a test's start, its penetration, and the depth it reaches (not below 1000 m); the rows
      // as the page shows them, before the run sorts them.
      Row(si, "\\n4\\.15,10,30", "\n{},10,30", Beyond("開始深度", "0～1000m", OnPage("地層データ", 4)),
          {"1500"}, {}),
      Row(si, "\\n2\\.15,6,30", "\n2.15,6,{}", Beyond("貫入量", "0～100000cm", OnPage("地層データ", 2)),
          {"1e300"}, {}),
      Row(si, "\\n15\\.15,32,30", "\n{},32,30",
          Beyond("試験の下端深度（開始深度＋貫入量）", "0～1000m", OnPage("地層データ", 15)),
          {"999.71", "1000"}, {"999.7"}),
      Row(si, "\\n15\\.15,32,30", "\n15.15,32,{}", "", {}, {"0"}),
      // --- soil layer page: the rows as the page shows them ---
      Row(si, "\\n9\\.40,17,18,", "\n{},17,18,", Beyond("下端深度", "0～1000m", OnPage("地盤データ", 3)),
          {"1e300"}, {}),
      Row(si, "\\n18\\.00,20,21,", "\n{},20,21,", "", {}, {"1000"}),
      // γt and γsat of the second layer, below the groundwater: in tf/m3 (1.8, 1.9) they lie beyond.
      Row(si, layer2, "\n6.80,{},19,", Beyond("γt", "5～30kN/m3", atLayer2),
          {"30.01", "4.99", "1.8", "1e300"}, {"5", "30", "8.5"}),
      // γsat of the third layer, below the groundwater: lighter than water it takes effective stress
      // off the layers below it, which keep some.
      Row(si, "\\n9\\.40,17,18,", "\n9.40,17,{},", Beyond("γsat", "5～30kN/m3", OnPage("地盤データ", 3)),
          {"30.01", "4.99", "1.9", "1e300"}, {"5", "9.5", "9.81", "30"}),
      // Peat (fen peat down to 8.5 kN/m3, a sample of wet density 1.00 t/m3) and rock.
      Row(si, layer2, "\n6.80,{},", "", {}, {"8.5,10", "8.5,8.5", "9.81,9.81", "27,27"}),
      // The first layer ends at the groundwater: its γsat is not read.
      Row(si, "\\n1\\.50,16,17,", "\n1.50,16,{},", "", {}, {"5", "1e300"}),
  };
}

// Copies with several values changed: each stops with its box (caption, text).
struct Variant {
  const char* name;
  const char* sample;
  std::vector<std::pair<const char*, const char*>> changes;  // regex, replacement, in order
  const char* caption;
  std::string text;
};

inline std::string Applied(std::string text, const Variant& variant) {
  for (const auto& [from, to] : variant.changes) text = std::regex_replace(text, std::regex(from), to);
  return text;
}

inline std::vector<Variant> Variants() {
  return {
      // Every unit weight typed in tf/m3 into an SI document.
      {"tf/m3 in SI",
       "sand_si.dat",
       {{"\\n1\\.50,16,17,", "\n1.50,1.6,1.7,"},
        {"\\n6\\.80,18,19,", "\n6.80,1.8,1.9,"},
        {"\\n9\\.40,17,18,", "\n9.40,1.7,1.8,"},
        {"\\n14\\.60,19,20,", "\n14.60,1.9,2,"},
        {"\\n18\\.00,20,21,", "\n18.00,2,2.1,"}},
       "計算エラー",
       Beyond("γt", "5～30kN/m3", OnPage("地盤データ", 1))},
      // A γt of 0 keeps its own stop, before a layer below it that lies beyond the bounds.
      {"γt 0 above γt 1e300",
       "sand_si.dat",
       {{"\\n6\\.80,18,19,", "\n6.80,0,19,"}, {"\\n9\\.40,17,18,", "\n9.40,1e300,18,"}},
       "計算エラー",
       "γtの値が０以下です、正しいγtを入力して下さい。\n第2層（砂）"},
      // Lighter than water below it, four layers leave no effective stress at the test of 8.15 m: the
      // stop names the first of them, and nothing of the run before it.
      {"γsat 6 in every layer below the water",
       "sand_si.dat",
       {{"\\n6\\.80,18,19,", "\n6.80,18,6,"},
        {"\\n9\\.40,17,18,", "\n9.40,17,6,"},
        {"\\n14\\.60,19,20,", "\n14.60,19,6,"},
        {"\\n18\\.00,20,21,", "\n18.00,20,6,"}},
       "計算エラー",
       "有効上載圧が深度8.30mで０以下になります。γsat（6kN/m3）が水の単位体積重量（9.81kN/m3）以下です。\n" +
           OnPage("地盤データ", 2)},
      // The port standard's own stop of a τmax of 0 or less stays.
      {"port τmax below 0",
       "port_tau.dat",
       {{"\\n0,4\\.9,0\\.008,25,0,-1,-1,8\\r", "\n0,-1,0.008,25,0,-1,-1,8\r"}},
       "港湾施設技術基準：パラメータの不正",
       "τmaxが入力されていません。\n" + OnPage("地層データ", 1)},
  };
}

// Boreholes whose stresses the run cannot take as typed, or just can: each case is one "計算エラー"
// box and nothing else (no notice of a deepened last layer, no numeric-error box, no results), or,
// with an empty stop, calculated to numbers. The stop of layers that leave no effective stress names
// the first test that a selected standard judges by its own rule, and the layer by its row as typed.
struct StressCase {
  const char* name;
  const char* sample;
  std::vector<std::pair<const char*, const char*>> changes;  // regex, replacement, in order
  std::string stop;
};

inline std::string Applied(std::string text, const StressCase& c) {
  for (const auto& [from, to] : c.changes) text = std::regex_replace(text, std::regex(from), to);
  return text;
}

// Above an excavation's bottom: a layer as heavy as the water (9.81 kN/m3, what peat of a wet density
// of 1.00 t/m3 converts to), or just heavier (9.82), from the surface, where the water is, to 2.00 m,
// over one of 20 kN/m3; 3 m excavated; tests at 1.15 m, above the excavation's bottom, and 5.15 m.
// At 1.15 m the stored stress is 0 (or just above it), which N1 and N65 take; only the one at the
// time of the earthquake fails there, and the light layer lies above the excavation's bottom, not
// between it and the test. Road H24, depths from the old surface (b), leaves the test out and judges
// the one below; the port, the excavation's bottom the new surface (a), ranks it without an
// acceleration. Calculated.
enum class ExcavatedFor { kRoadH24, kPort };
inline StressCase AboveAnExcavationsBottom(ExcavatedFor standard, bool asHeavyAsWater) {
  const bool port = standard == ExcavatedFor::kPort;
  static const char* const kNames[2][2] = {
      {"road H24 (b), a test above the excavation's bottom, γsat 9.82 above it",
       "road H24 (b), a test above the excavation's bottom, γsat 9.81 above it"},
      {"port (a), a test above the excavation's bottom, γsat 9.82 above it",
       "port (a), a test above the excavation's bottom, γsat 9.81 above it"}};
  StressCase c{kNames[port][asHeavyAsWater],
               "sand_si.dat",
               {{"\\n\"道路 [^\\r]*\"\\r", port ? "\n\"港湾 \"\r" : "\n\"道24L1 道24L2 \"\r"},
                {"\\n0,18,1\\r", port ? "\n-3,18,1\r" : "\n-3,18,0\r"},
                {"\\n3\\.25,1\\.5\\r", "\n3.25,0\r"},
                {"\\n5,15\\r[\\s\\S]*\\n\"FC設定\"",
                 "\n2,2\r\n\"地層データ\"\r\n2.00,9.81,9.81,0,300,\"砂\",0\r\n30.00,20,20,0,300,\"砂\",0\r\n"
                 "\"Ｎ値データ2\"\r\n1.00,10,30\r\n0.2,1,5,2,-1\r\n0,20,0.05,7,0,-1,-1,8\r\n5.00,12,30\r\n"
                 "0.2,1,5,2,-1\r\n0,40,0.05,7,0,-1,-1,8\r\n\"FC設定\""}},
               ""};
  if (!asHeavyAsWater) c.changes.push_back({"\\n2\\.00,9\\.81,9\\.81,", "\n2.00,9.81,9.82,"});
  return c;
}

inline std::vector<StressCase> StressCases() {
  const auto noStress = [](const char* depth, const char* gammaSat, const char* unit, const char* water,
                           int row) {
    return std::string("有効上載圧が深度") + depth + "mで０以下になります。γsat（" + gammaSat + unit +
           "）が水の単位体積重量（" + water + unit + "）以下です。\n" + OnPage("地盤データ", row);
  };
  // sand_si.dat's layers below the water (1.5 m) at γsat 6; its last test (15.15 m) moved to 19.15 m,
  // below the last layer (18.00 m), which the preparation would deepen to 19.45 m.
  const std::pair<const char*, const char*> light = {"\\n(6\\.80|9\\.40|14\\.60|18\\.00),(\\d+),\\d+,",
                                                     "\n$1,$2,6,"};
  const std::pair<const char*, const char*> deeperTest = {"\\n15\\.15,32,30", "\n19.15,32,30"};
  // Road H24 and H29, water at 0.5 m, 17 m excavated with its bottom as the new surface (a); sand of
  // γsat 5 from 0.5 to 17 m leaves the stress at the time of the tests below 0 at 21.15 and
  // 23.15 m, where the excavation leaves some at the time of the earthquake. Judged at 4.15 m and
  // 6.15 m below the new surface.
  const std::pair<const char*, const char*> roadOnly = {"\\n\"道路 [^\\r]*\"\\r",
                                                        "\n\"道24L1 道24L2 道29L1 道29L2 \"\r"};
  const auto excavated = [&](const char* fill, const char* layers) {
    return std::vector<std::pair<const char*, const char*>>{
        roadOnly,
        {"\\n0,18,1\\r", fill},
        {"\\n3\\.25,1\\.5\\r", "\n3.25,0.5\r"},
        {"\\n5,15\\r[\\s\\S]*\\n\"FC設定\"", layers},
    };
  };
  const char* excavationLayers =
      "\n3,2\r\n\"地層データ\"\r\n0.50,16,17,0,300,\"砂\",0\r\n17.00,6,5,0,300,\"砂\",0\r\n"
      "30.00,20,10,0,300,\"砂\",0\r\n\"Ｎ値データ2\"\r\n21.15,10,30\r\n0.2,1,5,2,-1\r\n"
      "0,0,0.05,7,0,-1,-1,-1\r\n23.15,12,30\r\n0.2,1,5,2,-1\r\n0,0,0.05,7,0,-1,-1,-1\r\n\"FC設定\"";
  // γsat 9 from 0.5 m down; one test at 5.00 m, on the bottom of 5 m excavated: the excavation, not
  // the light layer, leaves it no stress at the time of the earthquake.
  const char* onTheExcavationsBottom =
      "\n2,1\r\n\"地層データ\"\r\n0.50,16,17,0,300,\"砂\",0\r\n30.00,16,9,0,300,\"砂\",0\r\n"
      "\"Ｎ値データ2\"\r\n4.85,10,30\r\n0.2,1,5,2,-1\r\n0,0,0.05,7,0,-1,-1,-1\r\n\"FC設定\"";
  const char* belowTheExcavationsBottom =
      "\n3,1\r\n\"地層データ\"\r\n0.50,16,17,0,300,\"砂\",0\r\n5.00,16,17,0,300,\"砂\",0\r\n"
      "30.00,16,5,0,300,\"砂\",0\r\n\"Ｎ値データ2\"\r\n7.85,10,30\r\n0.2,1,5,2,-1\r\n"
      "0,0,0.05,7,0,-1,-1,-1\r\n\"FC設定\"";
  // The same with τmax and nef, which the port needs.
  const char* portBelowTheExcavationsBottom =
      "\n3,1\r\n\"地層データ\"\r\n0.50,16,17,0,300,\"砂\",0\r\n5.00,16,17,0,300,\"砂\",0\r\n"
      "30.00,16,5,0,300,\"砂\",0\r\n\"Ｎ値データ2\"\r\n7.85,10,30\r\n0.2,1,5,2,-1\r\n"
      "0,20,0.05,7,0,-1,-1,8\r\n\"FC設定\"";
  // Every layer of a sample as heavy as the water, with the water at the surface.
  const auto asWater = [](const char* gammaSat) {
    return std::vector<std::pair<const char*, const char*>>{
        {"\\n3\\.25,1\\.5\\r", "\n3.25,0\r"},
        {"\\n(1\\.50|6\\.80|9\\.40|14\\.60|18\\.00),([\\d.]+),[\\d.]+,", gammaSat}};
  };
  return {
      {"γsat 6 below the water, a test below the last layer",
       "sand_si.dat",
       {light, deeperTest},
       noStress("8.30", "6", "kN/m3", "9.81", 2)},
      {"the same typed bottom up",
       "sand_si.dat",
       {light,
        deeperTest,
        {"\\n\"地層データ\"\\r\\n[^\\n]*\\n[^\\n]*\\n[^\\n]*\\n[^\\n]*\\n[^\\n]*\\n",
         "\n\"地層データ\"\r\n18.00,20,6,0,304,\"粗砂\",0\r\n14.60,19,6,0,302,\"中砂\",0\r\n"
         "9.40,17,6,0,10500,\"砂質シルト\",0\r\n6.80,18,6,0,300,\"砂\",0\r\n"
         "1.50,16,17,0,350,\"シルト混じり砂\",0\r\n"}},
       noStress("8.30", "6", "kN/m3", "9.81", 4)},
      {"γt 0 in the third layer, a test below the last layer",
       "sand_si.dat",
       {{"\\n9\\.40,17,18,", "\n9.40,0,18,"}, deeperTest},
       "γtの値が０以下です、正しいγtを入力して下さい。\n第3層（砂質シルト）"},
      {"17 m excavated, the new surface on its bottom", "sand_si.dat",
       excavated("\n-17,18,1\r", excavationLayers), noStress("21.30", "5", "kN/m3", "9.81", 2)},
      // Measured from the old surface, both tests lie below 20 m: no standard judges them.
      {"17 m excavated, the old surface kept", "sand_si.dat", excavated("\n-17,18,0\r", excavationLayers),
       ""},
      {"a light layer, a test on the excavation's bottom", "sand_si.dat",
       excavated("\n-5,18,1\r", onTheExcavationsBottom), ""},
      // As heavy as the water, a layer below it leaves the stress where it was: at the surface, 0.
      {"γsat 9.81 under water at the surface", "sand_si.dat", asWater("\n$1,$2,9.81,"),
       noStress("1.30", "9.81", "kN/m3", "9.81", 1)},
      {"γsat 1 tf/m3 under water at the surface", "sand_cgs.dat", asWater("\n$1,$2,1,"),
       noStress("1.30", "1", "tf/m3", "1", 1)},
      {"γsat 9.82 under water at the surface", "sand_si.dat", asWater("\n$1,$2,9.82,"), ""},
      {"γsat 1.001 tf/m3 under water at the surface", "sand_cgs.dat", asWater("\n$1,$2,1.001,"), ""},
      AboveAnExcavationsBottom(ExcavatedFor::kRoadH24, true),
      AboveAnExcavationsBottom(ExcavatedFor::kRoadH24, false),
      AboveAnExcavationsBottom(ExcavatedFor::kPort, true),
      AboveAnExcavationsBottom(ExcavatedFor::kPort, false),
      // 5 m excavated, the new surface on its bottom (a); water at 0.5 m, γsat 17 to 5.00 m, 5 below it;
      // one test at 8.00 m. Its stored stress is 25.9 kN/m2, the one at the time of the earthquake
      // -14.4: the light layer between the excavation's bottom and the test takes it.
      {"5 m excavated, a light layer between its bottom and the test", "sand_si.dat",
       excavated("\n-5,18,1\r", belowTheExcavationsBottom), noStress("8.00", "5", "kN/m3", "9.81", 3)},
      // The same for the port alone, whose acceleration divides by the stress at the time of the
      // earthquake too (τmax and nef given).
      {"5 m excavated, a light layer between its bottom and the test, port",
       "sand_si.dat",
       {{"\\n\"道路 [^\\r]*\"\\r", "\n\"港湾 \"\r"},
        {"\\n0,18,1\\r", "\n-5,18,1\r"},
        {"\\n3\\.25,1\\.5\\r", "\n3.25,0.5\r"},
        {"\\n5,15\\r[\\s\\S]*\\n\"FC設定\"", portBelowTheExcavationsBottom}},
       noStress("8.00", "5", "kN/m3", "9.81", 3)},
  };
}

// A road-type standard selected with one level only (the mode line names just it), with a value of
// a level not selected that no run could take (a direct coefficient of 0, or of 5): the run neither
// stops on it nor calculates that level.
struct LevelCase {
  const char* name;
  const char* mode;  // the mode line's one item
  const char* from;  // a regex on sand_si.dat, and its replacement
  const char* to;
  const char* standard;      // the result table, as calc_dump names it
  int selected, unselected;  // result slots
};

inline std::vector<LevelCase> LevelCases() {
  return {
      {"gas level 1, level 2 kh 0", "高圧L1", "\\n0,0,0,0,0\\.42\\r", "\n1,0,0,0,0\r", "gas", 0, 2},
      {"road H24 level 1, type I khg 0", "道24L1", "\\n0,2,0,0\\.18,0\\.48,0\\.6\\r", "\n1,2,0,0.18,0,0.6\r",
       "roadH24", 0, 1},
      {"road H8 type I, type II khg 5", "道08T1", "\\n0,2,1,0\\.24,0\\.4,0\\.6\\r", "\n1,2,1,0.24,0.4,5\r",
       "roadH8", 1, 2},
      // The sample has no manufacturing section: both levels with a direct kh.
      {"manufacturing level 1, level 2 kh 5", "設備L1", "\\n\"上載盛土\"",
       "\n\"製造設備係数\"\r\n1,1,0,0,0,0,0.2\r\n1,2,0,0,0,0,5\r\n\"上載盛土\"", "plant", 0, 2},
  };
}

// The sample's text with the case's value and its mode line.
inline std::string WithOneLevel(const std::string& text, const LevelCase& c) {
  const std::string changed = std::regex_replace(text, std::regex(c.from), c.to);
  return std::regex_replace(changed, std::regex("\\n\"道路 [^\\r]*\"\\r"),
                            std::string("\n\"") + c.mode + " \"\r");
}

// The name calc_dump gives the level of a result slot.
inline const char* SlotName(int slot) {
  static const char* const kNames[3] = {"L1", "L2T1", "L2T2"};
  return kNames[slot];
}

}  // namespace boundcases
