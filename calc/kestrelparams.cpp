// SPDX-License-Identifier: MIT
#include "calc/kestrelparams.h"

#include <cctype>
#include <charconv>

namespace {

constexpr std::size_t kPieceLength = 99;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A "%lf" read at pos: white space (line ends included) skipped, then a decimal number in the "C"
// locale. Advances pos past the number; leaves it after the white space when there is none.
std::optional<double> ScanNumber(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  std::size_t start = pos;
  if (start < text.size() && text[start] == '+') ++start;  // from_chars takes no plus sign
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data() + start, text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc()) return std::nullopt;
  pos = static_cast<std::size_t>(end - text.data());
  return value;
}

}  // namespace

KestrelParameters ParseKestrelParameters(std::string_view text) {
  KestrelParameters result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // One piece: up to the line end (included; CR LF, LF or a lone CR) or 99 characters.
    std::size_t end = pos;
    while (end < text.size() && end - pos < kPieceLength) {
      const char c = text[end++];
      if (c == '\r' && end < text.size() && text[end] == '\n') ++end;
      if (c == '\r' || c == '\n') break;
    }
    const std::string_view piece = text.substr(pos, end - pos);
    pos = end;
    std::optional<double>* target = nullptr;
    if (piece.starts_with("[parameterA]")) target = &result.parameterA;
    if (piece.starts_with("[parameterB]")) target = &result.parameterB;
    if (!target) continue;
    if (auto value = ScanNumber(text, pos)) *target = *value;
  }
  return result;
}

std::optional<KestrelParameters> ReadKestrelFile(const std::string& path, FileReadError* error) {
  const std::optional<std::string> content = ReadWholeFile(path, error);
  if (!content) return std::nullopt;
  return ParseKestrelParameters(*content);
}
