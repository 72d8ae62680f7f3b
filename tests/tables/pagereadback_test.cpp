// SPDX-License-Identifier: MIT
// What the table pages of the built library give back for a document they have shown is what the
// preparation of every calculation makes of it (ApplyPageReadBack), and an entry they refuse is
// refused there with the same report: every page is created, given the document as the program
// gives it after an open (TransferStructTbl1 … 9) and pulled as 計算実行 pulls it (GetStructTbl1 …
// 9, stopping at the first refusal), for odd but readable values of every field the pages show, in
// both unit systems, after another document has been shown (the pages must not keep anything of
// it), and for every sample project file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calc/pagereadback.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "platform/messagebox.h"
#include "tables/tabwerk.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/loadedtabwerk.h"
#include "tests/tables/messagehost.h"
#include "tests/tables/sheetfixture.h"

namespace {

namespace fs = std::filesystem;
using sheettest::MakeDocument;
using sheettest::Sj;

using tablestest::Export;
using tablestest::Tabwerk;

StandardParamRecord BaseParams() {
  StandardParamRecord p;
  // Every byte, padding included, is zeroed before the factors are set, because the checks below
  // compare parameters byte by byte.
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.cz = 1.0;
  p.cg = 1.0;
  p.ci = 1.0;
  p.ks = 0.15;
  p.nu1 = 1.0;
  p.nu2 = 1.0;
  p.nu = 1.0;
  p.fireKs = 0.15;
  p.magnitude = 7.5;
  p.alphaMax = 200;
  return p;
}

// The page fixture's document with the seismic blocks of a new document and the reclaimed-land
// values of the samples (a base acceleration of 170, which the page cannot show).
std::unique_ptr<BoringRecord> BaseDocument(int unitSystem) {
  // Four layers and six tests in the given unit system: the odd values index layers 0 to 3 and
  // tests 0 to 5.
  auto d = MakeDocument(4, 6, unitSystem);
  d->roadH14.InitDefaults();
  d->roadH24.InitDefaults();
  d->gasL1.InitDefaults();
  d->gasL2.InitDefaults();
  d->plantL1.InitDefaults(1);
  d->plantL2.InitDefaults(2);
  d->naturalFrequency = 1.2;
  d->baseAcceleration = 170;
  d->tauFactor = 1;
  return d;
}

// Another document shown before: every direct input ticked with its own values, so that a page that
// keeps anything of it shows.
std::unique_ptr<BoringRecord> PreviousDocument(int unitSystem) {
  auto d = BaseDocument(unitSystem);
  // Every direct flag is set, with values no default gives, so anything a page keeps from this
  // document shows up in the read-back.
  d->roadH14.direct = d->roadH24.direct = 1;
  for (int level = 0; level < 3; ++level) d->roadH14.khg[level] = d->roadH24.khg[level] = 0.41 + level;
  d->gasL1.direct = d->gasL2.direct = d->plantL1.direct = d->plantL2.direct = 1;
  d->gasL1.kh = 0.77;
  d->gasL2.kh = 0.88;
  d->plantL1.kh = 0.66;
  d->plantL2.kh = 0.55;
  d->plantL1.alpha0 = 3.5;
  return d;
}

class PageReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    ASSERT_TRUE(Tabwerk().IsLoaded()) << Tabwerk().error();
    m_host = std::make_unique<tablestest::Host>();
    m_host->resize(1024, 720);
    m_host->show();
    // A folder that does not exist: the soil page starts with no name list and no reference files.
    const fs::path none = fs::temp_directory_path() / "pagereadback_no_such_folder";
    Export<CreateSoilTableFn>("CreateSoilTable")(m_host.get(), (none / "names").c_str(), none.c_str(),
                                                 none.c_str());
    for (const char* create : {"CreatePropTable", "CreateRoadTable", "CreateBuildTable", "CreatePortTable",
                               "CreateFireTable", "CreateReclaimTable", "CreateGasTable"})
      Export<CreateTableFn>(create)(m_host.get());
  }
  void TearDown() override {
    // All eight pages are destroyed by name before the host.
    for (const char* destroy :
         {"DestroySoilTable", "DestroyPropTable", "DestroyRoadTable", "DestroyBuildTable", "DestroyPortTable",
          "DestroyFireTable", "DestroyReclaimTable", "DestroyGasTable"})
      Export<DestroyTableFn>(destroy)();
    m_host.reset();
  }

  // As the program's frame refreshes its pages after an open.
  static void Transfer(BoringRecord& d, StandardParamRecord& p) {
    // The first transfer gets a flag of 1, the next five take the parameters as well, and 9 comes
    // last; 7 is not among them.
    Export<TransferStructTbl1Fn>("TransferStructTbl1")(&d, 1);
    Export<TransferBoringFn>("TransferStructTbl2")(&d);
    for (const char* name : {"TransferStructTbl3", "TransferStructTbl4", "TransferStructTbl5",
                             "TransferStructTbl6", "TransferStructTbl8"})
      Export<TransferBoringParamFn>(name)(&d, &p);
    Export<TransferBoringFn>("TransferStructTbl9")(&d);
  }
  // As 計算実行 pulls them: the report of the page that refused, or nothing.
  static std::optional<MessageBoxRequest> Pull(BoringRecord& d, StandardParamRecord& p) {
    MessageBoxHook boxes;
    // The && chain stops at the first page that refuses; 4 and 5 return nothing, so the comma
    // operator makes them count as accepting.
    const bool pulled =
        Export<GetBoringFn>("GetStructTbl1")(&d) && Export<GetBoringFn>("GetStructTbl2")(&d) &&
        Export<GetBoringParamFn>("GetStructTbl3")(&d, &p) &&
        (Export<GetBoringParamVoidFn>("GetStructTbl4")(&d, &p),
         Export<GetBoringParamVoidFn>("GetStructTbl5")(&d, &p), true) &&
        Export<GetBoringParamFn>("GetStructTbl6")(&d, &p) &&
        Export<GetBoringParamFn>("GetStructTbl8")(&d, &p) && Export<GetBoringFn>("GetStructTbl9")(&d);
    // A refusal must come with exactly one message box and an acceptance with none.
    EXPECT_EQ(boxes.boxes().size(), pulled ? 0u : 1u);
    // A refusal without a box has already failed the check above, and nothing is returned for it.
    if (pulled || boxes.boxes().empty()) return std::nullopt;
    return boxes.boxes()[0];
  }

  // The pages and the preparation agree on `shown` after `previous` was shown.
  void ExpectAgreement(const std::string& what, const BoringRecord& previous, const BoringRecord& shown,
                       const StandardParamRecord& params) {
    SCOPED_TRACE(what);
    // The previous document goes through the pages first, on copies, so the pages have already
    // shown it when shown arrives.
    auto before = std::make_unique<BoringRecord>(previous);
    StandardParamRecord beforeParams = BaseParams();
    Transfer(*before, beforeParams);
    auto paged = std::make_unique<BoringRecord>(shown);
    StandardParamRecord pagedParams = params;
    Transfer(*paged, pagedParams);
    const std::optional<MessageBoxRequest> refusal = Pull(*paged, pagedParams);

    auto prepared = std::make_unique<BoringRecord>(shown);
    StandardParamRecord preparedParams = params;
    // A copy that no page has seen goes through the preparation alone; its report must match the
    // page's box.
    const std::optional<std::string> report = ApplyPageReadBack(*prepared, preparedParams);
    if (refusal) {
      EXPECT_EQ(refusal->caption, "数値入力");
      // value_or supplies a placeholder that no page text equals, so a preparation that accepts
      // where a page refused fails here.
      EXPECT_EQ(report.value_or("(calculated)"), refusal->text);
      // A refused document stays as it was.
      EXPECT_TRUE(sheettest::SameBytes(*prepared, shown));
      EXPECT_EQ(std::memcmp(&preparedParams, &params, sizeof params), 0);
      return;
    }
    // When the pages accept, the preparation must accept too, and both results must be byte for
    // byte the same.
    ASSERT_EQ(report, std::nullopt);
    EXPECT_TRUE(sheettest::SameBytes(*paged, *prepared)) << FirstDifference(*paged, *prepared);
    EXPECT_EQ(std::memcmp(&pagedParams, &preparedParams, sizeof params), 0)
        << "params differ at byte " << FirstDifferentByte(&pagedParams, &preparedParams, sizeof params);
    // 計算実行 prepares what it has pulled: that changes nothing more.
    auto again = std::make_unique<BoringRecord>(*paged);
    StandardParamRecord againParams = pagedParams;
    ASSERT_EQ(ApplyPageReadBack(*again, againParams), std::nullopt);
    EXPECT_TRUE(sheettest::SameBytes(*again, *paged)) << FirstDifference(*again, *paged);
    EXPECT_EQ(std::memcmp(&againParams, &pagedParams, sizeof params), 0);
  }

  // Returns the index of the first differing byte, or size when none differs.
  static std::size_t FirstDifferentByte(const void* a, const void* b, std::size_t size) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < size; ++i)
      if (x[i] != y[i]) return i;
    return size;
  }
  static std::string FirstDifference(const BoringRecord& a, const BoringRecord& b) {
    return "documents differ at byte " + std::to_string(FirstDifferentByte(&a, &b, sizeof a)) +
           " (offsets in boringrecord.h)";
  }

  std::unique_ptr<tablestest::Host> m_host;
};

