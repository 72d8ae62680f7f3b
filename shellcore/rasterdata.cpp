// SPDX-License-Identifier: MIT
#include "shellcore/rasterdata.h"

#include <cstring>
#include <fstream>

#include "platform/cp932text.h"
#include "platform/inifile.h"

namespace {

// The file header is optional: Load skips these 14 bytes only when the file starts with
// kBitmapType.
constexpr std::size_t kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr std::uint16_t kBitmapType = 0x4D42;  // "BM"

// Little-endian reads, whatever the host byte order.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Little-endian writes; Put16 keeps only the low 16 bits of v.
void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Offsets in the 40-byte information header.
enum : int {
  kHeaderSizeAt = 0,
  kWidthAt = 4,
  kHeightAt = 8,
  kPlanesAt = 12,
  kBitCountAt = 14,
  kCompressionAt = 16,
  kSizeImageAt = 20,
  kXPelsAt = 24,
  kYPelsAt = 28,
  kClrUsedAt = 32,
  kClrImportantAt = 36,
};

// Palette length implied by the depth when the header states no colour count; 0 for 16, 24 and 32
// bits, which carry colours in the pixels.
int DefaultColorCount(int bitCount) {
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

bool SupportedBitCount(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// The depths whose pixel rows Rgb32() decodes; 16 bits per pixel is read but never drawn.
bool DrawnBitCount(int bitCount) { return bitCount != 16 && SupportedBitCount(bitCount); }

// Rows are padded to a multiple of 4 bytes, counted in 64 bits. Example: 24 bits by width 5 is 120
// bits, (120 + 31) / 32 = 4 words, 16 bytes.
std::uint64_t RowBytes(int bitCount, int width) {
  return (static_cast<std::uint64_t>(bitCount) * static_cast<std::uint64_t>(width) + 31) / 32 * 4;
}

}  // namespace

// The INI value is cp932 and is converted so that it can be opened as a UTF-8 path.
CRasterData::CRasterData(const std::string& iniPath) {
  const std::string name = ini::ReadString("TITLE", "BITMAP", "VRN24.BMP", 128, iniPath);
  m_fileName = cp932::ToUtf8(name);
}

// Read from the kept header, so 0 until a header has been stored.
int CRasterData::BitCount() const {
  return m_block.size() >= static_cast<std::size_t>(kInfoHeaderSize) ? U16(&m_block[kBitCountAt]) : 0;
}

// Returns every field to the nothing-loaded state that HasPixels() and Rgb32() test.
void CRasterData::Clear() {
  m_block.clear();
  m_palette.clear();
  m_width = m_height = m_colorTableSize = m_colorUse = m_colorCount = 0;
  m_hasPixels = false;
}

// Opened at the end so tellg gives the length; empty files and files over kMaxFileBytes are
// refused before any buffer is made. A failed Load can leave a header and palette behind, so Clear
// runs again.
void CRasterData::LoadBitmapFile(const std::string& fileName) {
  Clear();
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  if (!in) return;
  const std::streamoff length = in.tellg();
  if (length <= 0 || static_cast<std::uint64_t>(length) > kMaxFileBytes) return;
  std::vector<std::uint8_t> file(static_cast<std::size_t>(length));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(file.data()), length)) return;
  if (!Load(file)) Clear();
}

