// SPDX-License-Identifier: MIT
#include "app/update/downloadpage.h"

void OpenDownloadPage(const std::string& address, const std::function<bool(const std::string&)>& open,
                      WindowHandle owner) {
  if (open(address)) return;
  // Reached only when `open` returns false; the address follows the text on its own line, so the
  // user can read it there.
  ShowMessageBox(owner,
                 "Webブラウザを起動できませんでした。ダウンロードのページは次のアドレスです。\n" + address,
                 "ダウンロード", mb::kOk | mb::kIconExclamation);
}
