// SPDX-License-Identifier: MIT
// Reading and writing record fields by byte offset (memcpy: the fields are unaligned). Offsets
// count from the start of the record; every access stays inside the byte range the caller names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lithora {

double ReadReal(const void* record, std::size_t offset);
void WriteReal(void* record, std::size_t offset, double value);
std::int32_t ReadInt(const void* record, std::size_t offset);
void WriteInt(void* record, std::size_t offset, std::int32_t value);
// A String[n] at `offset`: the cp932 text of its length byte's length (a length above n counts
// as n).
std::string ReadText(const void* record, std::size_t offset, std::size_t n);
// Writes the text cut to n bytes without splitting a double-byte character, and its length byte;
// the bytes after the text are left as they were.
void WriteText(void* record, std::size_t offset, std::size_t n, std::string_view cp932Text);

}  // namespace lithora
