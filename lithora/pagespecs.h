// SPDX-License-Identifier: MIT
// The six pages as data: their fields, grid columns, clipboard columns and layouts.
#pragma once

#include "lithora/lithorapage.h"
#include "lithora/sectionschema.h"

namespace lithora {

const SectionSpec& SpecOf(PageIndex page);
const PageLayout& LayoutOf(PageIndex page);

}  // namespace lithora
