// SPDX-License-Identifier: MIT
// convert_dump [--water M] [--no-reference] [--ground-map] FILE
//   Run in a program folder (VRN24.INI in file mode, the soil class table, the reference tables, the
//   dtd folder): converts the borehole FILE as the conversion commands do in file mode, through the
//   same code, with the display unit SI as at start-up. The reference-table question is answered yes
//   (no with --no-reference); the question for an assumed groundwater level is answered with M, and
//   without --water an undefined level ends the conversion as cancelling the question does; an
//   existing project file is replaced as answering yes does. The project file is written where the
//   command writes it (FILE with the extension "DAT") and read back as the command opens it. Prints one
//   line per layer of the converted document, tab-separated: number (from 1), name, soil code, γt,
//   γsat, and how its class was found ("exact", "normalised", "main soil CLASS" or "none").
//   Message boxes, the notice after the conversion among them, go to standard error as
//   "message: CAPTION: TEXT". Exit status 0 when the project file was written and read back, 1
//   otherwise, 2 on a usage error.
//
// convert_dump --soil-names LIST
//   Classes the names of LIST (UTF-8 lines "count<TAB>name" after a header line, as
//   /work/shared/data/soil-names/layer-names.tsv) with the program folder's soil class table as a
//   conversion classes layer names, and prints per name "count<TAB>name<TAB>how", then the layer
//   counts and shares of each way of finding a class.
//
// A test tool; not installed with the program.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/inisettings.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/filedb.h"
#include "document/import/boreholeconversion.h"
#include "document/import/conversionnotice.h"
#include "document/import/importsettings.h"
#include "document/newdocument.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"

namespace {

constexpr const char* kIniPath = "./VRN24.INI";

int Usage() {
  std::fprintf(stderr,
               "usage: convert_dump [--water M] [--no-reference] [--ground-map] FILE\n"
               "       convert_dump --soil-names LIST\n");
  return 2;
}

std::string HowFound(SoilClassFound found, const std::string& className) {
  switch (found) {
    case SoilClassFound::kExact:
      return "exact";
    case SoilClassFound::kNormalised:
      return "normalised";
    case SoilClassFound::kMainSoil:
      return "main soil " + cp932::ToUtf8(className);
    case SoilClassFound::kNone:
      break;
  }
  return "none";
}

// The soil class table of the program folder, read as the program reads it in file mode.
bool ReadSoilClasses(CAsciiDB& db) {
  const SoilTableSource source = ReadSoilTableSource(kIniPath, false);
  if (!source.fileMode) {
    std::fprintf(stderr,
                 "convert_dump: %s does not choose the soil class table file ([DB_TABLE] MODE=FILE)\n",
                 kIniPath);
    return false;
  }
  CFileDB(db, source.folder, source.file).ReadSoilClassTable();
  return true;
}

int ClassifyNames(const CAsciiDB& db, const char* listPath) {
  std::ifstream in(listPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "convert_dump: cannot read %s\n", listPath);
    return 1;
  }
  std::map<SoilClassFound, long> layers;
  long total = 0;
  long names = 0;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const long count = cnum::ToLong(line.substr(0, tab));
    const std::string utf8Name = line.substr(tab + 1);
    // The name as the XML reader stores it.
    const SoilClassMatch match =
        db.ClassifySoilName(ImportText(cp932::FromUtf8(utf8Name), kImportSoilNameBytes));
    std::printf("%ld\t%s\t%s\n", count, utf8Name.c_str(), HowFound(match.found, match.className).c_str());
    layers[match.found] += count;
    total += count;
    ++names;
  }
  std::printf("layers %ld, names %ld\n", total, names);
  const std::pair<SoilClassFound, const char*> ways[] = {{SoilClassFound::kExact, "exact"},
                                                         {SoilClassFound::kNormalised, "normalised"},
                                                         {SoilClassFound::kMainSoil, "main soil"},
                                                         {SoilClassFound::kNone, "none"}};
  for (const auto& [found, label] : ways)
    std::printf("%s: %ld layers, %.1f %%\n", label, layers[found],
                total ? 100.0 * layers[found] / total : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<double> water;
  bool useReferenceTables = true;
  BoreholeSource source = BoreholeSource::kChosenFile;
  const char* soilNames = nullptr;
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--water" && i + 1 < argc) {
      water = cnum::ParseDouble(argv[++i]);
      if (!water) return Usage();
    } else if (arg == "--no-reference") {
      useReferenceTables = false;
    } else if (arg == "--ground-map") {
      source = BoreholeSource::kGroundMap;
    } else if (arg == "--soil-names" && i + 1 < argc) {
      soilNames = argv[++i];
    } else if (!file && !arg.starts_with("--")) {
      file = argv[i];
    } else {
      return Usage();
    }
  }
  if (!file == !soilNames) return Usage();

  SetMessageBoxPresenter([](const MessageBoxRequest& box) {
    std::fprintf(stderr, "message: %s: %s\n", box.caption.c_str(), box.text.c_str());
    return DefaultButtonOf(box.flags);
  });
  std::error_code error;
  const std::string programFolder = std::filesystem::current_path(error).string();
  CAsciiDB db;
  if (!ReadSoilClasses(db)) return 1;
  if (soilNames) return ClassifyNames(db, soilNames);

  LoadImportSettings(programFolder, kIniPath);
  g_ConvertRate = ReadFrameSettings(kIniPath, programFolder).convertRate;
  g_DisplayUnit = 0;
  SetImportPrompts({[water] {
                      if (!water) return;
                      g_AssumedWaterLevel = *water;
                      g_AssumedWaterLevelSet = 1;
                    },
                    [useReferenceTables] { g_UseRefTables = useReferenceTables ? 1 : 0; }});

  const std::string path = std::filesystem::absolute(file, error).string();
  const ConversionOutcome outcome = ConvertBorehole(path, source, db);
  int status = 1;
  if (outcome.converted) {
    InitNewDocument();
    if (db.ReadProjectFile(outcome.dataPath)) {
      db.ApplyPostLoadFixups();
      const std::string notice = ConversionNotice(outcome.layers, outcome.leftOut);
      if (!notice.empty()) ShowMessageBox(nullptr, notice, "データ変換", mb::kOk | mb::kIconExclamation);
      const BoringRecord& d = *g_Document;
      for (int k = 0; k < d.layerCount && k < kMaxLayers; ++k) {
        const ConvertedLayer* layer =
            static_cast<std::size_t>(k) < outcome.layers.size() ? &outcome.layers[k] : nullptr;
        std::printf("%d\t%s\t%d\t%g\t%g\t%s\n", k + 1, cp932::ToUtf8(d.layerName[k].Str()).c_str(),
                    d.soilCode[k], d.gammaT[k], d.gammaSat[k],
                    layer ? HowFound(layer->soilClassFound, layer->soilClassName).c_str() : "none");
      }
      status = 0;
    } else {
      std::fprintf(stderr, "convert_dump: cannot read back %s\n", outcome.dataPath.c_str());
    }
  }
  SetImportPrompts({});
  FreeBoreholeImport();
  FreeDocument();
  return status;
}
