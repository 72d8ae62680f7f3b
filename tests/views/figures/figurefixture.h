// SPDX-License-Identifier: MIT
// Hand-built boreholes and a recording sheet for the figure tests. The sheet maps the A4 landscape
// frame 0, 0, 297, 210 mm onto 2376 x 1680 device units: 8 units per millimetre, so that a paper
// position p mm is found at 8·p (± 1 for truncation).
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/drawing/recordingdc.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/figureinputs.h"

namespace figtest {

constexpr double kUnitsPerMm = 8.0;

inline std::unique_ptr<BoringRecord> MakeDocument() {
  auto doc = std::make_unique<BoringRecord>();  // value-initialised: every field 0
  doc->title.Assign("sample");
  doc->boringNo.Assign("B-1");
  doc->groundElevation = 10.0;
  doc->groundwaterDepth = 1.5;
  doc->fcSetting = 1;
  return doc;
}

inline void AddLayer(BoringRecord& doc, double bottom, int code, double gammaT = 18, double gammaSat = 19) {
  const int i = doc.layerCount++;
  doc.layerBottom[i] = bottom;
  doc.soilCode[i] = code;
  doc.gammaT[i] = gammaT;
  doc.gammaSat[i] = gammaSat;
}

inline void AddTest(BoringRecord& doc, double depth, double n) {
  const int i = doc.testCount++;
  doc.calcDepth[i] = depth;
  doc.nValue[i] = n;
  doc.fc[i] = 10;
  doc.clay[i] = -1;
  doc.ip[i] = -1;
  doc.silt[i] = -1;
  doc.d50[i] = 0.2;
  doc.d10[i] = -1;
}

// Stresses growing with depth: σv = 18·z and σv′ = 9·z for every test of the document.
inline void FillStresses(const BoringRecord& doc, StressTable& stress) {
  for (int i = 0; i < doc.testCount; ++i) {
    stress.sigmaV[i] = 18.0 * doc.calcDepth[i];
    stress.sigmaVe[i] = 9.0 * doc.calcDepth[i];
  }
}

// A recording device context with the figure window's mapping of a landscape sheet.
struct Sheet {
  draw::RecordingDc dc{Caps()};
  CConvertCoord coord;
  figures::FigureInputs inputs;

  explicit Sheet(int printing = 0) : m_printing(printing) {
    PaperRect frame{0, 0, 297, 210};
    coord.Convert(SetWorld, nullptr, nullptr, &frame);
  }
  static draw::DeviceCaps Caps() {
    draw::DeviceCaps caps;
    caps.horzRes = 2376;
    caps.vertRes = 1680;
    caps.logPixelsX = caps.logPixelsY = 203;  // 8 units per mm
    caps.planes = 3;
    return caps;
  }
  figures::FigureCall Call(FigureKind kind) {
    return figures::FigureCall{dc, coord, draw::Rect{0, 0, 2376, 1680}, m_printing, kind};
  }

  std::vector<const draw::DrawRecord*> TextsEqual(const std::string& text) const {
    std::vector<const draw::DrawRecord*> found;
    for (const draw::DrawRecord* r : dc.Texts()) {
      if (r->text == text) found.push_back(r);
    }
    return found;
  }
  // The text record equal to `text` whose anchor lies within 1 mm of paper (x, y).
  const draw::DrawRecord* TextAt(const std::string& text, double x, double y) const {
    for (const draw::DrawRecord* r : TextsEqual(text)) {
      if (std::abs(r->points[0].x / kUnitsPerMm - x) <= 1.0 &&
          std::abs(r->points[0].y / kUnitsPerMm - y) <= 1.0) {
        return r;
      }
    }
    return nullptr;
  }
  bool HasTextContaining(const std::string& part) const {
    for (const draw::DrawRecord* r : dc.Texts()) {
      if (r->text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<const draw::DrawRecord*> OfKind(draw::RecordKind kind) const {
    std::vector<const draw::DrawRecord*> found;
    for (const draw::DrawRecord& r : dc.records()) {
      if (r.kind == kind) found.push_back(&r);
    }
    return found;
  }

 private:
  int m_printing;
};

inline double Mm(int device) { return device / kUnitsPerMm; }

}  // namespace figtest
