// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

using Kind = CommandLineSettings::Kind;

// Each row gives a command line and the kind, both mode flags and the file name it must yield; the
// field count decides the kind, so "1,map,a,b,c" with four commas stays interactive while a fifth
// comma makes it linked.
TEST(CommandLine, FormsOfTheCommandLine) {
  struct Case {
    const char* line;
    Kind kind;
    int siteMode;
    int iniFromEnvironment;
    const char* fileName;
  } cases[] = {
      {"", Kind::Interactive, 0, 0, ""},
      {"EXEC=/data/b1.dat", Kind::Exec, 0, 0, ""},
      {"exec=/data/b1.dat", Kind::Interactive, 0, 0, ""},  // no comma: no field completes
      {"123, SITE ,DB1,/data/borings,,B-1.xml", Kind::Linked, 1, 0, "B-1.xml"},
      {"123,MAPZ,a,b,c,d,e,f", Kind::Linked, 0, 1, "d"},
      {"123,SITEZ,", Kind::Interactive, 1, 1, ""},
      {"123,SITEZ", Kind::Interactive, 0, 0, ""},
      {"1,site,a,b,c,", Kind::Linked, 1, 0, ""},  // five commas: the sixth field ends with the text
      {"1,map,a,b,c", Kind::Interactive, 0, 0, ""},
  };
  // The command line is streamed into each failure message so a failing row can be told apart.
  for (const Case& c : cases) {
    const CommandLineSettings s = ParseCommandLine(c.line);
    EXPECT_EQ(s.kind, c.kind) << c.line;
    EXPECT_EQ(s.siteMode, c.siteMode) << c.line;
    EXPECT_EQ(s.iniFromEnvironment, c.iniFromEnvironment) << c.line;
    EXPECT_EQ(s.fileName, c.fileName) << c.line;
  }
}

TEST(CommandLine, LinkedFieldsGoToTheBuffersOfTheMode) {
  CommandLineSettings site = ParseCommandLine("123, SITE ,DB 1,/data/borings,,B-1.xml");
  EXPECT_EQ(site.callerWindow, 123);
  EXPECT_EQ(site.siteAlias, "DB1");  // blanks inside fields are dropped
  EXPECT_EQ(site.siteDataFolder, "/data/borings");
  EXPECT_TRUE(site.mapAlias.empty());
  // An empty fourth field adds no extra separator: "/data/borings" and "B-1.xml" join directly,
  // while the map case puts "sub" between.
  EXPECT_EQ(LinkedImportPath(site), "/data/borings/B-1.xml");

  CommandLineSettings map = ParseCommandLine("77,MAP,alias,/maps,sub,x.XMZ");
  EXPECT_EQ(map.mapAlias, "alias");
  EXPECT_EQ(map.mapDataFolder, "/maps");
  EXPECT_EQ(LinkedImportPath(map), "/maps/sub/x.XMZ");

  // Fields ended by a comma keep their effect although the start is interactive.
  CommandLineSettings partial = ParseCommandLine("5,SITE,KEEP,");
  EXPECT_EQ(partial.kind, Kind::Interactive);
  EXPECT_EQ(partial.siteAlias, "KEEP");
}

TEST(CommandLine, ExecPathKeepsItsBlanks) {
  const char* argv[] = {"varnet24", "EXEC=/data/my", "borehole.dat"};
  // The path split across two arguments must come back with its blank.
  const std::string line = JoinArguments(3, argv);
  const CommandLineSettings s = ParseCommandLine(line);
  EXPECT_EQ(s.execPath, "/data/my borehole.dat");
  EXPECT_EQ(FileNameOf(s.execPath), "my borehole.dat");
  // FileNameOf cuts at a backslash as well as at a slash, and returns a bare name unchanged.
  EXPECT_EQ(FileNameOf("C:\\data\\b1.dat"), "b1.dat");
  EXPECT_EQ(FileNameOf("b1.dat"), "b1.dat");
}

}  // namespace
