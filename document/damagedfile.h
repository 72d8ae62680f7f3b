// SPDX-License-Identifier: MIT
// The box that tells the user that a project file was read with damage, shown by every command that
// opens a user's file and by the windowless tools before they refuse to calculate it.
#pragma once

#include <string>

#include "document/asciidb.h"
#include "platform/messagebox.h"

// "データファイル[<path>]の一部が壊れています。" with the first damaged line and how many lines are
// damaged or missing; caption "ファイルエラー！", exclamation icon, OK, owned by `owner`. Nothing when
// `damage` records none.
void ShowDamagedFileBox(WindowHandle owner, const std::string& path, const ProjectFileDamage& damage);
