// SPDX-License-Identifier: MIT
// The project data file: read into a new document, then written back.
#include "document/asciidb.h"
#include "document/newdocument.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("in.dat", data, size);
  InitNewDocument();
  CAsciiDB db;
  if (db.ReadProjectFile(path)) {
    db.NormaliseBeforeSave();
    db.WriteProjectFile(fuzz::Folder() + "/out.dat");
  }
  FreeDocument();
  return 0;
}
