// SPDX-License-Identifier: MIT
#include "document/import/importsettings.h"

#include <unistd.h>

#include <climits>

#include "document/import/importpaths.h"
#include "document/textfile.h"
#include "platform/cp932text.h"
#include "platform/inifile.h"

namespace {

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

ImportSettings MakeDefaults(const std::string& programFolder) {
  ImportSettings s;
  s.programFolder = programFolder;
  s.iniPath = JoinPath(programFolder, "VRN24.INI");
  s.paramTablePath = JoinPath(programFolder, "VrnPrm2.Tbl");
  s.paramTableSiPath = JoinPath(programFolder, "VrnPrm2SI.Tbl");
  s.rangeFilePath = JoinPath(programFolder, "VrnPrm1.Mtl");
  s.dtdFolder = JoinPath(programFolder, "dtd");
  s.workFolder = JoinPath(programFolder, "temp");
  return s;
}

std::string ReadPath(const char* section, const char* key, const char* fallback, const ImportSettings& s) {
  std::string value = ini::ReadString(section, key, fallback, 128, s.iniPath);
  if (value.empty()) value = fallback;
  // INI values are cp932; file names on this system are UTF-8.
  return importpath::ResolveSettingPath(cp932::ToUtf8(value), s.programFolder);
}

}  // namespace

ImportSettings& GetImportSettings() {
  static ImportSettings settings = MakeDefaults(CurrentFolder());
  return settings;
}

void LoadImportSettings(const std::string& programFolder, const std::string& iniPath) {
  ImportSettings& s = GetImportSettings();
  s = MakeDefaults(programFolder);
  s.iniPath = importpath::ResolveSettingPath(iniPath, programFolder);
  s.paramTablePath = ReadPath("REF_TABLE2", "PATH", ".\\VrnPrm2.Tbl", s);
  s.paramTableSiPath = ReadPath("REF_TABLE2", "SI_PATH", ".\\VrnPrm2SI.Tbl", s);
  s.rangeFilePath = ReadPath("REF_TABLE1", "PATH", ".\\VrnPrm1.Mtl", s);
}

int ReadZentrixMode() { return ini::ReadInt("ZENTRIX", "MODE", 0, GetImportSettings().iniPath); }

namespace {
std::function<WindowHandle()>& OwnerFunction() {
  static std::function<WindowHandle()> owner;
  return owner;
}
}  // namespace

void SetImportMessageOwner(std::function<WindowHandle()> owner) { OwnerFunction() = std::move(owner); }

WindowHandle ImportMessageOwner() { return OwnerFunction() ? OwnerFunction()() : nullptr; }
