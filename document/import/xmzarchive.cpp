// SPDX-License-Identifier: MIT
#include "document/import/xmzarchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "document/import/boringxml.h"
#include "document/import/importpaths.h"
#include "document/import/importsettings.h"
#include "document/textfile.h"
#include "platform/textinput.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"

namespace {

constexpr const char* kCaption = "XMZファイル読込";
constexpr std::size_t kBufferBytes = 8192;
// Bit 11 of a zip entry's general purpose flags marks its name as UTF-8.
constexpr unsigned long kUtf8NameFlag = 1u << 11;
// What ExtractCurrentEntry returns when the bytes written would pass kMaxInputFileBytes.
constexpr int kTooManyBytes = -1000;

// kNone is returned both after the last entry and after a zip error that ends the walk early, so
// only the two limits become exceptions in ExtractZipArchive.
enum class ExtractStop { kNone, kTooManyEntries, kTooManyBytes };

void Message(const std::string& text) {
  ShowMessageBox(ImportMessageOwner(), text, kCaption, mb::kOk | mb::kIconStop);
}

// Entry names are cp932 unless the archive marks them UTF-8; file names here are UTF-8.
std::string NativeEntryName(const char* raw, unsigned long flags) {
  return (flags & kUtf8NameFlag) ? std::string(raw) : cp932::ToUtf8(raw);
}

// Unpacks the MS-DOS date and time of an entry: years since 1980 in bits 25-31, month 21-24, day
// 16-20, hour 11-15, minute 5-10 and seconds halved in bits 0-4; a year field of 44 gives tm_year
// 124 and a seconds field of 4 gives 8 seconds.
void SetFileDateFromZip(const std::string& file, unsigned long dosDate) {
  std::tm t{};
  t.tm_year = static_cast<int>((dosDate >> 25) & 0x7F) + 80;
  t.tm_mon = static_cast<int>((dosDate >> 21) & 0x0F) - 1;
  t.tm_mday = static_cast<int>((dosDate >> 16) & 0x1F);
  t.tm_hour = static_cast<int>((dosDate >> 11) & 0x1F);
  t.tm_min = static_cast<int>((dosDate >> 5) & 0x3F);
  t.tm_sec = static_cast<int>((dosDate & 0x1F) * 2);
  t.tm_isdst = -1;
  std::time_t when = std::mktime(&t);  // the archive keeps local time
  // When mktime cannot represent the time, the file keeps the modification time of its writing.
  if (when == static_cast<std::time_t>(-1)) return;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // keep the last access time
  times[1].tv_sec = when;
  times[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// create_directories reports no error for a folder that already exists, so a folder met again
// through several entries is no failure.
bool MakeDirectoryPath(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    std::printf("couldn't create directory %s\n", path.c_str());
    return false;
  }
  return true;
}

// `written` counts the bytes written by every entry so far; the sizes the archive declares are not
// trusted.
int ExtractCurrentEntry(unzFile zip, const std::string& folder, std::uintmax_t& written,
                        std::vector<std::string>* skipped) {
  // rawName is one byte longer than the length passed and zero-filled, so a name cut at 256 bytes
  // still ends in a terminator.
  unz_file_info64 info{};
  char rawName[257] = {};
  int err = unzGetCurrentFileInfo64(zip, &info, rawName, sizeof rawName - 1, nullptr, 0, nullptr, 0);
  if (err != UNZ_OK) {
    std::printf("error %d with zipfile in unzGetCurrentFileInfo64\n", err);
    return err;
  }
  std::string name = NativeEntryName(rawName, info.flag);
  // Backslashes become slashes before the check and the join, so names written with Windows
  // separators keep their sub-folders and a trailing backslash also marks a folder entry.
  for (char& c : name)
    if (c == '\\') c = '/';
  // A refused entry is skipped while the walk goes on (UNZ_OK is returned), and its name is kept
  // for the message or for the record's leftOut list.
  if (!IsSafeEntryName(name)) {
    std::printf("error: %s leaves the extraction folder, skipped\n", name.c_str());
    if (skipped) skipped->push_back(name);
    return UNZ_OK;
  }
  std::string target = JoinPath(folder, name);
  // A name ending in a slash is a folder entry: only the folder is made, nothing is opened, read
  // or counted against the byte limit.
  if (!name.empty() && name.back() == '/') {
    std::printf("creating directory: %s\n", name.c_str());
    MakeDirectoryPath(target);
    return UNZ_OK;
  }
  std::vector<char> buffer;
  try {
    buffer.resize(kBufferBytes);
  } catch (const std::bad_alloc&) {
    std::printf("Error allocating memory\n");
    return UNZ_INTERNALERROR;
  }
  // A null password opens the entry for plain reading.
  err = unzOpenCurrentFilePassword(zip, nullptr);
  if (err != UNZ_OK) {
    std::printf("error %d with zipfile in unzOpenCurrentFilePassword\n", err);
    return err;
  }
  std::string parent = importpath::Folder(target);
  // Parent folders are made here even when the archive has no folder entries for them; the work
  // folder itself already exists.
  if (parent != folder) MakeDirectoryPath(parent);
  // O_NOFOLLOW: a link left in the folder is never written through.
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  // A file that cannot be created is passed over rather than ending the walk: the entry is closed
  // and UNZ_OK lets the next entry be tried.
  if (fd < 0) {
    std::printf("error opening %s\n", name.c_str());
    unzCloseCurrentFile(zip);
    return UNZ_OK;
  }
  std::printf(" extracting: %s\n", name.c_str());
  int result = UNZ_OK;
  for (;;) {
    // Reads decompressed bytes in chunks of up to kBufferBytes; 0 ends the entry and a negative
    // value is a zip error code kept as the result.
    int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n < 0) {
      std::printf("error %d with zipfile in unzReadCurrentFile\n", n);
      result = n;
      break;
    }
    if (n == 0) break;
    // The limit is checked before a chunk is written or counted, so the files never hold more than
    // kMaxInputFileBytes in all: with 8192 bytes left, a chunk of 8192 passes, and any further
    // byte stops with kTooManyBytes.
    if (written + static_cast<std::uintmax_t>(n) > kMaxInputFileBytes) {
      std::printf("error: the archive inflates beyond %ju bytes\n", kMaxInputFileBytes);
      result = kTooManyBytes;
      break;
    }
    written += static_cast<std::uintmax_t>(n);
    // A short write counts as failure just as -1 does.
    if (::write(fd, buffer.data(), static_cast<std::size_t>(n)) != n) {
      std::printf("error in writing extracted file\n");
      result = UNZ_ERRNO;
      break;
    }
  }
  ::close(fd);
  // The date is set only for a fully written entry and only after the descriptor is closed, so no
  // later write resets the modification time.
  if (result == UNZ_OK) SetFileDateFromZip(target, info.dosDate);
  // The entry is closed on every path after a successful open; a close error replaces the result
  // only when nothing failed before it.
  int closed = unzCloseCurrentFile(zip);
  if (result == UNZ_OK && closed != UNZ_OK) {
    std::printf("error %d with zipfile in unzCloseCurrentFile\n", closed);
    result = closed;
  }
  return result;
}

// Walks the entries in archive order from the one that is current after opening; a failed entry or
// move ends the walk early and what was extracted so far stays.
ExtractStop ExtractAllEntries(unzFile zip, const std::string& folder, std::vector<std::string>* skipped) {
  unz_global_info64 global{};
  int err = unzGetGlobalInfo64(zip, &global);
  if (err != UNZ_OK) {
    std::printf("error %d with zipfile in unzGetGlobalInfo\n", err);
    return ExtractStop::kNone;
  }
  // The entries are walked by this count, so it bounds them.
  if (global.number_entry > kMaxXmzEntries) return ExtractStop::kTooManyEntries;
  std::uintmax_t written = 0;
  for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
    const int result = ExtractCurrentEntry(zip, folder, written, skipped);
    if (result == kTooManyBytes) return ExtractStop::kTooManyBytes;
    if (result != UNZ_OK) break;
    // No move is made after the last entry, where the zip library would report the end of the list
    // rather than success.
    if (i + 1 < global.number_entry) {
      err = unzGoToNextFile(zip);
      if (err != UNZ_OK) {
        std::printf("error %d with zipfile in unzGoToNextFile\n", err);
        break;
      }
    }
  }
  return ExtractStop::kNone;
}

