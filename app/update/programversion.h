// SPDX-License-Identifier: MIT
// The program's own version (major, minor, build), fixed when it is built, and its build month.
#pragma once

#include <string>

#include "shellcore/versionfile.h"

ProgramVersion InstalledVersion();

// "%d / %d" with the year and the month number of a build date written as a compiler's __DATE__
// ("Dec 12 2026" gives "2026 / 12"); empty when the month name is none of "Jan" … "Dec" (any case).
std::string BuildMonthText(const char* buildDate);
