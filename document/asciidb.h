// SPDX-License-Identifier: MIT
// The single reader and writer of the document's text files: the project data file, the
// calculation-mode line, the user reference tables, and the document normalisation and unit
// conversion around them. It owns the soil class table. Operations work on g_Document and
// g_StandardParams (boringrecord.h) and do nothing (or return 0) while no document exists.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/ascii.h"
#include "document/soilclassname.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"  // FileReadError

struct BoringRecord;

// Section of the project data file, by its heading.
enum ProjectSectionId {
  kSectionNone = 0,
  kSectionCoefficients = 3,      // "補正係数"
  kSectionMLine = 4,             // "Ｍ，αmax，αB, αmaxKa, αB(港湾)" or the older "Ｍ，αmax，αB,αmaxKa"
  kSectionElevation = 5,         // "標高、地下水位"
  kSectionBaseDepth = 6,         // "基盤深度"
  kSectionCounts = 7,            // "地層数、貫入試験数"
  kSectionLayers = 8,            // "地層データ"
  kSectionTestsOld = 9,          // "Ｎ値データ"
  kSectionRoadNewOld = 10,       // "道路橋新基準係数"
  kSectionGroundType = 11,       // "地盤種別"
  kSectionGammaD = 12,           // "低減係数"
  kSectionReclaim = 13,          // "埋立地の液状化対策"
  kSectionRoadH08 = 14,          // "道路橋係数(H08)"
  kSectionRoadH24 = 15,          // "道路橋係数(H24)"
  kSectionGas = 16,              // "高圧ガス係数"
  kSectionFill = 17,             // "上載盛土"
  kSectionFcSetting = 18,        // "FC設定"
  kSectionTests = 19,            // "Ｎ値データ2"
  kSectionOther = 20,            // "その他の係数"
  // Our own addition: the manufacturing-facility blocks, so that their settings survive a reopen.
  // Readers that do not know the heading skip it and its lines.
  kSectionPlant = 21,            // "製造設備係数"
};

// What the last read of a project data file found damaged: data lines whose fields that are read
// as numbers hold something else (a letter, a blank or a sign out of place shifts the fields after
// it, a number beyond the range of its type is no number, a fraction or an exponent in an integer
// field is not the integer read), an empty field where every writer writes a number (it would read
// as 0), data lines with more or fewer fields than the writers give their section (a line doubled,
// dropped or swapped with another shows there, at the first line that moved), a title, boring
// number or mode line that is not the quoted text every writer writes, a line missing where a
// section or the layer and test counts call for one, blank data lines (a one-number section's
// among them), a layer or test count above 100, a line that no section reads (a doubled or stray
// line, a section's data without its heading; the "0,0" line after the coefficients and blank
// lines belong there) and a last line without its line end in a file that stops before the end its
// writer gives it (the program's ends with the Fc setting, the converted file's with the older test
// section). Empty optional fields of a test (Ip, D10, Fc, RL, L and nef: not given), texts, the
// older and the converted file's shorter lines and blank lines between sections are not damage.
struct ProjectFileDamage {
  int firstLine = 0;  // 1-based number of the first such line (the line after the last when lines
                      // are missing at the end); 0 when the file was sound
  int lineCount = 0;  // damaged lines plus missing lines
  bool Any() const { return lineCount > 0; }
};

// Why the last read of a project data file returned 0 with a document in place.
struct ProjectFileRefusal {
  FileReadError readError = FileReadError::kNone;  // the file could not be read whole
  bool notProjectFile = false;                     // read, but no line after the header is a section heading
};

class CAsciiDB : public CAscii {
 public:
  CAsciiDB() = default;
  ~CAsciiDB() override;
  CAsciiDB(const CAsciiDB&) = delete;
  CAsciiDB& operator=(const CAsciiDB&) = delete;

  // Owner of the message boxes this object and the readers of its tables raise (null: none).
  void SetMessageOwner(WindowHandle owner) { m_messageOwner = owner; }
  WindowHandle MessageOwner() const { return m_messageOwner; }

  // --- project data file ---

