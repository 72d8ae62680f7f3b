// SPDX-License-Identifier: MIT
#include "lithora/pagefactory.h"

#include "lithora/designpages.h"
#include "lithora/groundpage.h"
#include "lithora/stratapage.h"

namespace lithora {

// Maps a PageIndex to its page class. The ground, strata, consolidation and acceleration pages
// have their own classes, and any other index gets a DesignPage built with that index. A null
// folder is passed on as an empty string.
LithoraPage* CreatePage(PageIndex index, void* host, const char* folder, const char* waveNames,
                        int waveCount) {
  switch (index) {
    case kGroundPage:
      return new GroundPage(host);
    case kStrataPage:
      return new StrataPage(host);
    case kConsolidationPage:
      return new ConsolidationPage(host, folder ? folder : "");
    case kAccelerationPage:
      return new AccelerationPage(host, waveNames, waveCount);
    default:
      return new DesignPage(index, host);
  }
}

}  // namespace lithora
