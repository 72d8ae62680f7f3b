// SPDX-License-Identifier: MIT
#include "views/figures/textwrap.h"

#include <algorithm>

namespace figures {

namespace {

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Break units: a run of half-width characters other than blanks is one word; every full-width
// character and every blank is a unit of its own.
std::vector<std::string> BreakUnits(std::string_view utf8) {
  std::vector<std::string> units;
  std::string word;
  for (std::size_t i = 0; i < utf8.size();) {
    // The min keeps a sequence cut short at the end of the text from reading past its last byte.
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view character = utf8.substr(i, length);
    i += length;
    // Only the first code point of this one sequence decides how it is classed.
    const char32_t ch = draw::DecodeUtf8(character).front();
    if (ch == U' ' || draw::IsFullWidth(ch)) {
      if (!word.empty()) units.push_back(std::move(word));
      // The clear makes word empty again after its contents are moved out.
      word.clear();
      units.emplace_back(character);
    } else {
      word += character;
    }
  }
  if (!word.empty()) units.push_back(std::move(word));
  return units;
}

std::string TrimBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

}  // namespace

std::vector<std::string> WrapText(const draw::Dc& dc, std::string_view utf8, int width) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& unit : BreakUnits(utf8)) {
    const std::string candidate = line + unit;
    // An empty line always takes the unit, so a unit wider than the box still gets a line of its
    // own. Widths are measured without edge blanks, so a blank at the end of a line never pushes
    // it over.
    if (line.empty() || dc.GetTextExtent(TrimBlanks(candidate)).cx <= width) {
      line = candidate;
      continue;
    }
    if (!TrimBlanks(line).empty()) lines.push_back(TrimBlanks(line));
    // A blank that would start the next line is dropped.
    line = unit == " " ? std::string() : unit;
  }
  if (!TrimBlanks(line).empty()) lines.push_back(TrimBlanks(line));
  return lines;
}

draw::Size WrappedSize(const draw::Dc& dc, const std::vector<std::string>& lines) {
  draw::Size size;
  for (const std::string& line : lines) size.cx = std::max(size.cx, dc.GetTextExtent(line).cx);
  // Height is the line count times the cell height: 3 lines of height 16 give 48.
  size.cy = static_cast<int>(lines.size()) * dc.GetTextMetrics().height;
  return size;
}

void DrawWrappedText(draw::Dc& dc, const std::vector<std::string>& lines, int centreX, int top) {
  // Each line is centred on centreX with its top at the running y; the caller's alignment is
  // restored after the loop.
  const unsigned previous = dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  const int height = dc.GetTextMetrics().height;
  for (const std::string& line : lines) {
    dc.TextOut(centreX, top, line);
    top += height;
  }
  dc.SetTextAlign(previous);
}

}  // namespace figures
