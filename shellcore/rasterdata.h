// SPDX-License-Identifier: MIT
// CRasterData: the title picture, a Windows bitmap file (with or without its 14-byte file header;
// 40-byte information header or the older 12-byte core header; 1, 4, 8, 24 or 32 bits per pixel
// uncompressed) turned into a device-independent bitmap with its own palette. Nothing here needs a
// window; the title window paints what Rgb32() gives.
//
// Every header value is checked before it drives a size or a read: dimensions up to
// kMaxDimension (bottom-up rows only, a negative height is refused), colour counts within the bit
// depth and 256, sizes computed in 64 bits and within the file. A file that fails a check, a
// 16-bit picture (whatever colour count its header gives), a compressed one, or a file that cannot
// be read leaves no pixel rows ("nothing loaded"); the title window then shows its background only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PaletteEntry {
  std::uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

class CRasterData {
 public:
  static constexpr int kMaxDimension = 10000;
  static constexpr std::uint64_t kMaxFileBytes = 256u << 20;
  static constexpr int kInfoHeaderSize = 40;

  // Reads [TITLE] BITMAP of the INI file (default "VRN24.BMP", cut to 127 bytes, relative to the
  // current folder).
  explicit CRasterData(const std::string& iniPath);
  virtual ~CRasterData() = default;

  // The file named in the INI file (UTF-8 path).
  const std::string& BitmapFileName() const { return m_fileName; }

  // Loads the file (UTF-8 path) over whatever was loaded before. No result; HasPixels() tells.
  void LoadBitmapFile(const std::string& fileName);

  // True when the pixel rows were loaded (the picture can be painted).
  bool HasPixels() const { return m_hasPixels; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int BitCount() const;
  // Size of the colour table in bytes (4 per colour) once the pixel rows are loaded.
  int ColorTableSize() const { return m_colorTableSize; }
  // 1: the colour table holds 16-bit palette indices; 0: it holds RGB values (24 bits per pixel).
  int ColorUse() const { return m_colorUse; }
  // The bitmap block: the 40-byte header, the colour table, then (once loaded) the pixel rows.
  const std::vector<std::uint8_t>& Block() const { return m_block; }
  // The logical palette; empty when none was made.
  const std::vector<PaletteEntry>& Palette() const { return m_palette; }

  // The picture as top-down rows of 0xAARRGGBB pixels (alpha 0xFF), Width() × Height(); empty
  // without pixel rows.
  std::vector<std::uint32_t> Rgb32() const;

 private:
  void Clear();
  bool Load(const std::vector<std::uint8_t>& file);

  std::string m_fileName;
  std::vector<std::uint8_t> m_block;
  std::vector<PaletteEntry> m_palette;
  int m_height = 0;
  int m_width = 0;
  int m_colorTableSize = 0;
  int m_colorUse = 0;
  int m_colorCount = 0;
  bool m_hasPixels = false;
};
