// SPDX-License-Identifier: MIT
#include "document/import/importpaths.h"

#include <sys/stat.h>

#include <cctype>

#include "document/textfile.h"

namespace importpath {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  std::size_t slash = path.rfind('/');
  std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  std::string out;
  if (dot != std::string_view::npos && dot >= nameStart) {
    out.assign(path.substr(0, dot + 1));
  } else {
    out.assign(path);
    out += '.';
  }
  out += ext;
  return out;
}

std::string FileName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Folder(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool HasSuffixNoCase(std::string_view path, std::string_view ext) {
  if (path.size() < ext.size()) return false;
  for (std::size_t i = 0; i < ext.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(path[path.size() - ext.size() + i]);
    unsigned char b = static_cast<unsigned char>(ext[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

std::string FindFileNoCase(std::string_view folder, std::string_view name) {
  std::string found = ::FindFileNoCase(JoinPath(std::string(folder), std::string(name)));
  return IsRegularFile(found) ? found : std::string();
}

std::string ResolveSettingPath(std::string_view setting, std::string_view baseFolder) {
  std::string path(setting);
  for (char& c : path)
    if (c == '\\') c = '/';
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  if (path.empty() || path.front() == '/') return path;
  return JoinPath(std::string(baseFolder), path);
}

}  // namespace importpath
