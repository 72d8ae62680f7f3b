// SPDX-License-Identifier: MIT
// The per-point results CSV that a linked start leaves beside the imported borehole file for the
// database system: depth, N, σv, σv', silt, clay, Ip, Na, R, L, FL of the building guideline
// 1988/2001 result, cp932 text with CR LF line ends.
#pragma once

#include <string>

#include "document/results.h"

// The CSV text for the current document g_Document and stress table; empty when either is missing.
std::string FormatResultCsv(const BuildResult& record);

// Changes path in place to the CSV's path (the file name's extension replaced by "csv", ".csv"
// appended to a name without one) and writes the file there; nothing is written when no document
// exists or the file cannot be written. No message.
void WriteResultCsv(const BuildResult& record, std::string& path);
