// SPDX-License-Identifier: MIT
// A project record built from the published offset table alone (not from the library's struct),
// so that a wrong offset, width or stride in the library shows as a difference.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace lithoratest {

constexpr std::size_t kRecordSize = 77856;

struct Image {
  std::vector<unsigned char> bytes;
  explicit Image(unsigned char fill = 0) : bytes(kRecordSize, fill) {}
  void real(std::size_t offset, double value) { std::memcpy(&bytes[offset], &value, 8); }
  void integer(std::size_t offset, std::int32_t value) { std::memcpy(&bytes[offset], &value, 4); }
  void text(std::size_t offset, const std::string& cp932) {
    bytes[offset] = static_cast<unsigned char>(cp932.size());
    std::memcpy(&bytes[offset + 1], cp932.data(), cp932.size());
  }
  double realAt(std::size_t offset) const {
    double v;
    std::memcpy(&v, &bytes[offset], 8);
    return v;
  }
  std::int32_t intAt(std::size_t offset) const {
    std::int32_t v;
    std::memcpy(&v, &bytes[offset], 4);
    return v;
  }
  std::string textAt(std::size_t offset) const {
    return std::string(reinterpret_cast<const char*>(&bytes[offset + 1]), bytes[offset]);
  }
  BearingProjectRecord* record() { return reinterpret_cast<BearingProjectRecord*>(bytes.data()); }
};

// A cp932 text of exactly `bytes` bytes: double-byte "地" (0x926E) repeated, an ASCII digit at
// an odd width.
inline std::string FullText(std::size_t bytes, int seed) {
  std::string text;
  while (text.size() + 2 <= bytes) text += "\x92\x6E";
  if (text.size() < bytes) text += static_cast<char>('0' + seed % 10);
  return text;
}

// Every field the pages own, at 100 rows, names at their byte limits; the byte ranges a Get
// writes are listed in `owned` (offset, length).
struct FullRecord {
  Image image;
  std::vector<std::pair<std::size_t, std::size_t>> owned;

  void ownReal(std::size_t offset, double value) {
    image.real(offset, value);
    owned.push_back({offset, 8});
  }
  void ownInt(std::size_t offset, std::int32_t value) {
    image.integer(offset, value);
    owned.push_back({offset, 4});
  }
  void ownText(std::size_t offset, std::size_t n, int seed) {
    image.text(offset, FullText(n, seed));
    owned.push_back({offset, n + 1});
  }

  FullRecord() : image(0) {
    ownText(0, 81, 1);
    ownText(82, 21, 2);
    ownReal(104, 12.5);
    ownReal(112, 1.25);
    ownInt(128, 100);
    ownInt(12532, 100);
    ownReal(21536, 10.5);
    ownReal(21544, 8);
    ownReal(21552, 4.5);
    ownInt(21560, 100);
    ownReal(34164, 9.5);
    ownReal(34172, -20);
    ownReal(34180, 6);
    ownReal(34188, 3);
    ownReal(34196, 2.5);
    ownInt(34204, 100);
    ownReal(45208, 7.5);
    ownReal(45216, 2);
    ownReal(45224, 8);
    ownReal(45232, 3.5);
    ownInt(45240, 100);
    ownInt(46044, 100);
    ownInt(65648, 1);
    ownInt(65652, 100);
    for (int k = 0; k < 100; ++k) {
      const double d = k + 1;
      // ground data
      ownReal(132 + 8 * k, d * 0.5);
      ownReal(932 + 8 * k, 1.8);
      ownReal(1732 + 8 * k, 2 + k * 0.25);
      ownText(2932 + 82 * k, 81, k);
      ownText(11132 + 10 * k, 9, k);
      ownInt(12132 + 4 * k, k / 10 + 1);
      // strata: the calculation depth is start + penetration / 200
      ownReal(12536 + 8 * k, d);
      ownInt(13336 + 4 * k, k % 50);
      ownReal(13736 + 8 * k, 30);
      ownReal(14536 + 8 * k, d + 0.15);
      ownReal(15336 + 8 * k, 20 + k * 0.25);
      ownReal(16136 + 8 * k, 12);
      ownReal(16936 + 8 * k, 8);
      ownReal(17736 + 8 * k, 30);
      ownReal(18536 + 8 * k, 250 + k);
      ownReal(19336 + 8 * k, 0.3);
      // bearing capacity
      ownReal(21564 + 8 * k, -d);
      ownText(22764 + 82 * k, 81, k + 1);
      ownReal(30964 + 8 * k, 1.7);
      ownReal(31764 + 8 * k, 1.8);
      ownReal(32564 + 8 * k, 2.25);
      ownReal(33364 + 8 * k, 28);
      // immediate settlement
      ownReal(34208 + 8 * k, -d * 2);
      ownText(35408 + 82 * k, 81, k + 2);
      ownReal(43608 + 8 * k, 1000 + k);
      ownReal(44408 + 8 * k, 0.35);
      // consolidation
      ownReal(45244 + 8 * k, d * 1.5);
      ownReal(46048 + 8 * k, -d * 3);
      ownReal(46848 + 8 * k, 1.6);
      ownReal(47648 + 8 * k, 1.7);
      ownText(48848 + 82 * k, 81, k + 3);
      ownInt(57048 + 4 * k, k % 2);
      ownText(57448 + 82 * k, 81, k + 4);
      // surface acceleration
      ownInt(65656 + 4 * k, 1 + k % 2);
      ownReal(66056 + 8 * k, -d * 4);
      ownText(67256 + 82 * k, 81, k + 5);
      ownReal(75456 + 8 * k, 1.75);
      ownReal(76256 + 8 * k, 1.85);
      ownReal(77056 + 8 * k, 4 + k);
    }
  }
};

}  // namespace lithoratest
