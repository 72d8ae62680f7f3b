// SPDX-License-Identifier: MIT
// The list export of the list window's popup command "ﾘｽﾄﾌｧｲﾙに保存": asks for a ".lst" or ".csv"
// file (both get the same comma-separated cp932 content) and writes the list of the kind shown.
// The file is written beside the chosen one and renamed over it, so a failed write leaves an
// existing file as it was; failures are reported.
#pragma once

#include <optional>
#include <string>

#include "document/figurekind.h"
#include "platform/messagebox.h"  // WindowHandle
#include "views/lists/listinputs.h"

namespace lists {

// The proposed name: the data file's path with the extension of its file name (after the last "."
// of the last path component, not a leading one) replaced by "lst"; a name without one unchanged.
std::string DefaultListFileName(const std::string& dataFilePath);

// The list file of a kind (and the reclaimed-land variant); nothing when the kind has no list file
// or its document, stress table or record is missing.
std::optional<std::string> BuildListFile(FigureKind kind, VariantKind variant, const ListInputs& in);

// The whole command: the save dialog (owned by the frame), the overwrite question "既存ファイル[%s]に
// 上書きして良いですか？" / "新規ファイル保存" (owned by messageOwner), then the file. Returns 0.
int OnExportList(WindowHandle frame, WindowHandle messageOwner, const std::string& dataFilePath, FigureKind kind,
                 VariantKind variant);

}  // namespace lists
