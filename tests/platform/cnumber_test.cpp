// SPDX-License-Identifier: MIT
#include "platform/cnumber.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A locale with a decimal comma, when the machine has one: numbers must not follow it.
class CommaLocale {
 public:
  CommaLocale() {
    // Machines without generated locales: compile one into a private folder when localedef exists.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      std::string dir = (std::filesystem::temp_directory_path() / "vrn-locale").string();
      std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
      std::filesystem::create_directories(dir);
      if (std::system(cmd.c_str()) == 0 || std::filesystem::exists(dir + "/de_DE.UTF-8"))
        setenv("LOCPATH", dir.c_str(), 1);
    }
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) {
        active = true;
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  bool active = false;
};

TEST(CNumber, AtofSemantics) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"1.5", 1.5},   {"  -2.25abc", -2.25}, {"+3", 3.0},   {"", 0.0},      {"abc", 0.0},
               {"1e3", 1000.0}, {"1e", 1.0},          {"0x10", 0.0}, {"nan", 0.0},   {"inf", 0.0},
               {".5", 0.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(cnum::ToDouble(c.text), c.value) << c.text;
  EXPECT_EQ(cnum::ToLong(" 42x"), 42);
  EXPECT_EQ(cnum::ToLong("x"), 0);
  EXPECT_EQ(cnum::ToLong("-7"), -7);
}

TEST(CNumber, StrictFieldParsing) {
  EXPECT_EQ(cnum::ParseDouble(" 2.5 "), 2.5);
  EXPECT_EQ(cnum::ParseDouble("-1e-2"), -0.01);
  for (const char* bad : {"", " ", "nan", "inf", "0x1A", "1,5", "1.5x", "e5", "--1", "1e"})
    EXPECT_FALSE(cnum::ParseDouble(bad).has_value()) << bad;
  EXPECT_EQ(cnum::ParseLong("12"), 12);
  EXPECT_FALSE(cnum::ParseLong("1.0").has_value());
  EXPECT_FALSE(cnum::ParseLong("99999999999999999999999").has_value());
}

TEST(CNumber, IgnoresTheProcessLocale) {
  CommaLocale locale;
  if (!locale.active) GTEST_SKIP() << "no decimal-comma locale installed";
  EXPECT_EQ(cnum::Format("%.2f", 1.5), "1.50");
  EXPECT_EQ(cnum::Format("%g,%g", 0.25, 1e-7), "0.25,1e-07");
  EXPECT_DOUBLE_EQ(cnum::ToDouble("1.75"), 1.75);
  EXPECT_EQ(cnum::ParseDouble("3.5"), 3.5);
}

TEST(CNumber, FormatLongOutput) {
  std::string wide = cnum::Format("%0500d", 7);
  EXPECT_EQ(wide.size(), 500u);
  EXPECT_EQ(wide.back(), '7');
}

}  // namespace
