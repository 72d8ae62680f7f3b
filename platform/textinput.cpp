// SPDX-License-Identifier: MIT
#include "platform/textinput.h"

#include <sys/stat.h>

#include <cstdio>
#include <new>

std::optional<std::string> ReadWholeFile(const std::string& path, FileReadError* error) {
  auto fail = [error](FileReadError why) -> std::optional<std::string> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  if (error != nullptr) *error = FileReadError::kNone;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return fail(FileReadError::kCannotOpen);
  std::string content;
  FileReadError why = FileReadError::kNone;
  try {
    struct stat st;
    if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode)) {
      if (static_cast<std::uintmax_t>(st.st_size) > kMaxInputFileBytes)
        why = FileReadError::kTooLarge;
      else
        content.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buffer[65536];
    std::size_t got;
    while (why == FileReadError::kNone && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      if (content.size() + got > kMaxInputFileBytes)
        why = FileReadError::kTooLarge;
      else
        content.append(buffer, got);
    }
    if (why == FileReadError::kNone && std::ferror(file) != 0) why = FileReadError::kCannotOpen;
  } catch (const std::bad_alloc&) {
    why = FileReadError::kOutOfMemory;
  }
  std::fclose(file);
  if (why != FileReadError::kNone) return fail(why);
  return content;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, FileReadError* error,
                                                      bool* lastLineEnded) {
  std::optional<std::string> content = ReadWholeFile(path, error);
  if (!content) return std::nullopt;
  if (lastLineEnded != nullptr)
    *lastLineEnded = content->empty() || content->back() == '\n' || content->back() == '\r';
  try {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content->size()) {
      std::size_t end = content->find_first_of("\r\n", start);
      if (end == std::string::npos) {
        lines.emplace_back(*content, start);
        break;
      }
      lines.emplace_back(*content, start, end - start);
      // CR LF is one line end; a lone CR or a lone LF is one too.
      start =
          end + ((*content)[end] == '\r' && end + 1 < content->size() && (*content)[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
  } catch (const std::bad_alloc&) {
    if (error != nullptr) *error = FileReadError::kOutOfMemory;
    return std::nullopt;
  }
}

std::string FileReadErrorText(FileReadError error, const std::string& path) {
  switch (error) {
    case FileReadError::kTooLarge:
      return "ファイル[" + path + "]は大きすぎるため読み込めません（64MBまで）。";
    case FileReadError::kOutOfMemory:
      return "ファイル[" + path + "]を読み込むためのメモリーが足りません。";
    case FileReadError::kNone:
    case FileReadError::kCannotOpen:
      break;
  }
  return "ファイル[" + path + "]を読み込めませんでした。";
}

bool ShowFileReadError(WindowHandle owner, FileReadError error, const std::string& path,
                       const std::string& caption) {
  if (error != FileReadError::kTooLarge && error != FileReadError::kOutOfMemory) return false;
  ShowMessageBox(owner, FileReadErrorText(error, path), caption, mb::kOk | mb::kIconStop);
  return true;
}
