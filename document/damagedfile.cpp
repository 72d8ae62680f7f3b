// SPDX-License-Identifier: MIT
#include "document/damagedfile.h"

#include "platform/cnumber.h"

void ShowDamagedFileBox(WindowHandle owner, const std::string& path, const ProjectFileDamage& damage) {
  if (!damage.Any()) return;
  ShowMessageBox(
      owner,
      "データファイル[" + path + "]の一部が壊れています。\n" +
          cnum::Format("%d行目から合わせて%d行が読み取れません。\n", damage.firstLine, damage.lineCount) +
          "（行が足りないか余分な行があるか、欄の数が合わない行があるか、"
          "数値の欄が空か数値として読めないものがあります）\n"
          "読み取れた値だけで開きました。計算の前に入力を確かめてください。",
      "ファイルエラー！", mb::kOk | mb::kIconExclamation);
}
