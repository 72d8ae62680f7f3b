// SPDX-License-Identifier: MIT
// The operation manual the build made: a sane number of A4 pages, every font embedded (the IPA
// fonts, so it reads the same on any viewer), the commands it must explain, and no page that ends
// with a heading or a table's heading row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "bookpages.h"

namespace {

using bookpages::Output;
using bookpages::Squeezed;

const std::string kPdf = "'" MANUAL_PDF "'";

TEST(Manual, HasBetweenTenAndThirtyTwoA4Pages) {
  const std::string info = Output("pdfinfo " + kPdf);
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
  const int count = std::stoi(pages[1]);
  EXPECT_GE(count, 10);
  EXPECT_LE(count, 32);
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:.*\(A4\))"))) << info;
}

TEST(Manual, EmbedsEveryFontAndOnlyTheIpaFonts) {
  std::istringstream fonts(Output("pdffonts " + kPdf));
  std::string line;
  int rows = 0;
  for (int header = 0; header < 2 && std::getline(fonts, line); ++header) {
  }
  // name, type (may hold blanks), encoding, then emb sub uni object ID
  const std::regex row(R"(^(\S+)\s+.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
  while (std::getline(fonts, line)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    EXPECT_EQ(m[2], "yes") << "not embedded: " << line;
    EXPECT_EQ(m[1].str().rfind("IPA", 0), 0u) << line;
    ++rows;
  }
  EXPECT_GE(rows, 2);
}

TEST(Manual, ExplainsTheCommandsOfEveryMenu) {
  const std::string text = Squeezed(Output("pdftotext -raw " + kPdf + " -"));
  for (const char* topic : {"操作マニュアル",
                            "新規作成",
                            "開く",
                            "データ変換(柱状図データ)",
                            "データ変換（電子地盤図データ）",
                            "一斉計算(リストファイル)",
                            "上書き保存",
                            "別名で保存",
                            "計算実行",
                            "低減係数",
                            "作図表示(印刷)",
                            "リスト表示(印刷)",
                            "SI系で表示",
                            "CGS系で表示",
                            "変換係数設定",
                            "道路橋示方書 沈下量表示",
                            "建築基礎構造設計指針 PL値表示",
                            "操作マニュアル表示",
                            "バージョン情報",
                            "ダウンロード",
                            "地盤データ",
                            "地層データ",
                            "解析種別設定",
                            "ﾘｽﾄﾌｧｲﾙに保存",
                            "図表の印刷",
                            "ユーザー参考値テーブル",
                            "VRN24.INI",
                            "EXEC=",
                            "SET_VRN24_INI"})
    EXPECT_NE(text.find(Squeezed(topic)), std::string::npos) << topic;
}

// The chapters the book was made from, in book order.
std::string Chapters() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(VRN_SOURCE_DIR "/docs/manual"))
    if (entry.path().extension() == ".md") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::string text;
  for (const auto& file : files) {
    std::ifstream in(file);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text += "\n";
  }
  return text;
}

TEST(Manual, NoPageEndsWithAHeadingOrATableHeadingRow) {
  const std::string chapters = Chapters();
  const std::vector<std::string> pages = bookpages::PageTexts(MANUAL_PDF);
  ASSERT_GE(pages.size(), 10u);
  const std::vector<std::string> headings = bookpages::HeadingsOf(chapters);
  const std::vector<std::string> headingRows = bookpages::TableHeadingRowsOf(chapters);
  ASSERT_GE(headings.size(), 30u);
  ASSERT_GE(headingRows.size(), 10u);
  for (const auto& [page, ending] : bookpages::PagesEndingWith(pages, headings))
    ADD_FAILURE() << "page " << page << " ends with the heading " << ending;
  for (const auto& [page, ending] : bookpages::PagesEndingWith(pages, headingRows))
    ADD_FAILURE() << "page " << page << " ends with the heading row " << ending;
}

}  // namespace
