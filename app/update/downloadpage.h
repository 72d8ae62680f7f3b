// SPDX-License-Identifier: MIT
// Opening the download page, from ヘルプ > ダウンロード and from the update notice.
#pragma once

#include <functional>
#include <string>

#include "platform/messagebox.h"

// Opens `address` with `open` (the desktop's "open": false when it starts no browser). When no
// browser starts, a box owned by `owner` says so and gives the address, so that the user can type
// it into one.
void OpenDownloadPage(const std::string& address, const std::function<bool(const std::string&)>& open,
                      WindowHandle owner);
