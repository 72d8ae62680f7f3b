// SPDX-License-Identifier: MIT
#include "shellcore/versionfile.h"

#include <algorithm>
#include <cctype>

#include "platform/cnumber.h"

namespace {

// The file is read only when one of its lines equals this marker exactly.
constexpr std::string_view kMarker = "ZEV_VRN";

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// At most six digits are converted and the value is capped at 999999, so it fits an int.
int ToInt(std::string_view digits) {
  return static_cast<int>(std::min<long>(cnum::ToLong(digits.substr(0, 6)), 999999));
}

}  // namespace

// Accepts "major", "major.minor.build", and the decimal form "major.digits" whose first digit is
// the minor and the rest the build. Example: "5.70" and "5.7.0" both give 5, 7, 0. Any part that
// is not all digits gives the value-initialised version.
ProgramVersion ParseVersionText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  const std::size_t dot = text.find('.');
  const std::string_view major = text.substr(0, dot);
  // An empty major, as from a leading dot, rejects the whole text.
  if (!AllDigits(major)) return {};
  ProgramVersion version{ToInt(major), 0, 0};
  if (dot == std::string_view::npos) return version;
  const std::string_view rest = text.substr(dot + 1);
  const std::size_t second = rest.find('.');
  if (second != std::string_view::npos) {
    const std::string_view minor = rest.substr(0, second);
    const std::string_view build = rest.substr(second + 1);
    if (!AllDigits(minor) || !AllDigits(build)) return {};
    return {version.major, ToInt(minor), ToInt(build)};
  }
  // "5." reads as 5.0.0.
  if (rest.empty()) return version;
  if (!AllDigits(rest)) return {};
  // Only one digit becomes the minor, so the decimal form cannot carry a minor above 9.
  version.minor = rest[0] - '0';
  if (rest.size() > 1) version.build = ToInt(rest.substr(1));
  return version;
}

// The decimal form ParseVersionText reads back: 5.7.12 gives "5.712", read as 5, 7, 12.
std::string VersionDecimalText(const ProgramVersion& version) {
  return cnum::Format("%d.%d%d", version.major, version.minor, version.build);
}

// Lines end at CR, LF or CR LF, each counted once; a last line without an end is kept, and a final
// line end adds no empty line. Example: "a\r\nb\n\nc" gives "a", "b", "", "c".
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::optional<VersionNotice> ReadVersionFile(const std::vector<std::string>& lines) {
  if (std::find(lines.begin(), lines.end(), kMarker) == lines.end()) return std::nullopt;
  // The first matching line is used wherever it stands; the text after the five characters "DATE="
  // is kept.
  const auto date = std::find_if(lines.begin(), lines.end(), LinePrefixMatch{"DATE="});
  if (date == lines.end()) return std::nullopt;
  const auto ver = std::find_if(lines.begin(), lines.end(), LinePrefixMatch{"VER="});
  if (ver == lines.end()) return std::nullopt;
  VersionNotice notice;
  notice.date = date->substr(5);
  notice.versionText = ver->substr(4);
  // A VER= text that does not parse still gives a notice, with the value-initialised version as
  // offered.
  notice.offered = ParseVersionText(notice.versionText);
  const LinePrefixMatch isMessage{"MSG="};
  // Every MSG= line, in file order, is appended with CR LF; the message is empty when there are
  // none.
  for (auto it = std::find_if(lines.begin(), lines.end(), isMessage); it != lines.end();
       it = std::find_if(std::next(it), lines.end(), isMessage))
    notice.message += it->substr(4) + "\r\n";
  return notice;
}

bool ShouldAnnounce(const ProgramVersion& offered, const ProgramVersion& installed,
                    const ProgramVersion& declined) {
  // Both must hold: a version equal to the installed or the declined one is not announced.
  return offered > installed && offered > declined;
}

// Lines are joined with CR LF; the message keeps its own line ends, so the text ends as the
// message does.
std::string FormatUpdateNotice(const VersionNotice& notice, const std::string& installedText) {
  return notice.date + "\r\nZEV-Vrn " + notice.versionText + " がリリースされました。\r\nインストールされているバージョンは " +
         installedText + " です。\r\n「ダウンロード」をクリックし，Webサイトからダウンロードしてください。\r\n\r\n" +
         notice.message;
}
