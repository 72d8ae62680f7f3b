// SPDX-License-Identifier: MIT
// Readers of the national borehole exchange XML (root "ボーリング情報") and of its soil-test XML
// (root "SOILTESTLIST"). Files declared Shift_JIS are read through cp932; a file that declares
// Shift_JIS but whose bytes are UTF-8 (common in open-data collections) is read as UTF-8. The
// format's DTDs are taken only from the settings' dtd folder; nothing is fetched from the network.
// An element's value is its whole text: text and CDATA pieces joined, comments and processing
// instructions left out; an element without any text piece takes the value's default. The elements
// are walked as the parser reads them, without a tree of the file, and a value keeps at most its
// first 1 MiB of text (after leading blanks): besides the file's own bytes a read takes little
// memory, whatever the file holds. A file that declares entities in its own DOCTYPE (the format's
// files declare none; one entity referenced many times would expand far past the file's size) is
// refused with a message naming it.
#pragma once

#include <string>

#include "document/import/boreholeimport.h"

// Starts a new import record and fills it from the file. 1 when the file was read; 0 after a
// message ("データ取得に失敗" and the others, caption "XMLファイル読込"; a file that cannot be
// opened, is empty or does not parse is named with the line in Japanese, the parser's text after
// it, caption "ファイルエラー！"; so is a file above kMaxInputFileBytes, refused before it is read),
// or silently when the root is another element.
// The groundwater level is the first "孔内水位" record that measured a level. A record gives none
// when its value is empty, is not a number, or is a mark of no level (-99 or lower, as -99.99), and
// none when it says no water was found: its kind code "水位種別コード" has 1 as its second digit
// (11, 21, 91; blanks around the code allowed, a code that is not a number is no code), or its value
// is 999 or more. Nor does a record whose value lies below the hole's bottom: the deepest of the
// drilled length ("総掘進長", "総削孔長" from version 4.00, under "ボーリング基本情報"), the layers'
// bottoms and the tests' ends (start depth plus penetration), judged once the whole file is read; a
// length or bottom that is empty, not a number or a mark gives no depth. A value on the bottom
// (within numlib::kSameDepth) is at it; a file that gives none of these depths keeps every value.
// Every other record measured its value, whatever its code. Without such a record the level stays
// kNoWaterRecord, undefined, and the conversion asks for one. A "標準貫入試験" record without a
// start depth (empty, not a number, or -99 or lower) is no test.
int ImportBoringXml(const std::string& path, const SoilCodeLookup& lookup);

// Appends the samples of a soil-test file to the current import record (nothing without one).
// 1 when the file was read, 0 otherwise (messages as above).
int ImportSoilTestXml(const std::string& path);
