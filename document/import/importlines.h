// SPDX-License-Identifier: MIT
// Line reading for the import's text files: LF or CR LF line ends, a line longer than maxBytes cut
// at a cp932 character boundary (the rest of it dropped).
#pragma once

#include <cstddef>
#include <istream>
#include <string>

bool ReadImportLine(std::istream& in, std::string& line, std::size_t maxBytes);