// Why nothing was imported: no "boring.xml" at the top of the archive; one further down is named,
// and so are the entries refused for leaving the work folder.
std::string NoBoringXmlText(const std::string& archivePath, const std::string& work,
                            const std::vector<std::string>& skipped) {
  // Searches the whole extracted tree for a file named boring.xml in any letter case; the first
  // match in iteration order is named relative to the work folder, and an iteration error just
  // ends the search.
  std::string text = "XMZファイル[" + archivePath + "]にBORING.XMLがありません。";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(work, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    // tolower works on single bytes, so only ASCII letters are folded; multi-byte UTF-8 names are
    // compared as they are.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "boring.xml" && it->is_regular_file(ec)) {
      text += "\n書庫の最上位にあるBORING.XMLだけを読みます（" +
              std::filesystem::relative(it->path(), work, ec).generic_string() + " は読みません）。";
      break;
    }
  }
  if (!skipped.empty()) text += "\n展開フォルダの外を指すため取り出さなかったファイル：";
  for (const std::string& name : skipped) text += "\n  " + name;
  return text;
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  // A ':' as the second character marks a drive such as "C:", whatever the first character is.
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

int DeleteFolderTree(const std::string& folder) {
  // An empty folder name counts as failure without anything being removed.
  if (folder.empty()) return 0;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);  // does not follow links out of the folder
  return ec ? 0 : 1;
}

