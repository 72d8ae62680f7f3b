// SPDX-License-Identifier: MIT
// The toolkit's own texts in Japanese: the buttons and labels of the file, print and message
// dialogs come from Qt's translation "qtbase_ja" in Qt's translations folder (Debian package
// qt6-translations-l10n).
#pragma once

// Installs the translation once per process; false when it cannot be found or read (the dialogs
// then speak English; nothing is reported).
bool LoadQtJapaneseTranslations();
