// SPDX-License-Identifier: MIT
#include "document/boringrecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/cp932text.h"

namespace {

// The field layout typed in independently of the header: offset, element type, element count.
enum class T { I32, F64, Str84, Str24, Str12 };
// One entry per member of the record: the name used in failure traces, the byte offset of element
// 0, the element type, and how many elements lie back to back.
struct FieldAt {
  const char* name;
  std::size_t offset;
  T type;
  int count;
};

// Each offset is the previous offset plus width × count. For example, layerBottom at 372 + 8 × 100
// = 1172 is where gammaT starts, and the last field ends at 26400 + 4 = 26404. Doubles sit at
// offsets such as 132 and 140 that are not multiples of 8, so the layout has no alignment padding.
const std::vector<FieldAt> kBoringLayout = {
    {"unitSystem", 0, T::I32, 1},
    {"title", 4, T::Str84, 1},
    {"boringNo", 88, T::Str24, 1},
    {"naturalFrequency", 112, T::F64, 1},
    {"baseAcceleration", 120, T::F64, 1},
    {"waveKind", 128, T::I32, 1},
    {"estimatedAcceleration", 132, T::F64, 1},
    {"tauFactor", 140, T::F64, 1},
    {"roadH14.direct", 148, T::I32, 1},
    {"roadH14.groundType", 152, T::I32, 1},
    {"roadH14.cz", 156, T::F64, 1},
    {"roadH14.khg", 164, T::F64, 3},
    {"roadH24.direct", 188, T::I32, 1},
    {"roadH24.groundType", 192, T::I32, 1},
    {"roadH24.area", 196, T::I32, 1},
    {"roadH24.khg", 200, T::F64, 3},
    {"gasL1.direct", 224, T::I32, 1},
    {"gasL1.beta1", 228, T::I32, 1},
    {"gasL1.beta2", 232, T::I32, 1},
    {"gasL1.beta3", 236, T::I32, 1},
    {"gasL1.kh", 240, T::F64, 1},
    {"gasL2.direct", 248, T::I32, 1},
    {"gasL2.beta1", 252, T::I32, 1},
    {"gasL2.beta2", 256, T::I32, 1},
    {"gasL2.beta3", 260, T::I32, 1},
    {"gasL2.kh", 264, T::F64, 1},
    {"plantL1.direct", 272, T::I32, 1},
    {"plantL1.alpha0", 276, T::F64, 1},
    {"plantL1.alpha1a", 284, T::I32, 1},
    {"plantL1.alpha1b", 288, T::I32, 1},
    {"plantL1.alpha2", 292, T::I32, 1},
    {"plantL1.alpha3", 296, T::I32, 1},
    {"plantL1.kh", 300, T::F64, 1},
    {"plantL2.direct", 308, T::I32, 1},
    {"plantL2.alpha0", 312, T::F64, 1},
    {"plantL2.alpha1a", 320, T::I32, 1},
    {"plantL2.alpha1b", 324, T::I32, 1},
    {"plantL2.alpha2", 328, T::I32, 1},
    {"plantL2.alpha3", 332, T::I32, 1},
    {"plantL2.kh", 336, T::F64, 1},
    {"groundElevation", 344, T::F64, 1},
    {"groundwaterDepth", 352, T::F64, 1},
    {"baseDepth", 360, T::F64, 1},
    {"layerCount", 368, T::I32, 1},
    {"layerBottom", 372, T::F64, 100},
    {"gammaT", 1172, T::F64, 100},
    {"gammaSat", 1972, T::F64, 100},
    {"soilCode", 2772, T::I32, 100},
    {"layerName", 3172, T::Str84, 100},
    {"nonLiquefiable", 11572, T::I32, 100},
    {"fillLayer", 11972, T::I32, 100},
    {"userClassCode", 12372, T::Str12, 100},
    {"testCount", 13572, T::I32, 1},
    {"sptStart", 13576, T::F64, 100},
    {"nValue", 14376, T::F64, 100},
    {"penetration", 15176, T::F64, 100},
    {"calcDepth", 15976, T::F64, 100},
    {"d50", 16776, T::F64, 100},
    {"d10", 17576, T::F64, 100},
    {"fc", 18376, T::F64, 100},
    {"silt", 19176, T::F64, 100},
    {"clay", 19976, T::F64, 100},
    {"ip", 20776, T::F64, 100},
    {"formulaKind", 21576, T::I32, 100},
    {"gradingClass", 21976, T::I32, 100},
    {"rlGiven", 22376, T::F64, 100},
    {"reservedValue", 23176, T::F64, 100},
    {"tauMax", 23976, T::F64, 100},
    {"nef", 24776, T::F64, 100},
    {"lGiven", 25576, T::F64, 100},
    {"fcSetting", 26376, T::I32, 1},
    {"fillThickness", 26380, T::F64, 1},
    {"fillUnitWeight", 26388, T::F64, 1},
    {"fillTopIsSurface", 26396, T::I32, 1},
    {"wholeDepth", 26400, T::I32, 1},
};

// String widths count the length byte, so Str12 leaves 11 bytes of text. The final return is
// reached only for a value outside the enumeration.
std::size_t WidthOf(T t) {
  switch (t) {
    case T::I32: return 4;
    case T::F64: return 8;
    case T::Str84: return 84;
    case T::Str24: return 24;
    case T::Str12: return 12;
  }
  return 0;
}

// A value unique to (field, element): what the record is filled with and the decoder expects.
double ValueFor(std::size_t field, int element) { return static_cast<double>(field * 1000 + element) + 0.25; }
// Field index × 1000 plus the element keeps every value distinct while elements stay below 1000;
// for example, soilCode (index 47) element 99 gets 47106. The 0.25 in ValueFor is exact in binary,
// so doubles compare exactly.
int IntFor(std::size_t field, int element) { return static_cast<int>(field * 1000 + element) + 7; }
// These strings run to at most six characters, such as f51e99, so the text and its NUL fit even
// the 11 text bytes of Str12.
std::string TextFor(std::size_t field, int element) {
  return "f" + std::to_string(field) + "e" + std::to_string(element);
}

// Fills the record through its members in the order of kBoringLayout.
void FillThroughMembers(BoringRecord& r) {
  // f is the index into kBoringLayout. Each macro writes the values for entry f and moves f on by
  // one; an array macro does so only after all its elements.
  std::size_t f = 0;
#define SET_I(field) r.field = IntFor(f++, 0)
#define SET_D(field) r.field = ValueFor(f++, 0)
// The array macros expand to a loop followed by a separate ++f with no braces, so they work only
// as whole statements, which is how they are used here.
#define SET_DA(field, n) \
  for (int j = 0; j < (n); ++j) r.field[j] = ValueFor(f, j); \
  ++f
#define SET_IA(field, n) \
  for (int j = 0; j < (n); ++j) r.field[j] = IntFor(f, j); \
  ++f
#define SET_S(field) r.field.Assign(TextFor(f++, 0))
#define SET_SA(field, n) \
  for (int j = 0; j < (n); ++j) r.field[j].Assign(TextFor(f, j)); \
  ++f
  SET_I(unitSystem); SET_S(title); SET_S(boringNo); SET_D(naturalFrequency); SET_D(baseAcceleration);
  SET_I(waveKind); SET_D(estimatedAcceleration); SET_D(tauFactor);
  SET_I(roadH14.direct); SET_I(roadH14.groundType); SET_D(roadH14.cz); SET_DA(roadH14.khg, 3);
  SET_I(roadH24.direct); SET_I(roadH24.groundType); SET_I(roadH24.area); SET_DA(roadH24.khg, 3);
  SET_I(gasL1.direct); SET_I(gasL1.beta1); SET_I(gasL1.beta2); SET_I(gasL1.beta3); SET_D(gasL1.kh);
  SET_I(gasL2.direct); SET_I(gasL2.beta1); SET_I(gasL2.beta2); SET_I(gasL2.beta3); SET_D(gasL2.kh);
  SET_I(plantL1.direct); SET_D(plantL1.alpha0); SET_I(plantL1.alpha1a); SET_I(plantL1.alpha1b);
  SET_I(plantL1.alpha2); SET_I(plantL1.alpha3); SET_D(plantL1.kh);
  SET_I(plantL2.direct); SET_D(plantL2.alpha0); SET_I(plantL2.alpha1a); SET_I(plantL2.alpha1b);
  SET_I(plantL2.alpha2); SET_I(plantL2.alpha3); SET_D(plantL2.kh);
  SET_D(groundElevation); SET_D(groundwaterDepth); SET_D(baseDepth); SET_I(layerCount);
  SET_DA(layerBottom, 100); SET_DA(gammaT, 100); SET_DA(gammaSat, 100); SET_IA(soilCode, 100);
  SET_SA(layerName, 100); SET_IA(nonLiquefiable, 100); SET_IA(fillLayer, 100); SET_SA(userClassCode, 100);
  SET_I(testCount); SET_DA(sptStart, 100); SET_DA(nValue, 100); SET_DA(penetration, 100);
  SET_DA(calcDepth, 100); SET_DA(d50, 100); SET_DA(d10, 100); SET_DA(fc, 100); SET_DA(silt, 100);
  SET_DA(clay, 100); SET_DA(ip, 100); SET_IA(formulaKind, 100); SET_IA(gradingClass, 100);
  SET_DA(rlGiven, 100); SET_DA(reservedValue, 100); SET_DA(tauMax, 100); SET_DA(nef, 100);
  SET_DA(lGiven, 100); SET_I(fcSetting); SET_D(fillThickness); SET_D(fillUnitWeight);
  SET_I(fillTopIsSurface); SET_I(wholeDepth);
#undef SET_I
#undef SET_D
#undef SET_DA
#undef SET_IA
#undef SET_S
#undef SET_SA
  // Checks that the calls above cover exactly as many entries as the table. Because this is a
  // helper, a failure returns from this function only, and the test goes on to report mismatched
  // offsets.
  ASSERT_EQ(f, kBoringLayout.size());
}

TEST(BoringRecordLayout, FieldsSitAtTheirByteOffsets) {
  // The record is built by placement new inside a buffer with 16 guard bytes of 0xA5 on each side.
  // The guards stay unchanged only if no member writes outside sizeof(BoringRecord).
  constexpr std::size_t kGuard = 16;
  std::vector<unsigned char> buffer(kGuard + sizeof(BoringRecord) + kGuard, 0xA5);
  auto* record = new (buffer.data() + kGuard) BoringRecord{};
  FillThroughMembers(*record);
  const unsigned char* bytes = buffer.data() + kGuard;

  std::size_t covered = 0;
  for (std::size_t f = 0; f < kBoringLayout.size(); ++f) {
    const FieldAt& field = kBoringLayout[f];
    const std::size_t width = WidthOf(field.type);
    for (int j = 0; j < field.count; ++j) {
      // Element j lies width × j past the field's offset; for example, soilCode[3] sits at 2772 +
      // 4 × 3 = 2784.
      const unsigned char* at = bytes + field.offset + width * static_cast<std::size_t>(j);
      SCOPED_TRACE(std::string(field.name) + "[" + std::to_string(j) + "]");
      if (field.type == T::I32) {
        std::int32_t v;
        std::memcpy(&v, at, 4);
        ASSERT_EQ(v, IntFor(f, j));
      } else if (field.type == T::F64) {
        double v;
        std::memcpy(&v, at, 8);
        ASSERT_DOUBLE_EQ(v, ValueFor(f, j));
      } else {
        const std::string expected = TextFor(f, j);
        // A string element is a length byte, then the text, then a NUL. For example, title holds
        // 4, the four characters of f1e0, and then 0 at byte 5.
        ASSERT_EQ(at[0], expected.size());
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(at + 1), expected.size()), expected);
        ASSERT_EQ(at[1 + expected.size()], 0);
      }
    }
    covered += width * static_cast<std::size_t>(field.count);
  }
  EXPECT_EQ(covered, 26404u);  // the table leaves no gap
  EXPECT_EQ(sizeof(BoringRecord), 26404u);
  for (std::size_t i = 0; i < kGuard; ++i) {
    EXPECT_EQ(buffer[i], 0xA5);
    EXPECT_EQ(buffer[kGuard + sizeof(BoringRecord) + i], 0xA5);
  }
}

