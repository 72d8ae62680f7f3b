// SPDX-License-Identifier: MIT
// The strata page: one row per penetration test. Enter in the start-depth or penetration column
// fills the default penetration and the calculation depth, and in reference mode takes Fc and Pc
// from the reference list by the ground-data layer in which the test lies.
#pragma once

#include "lithora/lithorapage.h"

namespace lithora {

class StrataPage : public LithoraPage {
 public:
  explicit StrataPage(void* host);

 protected:
  void enterPressed(int column, int row) override;
};

// The layer symbol (cp932) of the record's ground-data layer holding depth z (top <= z < bottom,
// layer 1 from 0), empty when none holds it.
std::string LayerSymbolAt(const BearingProjectRecord& record, double z);

}  // namespace lithora
