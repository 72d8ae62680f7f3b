// SPDX-License-Identifier: MIT
// Whole-file text input and safe replacement of a file, for the document's cp932 text files.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The lines of a file read in binary mode, split at LF, each without its LF and a CR before it.
// A last line without a line end is a line; an empty file has none. nullopt when the file cannot
// be opened or read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Writes `content` to a new file beside `path` and renames it over `path` only after every byte
// has been written and flushed to the disk; on any failure the new file is removed and `path` is
// left as it was. A file that already exists keeps its permission bits; a symbolic link is
// followed and the file it names is replaced.
bool ReplaceFileContents(const std::string& path, const std::string& content);

// `path` when that file exists; otherwise the entry of its folder whose name equals the file name
// without regard to ASCII case (Windows found such files whatever their case); otherwise `path`.
std::string FindFileNoCase(const std::string& path);

// folder + "/" + name, or name alone when folder is empty.
std::string JoinPath(const std::string& folder, const std::string& name);
