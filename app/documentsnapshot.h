// SPDX-License-Identifier: MIT
// Keeps the current document and the values read and written with it (the standard parameters,
// the M-line values, the reduction slope, the calculation mode) while another document is read in
// its place. The held record stays allocated, so a table page that still points at it never sees
// freed memory; Restore() puts everything back in place, otherwise the held record is freed when
// the snapshot ends.
#pragma once

#include <cstdint>
#include <memory>

#include "document/boringrecord.h"

class DocumentSnapshot {
 public:
  // Takes g_Document (which becomes null) and copies the values beside it.
  DocumentSnapshot();
  ~DocumentSnapshot();
  DocumentSnapshot(const DocumentSnapshot&) = delete;
  DocumentSnapshot& operator=(const DocumentSnapshot&) = delete;

  // Frees the document read meanwhile and makes the held one current again, at its old address.
  void Restore();

 private:
  std::unique_ptr<BoringRecord> m_document;
  StandardParamRecord m_params;
  double m_alphaB, m_alphaMaxKa, m_portAlphaB;
  int m_mLineOption;
  double m_gammaDSlope;
  int m_gammaDSlopeChoice;
  std::uint32_t m_calcModeMask;
  int m_roadH8, m_roadH14, m_roadH24, m_roadH29, m_gas, m_plant;
};