int ExtractZipArchive(const std::string& archivePath, const std::string& folder,
                      std::vector<std::string>* skipped) {
  unzFile zip = unzOpen64(archivePath.c_str());
  // When the path itself cannot be opened, the same path with ".zip" appended is tried before
  // giving up.
  if (!zip) zip = unzOpen64((archivePath + ".zip").c_str());
  if (!zip) throw ExtractError("Cannot open " + archivePath + " or " + archivePath + ".zip\n");
  std::printf("%s opened\n", archivePath.c_str());
  const ExtractStop stop = ExtractAllEntries(zip, folder, skipped);
  // The archive is closed before either limit is thrown, and stdout is flushed so the extraction
  // diagnostics are out before the caller shows its box.
  unzClose(zip);
  std::fflush(stdout);
  if (stop == ExtractStop::kTooManyEntries)
    throw ExtractError("XMZファイル[" + archivePath + "]はファイルの数が" + std::to_string(kMaxXmzEntries) +
                       "を超えるため読み込めません。");
  if (stop == ExtractStop::kTooManyBytes)
    throw ExtractError("XMZファイル[" + archivePath + "]は展開すると" +
                       std::to_string(kMaxInputFileBytes >> 20) + "MBを超えるため読み込めません。");
  return 0;
}

int ImportXmzArchive(const std::string& path, const SoilCodeLookup& lookup) {
  // The previous import record is dropped first, so every return of 0 below leaves no import
  // record from an earlier archive.
  FreeBoreholeImport();
  const std::string& work = GetImportSettings().workFolder;
  // The work folder is emptied so that files of an earlier archive cannot be taken for this
  // archive's boring.xml or soiltest.xml.
  if (!DeleteFolderTree(work)) {
    Message("ZIP展開フォルダ削除エラー");
    return 0;
  }
  std::error_code ec;
  std::filesystem::create_directories(work, ec);
  std::vector<std::string> skipped;
  try {
    ExtractZipArchive(path, work, &skipped);
  } catch (const ExtractError& e) {
    DeleteFolderTree(work);  // a refused archive leaves nothing of itself behind
    Message(e.what());
    return 0;
  } catch (...) {
    DeleteFolderTree(work);
    Message("ERROR");
    return 0;
  }
  // When no boring.xml is found, the extracted files are left in the work folder so
  // NoBoringXmlText can search them for one further down.
  const std::string boring = importpath::FindFileNoCase(work, "boring.xml");
  if (boring.empty()) {
    Message(NoBoringXmlText(path, work, skipped));
    return 0;
  }
  if (!ImportBoringXml(boring, lookup)) return 0;  // the reader has said why, or the root is another
  // The refused names reach the record only after the borehole read succeeded; on each path that
  // returns 0 they are dropped with the vector.
  g_BoreholeImport->leftOut.entries = std::move(skipped);
  std::string soilTest = importpath::FindFileNoCase(work, "soiltest.xml");
  if (!soilTest.empty()) ImportSoilTestXml(soilTest);  // a borehole without soil tests converts as well
  return 1;
}
