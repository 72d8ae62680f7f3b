// SPDX-License-Identifier: MIT
// A hand-built borehole with every result record for the list tests: two layers, five tests at
// 18.3, 19.3, 20.3, 21.3 and 22.3 m whose values follow simple rules (so that a golden file can be
// checked by hand), and a recording A4 portrait page at 8 device units per millimetre.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/drawing/recordingdc.h"
#include "views/canvas/convertcoord.h"
#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace listtest {

constexpr double kUnitsPerMm = 8.0;

// Test i (0-4): depth 18.3 + i, N 10 + 2i, σv 300 + 10i, σv' 200 + 5i (kN/m²), D50 0.25, Fc 12.5.
struct Borehole {
  std::unique_ptr<BoringRecord> doc = std::make_unique<BoringRecord>();
  std::unique_ptr<StressTable> stress = std::make_unique<StressTable>();
  std::unique_ptr<RoadResultTable> roadH8 = std::make_unique<RoadResultTable>(0, 1, 1);
  std::unique_ptr<RoadResultTable> roadH14 = std::make_unique<RoadResultTable>(0, 1, 1);
  std::unique_ptr<RoadResultTable> roadH24 = std::make_unique<RoadResultTable>(1, 1, 1);
  std::unique_ptr<RoadResultTable> gas = std::make_unique<RoadResultTable>(1, 0, 1);
  std::unique_ptr<RoadResultTable> plant = std::make_unique<RoadResultTable>(1, 0, 1);
  std::unique_ptr<RoadOldResult> roadOld = std::make_unique<RoadOldResult>();
  std::unique_ptr<FireNewResult> fireNew = std::make_unique<FireNewResult>();
  std::unique_ptr<BuildResult> build = std::make_unique<BuildResult>();
  std::unique_ptr<BuildResult> build2019 = std::make_unique<BuildResult>();
  std::unique_ptr<PortResult> port = std::make_unique<PortResult>();
  std::unique_ptr<ReclaimResult> reclaim = std::make_unique<ReclaimResult>();
  ResultStore store;

  Borehole() {
    BoringRecord& d = *doc;
    d.unitSystem = 0;
    d.title.Assign(cp932::FromUtf8("試験"));
    d.boringNo.Assign("B-1");
    d.groundwaterDepth = 1.5;
    d.fcSetting = 1;
    d.roadH14 = RoadH14Params{0, 1, 0.85, {0.2, 0.3, 0.35}};
    d.roadH24.direct = 0;
    d.roadH24.groundType = 1;
    d.roadH24.area = 0;
    d.roadH24.khg[0] = 0.15, d.roadH24.khg[1] = 0.6, d.roadH24.khg[2] = 0.7;
    d.gasL1.kh = 0.24;
    d.gasL2.kh = 0.45;
    d.plantL1.kh = 0.2;
    d.plantL2.kh = 0.4;
    AddLayer(0, 5.0, "盛土", 18, 19, 0);
    AddLayer(1, 25.0, "砂", 17.5, 18.5, 1);
    d.testCount = 5;
    for (int i = 0; i < 5; ++i) {
      d.sptStart[i] = 18.15 + i;
      d.calcDepth[i] = 18.3 + i;
      d.nValue[i] = 10 + 2 * i;
      d.d50[i] = 0.25;
      d.fc[i] = 12.5;
      d.silt[i] = 20;
      d.clay[i] = 5;
      d.ip[i] = i == 1 ? -1 : 8;
      d.nef[i] = -1;
      d.tauMax[i] = 40 + i;
      d.gradingClass[i] = i % 3;  // 0 out of range, 1 inside, 2 invalid
      stress->sigmaV[i] = 300 + 10 * i;
      stress->sigmaVe[i] = 200 + 5 * i;
    }
    FillRoad(*roadH8);
    FillRoad(*roadH14);
    FillRoad(*roadH24);
    FillRoad(*gas);
    FillRoad(*plant);
    FillOthers();
    store.stress = stress.get();
    store.roadH8 = roadH8.get();
    store.roadH14 = roadH14.get();
    store.roadH24 = roadH24.get();
    store.roadH29 = roadH24.get();
    store.gas = gas.get();
    store.plant = plant.get();
    store.roadOld = roadOld.get();
    store.fireNew = fireNew.get();
    store.build = build.get();
    store.build2019 = build2019.get();
    store.port = port.get();
    store.reclaim = reclaim.get();
  }

  void AddLayer(int i, double bottom, const char* name, double gt, double gs, int nonLiq) {
    BoringRecord& d = *doc;
    d.layerCount = i + 1;
    d.layerBottom[i] = bottom;
    d.layerName[i].Assign(cp932::FromUtf8(name));
    d.gammaT[i] = gt;
    d.gammaSat[i] = gs;
    d.nonLiquefiable[i] = nonLiq;
  }