// One named change to the document and the parameters, applied to a fresh base.
struct Odd {
  const char* what;
  std::function<void(BoringRecord&, StandardParamRecord&)> change;
};

// Values a file can hold that the pages do not show as they are, one field or block at a time.
std::vector<Odd> OddValues() {
  // Adding 0.1 and 0.2 in binary floating point gives a value with more digits than a page shows.
  const double tenths = 0.1 + 0.2;  // 0.30000000000000004: more digits than a page shows
  return {
      {"as made", [](BoringRecord&, StandardParamRecord&) {}},
      // soil layer page
      {"17-digit elevation, water and fill",
       [=](BoringRecord& d, StandardParamRecord&) {
         d.groundElevation = 1.2345678901234567;
         d.groundwaterDepth = 1.15 + 0.15;
         d.fillThickness = tenths;
         d.fillUnitWeight = 17.000000000000004;
       }},
      {"water above the surface, an excavation",
       [](BoringRecord& d, StandardParamRecord&) {
         // Negative values here mean water above the surface and an excavation, which the pages
         // must pass through unchanged.
         d.groundwaterDepth = -1.5;
         d.fillThickness = -2;
       }},
      {"fill switch 2", [](BoringRecord& d, StandardParamRecord&) { d.fillTopIsSurface = 2; }},
      {"fill switch -1", [](BoringRecord& d, StandardParamRecord&) { d.fillTopIsSurface = -1; }},
      {"title and boring number with a tab, a byte without a character and an NEC character",
       [](BoringRecord& d, StandardParamRecord&) {
         // Tab and high bytes in the title and boring number test how the text fields pass such
         // bytes back.
         d.title.Assign(Sj("調査\t件名") + "\xA0" + "\x87\x90" + "\xED\x40");
         d.boringNo.Assign(std::string("B\xFD") + "\x87\x90");
       }},
      {"layer flags 2 and -1",
       [](BoringRecord& d, StandardParamRecord&) {
         d.nonLiquefiable[0] = 2;
         d.nonLiquefiable[1] = -1;
         d.fillLayer[2] = 7;
         d.fillLayer[3] = -3;
       }},
      {"17-digit layer values",
       [=](BoringRecord& d, StandardParamRecord&) {
         d.layerBottom[1] = 1.0000000000000002;
         d.gammaT[2] = 17.1 + tenths;
         d.gammaSat[3] = 1e300;
       }},
      {"a layer name cut inside a character and a reference code",
       [](BoringRecord& d, StandardParamRecord&) {
         // 82 letters followed by a lone high byte, so the stored name ends inside a character.
         d.layerName[1].Assign(std::string(82, 'a') + "\x82");
         d.userClassCode[1].Assign("ABCDEFGHIJK");
       }},
      {"last layer bottom negative: the page drops the layer",
       [](BoringRecord& d, StandardParamRecord&) { d.layerBottom[3] = -1; }},
      {"a middle layer bottom negative: refused",
       [](BoringRecord& d, StandardParamRecord&) { d.layerBottom[1] = -0.5; }},
      {"every layer bottom negative: refused at the first",
       [](BoringRecord& d, StandardParamRecord&) {
         // Bottoms of -1, -2, -3 and -4: the refusal must name the first layer.
         for (int k = 0; k < 4; ++k) d.layerBottom[k] = -1.0 - k;
       }},
      {"no layer and no test", [](BoringRecord& d, StandardParamRecord&) { d.layerCount = d.testCount = 0; }},
      // test data page
      {"first start negative: refused", [](BoringRecord& d, StandardParamRecord&) { d.sptStart[0] = -1.15; }},
      {"last start negative: the page drops the test",
       [](BoringRecord& d, StandardParamRecord&) { d.sptStart[5] = -1; }},
      {"penetration negative: refused",
       [](BoringRecord& d, StandardParamRecord&) { d.penetration[2] = -30; }},
      {"N negative: refused", [](BoringRecord& d, StandardParamRecord&) { d.nValue[3] = -4; }},
      {"Fc negative: refused", [](BoringRecord& d, StandardParamRecord&) { d.fc[4] = -1; }},
      {"optional values negative, RL 0",
       [](BoringRecord& d, StandardParamRecord&) {
         d.silt[0] = -0.5;
         d.clay[1] = -7;
         d.d50[2] = -0.25;
         d.d10[3] = -2;
         d.ip[4] = -20;
         d.rlGiven[5] = 0;
         d.nef[0] = -3;
         d.lGiven[1] = -0.2;
       }},
      {"a D10 of 0.0005, 17-digit test values and a calculation depth of its own",
       [=](BoringRecord& d, StandardParamRecord&) {
         d.d10[0] = 0.0005;
         d.sptStart[1] = 1.15 + 0.15;
         d.penetration[1] = 29.999999999999996;
         d.nValue[1] = tenths;
         d.calcDepth[2] = 99;
         d.tauMax[3] = 1.2345678901234567;
         d.fc[4] = 100.00000000000001;
       }},
      {"formula kinds and grading classes out of range",
       [](BoringRecord& d, StandardParamRecord&) {
         d.formulaKind[0] = 5;
         d.formulaKind[1] = -1;
         d.gradingClass[2] = -3;
         d.gradingClass[3] = 7;
       }},
      {"Fc setting -1", [](BoringRecord& d, StandardParamRecord&) { d.fcSetting = -1; }},
      {"Fc setting 3", [](BoringRecord& d, StandardParamRecord&) { d.fcSetting = 3; }},
      // road page
      {"regional factors between the regions",
       [](BoringRecord& d, StandardParamRecord& p) {
         d.roadH14.cz = 0.8;
         // The document's and the parameters' regional factors differ on purpose, so each page
         // must take its own.
         p.cz = 0.5;
         p.cg = 1.2345678901234567;
         p.ci = 1.1;
       }},
      {"area, ground types and switches out of range",
       [](BoringRecord& d, StandardParamRecord&) {
         d.roadH24.area = 7;
         d.roadH14.cz = 0.7;
         d.roadH14.groundType = 3;
         d.roadH24.groundType = -1;
         d.wholeDepth = 5;
       }},
      {"a negative area", [](BoringRecord& d, StandardParamRecord&) { d.roadH24.area = -1; }},
      {"khg that no selection gives",
       [](BoringRecord& d, StandardParamRecord&) {
         for (int level = 0; level < 3; ++level) d.roadH14.khg[level] = d.roadH24.khg[level] = 0.123;
       }},
      {"khg entered directly",
       [](BoringRecord& d, StandardParamRecord&) {
         d.roadH14.direct = 2;
         d.roadH24.direct = -1;
         for (int level = 0; level < 3; ++level) {
           // Multiplying by level + 1 gives each level a distinct value with more digits than a
           // page shows.
           d.roadH14.khg[level] = 0.1234567890123456789 * (level + 1);
           d.roadH24.khg[level] = -0.25;
         }
       }},
      {"a direct ks too small to count", [](BoringRecord&, StandardParamRecord& p) { p.ksDirect = 0.00005; }},
      {"a direct ks", [](BoringRecord&, StandardParamRecord& p) { p.ksDirect = -0.3; }},
      // building page
      {"17-digit M and αmax",
       [=](BoringRecord&, StandardParamRecord& p) {
         p.magnitude = 7.250000000000001;
         p.alphaMax = tenths;
       }},
      // fire-service page
      {"fire region 3, ν1 between the items, 17-digit ν",
       [=](BoringRecord&, StandardParamRecord& p) {
         p.fireRegion = 3;
         p.nu1 = 0.8;
         p.nu2 = tenths;
         p.nu = 1.0000000000000002;
         p.fireKs = 9;
       }},
      {"a direct fire ks too small to count",
       [](BoringRecord&, StandardParamRecord& p) { p.fireKsDirect = 0.00001; }},
      {"a direct fire ks",
       [](BoringRecord&, StandardParamRecord& p) { p.fireKsDirect = 0.2345678901234567; }},
      // reclaimed-land page
      {"base acceleration 220, wave 3, 17-digit values",
       [=](BoringRecord& d, StandardParamRecord&) {
         d.baseAcceleration = 220;
         d.waveKind = 3;
         d.naturalFrequency = 1.2345678901234567;
         d.estimatedAcceleration = tenths;
         d.tauFactor = 1.0000000000000002;
       }},
      {"base acceleration 260", [](BoringRecord& d, StandardParamRecord&) { d.baseAcceleration = 260; }},
      {"base acceleration 1000", [](BoringRecord& d, StandardParamRecord&) { d.baseAcceleration = 1000; }},
      {"a negative base acceleration",
       [](BoringRecord& d, StandardParamRecord&) { d.baseAcceleration = -5; }},
      // gas and manufacturing page
      {"gas and manufacturing selections out of their lists",
       [](BoringRecord& d, StandardParamRecord&) {
         d.gasL1.beta1 = 9;
         d.gasL1.beta2 = -2;
         d.gasL2.beta3 = 4;
         d.plantL1.alpha1b = 4;  // the fifth item of its list of five
         d.plantL2.alpha1a = 4;
         d.plantL2.alpha2 = 5;
       }},
      {"gas and manufacturing kh that no selection gives",
       [](BoringRecord& d, StandardParamRecord&) {
         d.gasL1.kh = d.gasL2.kh = d.plantL1.kh = d.plantL2.kh = 0.321;
         d.plantL1.alpha0 = 1.2345678901234567;
       }},
      {"direct gas and manufacturing kh",
       [](BoringRecord& d, StandardParamRecord&) {
         d.gasL1.direct = 1;
         d.gasL1.kh = 0.125;
         d.gasL2.direct = 3;
         d.gasL2.kh = 0.123456;
         d.plantL1.direct = 1;
         // A kh of 0 entered directly must survive the read-back as 0.
         d.plantL1.kh = 0;
         d.plantL1.alpha0 = -7;
         d.plantL2.direct = 1;
         d.plantL2.kh = 1.005;
       }},
      {"a negative direct gas kh: not shown, refused",
       [](BoringRecord& d, StandardParamRecord&) {
         d.gasL2.direct = 1;
         d.gasL2.kh = -0.5;
       }},
      {"a negative direct manufacturing kh: not shown, refused",
       [](BoringRecord& d, StandardParamRecord&) {
         d.plantL1.direct = 1;
         d.plantL1.kh = -0.001;
       }},
  };
}

