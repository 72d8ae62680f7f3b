// SPDX-License-Identifier: MIT
#include "shellcore/batchlist.h"

#include <algorithm>

#include "platform/cp932text.h"

std::string FolderOfListFile(const std::string& listPath) {
  const std::size_t slash = listPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return listPath.substr(0, slash);
}

BatchListEntry MakeBatchListEntry(const std::string& folder, std::string_view cp932Line) {
  // Converted first: in cp932 the second byte of a double-byte character can be 0x5C, which is not
  // a folder separator.
  std::string relative = cp932::ToUtf8(cp932Line);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  BatchListEntry entry;
  entry.path = folder + "/" + relative;
  const std::size_t slash = relative.find_last_of('/');
  const std::string fileName = relative.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = fileName.find_last_of('.');
  // A borehole is never listed without a name in the CSV files and the closing report.
  entry.label = cp932::FromUtf8(dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot));
  return entry;
}
