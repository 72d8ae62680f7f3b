// SPDX-License-Identifier: MIT
// The one place that creates a document: every command that starts a document (new, open, the
// conversions, the linked import) calls InitNewDocument before it fills anything; the project file
// reader relies on its defaults for every section a file lacks.
#pragma once

struct BoringRecord;

// Frees the previous g_Document, allocates a new one and writes every default of the document, of
// g_StandardParams, of the M-line and γd values, of CalcModeMask and of the level flag sets.
// The main frame's InitNewDocument forwards here.
void InitNewDocument();

// The fill unit weight of a new document whose values are held in `unitSystem` (0 SI, 1 CGS):
// 18 kN/m³ or 1.8 tf/m³.
double DefaultFillUnitWeight(int unitSystem);
// Gives a new document the unit system `unitSystem` (0 SI, 1 CGS) together with the defaults that
// depend on it, so that they keep their meaning in either system. Only for a document that holds
// nothing but its defaults yet (new, or before a file is read into it).
void SetNewDocumentUnit(BoringRecord& document, int unitSystem);

// Frees g_Document and sets it to null (exit).
void FreeDocument();