// An int32 region at offset 0 is followed by twelve doubles at 4, 12, … 92, ending at 4 + 12 × 8 =
// 100. Distinct values show where each member lies.
TEST(StandardParamRecordLayout, FieldsSitAtTheirByteOffsets) {
  StandardParamRecord p{};
  p.fireRegion = 11;
  const double values[12] = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5};
  p.cz = values[0]; p.cg = values[1]; p.ci = values[2]; p.ks = values[3]; p.ksDirect = values[4];
  p.nu1 = values[5]; p.nu2 = values[6]; p.nu = values[7]; p.fireKs = values[8];
  p.fireKsDirect = values[9]; p.magnitude = values[10]; p.alphaMax = values[11];
  unsigned char bytes[100];
  static_assert(sizeof(StandardParamRecord) == 100);
  std::memcpy(bytes, &p, 100);
  std::int32_t region;
  std::memcpy(&region, bytes, 4);
  EXPECT_EQ(region, 11);
  for (int k = 0; k < 12; ++k) {
    double v;
    std::memcpy(&v, bytes + 4 + 8 * k, 8);
    EXPECT_DOUBLE_EQ(v, values[k]) << "offset " << 4 + 8 * k;
  }
}

// PString<12> is a length byte followed by 11 text bytes, so View never returns more than 11
// bytes.
TEST(PString, ReadsByClampedLengthAndCutsAtCharacterBoundary) {
  PString<12> s{};
  // A length byte beyond the field (damaged file, full field without NUL) reads as the whole field.
  s.length = 200;
  std::memset(s.text, 'x', sizeof s.text);
  EXPECT_EQ(s.View().size(), 11u);

  // 10 ASCII bytes then a double-byte character: the character does not fit and is dropped whole.
  const std::string text = "0123456789" + cp932::FromUtf8("砂");
  // Ten ASCII bytes plus a two-byte character make 12, one over the 11 available, so Assign stops
  // at 10 and puts a NUL at text[10].
  s.Assign(text);
  EXPECT_EQ(s.length, 10);
  EXPECT_EQ(s.Str(), "0123456789");
  EXPECT_EQ(s.text[10], '\0');

  // A full field has no room for a NUL; the length byte alone carries it.
  s.Assign("ABCDEFGHIJKLMN");
  EXPECT_EQ(s.length, 11);
  EXPECT_EQ(s.Str(), "ABCDEFGHIJK");

  // A narrower limit than the field.
  PString<84> name{};
  // The 5-byte limit holds two two-byte characters (4 bytes); the third character would end at
  // byte 6.
  name.Assign(cp932::FromUtf8("砂質シルト"), 5);
  EXPECT_EQ(name.length, 4);
  EXPECT_EQ(cp932::ToUtf8(name.View()), "砂質");
}

