// SPDX-License-Identifier: MIT
// Whole-file text input and safe replacement of a file, for the document's cp932 text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a file read in binary mode, split at LF, each without its LF and a CR before it.
// A last line without a line end is a line; an empty file has none. nullopt when the file cannot
// be opened or read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// A file written in pieces beside `path` and renamed over it by Commit only after every byte has
// been written and flushed to the disk; until then, and whenever anything fails or the object goes
// without a successful Commit, the new file is removed and `path` is left as it was. A file that
// already exists keeps its permission bits; a symbolic link is followed and the file it names is
// replaced; a folder at `path` is refused at once.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement() { Discard(); }
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Appends to the new file; false (and nothing more is written) when it could not be created or
  // anything has failed.
  bool Write(std::string_view data);
  // Writes out what is buffered, syncs and closes the new file; false when that failed (the new
  // file is then removed). Commit does it when it has not been done.
  bool Complete();
  // Completes the new file and renames it over the target; false when any step failed, the
  // target then untouched.
  bool Commit();
  // Removes the new file; the target stays as it was.
  void Discard();

 private:
  bool Flush();

  std::string m_target;
  std::string m_temp;
  int m_fd = -1;
  bool m_failed = false;
  bool m_complete = false;
  std::string m_buffer;
};

// The whole `content` through a FileReplacement: false when `path` is left as it was.
bool ReplaceFileContents(const std::string& path, const std::string& content);

// `path` when that file exists; otherwise the entry of its folder whose name equals the file name
// without regard to ASCII case (Windows found such files whatever their case); otherwise `path`.
std::string FindFileNoCase(const std::string& path);

// folder + "/" + name, or name alone when folder is empty.
std::string JoinPath(const std::string& folder, const std::string& name);
