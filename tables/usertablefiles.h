// SPDX-License-Identifier: MIT
// The reference-value table files a soil layer page offers: the "*.utl" files of the folder of the
// current unit system (the current folder when the folder is empty), matched without regard to
// case, sorted by name so the first entry (the one selected) does not depend on the file system.
#pragma once

#include <string>
#include <vector>

// File names without folder (UTF-8 file-system names); empty when the folder cannot be read.
std::vector<std::string> ListUserTableFiles(const std::string& folder);
// The same for any extension (with its dot, e.g. ".ept"), matched without regard to case.
std::vector<std::string> ListFilesWithExtension(const std::string& folder, const std::string& extension);
