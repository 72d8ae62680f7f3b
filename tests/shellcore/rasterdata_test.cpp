// SPDX-License-Identifier: MIT
// The title bitmap loader over bitmap files generated here: what loads a picture, what loads
// nothing, and damaged headers that must neither crash nor allocate beyond the file.
#include "shellcore/rasterdata.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// One generated file. The defaults give an 8-bit, 5 by 3 picture with all 256 colour table
// entries, in a 40-byte header behind a 14-byte file header. colors and clrUsed are set apart, so
// a case can make the written table and the header's count disagree.
struct BmpSpec {
  int bitCount = 8;
  int width = 5;
  int height = 3;
  int colors = 256;           // colour table entries written
  bool core = false;          // 12-byte header with 3-byte colours
  bool fileHeader = true;
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;  // as written in a 40-byte header
  std::uint32_t sizeImage = 0;
};

// Add16 and Add32 append the low byte first, the little-endian order of every bitmap header field.
void Add16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Add32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

// Colour i of the table is (red i, green 255 - i, blue 7); pixel (x, y) of a row-major, top-down
// picture holds index (x + y) % colours, or for 24/32 bits the colour (10x, 20y, 30).
std::vector<std::uint8_t> MakeBmp(const BmpSpec& s) {
  std::vector<std::uint8_t> dib;
  // The 12-byte core header holds width and height in 16 bits, so only small sizes fit.
  if (s.core) {
    Add32(dib, 12);
    Add16(dib, s.width);
    Add16(dib, s.height);
    Add16(dib, 1);
    Add16(dib, s.bitCount);
  } else {
    // The fields follow in the 40-byte header's order: size, width, height, planes, bit count,
    // compression, image size, the two resolution fields, colours used and colours important.
    Add32(dib, 40);
    Add32(dib, s.width);
    Add32(dib, s.height);
    Add16(dib, 1);
    Add16(dib, s.bitCount);
    Add32(dib, s.compression);
    Add32(dib, s.sizeImage);
    Add32(dib, 2835);
    Add32(dib, 2835);
    Add32(dib, s.clrUsed);
    Add32(dib, 0);
  }
  // Each entry is written blue, green, red, plus a zero byte outside the core form. Entry i
  // therefore reads back as red i, green 255 - i, blue 7, and i above 255 wraps in the casts.
  for (int i = 0; i < s.colors; ++i) {
    dib.push_back(7);
    dib.push_back(static_cast<std::uint8_t>(255 - i));
    dib.push_back(static_cast<std::uint8_t>(i));
    if (!s.core) dib.push_back(0);
  }
  // The offset counts from the start of the DIB; the file header adds its own 14 bytes below.
  const std::size_t offset = dib.size();
  // Rows are padded to a multiple of 4 bytes. 8 bits by 5 gives (40 + 31) / 32 * 4 = 8, 24 bits by
  // 5 gives 16, and 4 bits by 5 gives 4.
  const int stride = (s.bitCount * s.width + 31) / 32 * 4;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * s.height, 0);
  for (int y = 0; y < s.height; ++y) {
    // Rows are stored bottom-up, so picture row 0 is the last row in the file.
    std::uint8_t* row = &rows[static_cast<std::size_t>(stride) * (s.height - 1 - y)];
    for (int x = 0; x < s.width; ++x) {
      // Colour bytes go blue, green, red. At 32 bits the fourth byte stays zero, and a 16-bit row
      // is left all zero.
      if (s.bitCount >= 24) {
        std::uint8_t* p = row + (s.bitCount / 8) * x;
        p[0] = 30;
        p[1] = static_cast<std::uint8_t>(20 * y);
        p[2] = static_cast<std::uint8_t>(10 * x);
      } else if (s.bitCount <= 8) {
        // A table of 0 colours counts as 1 here, so the modulo never divides by zero.
        const unsigned value = static_cast<unsigned>(x + y) % static_cast<unsigned>(s.colors ? s.colors : 1);
        const int perByte = 8 / s.bitCount;
        // The leftmost pixel takes the high bits. At 4 bits, x = 2 shifts by 8 - 4 * 1 = 4 and x =
        // 3 by 0, both into byte 1.
        row[x / perByte] |= static_cast<std::uint8_t>(value << (8 - s.bitCount * (x % perByte + 1)));
      }
    }
  }
  dib.insert(dib.end(), rows.begin(), rows.end());
  // Without a file header the bytes start at the 40- or 12-byte header.
  if (!s.fileHeader) return dib;
  std::vector<std::uint8_t> file = {'B', 'M'};
  Add32(file, static_cast<std::uint32_t>(14 + dib.size()));
  Add32(file, 0);
  // The pixel offset is 14 plus the header and table. The default file gives 14 + 40 + 1024 =
  // 1078.
  Add32(file, static_cast<std::uint32_t>(14 + offset));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

class RasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at once out of each other's
    // folders.
    m_folder = fs::temp_directory_path() / ("rasterdata_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }
  std::string Write(const std::vector<std::uint8_t>& bytes, const char* name = "t.bmp") {
    const fs::path path = m_folder / name;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }
  CRasterData Load(const std::vector<std::uint8_t>& bytes) {
    // none.ini is never written, so the object starts with its defaults.
    CRasterData data((m_folder / "none.ini").string());
    data.LoadBitmapFile(Write(bytes));
    return data;
  }
  fs::path m_folder;
};

// The top byte is an opaque alpha, then red, green and blue from high to low.
std::uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

TEST_F(RasterDataTest, IniNamesTheFileWithItsDefault) {
  EXPECT_EQ(CRasterData((m_folder / "none.ini").string()).BitmapFileName(), "VRN24.BMP");
  std::ofstream(m_folder / "v.ini", std::ios::binary) << "[TITLE]\r\nBITMAP=pic.bmp\r\n";
  EXPECT_EQ(CRasterData((m_folder / "v.ini").string()).BitmapFileName(), "pic.bmp");
}

TEST_F(RasterDataTest, EightBitPictureIsDrawnThroughPaletteIndices) {
  for (bool fileHeader : {true, false}) {  // a bare DIB too
    BmpSpec spec;
    spec.fileHeader = fileHeader;
    const CRasterData data = Load(MakeBmp(spec));
    ASSERT_TRUE(data.HasPixels()) << fileHeader;
    EXPECT_EQ(data.Palette().size(), 256u);
    EXPECT_EQ(data.ColorUse(), 1);
    EXPECT_EQ(data.ColorTableSize(), 1024);
    // The file had blue 7 in this byte of entry 9.
    EXPECT_EQ(data.Block()[40 + 4 * 9], 9);  // the colour table now holds index 9
    const std::vector<std::uint32_t> pixels = data.Rgb32();
    ASSERT_EQ(pixels.size(), 15u);
    // Pixels are row-major, so (x, y) sits at y * 5 + x. (0, 0) holds index 0: red 0, green 255.
    EXPECT_EQ(pixels[0], Rgb(0, 255, 7));
    EXPECT_EQ(pixels[2 * 5 + 4], Rgb(6, 249, 7));  // (4, 2) holds index 6
  }
}

TEST_F(RasterDataTest, TwentyFourBitPictureGetsTheColourCubeAndRgbValues) {
  BmpSpec spec;
  spec.bitCount = 24;
  spec.colors = 0;
  const CRasterData data = Load(MakeBmp(spec));
  ASSERT_TRUE(data.HasPixels());
  ASSERT_EQ(data.Palette().size(), 256u);
  EXPECT_EQ(data.Palette()[73].red, 32);   // 73 % 8 = 1
  EXPECT_EQ(data.Palette()[73].green, 32); // (73 / 8) % 8 = 1
  EXPECT_EQ(data.Palette()[73].blue, 64);  // 73 / 64 = 1
  EXPECT_EQ(data.ColorUse(), 0);
  // (3, 1) was written as red 10 * 3, green 20 * 1 and blue 30.
  EXPECT_EQ(data.Rgb32()[1 * 5 + 3], Rgb(30, 20, 30));
}

TEST_F(RasterDataTest, CoreHeaderFourBitColoursAreWidened) {
  BmpSpec spec;
  spec.bitCount = 4;
  spec.colors = 16;
  spec.core = true;
  const CRasterData data = Load(MakeBmp(spec));
  ASSERT_TRUE(data.HasPixels());
  // The block is a 40-byte header, 16 entries widened from 3 to 4 bytes each, and 3 rows of 4
  // bytes.
  EXPECT_EQ(data.Block().size(), 40u + 64u + 4u * 3u);
  EXPECT_EQ(data.Palette().size(), 16u);
  // Entry 15 was written as red 15, green 255 - 15 = 240, blue 7.
  EXPECT_EQ(data.Palette()[15].red, 15);
  EXPECT_EQ(data.Palette()[15].green, 240);
  EXPECT_EQ(data.Palette()[15].blue, 7);
  EXPECT_EQ(data.Rgb32()[2 * 5 + 4], Rgb(6, 249, 7));
}