TEST_F(PageReadBack, EveryPageGivesBackWhatThePreparationMakesOfADocumentOrRefusesTheSameEntry) {
  for (int unit : {0, 1}) {
    // Every odd value in both unit systems, each after a new document and after one with direct
    // inputs: four comparisons per value.
    for (const Odd& odd : OddValues()) {
      auto shown = BaseDocument(unit);
      StandardParamRecord params = BaseParams();
      odd.change(*shown, params);
      for (int previous = 0; previous < 2; ++previous)
        ExpectAgreement(std::string(odd.what) + (unit ? " (CGS)" : " (SI)") +
                            (previous ? " after a document with direct inputs" : " after a new one"),
                        *(previous ? PreviousDocument(unit) : BaseDocument(unit)), *shown, params);
    }
  }
}

// Every sample project file as the open command reads it.
TEST_F(PageReadBack, EverySampleIsGivenBackAsThePreparationMakesIt) {
  int samples = 0;
  // Only .dat files in the samples folder of the source tree count.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VRN_SOURCE_DIR) / "samples")) {
    if (entry.path().extension() != ".dat") continue;
    ++samples;
    // Each sample starts from a new document in the globals; the read is copied out before
    // FreeDocument releases it.
    InitNewDocument();
    CAsciiDB db;
    // A read returns 1 on success, and any damage it reports fails the sample.
    ASSERT_EQ(db.ReadProjectFile(entry.path().string()), 1) << entry.path();
    ASSERT_FALSE(db.LastReadDamage().Any()) << entry.path();
    db.ApplyPostLoadFixups();
    const BoringRecord read = *g_Document;
    const StandardParamRecord params = g_StandardParams;
    FreeDocument();
    // The previous document uses the sample's own unit system.
    ExpectAgreement(entry.path().filename().string(), *PreviousDocument(read.unitSystem), read, params);
  }
  // At least one sample must be found, so that the loop above has checked something.
  EXPECT_GT(samples, 0);
}

}  // namespace
