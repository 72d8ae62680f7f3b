// SPDX-License-Identifier: MIT
#include "calc/runnotices.h"

#include "calc/gammadnotice.h"
#include "calc/missingd50.h"

void ShowRunNotices(WindowHandle owner) {
  ShowMissingD50Notice(owner);
  ShowGammaDNotice(owner);
}
