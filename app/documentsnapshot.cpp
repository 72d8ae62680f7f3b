// SPDX-License-Identifier: MIT
#include "app/documentsnapshot.h"

#include "document/calcmode.h"
#include "document/newdocument.h"

// Moves ownership of g_Document into m_document and copies each global value beside it, in member
// order, before anything else can change them.
DocumentSnapshot::DocumentSnapshot()
    : m_document(g_Document),
      m_params(g_StandardParams),
      m_alphaB(g_AlphaB),
      m_alphaMaxKa(g_AlphaMaxKa),
      m_portAlphaB(g_PortAlphaB),
      m_mLineOption(g_MLineOption),
      m_gammaDSlope(g_GammaDSlope),
      m_gammaDSlopeChoice(g_GammaDSlopeChoice),
      m_calcModeMask(CalcModeMask),
      m_roadH8(RoadH8TypeFlags),
      m_roadH14(RoadH14LevelFlags),
      m_roadH24(RoadH24LevelFlags),
      m_roadH29(RoadH29LevelFlags),
      m_gas(GasLevelFlags),
      m_plant(PlantLevelFlags) {
  // From here the held record belongs only to m_document. If Restore() is never called, the
  // defaulted destructor frees it.
  g_Document = nullptr;
}

DocumentSnapshot::~DocumentSnapshot() = default;

void DocumentSnapshot::Restore() {
  // Frees the record read meanwhile before the held one goes back at its old address; release()
  // empties m_document, so the destructor frees nothing afterwards.
  FreeDocument();
  g_Document = m_document.release();
  // Copied into place: the pages keep the address of g_StandardParams.
  g_StandardParams = m_params;
  g_AlphaB = m_alphaB;
  g_AlphaMaxKa = m_alphaMaxKa;
  g_PortAlphaB = m_portAlphaB;
  g_MLineOption = m_mLineOption;
  g_GammaDSlope = m_gammaDSlope;
  g_GammaDSlopeChoice = m_gammaDSlopeChoice;
  CalcModeMask = m_calcModeMask;
  RoadH8TypeFlags = m_roadH8;
  RoadH14LevelFlags = m_roadH14;
  RoadH24LevelFlags = m_roadH24;
  RoadH29LevelFlags = m_roadH29;
  GasLevelFlags = m_gas;
  PlantLevelFlags = m_plant;
}
