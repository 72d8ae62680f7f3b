// SPDX-License-Identifier: MIT
// What the soil and test pages give back for a document they have shown is what the preparation of
// every calculation makes of it (ApplyPageReadBack), for every odd but readable value of the fields
// the calculation reads: a document calculated without the pages is calculated as one that went
// through them.
#include <gtest/gtest.h>

#include "calc/calcpreparation.h"
#include "tables/soillayersheet.h"
#include "tables/testdatasheet.h"
#include "tests/tables/sheetfixture.h"

namespace {

using sheettest::MakeDocument;

TEST(PageReadBack, ThePagesGiveBackWhatThePreparationMakesOfADocument) {
  const struct {
    const char* field;
    void (*set)(BoringRecord&, int);
  } fields[] = {
      {"fcSetting", [](BoringRecord& d, int v) { d.fcSetting = v; }},
      {"fillTopIsSurface", [](BoringRecord& d, int v) { d.fillTopIsSurface = v; }},
      {"nonLiquefiable", [](BoringRecord& d, int v) { d.nonLiquefiable[1] = v; }},
      {"fillLayer", [](BoringRecord& d, int v) { d.fillLayer[1] = v; }},
      {"formulaKind", [](BoringRecord& d, int v) { d.formulaKind[1] = v; }},
      {"gradingClass", [](BoringRecord& d, int v) { d.gradingClass[1] = v; }},
  };
  for (const auto& field : fields) {
    for (int value : {-1, 0, 1, 2, 3}) {
      auto shown = MakeDocument(3, 3);
      field.set(*shown, value);
      BoringRecord prepared = *shown;
      ApplyPageReadBack(prepared);
      SoilLayerSheet soil;
      TestDataSheet tests;
      soil.Transfer(*shown);
      tests.Transfer(*shown);
      ASSERT_EQ(soil.Get(*shown), std::nullopt);
      ASSERT_EQ(tests.Get(*shown), std::nullopt);
      EXPECT_TRUE(sheettest::SameBytes(*shown, prepared)) << field.field << " " << value;
    }
  }
}

}  // namespace
