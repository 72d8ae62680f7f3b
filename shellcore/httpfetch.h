// SPDX-License-Identifier: MIT
// A small HTTP(S) GET over libcurl for the update check: the system's proxy settings (the
// *_proxy environment variables), no cached copies, short timeouts so that a server that does not
// answer never holds up the start, and a size limit. Every failure gives an empty result.
#pragma once

#include <optional>
#include <string>

struct HttpFetchOptions {
  std::string agent = "ZEV-VRN";
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 10000;
  std::size_t maxBytes = 64 * 1024;
};

// The body of a successful (2xx) answer; nothing on any failure (no network, a name that does not
// resolve, a refused connection, a timeout, an HTTP error status, a larger body than maxBytes).
std::optional<std::string> FetchHttpText(const std::string& url, const HttpFetchOptions& options = {});
