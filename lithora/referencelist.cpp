// SPDX-License-Identifier: MIT
#include "lithora/referencelist.h"

#include "lithora/library.h"
#include "lithora/recordfields.h"
#include "lithora/referencedialog.h"

namespace lithora {

// A null list also sets the kept count to 0, so every later look-up finds nothing. The open dialog
// is refilled only when a non-null list arrives.
void KeepReferenceList(UserRefNode* list, int count) {
  Library& library = TheLibrary();
  library.userList = list;
  library.userCount = list ? count : 0;
  if (list && library.openDialog) library.openDialog->fill(list, count);
}

// The position is checked against the kept count first. The walk then also stops if the chain ends
// early. With count 5 but only three linked nodes, position 5 steps past the third node and
// returns null.
const UserRefNode* ReferenceEntry(int position) {
  const Library& library = TheLibrary();
  if (position < 1 || position > library.userCount) return nullptr;
  const UserRefNode* node = library.userList;
  for (int i = 1; node && i < position; ++i) node = node->next;
  return node;
}

// At most userCount nodes are visited. The 9-byte code field is compared as text, so with
// duplicate codes the earliest node wins.
const UserRefNode* ReferenceByCode(std::string_view cp932Code) {
  const Library& library = TheLibrary();
  int position = 0;
  for (const UserRefNode* node = library.userList; node && position < library.userCount;
       node = node->next, ++position)
    if (ReadText(node, offsetof(UserRefNode, code), 9) == cp932Code) return node;
  return nullptr;
}

}  // namespace lithora