  // Point i: N1 = 5 + i, C1 = 1.1, C2 = 0.2, Na = 7 + i, RL = 0.3 + 0.01i; slot s (1-3): L = 0.1s + 0.01i,
  // R = 0.2s + 0.01i, FL = R / L rounded, PL = 4.5s, settlement = 0.01s. Point 3 is not a target.
  static void FillRoad(RoadResultTable& t) {
    for (int i = 0; i < 5; ++i) {
      t.N1[i] = 5 + i;
      t.c1[i] = 1.1;
      t.c2[i] = 0.2;
      t.Na[i] = 7 + i;
      t.RL[i] = 0.3 + 0.01 * i;
      t.notTarget[i] = i == 3 ? 1 : 0;
    }
    for (int s = 1; s <= 3; ++s) {
      LevelResult* level = t.level[s - 1];
      if (!level) continue;
      level->PL = 4.5 * s;
      level->settlement = 0.01 * s;
      for (int i = 0; i < 5; ++i) {
        level->L[i] = 0.1 * s + 0.01 * i;
        level->R[i] = 0.2 * s + 0.01 * i;
        level->FL[i] = i == 3 ? 2.0 : 1.5 + 0.1 * i;
      }
    }
  }

  void FillOthers() {
    for (int i = 0; i < 5; ++i) {
      const bool judged = i != 3;
      for (auto* r : {&roadOld->R1, &fireNew->R1}) (*r)[i] = 0.11 + 0.01 * i;
      for (auto* r : {&roadOld->R2, &fireNew->R2}) (*r)[i] = 0.02;
      for (auto* r : {&roadOld->R3, &fireNew->R3}) (*r)[i] = 0.05;
      roadOld->R[i] = fireNew->R[i] = judged ? 0.18 + 0.01 * i : 2.0;
      roadOld->L[i] = fireNew->L[i] = 0.25;
      roadOld->FL[i] = fireNew->FL[i] = judged ? 0.72 + 0.04 * i : 2.0;
      fireNew->notTarget[i] = i == 4 ? 1 : 0;
      for (BuildResult* b : {build.get(), build2019.get()}) {
        b->Na[i] = 12.25 + i;
        b->R[i] = judged ? 0.2 + 0.01 * i : 2.0;
        b->L[i] = 0.3;
        b->FL[i] = judged ? 0.67 + 0.03 * i : 2.0;
        b->beta[i] = 0.5;
        b->gammaCy[i] = 1.234;
        b->notApplicable[i] = i == 0 ? 1 : 0;
      }
      port->alphaEq[i] = i == 2 ? -1 : 150 + 10 * i;
      port->nEq1[i] = i == 1 ? -1 : 11.5 + i;
      port->nEq2[i] = i == 1 || i == 4 ? -1 : 13.5;
      port->rank[i] = i;  // 0 and 4 are written "Ⅳ"
      port->Dr[i] = 55.5;
      port->d1[i] = 0.125;
      port->cAlpha[i] = 0.9;
      port->notTarget[i] = i == 0 ? 1 : 0;
      for (int v = 0; v < 4; ++v) {
        reclaim->alphaEq[v][i] = 100 + 50 * v + i;
        reclaim->rank[v][i] = (i + v) % 5;
      }
      reclaim->nEq[i] = 9.5 + i;
    }
  }

  lists::ListInputs Inputs() const {
    lists::ListInputs in;
    in.document = doc.get();
    in.stress = stress.get();
    in.store = &store;
    in.displayUnit = 0;
    in.convertRate = 9.81;
    in.h8TypeFlags = 3;
    return in;
  }
};

// A recording context with the list window's mapping of the whole A4 portrait page. Texts below
// `rows` device rows (the drawable height; 0 = no limit) are left out by the painters.
struct Page {
  draw::RecordingDc dc;
  CConvertCoord coord;

  explicit Page(int rows = 2376) : dc(Caps(rows)) {
    PaperRect frame{0, 0, 210, 297};
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
    SetDeviceRect(coord, Rect());
  }
  static draw::DeviceCaps Caps(int rows) {
    draw::DeviceCaps caps;
    caps.horzRes = 1680;
    caps.vertRes = rows;
    caps.logPixelsX = caps.logPixelsY = 203;
    return caps;
  }
  static draw::Rect Rect() { return draw::Rect{0, 0, 1680, 2376}; }
  lists::ListCall Call(FigureKind kind, int printing = 0, int zoomStep = 0, int page = 0) {
    return lists::ListCall{dc, coord, Rect(), printing, kind, zoomStep, page};
  }
  // Every text equal to utf8.
  std::vector<const draw::DrawRecord*> All(const std::string& utf8) const {
    std::vector<const draw::DrawRecord*> found;
    for (const draw::DrawRecord* r : dc.Texts())
      if (r->text == utf8) found.push_back(r);
    return found;
  }
  bool Has(const std::string& utf8) const { return dc.FindText(utf8) != nullptr; }
  // Paper position (mm) of the first text equal to utf8; -1, -1 when there is none.
  std::pair<double, double> At(const std::string& utf8) const {
    const draw::DrawRecord* r = dc.FindText(utf8);
    if (!r) return {-1, -1};
    return {r->points[0].x / kUnitsPerMm, r->points[0].y / kUnitsPerMm};
  }
  // Texts whose paper y lies within 0.2 mm of y, in drawing order.
  std::vector<std::string> Row(double y) const {
    std::vector<std::string> texts;
    for (const draw::DrawRecord* r : dc.Texts())
      if (std::abs(r->points[0].y / kUnitsPerMm - y) < 0.2) texts.push_back(r->text);
    return texts;
  }
};

}  // namespace listtest
