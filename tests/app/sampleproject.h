// SPDX-License-Identifier: MIT
// A small borehole project file for the command tests: SI, groundwater at 1.5 m, three layers down
// to 12 m and six tests within them, written in cp932 with the given calculation-mode codes.
#pragma once

#include <fstream>
#include <regex>
#include <string>

#include "platform/cp932text.h"

inline std::string SampleProjectUtf8(const std::string& modeCodes) {
  std::string text =
      "(UNIT=SI)\r\n"
      "\"試験ボーリング\"\r\n"
      "\"B-1\"\r\n"
      "\"" +
      modeCodes +
      "\"\r\n"
      "\r\n"
      "\"補正係数\"\r\n1,1.2,1.1,1,1.2,1,0,0,1\r\n0,0\r\n"
      "\"道路橋係数(H08)\"\r\n0,2,1,0.24,0.4,0.6\r\n"
      "\"道路橋係数(H24)\"\r\n0,2,0,0.18,0.48,0.6\r\n"
      "\"高圧ガス係数\"\r\n0,0,0,0,0.21\r\n0,0,0,0,0.42\r\n"
      "\"上載盛土\"\r\n0,18,1\r\n"
      "\"その他の係数\"\r\n0\r\n"
      "\"低減係数\"\r\n0.015\r\n"
      "\"埋立地の液状化対策\"\r\n0,170,0,0,1\r\n"
      "\"Ｍ，αmax，αB, αmaxKa, αB(港湾)\"\r\n7.5,250,170,150,170,1\r\n"
      "\"標高、地下水位\"\r\n10.5,1.5\r\n"
      "\"基盤深度\"\r\n15\r\n"
      "\"地層数、貫入試験数\"\r\n3,6\r\n"
      "\"地層データ\"\r\n"
      "2.00,17,18,0,10000,\"盛土\",0\r\n"
      "8.00,18,19,0,20000,\"細砂\",0\r\n"
      "12.00,18,19.5,0,20000,\"中砂\",0\r\n"
      "\"Ｎ値データ2\"\r\n";
  struct Test {
    const char* line1;
    const char* line2;
    const char* line3;
  };
  const Test tests[] = {
      {"1.15,4,30", "0.25,0,10,5,-1", "0,0,-1,15,0,-1,-1,-1"},
      {"3.15,6,30", "0.22,0,12,6,-1", "0,0,-1,18,0,-1,-1,-1"},
      {"5.15,9,30", "0.30,0,6,3,-1", "0,0,-1,9,0,-1,-1,-1"},
      {"7.15,12,30", "0.35,0,4,2,-1", "0,0,-1,6,0,-1,-1,-1"},
      {"9.15,15,30", "0.40,0,5,3,-1", "0,0,-1,8,0,-1,-1,-1"},
      {"11.15,25,30", "0.45,0,3,1,-1", "0,0,-1,4,0,-1,-1,-1"},
  };
  for (const Test& t : tests) text += std::string(t.line1) + "\r\n" + t.line2 + "\r\n" + t.line3 + "\r\n";
  text += "\"FC設定\"\r\n1\r\n";
  return text;
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline void WriteSampleProject(const std::string& path, const std::string& modeCodesUtf8) {
  WriteFileBytes(path, cp932::FromUtf8(SampleProjectUtf8(modeCodesUtf8)));
}

// A project file's text (UTF-8) with its layers, its tests or both taken out: the counts line says
// so and the section headings stay. Unchanged when the file has no such sections.
inline std::string WithoutLayersOrTests(const std::string& utf8, bool keepLayers, bool keepTests) {
  static const std::regex sections(
      "(\"地層数、貫入試験数\"\r\n)([0-9]+),([0-9]+)(\r\n\"地層データ\"\r\n)([\\s\\S]*?)"
      "(\"Ｎ値データ2\"\r\n)([\\s\\S]*?)(\"FC設定\")");
  std::smatch m;
  if (!std::regex_search(utf8, m, sections)) return utf8;
  return m.prefix().str() + m[1].str() + (keepLayers ? m[2].str() : "0") + "," +
         (keepTests ? m[3].str() : "0") + m[4].str() + (keepLayers ? m[5].str() : "") + m[6].str() +
         (keepTests ? m[7].str() : "") + m[8].str() + m.suffix().str();
}