  // Reads the file into the document over its new-document defaults (the caller has run
  // InitNewDocument and converts units afterwards). 1 when read to its end, 0 when no document
  // exists, when the file cannot be read whole, or when it holds no section heading at all (another
  // kind of file, a UTF-16 text, an empty file); no message. After 0 the document is as it was and
  // LastReadRefusal says why. A damaged file is read all the same; what was damaged is kept for
  // LastReadDamage. The Fc setting is never left at the new document's -1: a file without it reads
  // as one holding "-1", the fines content itself (1).
  int ReadProjectFile(const std::string& path);
  // The damage the last ReadProjectFile found (none after a file that could not be read).
  const ProjectFileDamage& LastReadDamage() const { return m_lastReadDamage; }
  // Why the last ReadProjectFile returned 0 (nothing after a read, or without a document).
  const ProjectFileRefusal& LastReadRefusal() const { return m_lastReadRefusal; }
  // Writes the document (the caller has normalised it). The file is written beside the target and
  // replaces it only when complete, so a failed save leaves the previous file as it was. 1 after
  // writing; 0 after the box "ファイルを保存できませんでした" when it cannot be written or no document
  // exists.
  int WriteProjectFile(const std::string& path);
  // The seismic and fill sections of the document ("道路橋係数(H08)" to "上載盛土", headings
  // included) as the project data file holds them: cp932, CR LF. The converted borehole file takes
  // them over from the new document.
  static std::string FormatSeismicSections(const BoringRecord& document);
  // The section named by the text between the first two double quotes of the line.
  static ProjectSectionId SectionIdFromHeading(std::string_view line);

  // Decodes the quoted mode line into CalcModeMask and the level flag sets (calcmode.h). Clears the
  // H8, H24, H29, gas and plant flag sets first; leaves CalcModeMask and RoadH14LevelFlags as they
  // were (ORs into the mask). Returns whether the line reads as the writers write it: a double quote,
  // then codes each followed by a blank (a 6-byte code may stand against the closing quote) and
  // nothing else; a code it does not know counts as a code.
  static bool ParseCalcModeLine(std::string_view line);
  // The mode line for the current selection, in cp932, without its line end: the codes in their
  // fixed order, each followed by a blank, between double quotes.
  static std::string FormatCalcModeLine();

  // --- soil class table ---

  // The table for a change: the lookups below see the change from their next call on.
  std::vector<SoilClassEntry>& SoilClasses() {
    m_soilClassIndex.reset();
    return m_soilClasses;
  }
  const std::vector<SoilClassEntry>& SoilClasses() const { return m_soilClasses; }
  // The class of a name: the first entry of the same name, else of the same name in other widths
  // or punctuation (soilclassname.h).
  SoilClassMatch FindSoilClass(std::string_view name) const;
  // FindSoilClass, else the class of the name's main soil (SoilClassIndex::Classify).
  SoilClassMatch ClassifySoilName(std::string_view name) const;
  // Stores the code FindSoilClass finds; leaves *code unchanged when it finds none.
  void SoilCodeFromName(std::string_view name, int* code) const;

  // --- user reference tables (reftable.h) ---

  // Reads the named .utl file of the current display unit's folder into g_RefValueList, which is
  // emptied first (also when the file cannot be read). A file too large to read (or beyond the
  // memory) is told in a box "ユーザー参考値テーブル"; a missing one is not.
  void ReadUserReferenceTable(const std::string& name);

  // --- normalisation and unit conversion ---

  // Caps the texts, sorts layers and tests by depth (LayerRowsOnceSorted), takes soil codes from the
  // soil class table, recomputes the calculation depths and copies the older road-bridge Cz into the
  // H14 block: of g_Document, or of a copy the calculation prepares.
  void NormaliseBeforeSave();
  void NormaliseBeforeSave(BoringRecord& document) const;
  // Fills a missing Fc from given silt and clay and caps Fc at 100.
  void ApplyPostLoadFixups();
  // Applies the Fc setting to every test before a calculation: of g_Document, or of a copy.
  void ApplyFcSetting();
  void ApplyFcSetting(BoringRecord& document) const;
  // direction 0: CGS → SI (× g_ConvertRate); otherwise SI → CGS. Unit weights and τmax only, each
  // rounded to 3 decimals; unitSystem is left to the caller.
  void ConvertUnits(int direction);

 private:
  WindowHandle m_messageOwner = nullptr;
  const SoilClassIndex& SoilClassLookup() const;

  std::vector<SoilClassEntry> m_soilClasses;
  mutable std::unique_ptr<SoilClassIndex> m_soilClassIndex;  // made at the first lookup
  ProjectFileDamage m_lastReadDamage;
  ProjectFileRefusal m_lastReadRefusal;
};

// The layer rows of `document` in the order NormaliseBeforeSave sorts its layers: entry k is the row
// (from 0, as typed) of the layer that comes k-th, by bottom depth, equal bottoms in their order.
std::vector<int> LayerRowsOnceSorted(const BoringRecord& document);
