// SPDX-License-Identifier: MIT
// XMZ archives: zip files carrying a borehole exchange XML file "boring.xml" and, optionally, its
// soil-test file "soiltest.xml". The archive is extracted into the work folder of the settings
// (emptied first) without changing the process's working folder; entries whose names would leave
// that folder (absolute names, ".." parts) are refused. Diagnostics of the extraction go to stdout.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "document/import/boreholeimport.h"

// An XMZ carries two XML files, perhaps their DTDs and a few folders; far more entries is no XMZ.
constexpr unsigned kMaxXmzEntries = 256;

// Failure of the extraction that is shown to the user as it stands.
class ExtractError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Drops the previous import, extracts the archive and imports "boring.xml" and then "soiltest.xml"
// when they exist at the top of the archive (found without regard to letter case). 1 when the
// borehole was read (whether or not a soil-test file was found and read); the entries refused for
// leaving the work folder are then in the record's leftOut.entries. 0 after a message: the
// archive's own (caption "XMZファイル読込"; an archive refused by ExtractZipArchive leaves nothing in
// the work folder), "XMZファイル[…]にBORING.XMLがありません。" with what the archive holds instead,
// or the borehole reader's; 0 silently when "boring.xml" has another root element.
int ImportXmzArchive(const std::string& path, const SoilCodeLookup& lookup);

// Deletes the folder with everything in it. 1 on success or when it does not exist, 0 otherwise.
int DeleteFolderTree(const std::string& folder);

// Extracts every entry below folder, keeping sub-folders. Throws ExtractError when the archive
// cannot be opened ("Cannot open %s or %s.zip\n"; the path with ".zip" appended is tried too), holds
// more than kMaxXmzEntries entries (nothing is extracted), or when the bytes written in all would pass
// kMaxInputFileBytes (the extraction stops there; what was written stays for the caller to remove).
// The refusals name the archive in Japanese.
// The names of entries refused for leaving the folder are appended to *skipped (when given).
int ExtractZipArchive(const std::string& archivePath, const std::string& folder,
                      std::vector<std::string>* skipped = nullptr);

// Whether an entry name stays inside the extraction folder: not absolute (no leading "/" or "\",
// no drive letter) and without any ".." part ("/" and "\" both separate parts).
bool IsSafeEntryName(const std::string& name);
