// SPDX-License-Identifier: MIT
#include "lithora/recordfields.h"

#include <algorithm>
#include <cstring>

#include "platform/cp932text.h"

namespace lithora {

namespace {
// Reads and writes typed values at byte offsets inside a record. Two At overloads turn a base
// pointer and an offset into a byte pointer. Numbers are copied in and out with memcpy. Text uses
// a length byte followed by cp932 bytes.
const unsigned char* At(const void* record, std::size_t offset) {
  return static_cast<const unsigned char*>(record) + offset;
}
unsigned char* At(void* record, std::size_t offset) { return static_cast<unsigned char*>(record) + offset; }
}  // namespace

double ReadReal(const void* record, std::size_t offset) {
  double value;
  std::memcpy(&value, At(record, offset), sizeof value);
  return value;
}

void WriteReal(void* record, std::size_t offset, double value) {
  std::memcpy(At(record, offset), &value, sizeof value);
}

std::int32_t ReadInt(const void* record, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, At(record, offset), sizeof value);
  return value;
}

void WriteInt(void* record, std::size_t offset, std::int32_t value) {
  std::memcpy(At(record, offset), &value, sizeof value);
}

std::string ReadText(const void* record, std::size_t offset, std::size_t n) {
  const unsigned char* field = At(record, offset);
  // A length byte above the capacity is clamped: a byte of 90 with n = 81 returns 81 bytes.
  const std::size_t length = std::min<std::size_t>(field[0], n);
  return std::string(reinterpret_cast<const char*>(field + 1), length);
}

void WriteText(void* record, std::size_t offset, std::size_t n, std::string_view cp932Text) {
  // FitLength gives the cut length, so a double-byte character that would pass n bytes is left out
  // whole.
  const std::size_t length = cp932::FitLength(cp932Text, n);
  unsigned char* field = At(record, offset);
  // The length byte is written first, then exactly that many bytes after it.
  field[0] = static_cast<unsigned char>(length);
  std::memcpy(field + 1, cp932Text.data(), length);
}

}  // namespace lithora
