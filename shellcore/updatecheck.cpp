// SPDX-License-Identifier: MIT
#include "shellcore/updatecheck.h"

#include "platform/cp932text.h"
#include "platform/inifile.h"

const char* const kDefaultUpdateServer = "http://varnet24.example.jp/";

namespace {
// The buffer size counts the terminator, so SERVER keeps at most 259 bytes.
constexpr std::size_t kCheckVerBytes = 16;  // at most 15 characters
constexpr std::size_t kServerBytes = 260;
}  // namespace

std::string UpdateServer(const std::string& iniPath) {
  std::string server = ini::ReadString("UPDATE", "SERVER", "", kServerBytes, iniPath);
  if (server.empty()) server = kDefaultUpdateServer;
  // Never empty here thanks to the default; exactly one slash is ensured so paths can be appended
  // directly.
  if (server.back() != '/') server += '/';
  return server;
}

std::string DownloadPageUrl(const std::string& iniPath) { return UpdateServer(iniPath) + "download.html"; }

std::optional<UpdateOffer> FindUpdateOffer(const std::string& iniPath, const ProgramVersion& installed,
                                           const HttpFetchOptions& options) {
  // Returns before any fetch, so nothing goes over the network when the check is off.
  const std::string checkVer = ini::ReadString("UPDATE", "CHECK_VER", "", kCheckVerBytes, iniPath);
  if (checkVer.empty()) return std::nullopt;
  // CHECK_VER holds the last declined version in decimal form; text that does not parse gives the
  // value-initialised version.
  const ProgramVersion declined = ParseVersionText(checkVer);
  const std::string server = UpdateServer(iniPath);
  const std::optional<std::string> text = FetchHttpText(server + "files/vrn.txt", options);
  if (!text) return std::nullopt;
  std::optional<VersionNotice> notice = ReadVersionFile(SplitLines(*text));
  if (!notice || !ShouldAnnounce(notice->offered, installed, declined)) return std::nullopt;
  // Converted only after the comparison, which uses numbers; these texts arrive as cp932 bytes.
  notice->date = cp932::ToUtf8(notice->date);
  notice->versionText = cp932::ToUtf8(notice->versionText);
  notice->message = cp932::ToUtf8(notice->message);
  return UpdateOffer{std::move(*notice), VersionDecimalText(installed), DownloadPageUrl(iniPath)};
}

// With the offered version stored, the next check finds offered no longer above declined and stays
// quiet for it.
void DeclineUpdate(const std::string& iniPath, const ProgramVersion& offered) {
  ini::WriteString("UPDATE", "CHECK_VER", VersionDecimalText(offered), iniPath);
}
