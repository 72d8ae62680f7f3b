// SPDX-License-Identifier: MIT
#include "platform/sharedlib.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, LoadsAndFindsExports) {
  SharedLibrary lib("libm.so.6");
  ASSERT_TRUE(lib.IsLoaded()) << lib.error();
  auto cosine = lib.FindAs<double (*)(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(lib.Find("no_such_export"), nullptr);
  lib.Free();
  EXPECT_EQ(lib.Find("cos"), nullptr);
}

TEST(SharedLibrary, MissingLibraryReportsTheReason) {
  SharedLibrary lib("/nonexistent/libnothing.so");
  EXPECT_FALSE(lib.IsLoaded());
  EXPECT_FALSE(lib.error().empty());
  EXPECT_EQ(lib.Find("anything"), nullptr);
}

}  // namespace
