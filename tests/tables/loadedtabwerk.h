// SPDX-License-Identifier: MIT
// The built table library, opened once per test program from TABWERK_PATH (the test target's compile
// definition), and its exports by name.
#pragma once

#include "platform/sharedlib.h"

namespace tablestest {

inline SharedLibrary& Tabwerk() {
  static SharedLibrary library(TABWERK_PATH);
  return library;
}

// The export `name` as a function pointer of type Fn; null when the library lacks it.
template <typename Fn>
Fn Export(const char* name) {
  return Tabwerk().FindAs<Fn>(name);
}

}  // namespace tablestest