TEST_F(RasterDataTest, FilesThatLoadNothing) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  BmpSpec sixteen;
  sixteen.bitCount = 16;
  sixteen.colors = 0;
  BmpSpec rle;
  rle.compression = 1;
  BmpSpec wide;
  // Each case alters one thing in an otherwise good file. Every case must give no pixels and an
  // empty Rgb32.
  wide.width = 100000;
  BmpSpec tooManyColours;
  tooManyColours.bitCount = 4;
  tooManyColours.colors = 16;
  tooManyColours.clrUsed = 1000;
  BmpSpec hugeImageSize;
  hugeImageSize.sizeImage = 0xFFFFFFF0u;
  std::vector<std::uint8_t> truncated = MakeBmp(BmpSpec{});
  truncated.resize(truncated.size() - 4);
  std::vector<std::uint8_t> otherHeader = MakeBmp(BmpSpec{});
  // Byte 14 is the low byte of the DIB header size, just after the 14-byte file header.
  otherHeader[14] = 108;  // a V4 header
  std::vector<std::uint8_t> topDown = MakeBmp(BmpSpec{});
  // Height sits at bytes 22 to 25: 14 + 4 for the size + 4 for the width. 0xFFFFFFFD is -3 in
  // two's complement.
  topDown[22] = 0xFD;  // height -3: rows from the top
  topDown[23] = topDown[24] = topDown[25] = 0xFF;
  const Case cases[] = {{"16 bits", MakeBmp(sixteen)},
                        {"RLE", MakeBmp(rle)},
                        {"width", MakeBmp(wide)},
                        {"colours", MakeBmp(tooManyColours)},
                        {"image size", MakeBmp(hugeImageSize)},
                        {"truncated", truncated},
                        {"header size", otherHeader},
                        {"top-down", topDown},
                        {"empty", {}}};
  for (const Case& c : cases) {
    const CRasterData data = Load(c.bytes);
    EXPECT_FALSE(data.HasPixels()) << c.name;
    EXPECT_TRUE(data.Rgb32().empty()) << c.name;
  }
  EXPECT_EQ(Load(MakeBmp(sixteen)).Palette().size(), 0u);  // no palette for 16 bits
  // Pixels and palette are separate outcomes: the RLE file keeps its colours while its rows are
  // refused.
  EXPECT_EQ(Load(MakeBmp(rle)).Palette().size(), 256u);    // a palette, but no rows
  CRasterData missing((m_folder / "none.ini").string());
  // A file that does not exist loads nothing and does not throw.
  missing.LoadBitmapFile((m_folder / "missing.bmp").string());
  EXPECT_FALSE(missing.HasPixels());
}

TEST_F(RasterDataTest, OnlyDepthsThatCanBeDrawnKeepPixelRowsWhateverTheirColourCount) {
  for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
    for (const std::uint32_t clrUsed : {0u, 1u}) {
      BmpSpec spec;
      spec.bitCount = bitCount;
      spec.clrUsed = clrUsed;
      // With clrUsed 1 a single entry is written, so table and count agree. Otherwise depths up to
      // 8 get the full 1 << bitCount entries, and deeper ones none.
      spec.colors = clrUsed != 0 ? 1 : (bitCount <= 8 ? 1 << bitCount : 0);
      const CRasterData data = Load(MakeBmp(spec));
      const std::vector<std::uint32_t> pixels = data.Rgb32();
      // 16 bits is the only depth here that keeps no rows. With a single colour, every index (x +
      // y) % 1 is 0.
      EXPECT_EQ(data.HasPixels(), bitCount != 16) << bitCount << " bits, " << clrUsed << " colours";
      EXPECT_EQ(pixels.size(), data.HasPixels() ? 15u : 0u) << bitCount << " bits, " << clrUsed << " colours";
      if (bitCount == 16) {
        EXPECT_TRUE(data.Palette().empty()) << clrUsed << " colours";
      }
    }
  }
}

TEST_F(RasterDataTest, DamagedHeadersNeverCrash) {
  // Random bytes over the headers and colour tables of each kind of file; the sanitizer build
  // catches any read or allocation beyond what the checks allow.
  BmpSpec core;
  core.bitCount = 4;
  core.colors = 16;
  core.core = true;
  BmpSpec bare;
  bare.fileHeader = false;
  BmpSpec rgb;
  rgb.bitCount = 24;
  rgb.colors = 0;
  // The fixed seed makes each run damage the same bytes.
  std::mt19937 random(21);
  for (const BmpSpec& spec : {BmpSpec{}, core, bare, rgb}) {
    const std::vector<std::uint8_t> good = MakeBmp(spec);
    for (int round = 0; round < 400; ++round) {
      std::vector<std::uint8_t> bytes = good;
      // Rounds cycle through 1 to 4 changed bytes.
      const int flips = 1 + round % 4;
      for (int f = 0; f < flips; ++f)
        bytes[random() % std::min<std::size_t>(bytes.size(), 60)] = static_cast<std::uint8_t>(random());
      // Every seventh round, from round 0, also cuts the file to a random length below its size,
      // possibly to nothing.
      if (round % 7 == 0) bytes.resize(random() % bytes.size());
      const CRasterData data = Load(bytes);
      if (data.HasPixels()) {
        // Whatever the damage, a picture that loads reports as many pixels as its own width times
        // height.
        EXPECT_EQ(data.Rgb32().size(), static_cast<std::size_t>(data.Width()) * data.Height());
      }
    }
  }
}

}  // namespace
