// SPDX-License-Identifier: MIT
// User reference tables (*.utl): soil classes with reference values that the soil layer page offers
// for filling layers. One row per line: the class code and the name in double quotes, then γt, γsat,
// Fc, Pc, Ip, D50, D10 and the non-liquefiable flag, separated by anything that cannot start a
// number; blank lines and lines starting with ";" are skipped. Values are in the unit system of the
// folder the file comes from.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>

// One row, handed to the table library by pointer. Offsets 0-120 are fixed; the link to the next
// row is a native pointer at 124, so the record is 132 bytes on a 64-bit system.
struct __attribute__((packed)) RefValueNode {
  std::uint8_t codeLength;  // set by the host after reading
  char code[11];            // NUL-terminated, at most 10 bytes
  std::uint8_t nameLength;  // set by the host after reading
  char name[51];            // NUL-terminated, at most 50 bytes
  double gammaT;
  double gammaSat;
  double fc;
  double pc;
  double ip;
  double d50;
  double d10;
  std::int32_t nonLiquefiable;
  RefValueNode* next;  // null at the end
};
static_assert(offsetof(RefValueNode, codeLength) == 0 && offsetof(RefValueNode, code) == 1);
static_assert(offsetof(RefValueNode, nameLength) == 12 && offsetof(RefValueNode, name) == 13);
static_assert(offsetof(RefValueNode, gammaT) == 64 && offsetof(RefValueNode, gammaSat) == 72);
static_assert(offsetof(RefValueNode, fc) == 80 && offsetof(RefValueNode, pc) == 88);
static_assert(offsetof(RefValueNode, ip) == 96 && offsetof(RefValueNode, d50) == 104);
static_assert(offsetof(RefValueNode, d10) == 112 && offsetof(RefValueNode, nonLiquefiable) == 120);
static_assert(offsetof(RefValueNode, next) == 124 && sizeof(RefValueNode) == 124 + sizeof(void*));

// The rows in file order; null when empty. Owned by the program, freed by FreeRefValueList.
extern RefValueNode* g_RefValueList;
void FreeRefValueList();

// Folders of the tables: [REF_TBL] DIR_PATH for CGS, SI_DIR_PATH for SI (set by the shell at
// start-up; "." until then).
extern std::string g_RefTableDir;
extern std::string g_RefTableSiDir;
