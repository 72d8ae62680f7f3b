// SPDX-License-Identifier: MIT
// The five comma-separated files of a batch calculation, in the list file's folder: the summary
// (one line per borehole) and one file per standard and level with a line per calculation point.
// Written in cp932 with a CR LF after every line; existing files are replaced.
#pragma once

#include <cstdio>
#include <string>

struct BoringRecord;
struct ResultStore;

class BatchCsvFiles {
 public:
  // File names (UTF-8 on disk), in the order they are created.
  static constexpr const char* kSummaryName = "液状化解析結果リスト.csv";
  static constexpr const char* kPointNames[4] = {"道路L1_FL.csv", "道路L2T1_FL.csv", "道路L2T2_FL.csv",
                                                 "建築_FL.csv"};

  BatchCsvFiles() = default;
  ~BatchCsvFiles() { Close(); }
  BatchCsvFiles(const BatchCsvFiles&) = delete;
  BatchCsvFiles& operator=(const BatchCsvFiles&) = delete;

  // Creates the five files in `folder` with their header lines; false at the first file that
  // cannot be created or written (the files made so far stay open until Close).
  bool Create(const std::string& folder);

  // The summary line and the point lines of one calculated borehole (label in cp932). The result
  // store must hold the road H29 table with its three levels and the building record; false on a
  // write error.
  bool WriteBorehole(const std::string& label, const BoringRecord& document, const ResultStore& results);

  // The summary line of a borehole that could not be opened or calculated: the label and "***" in
  // every value column; no point lines. False on a write error.
  bool WriteFailedBorehole(const std::string& label);

  // Closes every open file; false when a buffered write failed on closing.
  bool Close();

 private:
  bool Put(std::FILE* file, const std::string& line);

  std::FILE* m_summary = nullptr;
  std::FILE* m_points[4] = {};
};

// A quoted CSV field: the text in double quotes, as the files write every text.
std::string QuotedField(const std::string& text);
// The value rounded half up to `decimals` decimals, then printed with exactly that many.
std::string FixedField(double value, int decimals);
