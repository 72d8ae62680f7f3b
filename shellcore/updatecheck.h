// SPDX-License-Identifier: MIT
// The update check without its dialog: reads [UPDATE] CHECK_VER and [UPDATE] SERVER of VRN24.INI,
// fetches "files/vrn.txt" from the update server and decides whether its release is announced.
// An empty CHECK_VER switches the check off: no connection is made. Every failure is silent.
#pragma once

#include <optional>
#include <string>

#include "shellcore/httpfetch.h"
#include "shellcore/versionfile.h"

// The update server when [UPDATE] SERVER is empty or absent.
extern const char* const kDefaultUpdateServer;

struct UpdateOffer {
  VersionNotice notice;       // texts converted from the file's cp932 to UTF-8
  std::string installedText;  // the installed version as the notice shows it ("%d.%d%d")
  std::string downloadUrl;    // the server's "download.html"
};

// The server's base address from the INI file, always ending in "/".
std::string UpdateServer(const std::string& iniPath);

// The download page that ヘルプ > ダウンロード and the notice open: the server's "download.html".
std::string DownloadPageUrl(const std::string& iniPath);

// The release to announce, or nothing (check off, no answer, no valid file, nothing newer).
std::optional<UpdateOffer> FindUpdateOffer(const std::string& iniPath, const ProgramVersion& installed,
                                           const HttpFetchOptions& options = {});

// "このバージョンはインストールしない": stores the offered version as [UPDATE] CHECK_VER in its
// decimal form (5.7.0 as "5.70"); a failed write is silent.
void DeclineUpdate(const std::string& iniPath, const ProgramVersion& offered);
