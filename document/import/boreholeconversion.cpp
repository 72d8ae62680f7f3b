// SPDX-License-Identifier: MIT
#include "document/import/boreholeconversion.h"

#include <sys/stat.h>

#include "document/boringrecord.h"
#include "document/import/boringlogtext.h"
#include "document/import/boringxml.h"
#include "document/import/convertedproject.h"
#include "document/import/groundmaptext.h"
#include "document/import/importpaths.h"
#include "document/import/importsettings.h"
#include "document/import/referencetables.h"
#include "document/import/xmzarchive.h"
#include "document/newdocument.h"
#include "platform/messagebox.h"

namespace {

int Ask(const std::string& text, const char* caption, unsigned flags) {
  return ShowMessageBox(ImportMessageOwner(), text, caption, flags);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Every layer's class, with how it was found; a name the table does not hold by its main soil.
void ClassifyLayers(BoreholeImportRecord& record, const CAsciiDB& soilClasses) {
  for (ImportLayerNode& layer : record.layerList) {
    SoilClassMatch match = soilClasses.ClassifySoilName(layer.soilName);
    layer.soilCode = match.found == SoilClassFound::kNone ? kSoilCodeNotFound : match.code;
    layer.soilClassFound = match.found;
    layer.soilClassName = std::move(match.className);
  }
}

// The title name: the extension replaced by "DAT", a name without one kept as it is.
std::string DataName(const std::string& fileName) {
  return fileName.find('.') == std::string::npos ? fileName : importpath::ReplaceExtension(fileName, "DAT");
}

}  // namespace

SoilCodeLookup LookupIn(const CAsciiDB& db) {
  return [&db](const std::string& name, std::int32_t* code) {
    int value = *code;
    db.SoilCodeFromName(name, &value);
    *code = value;
  };
}

int ImportBoreholeFile(const std::string& path, BoreholeSource source, const SoilCodeLookup& lookup) {
  if (source == BoreholeSource::kGroundMap) return ImportGroundMapText(path, lookup);
  if (importpath::HasSuffixNoCase(path, "XML")) {
    int result = ImportBoringXml(path, lookup);
    if (result && source == BoreholeSource::kLinked) {
      std::string soilTest = path.substr(0, path.size() - 4) + "_ST.xml";
      std::string found =
          importpath::FindFileNoCase(importpath::Folder(soilTest), importpath::FileName(soilTest));
      if (!found.empty()) ImportSoilTestXml(found);  // a borehole without soil tests converts as well
    }
    return result;
  }
  if (importpath::HasSuffixNoCase(path, "XMZ")) return ImportXmzArchive(path, lookup);
  return ImportBoringLogText(path, lookup);
}

ConversionOutcome ConvertBorehole(const std::string& path, BoreholeSource source, const CAsciiDB& soilClasses,
                                  const std::string& fileName,
                                  const std::function<void()>& replacingDocument) {
  ConversionOutcome outcome;
  if (!ImportBoreholeFile(path, source, LookupIn(soilClasses)) || !g_BoreholeImport) return outcome;
  BoreholeImportRecord& record = *g_BoreholeImport;
  outcome.leftOut = record.leftOut;
  ClassifyLayers(record, soilClasses);
  if (record.sptList.empty()) {
    Ask("警告：標準貫入試験データが全く有りません！", "標準貫入試験データ", mb::kOk | mb::kIconStop);
    return outcome;
  }
  const ImportSptNode& first = record.sptList.front();
  if (BelowJudgementDepth(first.MidDepth())) {
    Ask("警告：２０メートル以内に貫入試験データがありません！", "標準貫入試験データ", mb::kOk);
    return outcome;
  }
  outcome.dataPath = importpath::ReplaceExtension(path, "DAT");
  outcome.dataName = DataName(fileName.empty() ? importpath::FileName(path) : fileName);
  const int levelUsable = CheckGroundwaterLevel(record);
  g_AssumedWaterLevelSet = 0;  // the next conversion asks again, whatever happens below
  if (!levelUsable) {
    Ask("警告：ボーリングデータは液状化判定の対象ではありません！", "土層区分の判定",
        mb::kOk | mb::kIconStop);
    return outcome;
  }
  // A project file that is already there may hold the user's work.
  if (Exists(outcome.dataPath) && Ask("既存ファイル[" + outcome.dataPath + "]に上書きして良いですか？",
                                      "データ変換", mb::kYesNo | mb::kIconQuestion) != mb::kIdYes)
    return outcome;
  record.cz = 1.0;
  record.cg = 1.2;
  record.ci = 1.1;
  ComputeGroundCoefficient(record, path);
  g_UseRefTables = 1;
  g_AskUseRefTables = 1;
  if (replacingDocument) replacingDocument();
  InitNewDocument();
  outcome.documentReplaced = true;
  SetNewDocumentUnit(*g_Document, g_DisplayUnit == 0 ? 0 : 1);
  FreeSoilParamList();
  ReadReferenceTables();
  if (!WriteConvertedProject(record, outcome.dataPath, &outcome.layers)) {
    Ask("ファイルを保存できませんでした", "警告", mb::kOk | mb::kIconStop);
    return outcome;
  }
  outcome.converted = true;
  return outcome;
}
