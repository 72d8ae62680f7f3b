// SPDX-License-Identifier: MIT
#include "tables/usertablecopy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The list holds three linked nodes but the count is 2, so the copy must stop after the second
// node and point each copied next at its own vector element, never into the host list.
TEST(UserTableCopy, CopiesTheCountedNodesAndLinksTheCopies) {
  auto nodes = std::make_unique<RefValueNode[]>(3);
  std::memset(nodes.get(), 0, 3 * sizeof(RefValueNode));
  for (int i = 0; i < 3; ++i) {
    nodes[i].gammaT = 16.0 + i;
    nodes[i].next = i < 2 ? &nodes[i + 1] : nullptr;
  }
  std::vector<RefValueNode> copy = CopyUserTable(nodes.get(), 2);
  // After the host list is freed, the checks below read only the vector, which shows that the
  // links were rebuilt inside the copy.
  nodes.reset();  // the host frees its list; the copy stays usable
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_NEAR(copy[0].gammaT, 16.0, 1e-12);
  EXPECT_EQ(copy[0].next, &copy[1]);
  EXPECT_NEAR(copy[0].next->gammaT, 17.0, 1e-12);
  EXPECT_EQ(copy[1].next, nullptr);
}

TEST(UserTableCopy, StopsAtTheEndOfTheListOrAtNull) {
  RefValueNode one{};
  one.next = nullptr;
  // A count larger than the list still gives one element, because copying ends at the first null
  // next pointer.
  EXPECT_EQ(CopyUserTable(&one, 5).size(), 1u);
  EXPECT_TRUE(CopyUserTable(nullptr, 3).empty());
  EXPECT_TRUE(CopyUserTable(&one, 0).empty());
}

}  // namespace
