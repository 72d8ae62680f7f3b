// SPDX-License-Identifier: MIT
// The library keeps its own copy of the host's reference-value list: the host frees and rebuilds
// its list whenever another table file is chosen, so a kept pointer could outlive the nodes.
#pragma once

#include <vector>

#include "document/reftable.h"

// Copies at most `count` nodes from `first` along their links (fewer when the list ends first);
// the copies are linked to each other in order, the last one to null. Moving the vector keeps the
// links; a copy of the vector would still point into the original.
std::vector<RefValueNode> CopyUserTable(const RefValueNode* first, int count);
