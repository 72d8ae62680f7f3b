// SPDX-License-Identifier: MIT
// The version file of the update server and the decision whether to announce its release.
//
// Versions are compared as (major, minor, build) integers. The file's "VER=" value and the
// declined version kept in [UPDATE] CHECK_VER are decimal numbers in which the first digit after
// the point is the minor number and the remaining digits the build ("5.74" is 5.7.4, "5.80" is
// 5.8.0, "5.812" is 5.8.12); three dot-separated numbers ("5.8.12") are read as they stand.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Answers whether a line begins with the key (case-sensitive).
struct LinePrefixMatch {
  std::string key;
  bool operator()(std::string_view line) const { return line.substr(0, key.size()) == key; }
};

struct ProgramVersion {
  int major = 0, minor = 0, build = 0;
  auto operator<=>(const ProgramVersion&) const = default;
};

// The version of a text as above; 0.0.0 for a text that is no number.
ProgramVersion ParseVersionText(std::string_view text);
// The decimal form of a version: "%d.%d%d" (2.4.0 gives "2.40"), as CHECK_VER stores it.
std::string VersionDecimalText(const ProgramVersion& version);

struct VersionNotice {
  std::string date;         // after "DATE=" (first such line)
  std::string versionText;  // after "VER=" (first such line)
  ProgramVersion offered;
  std::string message;      // every "MSG=" line's text followed by "\r\n", in file order
};

// The text split into lines (CR LF, LF or CR ends a line).
std::vector<std::string> SplitLines(std::string_view text);

// The notice of a version file: nothing without a line equal to "ZEV_VRN", a "DATE=" line or a
// "VER=" line.
std::optional<VersionNotice> ReadVersionFile(const std::vector<std::string>& lines);

// Whether the offered release is announced: newer than both the installed and the declined one.
bool ShouldAnnounce(const ProgramVersion& offered, const ProgramVersion& installed,
                    const ProgramVersion& declined);

// The text of the notice dialog (UTF-8 in, UTF-8 out).
std::string FormatUpdateNotice(const VersionNotice& notice, const std::string& installedText);
