// SPDX-License-Identifier: MIT
#include "app/update/programversion.h"

#include <strings.h>

#include <cstdio>

#include "platform/cnumber.h"

ProgramVersion InstalledVersion() { return {VRN_VERSION_MAJOR, VRN_VERSION_MINOR, VRN_VERSION_BUILD}; }

std::string BuildMonthText(const char* buildDate) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char month[16] = {};
  int day = 0;
  int year = 0;
  // `%15s` keeps the month within the 16-byte buffer; a date lacking any of the three fields gives
  // empty text.
  if (std::sscanf(buildDate, "%15s %d %d", month, &day, &year) != 3) return {};
  for (int i = 0; i < 12; ++i)
    if (strcasecmp(month, kMonths[i]) == 0) return cnum::Format("%d / %d", year, i + 1);
  return {};
}
