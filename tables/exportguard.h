// SPDX-License-Identifier: MIT
// Keeps exceptions from crossing a library's C boundary: a failure inside an exported function is
// reported on stderr with the export's name and the export returns its neutral result.
#pragma once

#include <cstdio>
#include <exception>

template <typename Result, typename Body>
Result Guarded(const char* name, Result fallback, Body body) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unexpected failure\n", name);
  }
  return fallback;
}

template <typename Body>
void GuardedVoid(const char* name, Body body) {
  Guarded<int>(name, 0, [&] {
    body();
    return 0;
  });
}
