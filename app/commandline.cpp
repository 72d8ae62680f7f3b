// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include <strings.h>

#include "app/shellstate.h"
#include "platform/cnumber.h"

namespace {

bool EqualsNoCase(std::string_view a, const char* b) {
  return a.size() == std::char_traits<char>::length(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

void StoreField(CommandLineSettings& s, int field, const std::string& text) {
  switch (field) {
    case 1: s.callerWindow = cnum::ToLong(text); break;
    case 2:
      s.siteMode = EqualsNoCase(text, "SITE") || EqualsNoCase(text, "SITEZ") ? 1 : 0;
      if (EqualsNoCase(text, "SITEZ") || EqualsNoCase(text, "MAPZ")) s.iniFromEnvironment = 1;
      break;
    case 3: (s.siteMode ? s.siteAlias : s.mapAlias) = text; break;
    case 4: (s.siteMode ? s.siteDataFolder : s.mapDataFolder) = text; break;
    case 5: s.subFolder = text; break;
    case 6:
      s.fileName = text;
      s.kind = CommandLineSettings::Kind::Linked;
      break;
  }
}

}  // namespace

CommandLineSettings ParseCommandLine(std::string_view commandLine) {
  CommandLineSettings s;
  if (commandLine.empty()) return s;
  if (commandLine.substr(0, 5) == "EXEC=") {
    s.kind = CommandLineSettings::Kind::Exec;
    s.execPath = std::string(commandLine.substr(5));
    return s;
  }
  std::string field;
  int number = 1;
  for (char c : commandLine) {
    if (c == ' ') continue;
    if (c != ',') {
      field += c;
      continue;
    }
    StoreField(s, number, field);
    if (number == 6) return s;  // the rest of the line is ignored
    field.clear();
    ++number;
  }
  // Only a sixth field may end with the text; any other unfinished field is dropped.
  if (number == 6) StoreField(s, 6, field);
  return s;
}

std::string JoinArguments(int argc, const char* const* argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string LinkedImportPath(const CommandLineSettings& settings) {
  const std::string& folder = settings.siteMode ? settings.siteDataFolder : settings.mapDataFolder;
  if (settings.subFolder.empty()) return folder + "/" + settings.fileName;
  return folder + "/" + settings.subFolder + "/" + settings.fileName;
}

std::string LinkedImportPathOfThisRun() {
  CommandLineSettings fields;
  fields.siteMode = g_SiteMode;
  fields.siteDataFolder = g_SiteDataFolder;
  fields.mapDataFolder = g_MapDataFolder;
  fields.subFolder = g_SubFolder;
  fields.fileName = g_ImportFileName;
  return LinkedImportPath(fields);
}
