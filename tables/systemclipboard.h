// SPDX-License-Identifier: MIT
// Plain text on the system clipboard, in cp932 on this side: the clipboard holds Unicode.
#pragma once

#include <string>
#include <string_view>

namespace systemclipboard {

void SetText(std::string_view cp932Text);
// Empty when the clipboard holds no text.
std::string Text();

}  // namespace systemclipboard
