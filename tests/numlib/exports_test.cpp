// SPDX-License-Identifier: MIT
// Each numerical library exports exactly its list of names: read from the dynamic symbol table of
// the built file, so that a stray export fails here before a host can bind to it.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "tests/numlib/loadedlibrary.h"

namespace {

// Names of the defined global and weak symbols in the .dynsym of a 64-bit ELF file.
std::set<std::string> DefinedDynamicSymbols(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  if (bytes.size() < sizeof(Elf64_Ehdr)) return names;
  Elf64_Ehdr header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    return names;
  }
  auto section = [&](std::size_t index) {
    Elf64_Shdr s{};
    const std::size_t at = header.e_shoff + index * header.e_shentsize;
    if (index < header.e_shnum && at + sizeof s <= bytes.size()) std::memcpy(&s, bytes.data() + at, sizeof s);
    return s;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr symbols = section(i);
    if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize != sizeof(Elf64_Sym)) continue;
    const Elf64_Shdr strings = section(symbols.sh_link);
    for (std::size_t at = symbols.sh_offset + sizeof(Elf64_Sym);
         at + sizeof(Elf64_Sym) <= symbols.sh_offset + symbols.sh_size && at + sizeof(Elf64_Sym) <= bytes.size();
         at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, bytes.data() + at, sizeof symbol);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      const std::size_t name = strings.sh_offset + symbol.st_name;
      if (name < bytes.size()) names.insert(std::string(bytes.data() + name, strnlen(bytes.data() + name, bytes.size() - name)));
    }
  }
  return names;
}

struct ExportList {
  const char* library;
  const char* path;
  std::set<std::string> names;
};
void PrintTo(const ExportList& list, std::ostream* os) { *os << list.library; }

class Exports : public ::testing::TestWithParam<ExportList> {};

TEST_P(Exports, AreExactlyTheListedNames) {
  const ExportList& list = GetParam();
  EXPECT_EQ(DefinedDynamicSymbols(list.path), list.names) << list.library;

  // And every one of them resolves by name for a host that opens the library.
  LoadedLibrary library(list.path);
  ASSERT_TRUE(library.IsLoaded()) << library.error();
  for (const std::string& name : list.names) {
    EXPECT_NE(library.Find<void()>(name.c_str()), nullptr) << list.library << ": " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, Exports,
    ::testing::Values(
        ExportList{"ostracalc", OSTRACALC_PATH,
                   {"PLSUB", "DCYSUB", "SETSUB", "calcpl_", "editlay_", "setcalc_", "setev_", "setlay_"}},
        // The names the Windows build decorated as _PLSUB@72 and _SETSUB@88.
        ExportList{"vrndll", VRNDLL_PATH, {"PLSUB", "SETSUB"}}),
    [](const ::testing::TestParamInfo<ExportList>& info) { return std::string(info.param.library); });

}  // namespace
