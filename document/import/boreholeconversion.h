// SPDX-License-Identifier: MIT
// The windowless part of the borehole conversion commands and of the linked import: read the
// borehole file, check it, ask what is missing, and write the converted project data file beside it.
// The caller then opens that file as the new document (read, unit alignment, fix-ups, pages, title).
#pragma once

#include <string>

#include <functional>
#include <vector>

#include "document/asciidb.h"
#include "document/import/boreholeimport.h"
#include "document/import/convertedproject.h"

enum class BoreholeSource {
  kChosenFile,  // the borehole conversion: XML, XMZ or log text by the file's extension
  kGroundMap,   // the ground-map conversion: ground-map text whatever the extension
  kLinked,      // a linked start: as kChosenFile, and an XML file's "<name>_ST.xml" soil tests too
};

struct ConversionOutcome {
  bool converted = false;              // the project data file was written
  bool documentReplaced = false;       // g_Document was re-initialised: hand it to the pages again
  std::string dataPath;                // the project data file ("<borehole>.DAT")
  std::string dataName;                // its name for the window title
  std::vector<ConvertedLayer> layers;  // the layers written, in the file's order
  ImportLeftOut leftOut;               // what the reader left out of the borehole
};

// Runs the conversion of the borehole file at path. Each layer's name is classed with soilClasses
// (CAsciiDB::ClassifySoilName: by its main soil when the table does not hold the name);
// outcome.layers tells how each class was found and why a layer got no unit weight. Reports its own
// failures (no tests, no test within 20 m, no usable groundwater level, the project file not
// writable) with the program's messages; the readers report theirs. An existing project file is
// replaced only after the user agreed ("既存ファイル[…]に上書きして良いですか？"). After the checks
// pass, the document is re-initialised (InitNewDocument) with the display unit as its unit system
// and documentReplaced is set: callers holding the old g_Document must take the new one, also when
// the write fails. replacingDocument (when given) is called just before the re-initialisation, while
// g_Document is still the old one. fileName: the name for the title (the file name of path when
// empty).
ConversionOutcome ConvertBorehole(const std::string& path, BoreholeSource source, const CAsciiDB& soilClasses,
                                  const std::string& fileName = "",
                                  const std::function<void()>& replacingDocument = {});

// The soil code lookup of a soil class table.
SoilCodeLookup LookupIn(const CAsciiDB& db);

// Reads the borehole file into the import record by its kind; 1 when the reader succeeded.
int ImportBoreholeFile(const std::string& path, BoreholeSource source, const SoilCodeLookup& lookup);
