// SPDX-License-Identifier: MIT
#include "document/reftable.h"

#include <cstring>
#include <new>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/textfile.h"
#include "platform/cp932text.h"

RefValueNode* g_RefValueList = nullptr;
std::string g_RefTableDir = ".";
std::string g_RefTableSiDir = ".";

void FreeRefValueList() {
  while (g_RefValueList != nullptr) {
    RefValueNode* next = g_RefValueList->next;
    delete g_RefValueList;
    g_RefValueList = next;
  }
}

namespace {

void CopyCut(char* field, std::size_t size, std::string_view text) {
  const std::size_t n = cp932::FitLength(text, size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace

void CAsciiDB::ReadUserReferenceTable(const std::string& name) {
  const std::string& folder = g_DisplayUnit == 0 ? g_RefTableSiDir : g_RefTableDir;
  FreeRefValueList();
  const auto lines = ReadTextLines(JoinPath(folder, name));
  if (!lines) return;

  RefValueNode* last = nullptr;  // the link sits unaligned: set it by value
  for (const std::string& line : *lines) {
    int pos = SkipBlanks(line, 0);
    if (pos >= LineEnd(line) || line[pos] == ';') continue;
    auto* node = new (std::nothrow) RefValueNode{};
    if (node == nullptr) return;
    std::string text;
    pos = ReadQuoted(line, pos, text);
    CopyCut(node->code, sizeof node->code, text);
    pos = SkipBlanks(line, pos);
    pos = ReadQuoted(line, pos, text);
    CopyCut(node->name, sizeof node->name, text);
    double values[7];
    for (double& value : values) value = NextReal(line, pos);
    node->gammaT = values[0];
    node->gammaSat = values[1];
    node->fc = values[2];
    node->pc = values[3];
    node->ip = values[4];
    node->d50 = values[5];
    node->d10 = values[6];
    node->nonLiquefiable = NextInt(line, pos);
    if (last == nullptr) {
      g_RefValueList = node;
    } else {
      last->next = node;
    }
    last = node;
  }
}
