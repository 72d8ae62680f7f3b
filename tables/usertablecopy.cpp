// SPDX-License-Identifier: MIT
#include "tables/usertablecopy.h"

std::vector<RefValueNode> CopyUserTable(const RefValueNode* first, int count) {
  std::vector<RefValueNode> copy;
  for (const RefValueNode* node = first; node && static_cast<int>(copy.size()) < count; node = node->next)
    copy.push_back(*node);
  // Links are set only after every push_back, because growing the vector may move earlier
  // elements.
  for (std::size_t i = 0; i < copy.size(); ++i) copy[i].next = i + 1 < copy.size() ? &copy[i + 1] : nullptr;
  return copy;
}
