// SPDX-License-Identifier: MIT
#include "shellcore/httpfetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Body {
  std::string text;
  std::size_t maxBytes;
};

// libcurl write callback: a return count other than size times count makes curl_easy_perform fail,
// so an answer over maxBytes gives nullopt, never a cut body. Example: 60 KiB held, a 5 KiB chunk
// arrives with maxBytes 64 KiB, 65 > 64, so 0 is returned.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  if (body->text.size() + bytes > body->maxBytes) return 0;  // ends the transfer with an error
  body->text.append(data, bytes);
  return bytes;
}

// One deleter for both handle kinds, so each unique_ptr frees its handle on every return path.
struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::optional<std::string> FetchHttpText(const std::string& url, const HttpFetchOptions& options) {
  static std::once_flag initialised;
  // curl_global_init must run before any easy handle is made; call_once also keeps two first calls
  // from running it twice.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return std::nullopt;
  std::unique_ptr<curl_slist, CurlFree> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
  // curl_slist_append returns the list head, which is handed back to the unique_ptr; when the
  // first append gave null, no header is sent.
  if (headers) headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));
  Body body{{}, options.maxBytes};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, options.agent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  // Only http and https are accepted, for the first request and for each of the at most three
  // redirects.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  // Keeps libcurl from using signals for its timeouts, which a process with other threads needs.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A status of 400 or more becomes a failure, so an error page is never returned as the body.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(c) != CURLE_OK) return std::nullopt;
  return body.text;
}
