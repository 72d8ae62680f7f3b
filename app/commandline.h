// SPDX-License-Identifier: MIT
// The program's command line: empty (interactive), "EXEC=<project file>" (open and calculate), or
// the six comma-separated fields of a linked start: caller window, mode (SITE, SITEZ, MAP, MAPZ),
// database alias, data folder, sub-folder (may be empty), file name; blanks anywhere are dropped.
// With fewer than six fields the start is interactive, but the fields ended by a comma keep their
// effect (the mode with its INI rule, the alias).
#pragma once

#include <string>
#include <string_view>

struct CommandLineSettings {
  enum class Kind { Interactive, Exec, Linked };
  Kind kind = Kind::Interactive;
  std::string execPath;  // "EXEC=" start: the text after the five characters
  long long callerWindow = 0;
  int siteMode = 0;
  int iniFromEnvironment = 0;
  std::string siteAlias, mapAlias;
  std::string siteDataFolder, mapDataFolder;
  std::string subFolder;
  std::string fileName;
};

CommandLineSettings ParseCommandLine(std::string_view commandLine);

// The arguments after the program name joined with one blank, so that a path with blanks given
// unquoted on an "EXEC=" line survives.
std::string JoinArguments(int argc, const char* const* argv);

// The name part of a path (after the last "/" or "\"), the whole text when there is none.
std::string FileNameOf(std::string_view path);

// The project file of a linked start: data folder/sub-folder/file name, or data folder/file name
// when the sub-folder is empty; the site or the map folder by the site mode.
std::string LinkedImportPath(const CommandLineSettings& settings);

// The project file of this run's linked start, built again from the fields start-up kept
// (g_SiteMode, g_SiteDataFolder / g_MapDataFolder, g_SubFolder, g_ImportFileName): the conversion
// commands reuse g_ImportPath for the files they convert.
std::string LinkedImportPathOfThisRun();