// The stored value is written into each depth field, and reported is what every getter must return
// for that switch and fill thickness.
struct DepthCase {
  int fillTopIsSurface;
  double fillThickness;
  double stored;
  double reported;
};

// Each getter adds fillThickness when fillTopIsSurface is 1 and returns the stored value
// otherwise: 3.0 + 2.5 = 5.5, 2.0 + (-1.0) = 1.0, and a zero fill changes nothing.
TEST(BoringRecordDepths, AddTheFillThicknessWhenTheFillTopIsTheSurface) {
  const DepthCase cases[] = {
      {1, 2.5, 3.0, 5.5},
      {0, 2.5, 3.0, 3.0},
      {1, -1.0, 2.0, 1.0},  // excavation
      {1, 0.0, 4.2, 4.2},
  };
  // One heap-allocated record serves all cases, and each case rewrites every input the four
  // getters read.
  auto record = std::make_unique<BoringRecord>();
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << c.fillTopIsSurface << " fill " << c.fillThickness);
    record->fillTopIsSurface = c.fillTopIsSurface;
    record->fillThickness = c.fillThickness;
    record->layerBottom[3] = c.stored;
    record->calcDepth[7] = c.stored;
    record->groundwaterDepth = c.stored;
    record->groundElevation = c.stored;
    EXPECT_NEAR(record->GetLayerBottomDepth(3), c.reported, 1e-12);
    EXPECT_NEAR(record->GetCalcDepth(7), c.reported, 1e-12);
    EXPECT_NEAR(record->GetGroundwaterDepth(), c.reported, 1e-12);
    EXPECT_NEAR(record->GetGroundElevation(), c.reported, 1e-12);
  }
}

}  // namespace
