// SPDX-License-Identifier: MIT
// Whole-file and text-line input with a size limit, for every file the program reads whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/messagebox.h"

// The largest file the program reads whole (project files, settings, tables, borehole files, XML):
// far above any real one, so that a damaged or hostile file cannot exhaust the memory or the disk.
constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{64} << 20;

// Why a file could not be read whole.
enum class FileReadError { kNone, kCannotOpen, kTooLarge, kOutOfMemory };

// The bytes of a file, read in binary mode; nullopt (and the reason in *error when given) when it
// cannot be opened or read, holds more than kMaxInputFileBytes (counted as it is read, so a device
// or a growing file stops there too), or does not fit in memory.
std::optional<std::string> ReadWholeFile(const std::string& path, FileReadError* error = nullptr);

// The lines of a file read as ReadWholeFile does, split at CR LF, LF or a lone CR, each without its
// line end. A last line without a line end is a line; an empty file has none. *lastLineEnded (when
// given) tells whether the file ends with a line end (true for an empty file), so that a caller can
// tell a last line that was cut short.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, FileReadError* error = nullptr,
                                                      bool* lastLineEnded = nullptr);

// The sentence that tells the user why the file at `path` could not be read (UTF-8, for a box).
std::string FileReadErrorText(FileReadError error, const std::string& path);

// Tells the user in a box (OK, stop icon) with FileReadErrorText that the file at `path` is too
// large or beyond the memory; says nothing when it was read (kNone) or could not be opened
// (kCannotOpen: the callers treat it as a missing file). True when the box was shown.
bool ShowFileReadError(WindowHandle owner, FileReadError error, const std::string& path,
                       const std::string& caption);
