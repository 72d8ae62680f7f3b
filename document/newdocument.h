// SPDX-License-Identifier: MIT
// The one place that creates a document: every command that starts a document (new, open, the
// conversions, the linked import) calls InitNewDocument before it fills anything; the project file
// reader relies on its defaults for every section a file lacks.
#pragma once

// Frees the previous g_Document, allocates a new one and writes every default of the document, of
// g_StandardParams, of the M-line and γd values, of CalcModeMask and of the level flag sets.
// The main frame's InitNewDocument forwards here.
void InitNewDocument();

// Frees g_Document and sets it to null (exit).
void FreeDocument();
