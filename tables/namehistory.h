// SPDX-License-Identifier: MIT
// The history files of the soil layer page: "Title.ini" (survey titles) and "Boring.ini" (boring
// numbers) in the current folder, one cp932 entry a line. Both are a convenience: a file that
// cannot be read or written changes nothing and reports nothing.
#pragma once

#include <string>
#include <vector>

namespace history {

constexpr const char* kTitleFile = "Title.ini";
constexpr const char* kBoringFile = "Boring.ini";
constexpr std::size_t kLineBytes = 100;  // longest entry, cut at a cp932 character boundary
constexpr std::size_t kKeptEntries = 20;

// Replaces *entries with the file's lines (each cut to 100 bytes) when the file can be read;
// leaves them unchanged otherwise.
void LoadFile(const std::string& path, std::vector<std::string>* entries);

// Writes the last 20 entries (all when there are fewer), each cut to 100 bytes, then `current`
// (cut the same way) unless it is empty or equal to one of the lines just written. False when the
// file cannot be written.
bool SaveFile(const std::string& path, const std::vector<std::string>& entries,
              const std::string& current);

}  // namespace history
