// SPDX-License-Identifier: MIT
// Entries of a batch list file: one project file a line, each a path relative to the list file's
// folder, written with "\" (or "/") between folders, in cp932.
#pragma once

#include <string>
#include <string_view>

struct BatchListEntry {
  std::string path;   // UTF-8 file-system path: the folder, "/", the line with "\" read as "/"
  std::string label;  // cp932: the file name without its extension; the whole file name when that
                      // leaves nothing (no ".", or a name that starts with its only ".")
};

// The folder of a list file: its path up to the last "/", without it ("." when there is none).
std::string FolderOfListFile(const std::string& listPath);

// The entry of one list line (its line end already removed).
BatchListEntry MakeBatchListEntry(const std::string& folder, std::string_view cp932Line);
