// SPDX-License-Identifier: MIT
// Creates a page of the given kind as a hidden child of the host window.
#pragma once

#include "lithora/lithorapage.h"

namespace lithora {

// `folder` is the consolidation page's e-logP folder; `waveNames` / `waveCount` the
// surface-acceleration page's wave list (String[41] entries, 42 bytes apart). Others ignore them.
LithoraPage* CreatePage(PageIndex index, void* host, const char* folder = nullptr,
                        const char* waveNames = nullptr, int waveCount = 0);

}  // namespace lithora
