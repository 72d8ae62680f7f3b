// SPDX-License-Identifier: MIT
// The library-wide state (one instance; everything runs on the host's user-interface thread).
#pragma once

#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "lithora/bearingrecord.h"
#include "lithora/lithorapage.h"

namespace lithora {

class ReferenceDialog;

struct Library {
  std::array<QPointer<LithoraPage>, kPageCount> pages;
  // Paths from CreateTable1 and CreateTable5, cut to 127 bytes.
  std::string layerNamePath;
  std::string referenceFolder;
  std::string elogpFolder;
  // The chosen reference file's name; its address goes out with UM_LOAD_REFERENCE_FILE.
  std::array<char, 128> referenceFileName{};
  bool referenceMode = false;
  bool overwrite = false;
  // The host's reference-value list as last handed over (host-owned), and the open dialog.
  UserRefNode* userList = nullptr;
  int userCount = 0;
  ReferenceDialog* openDialog = nullptr;

  LithoraPage* page(PageIndex index) const { return pages[index].data(); }
};

Library& TheLibrary();

// Forgets the reference list (the host is about to replace or free it).
void ForgetReferenceList();

}  // namespace lithora
