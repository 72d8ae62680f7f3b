// SPDX-License-Identifier: MIT
// Path rules of the borehole import. Paths are native (UTF-8, "/"); "\" is accepted as a folder
// separator in settings written on Windows. Extension rules look at the file name
// only, never into a folder name.
#pragma once

#include <string>
#include <string_view>

namespace importpath {

// "B-1.xml" -> "B-1.<ext>"; a file name without "." gets ".<ext>" appended.
std::string ReplaceExtension(std::string_view path, std::string_view ext);
// The file name after the last "/" (the whole text when there is none).
std::string FileName(std::string_view path);
// The folder part before the last "/" ("" when there is none).
std::string Folder(std::string_view path);
// Whether the last three characters equal ext (ASCII letters without regard to case).
bool HasSuffixNoCase(std::string_view path, std::string_view ext);
// The existing regular file of that name in the folder, the exact name first and then one whose
// name differs only in ASCII letter case; "" when none exists.
std::string FindFileNoCase(std::string_view folder, std::string_view name);
// A setting path written on Windows (".\VrnPrm2.Tbl"): "\" becomes "/", and a relative
// path is taken relative to baseFolder.
std::string ResolveSettingPath(std::string_view setting, std::string_view baseFolder);

}  // namespace importpath