// Builds m_block as one 40-byte information header, the colour table, then the pixel rows; returns
// false at the first failed check.
bool CRasterData::Load(const std::vector<std::uint8_t>& file) {
  const std::uint64_t length = file.size();
  std::uint64_t pos = 0;
  std::uint64_t pixelOffset = 0;
  // Without the file header, pos and pixelOffset stay 0, so the rows are taken to follow the
  // colour table directly.
  if (length >= kFileHeaderSize && U16(file.data()) == kBitmapType) {
    pixelOffset = U32(&file[10]);
    pos = kFileHeaderSize;
  }
  if (pos + 4 > length) return false;
  const std::uint32_t headerSize = U32(&file[pos]);

  std::uint8_t header[kInfoHeaderSize] = {};
  bool core = false;
  if (headerSize == static_cast<std::uint32_t>(kInfoHeaderSize)) {
    if (pos + kInfoHeaderSize > length) return false;
    std::memcpy(header, &file[pos], kInfoHeaderSize);
    pos += kInfoHeaderSize;
  } else if (headerSize == static_cast<std::uint32_t>(kCoreHeaderSize)) {
    if (pos + kCoreHeaderSize > length) return false;
    const std::uint8_t* c = &file[pos];
    Put32(header + kHeaderSizeAt, kInfoHeaderSize);
    Put32(header + kWidthAt, U16(c + 4));
    Put32(header + kHeightAt, U16(c + 6));
    Put16(header + kPlanesAt, U16(c + 8));
    Put16(header + kBitCountAt, U16(c + 10));
    pos += kCoreHeaderSize;
    core = true;
  } else {
    return false;
  }

  const int bitCount = U16(header + kBitCountAt);
  // Read as signed, so a top-down picture's negative height fails the check below.
  const std::int32_t width = static_cast<std::int32_t>(U32(header + kWidthAt));
  const std::int32_t height = static_cast<std::int32_t>(U32(header + kHeightAt));
  const std::uint32_t compression = U32(header + kCompressionAt);
  if (!SupportedBitCount(bitCount) || width <= 0 || height <= 0 || width > kMaxDimension ||
      height > kMaxDimension)
    return false;

  // A core header has no colour-used field and keeps the default. Example: 8 bits stating 0 gives
  // 256; 4 bits stating 20 exceeds 16 and is refused.
  std::uint32_t colorCount = static_cast<std::uint32_t>(DefaultColorCount(bitCount));
  if (!core && U32(header + kClrUsedAt) != 0) colorCount = U32(header + kClrUsedAt);
  const std::uint32_t colorLimit = bitCount <= 8 ? (1u << bitCount) : 256u;
  if (colorCount > colorLimit) return false;
  // The kept header always states the count in use, and for a core file all of them as important.
  Put32(header + kClrUsedAt, colorCount);
  if (core) Put32(header + kClrImportantAt, colorCount);

  std::uint64_t imageSize = U32(header + kSizeImageAt);
  const std::uint64_t rowsSize = RowBytes(bitCount, width) * static_cast<std::uint64_t>(height);
  // Also reached by a compressed header stating size 0, which is then given the uncompressed row
  // total.
  if (imageSize == 0 || compression == 0) {
    // Uncompressed rows must be all there; a larger stated size is read as stated.
    if (imageSize < rowsSize) imageSize = rowsSize;
    Put32(header + kSizeImageAt, static_cast<std::uint32_t>(imageSize));
  }

  m_width = width;
  m_height = height;
  m_colorCount = static_cast<int>(colorCount);
  m_block.assign(header, header + kInfoHeaderSize);
  // Each table entry takes 4 bytes in the block even for core files, whose entries are 3 bytes in
  // the file; entryBytes steps through the file by its own width.
  m_block.resize(kInfoHeaderSize + 4 * static_cast<std::size_t>(colorCount));
  const std::uint64_t entryBytes = core ? 3 : 4;
  if (pos + entryBytes * colorCount > length) return false;
  for (std::uint32_t i = 0; i < colorCount; ++i) {
    const std::uint8_t* src = &file[pos + entryBytes * i];
    std::uint8_t* dst = &m_block[kInfoHeaderSize + 4 * i];
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
    dst[3] = core ? 0 : src[3];
  }
  pos += entryBytes * colorCount;
  // A stated pixel offset overrides the position after the table, so any gap before the rows is
  // skipped.
  if (pixelOffset != 0) pos = pixelOffset;
  // Whatever colour count the header gives: no palette, no pixel rows.
  if (!DrawnBitCount(bitCount)) return true;

  // Table entries are in blue, green, red order; the palette stores red, green, blue.
  if (colorCount > 0) {
    m_palette.resize(colorCount);
    for (std::uint32_t i = 0; i < colorCount; ++i) {
      const std::uint8_t* q = &m_block[kInfoHeaderSize + 4 * i];
      m_palette[i] = {q[2], q[1], q[0], 0};
    }
  } else {  // 24 or 32 bits per pixel
    // Fixed palette of 8 red and 8 green levels in steps of 32 and 4 blue levels in steps of 64.
    // Example: index 77 gives red 32 * 5 = 160, green 32 * (9 % 8) = 32, blue 64 * 1 = 64.
    m_palette.resize(256);
    for (int i = 0; i < 256; ++i)
      m_palette[i] = {static_cast<std::uint8_t>(32 * (i % 8)), static_cast<std::uint8_t>(32 * ((i / 8) % 8)),
                      static_cast<std::uint8_t>(64 * (i / 64)), 0};
  }
  // For every depth but 24, each table entry is replaced by its own number as a 16-bit palette
  // index, which ColorUse() 1 announces and Rgb32() reads back.
  if (bitCount != 24)
    for (std::uint32_t i = 0; i < colorCount; ++i) {
      std::uint8_t* q = &m_block[kInfoHeaderSize + 4 * i];
      Put16(q, i);
      q[2] = q[3] = 0;
    }

  if (compression != 0) return true;  // a compressed picture keeps no pixel rows
  // Set only here, once pixel rows follow the table.
  m_colorTableSize = 4 * m_colorCount;
  // Two comparisons, so pos + imageSize is never formed and cannot overflow; a file shorter than
  // the stated rows is refused.
  if (pos > length || imageSize > length - pos) return false;
  const std::size_t start = m_block.size();
  m_block.resize(start + static_cast<std::size_t>(imageSize));
  std::memcpy(&m_block[start], &file[pos], static_cast<std::size_t>(imageSize));
  m_colorUse = bitCount == 24 ? 0 : 1;
  m_hasPixels = true;
  return true;
}

