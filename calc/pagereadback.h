// SPDX-License-Identifier: MIT
// What the table pages give back for a document they have shown, without the pages: the program
// calculates a document after 計算実行 has pulled every page, and the batch and the windowless tools
// calculate it as the pages would have given it back.
#pragma once

#include <optional>
#include <string>

struct BoringRecord;
struct StandardParamRecord;

// The pages' round trip of `document` and `params` (Transfer, then Get of every page in the order
// 計算実行 pulls them: soil layer, test data, road, building, fire service, reclaimed land, gas and
// manufacturing). Returns the report text of the first entry a page refuses (pageentries.h: an empty
// start depth, penetration, N, Fc or layer bottom for a negative value, a direct gas or
// manufacturing kh below 0, a value whose text is no number), leaving both records as they were;
// otherwise writes what the pages give back and returns nothing. What changes on the way:
// - every number a page shows and reads comes back as its shown text (at most 15 significant
//   digits); the title and boring number through a line edit (pageentry::TextReadBack);
// - soil layer page: a negative groundwater depth is 0; the layers end at the last one with a
//   bottom of 0 or more; the non-liquefiable and fill-layer flags, and the fill switch (on only at
//   1), are 0 or 1;
// - test data page: the tests end at the last one with a start of 0 or more; the calculation depth
//   is start + penetration / 200; a negative silt, clay, D50, D10, Ip, nef or L and an RL of 0 or
//   less are -1; a negative grading class is 0; a formula kind other than 0 is 1; the Fc setting
//   is 2 (silt + clay) or 1 (Fc);
// - road page: the regional factors are those of the region their value falls into (1.0, 0.85, 0.7);
//   an H24 area outside A1 … C is the first area of the H14 region; a ground type outside Ⅰ … Ⅲ is -1;
//   a khg not entered directly is the rounded product of its factor and table value; ks is the
//   rounded Cz · CG · CI · 0.15 unless a direct ks (|ks| >= 0.0001) is in force, which keeps ks 0;
//   switches are 0 or 1;
// - fire-service page: the region is 0 or 1, ν1 one of 0.7, 0.85, 1.0, ks the rounded product; a
//   direct ks below 0.0001 in size is 0;
// - reclaimed-land page: the base acceleration is the item it shows, 200, 250 or 300 gal; the wave
//   is 0 or 1;
// - gas and manufacturing page: a selection outside its list is -1; a kh not entered directly is
//   the rounded kh of the selections, a direct one is rounded to two decimals; switches are 0 or 1.
// The building page keeps M and αmax unless one of them is no number, then both stay as they were.
std::optional<std::string> ApplyPageReadBack(BoringRecord& document, StandardParamRecord& params);
