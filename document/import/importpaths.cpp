// SPDX-License-Identifier: MIT
#include "document/import/importpaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>

namespace importpath {

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}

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

std::string Join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

bool HasSuffixNoCase(std::string_view path, std::string_view ext) {
  return path.size() >= ext.size() && EqualNoCase(path.substr(path.size() - ext.size()), ext);
}

std::string FindFileNoCase(std::string_view folder, std::string_view name) {
  std::string exact = Join(folder, name);
  if (IsRegularFile(exact)) return exact;
  std::string dirPath = folder.empty() ? std::string(".") : std::string(folder);
  DIR* dir = ::opendir(dirPath.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (EqualNoCase(entry->d_name, name)) {
      std::string candidate = Join(folder, entry->d_name);
      if (IsRegularFile(candidate)) {
        found = candidate;
        break;
      }
    }
  }
  ::closedir(dir);
  return found;
}

std::string ResolveSettingPath(std::string_view setting, std::string_view baseFolder) {
  std::string path(setting);
  for (char& c : path)
    if (c == '\\') c = '/';
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  if (path.empty() || path.front() == '/') return path;
  return Join(baseFolder, path);
}

}  // namespace importpath