// Rows are stride bytes apart, after the header and colour table, and are stored bottom-up.
std::vector<std::uint32_t> CRasterData::Rgb32() const {
  if (!m_hasPixels) return {};
  const int bitCount = BitCount();
  const std::uint64_t stride = RowBytes(bitCount, m_width);
  const std::uint8_t* rows = m_block.data() + kInfoHeaderSize + m_colorTableSize;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
  const auto rgb = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xFF000000u | (r << 16) | (g << 8) | b;
  };
  for (int y = 0; y < m_height; ++y) {
    const std::uint8_t* row = rows + stride * static_cast<std::uint64_t>(m_height - 1 - y);  // bottom-up
    std::uint32_t* dst = &out[static_cast<std::size_t>(y) * m_width];
    for (int x = 0; x < m_width; ++x) {
      if (bitCount == 24) {
        dst[x] = rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
      } else if (bitCount == 32) {
        dst[x] = rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
      } else {
        // Indexed pixels are packed from the most significant bits. Example: 4 bits, x = 3:
        // perByte 2, shift 8 - 4 * 2 = 0, so the low nibble of byte 1.
        const int perByte = 8 / bitCount;
        const int shift = 8 - bitCount * (x % perByte + 1);
        const unsigned value = (row[x / perByte] >> shift) & ((1u << bitCount) - 1);
        // The colour table holds palette indices; a pixel beyond the table shows palette entry 0.
        unsigned index = 0;
        if (value < static_cast<unsigned>(m_colorCount))
          index = U16(&m_block[kInfoHeaderSize + 4 * value]);
        // The index read from the table can lie beyond the palette; entry 0 is then used too.
        const PaletteEntry& e = index < m_palette.size() ? m_palette[index] : m_palette[0];
        dst[x] = rgb(e.red, e.green, e.blue);
      }
    }
  }
  return out;
}
