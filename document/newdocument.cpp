// SPDX-License-Identifier: MIT
#include "document/newdocument.h"

#include "document/boringrecord.h"
#include "document/calcmode.h"

namespace {

// Writes every field of the record, including the rows beyond layerCount and testCount, so rows
// taken into use later start from these values.
void ResetDocument(BoringRecord& d) {
  d.unitSystem = 0;
  d.title.Clear();
  d.boringNo.Clear();
  d.naturalFrequency = 0;
  d.baseAcceleration = 170;
  d.waveKind = 0;
  d.estimatedAcceleration = 0;
  d.tauFactor = 1.0;
  d.roadH14.InitDefaults();
  d.roadH24.InitDefaults();
  d.gasL1.InitDefaults();
  d.gasL2.InitDefaults();
  d.plantL1.InitDefaults(1);
  d.plantL2.InitDefaults(2);
  d.groundElevation = 0;
  d.groundwaterDepth = 0;
  d.baseDepth = 0;
  d.layerCount = 0;
  d.testCount = 0;
  d.fillThickness = 0;
  // Must follow the unitSystem assignment above, since the default depends on it: 18.0 for system
  // 0.
  d.fillUnitWeight = DefaultFillUnitWeight(d.unitSystem);
  d.fillTopIsSurface = 1;
  d.wholeDepth = 0;
  for (int i = 0; i < kMaxLayers; ++i) {
    d.layerBottom[i] = 0;
    d.gammaT[i] = 0;
    d.gammaSat[i] = 0;
    d.soilCode[i] = 0;
    d.layerName[i].Clear();
    d.userClassCode[i].Clear();
    d.nonLiquefiable[i] = 0;
    d.fillLayer[i] = 0;
  }
  for (int i = 0; i < kMaxTests; ++i) {
    d.sptStart[i] = d.nValue[i] = d.penetration[i] = d.calcDepth[i] = 0;
    d.d50[i] = d.d10[i] = d.fc[i] = d.silt[i] = d.clay[i] = d.ip[i] = 0;
    d.formulaKind[i] = 0;
    d.gradingClass[i] = 0;
    d.rlGiven[i] = -1;
    d.reservedValue[i] = 0;
    d.tauMax[i] = 0;
    d.nef[i] = -1;
    d.lGiven[i] = -1;
  }
  // With -1, ApplyFcSetting takes its last branch and sets every test's fc to -1.
  d.fcSetting = -1;
}

void ResetStandardParams(StandardParamRecord& p) {
  p.fireRegion = 1;
  p.cz = 1.0;
  p.cg = 1.2;
  p.ci = 1.1;
  p.ks = 0.2;
  p.ksDirect = 0;
  p.nu1 = 1.0;
  p.nu2 = 1.2;
  p.nu = 1.0;
  p.fireKs = 0.18;
  p.fireKsDirect = 0;
  p.magnitude = 8.0;
  p.alphaMax = 200;
}

}  // namespace

// The old record is freed before the new one is assigned, then the record, the standard parameters
// and the globals receive their defaults; all of them are written on each call, not only on the
// first.
void InitNewDocument() {
  FreeDocument();
  // Value-initialised, and then every field is set again by ResetDocument.
  g_Document = new BoringRecord{};
  ResetDocument(*g_Document);
  ResetStandardParams(g_StandardParams);

  g_AlphaB = 170;
  g_AlphaMaxKa = 150;
  g_PortAlphaB = 170;
  g_MLineOption = 1;

  CalcModeMask = 0;
  RoadH8TypeFlags = 3;
  RoadH14LevelFlags = 2;
  RoadH24LevelFlags = 3;
  RoadH29LevelFlags = 3;
  GasLevelFlags = 3;
  PlantLevelFlags = 3;

  g_GammaDSlope = 0.015;
  g_GammaDSlopeChoice = 0;
}

double DefaultFillUnitWeight(int unitSystem) { return unitSystem == 0 ? 18.0 : 1.8; }

// Other values that depend on the unit system, such as gammaT and gammaSat, are not touched, so
// values already entered would keep the numbers of the old system.
void SetNewDocumentUnit(BoringRecord& document, int unitSystem) {
  document.unitSystem = unitSystem;
  document.fillUnitWeight = DefaultFillUnitWeight(unitSystem);
}

// Deleting a null pointer does nothing, so calling this twice or before any document exists frees
// nothing further.
void FreeDocument() {
  delete g_Document;
  g_Document = nullptr;
}
