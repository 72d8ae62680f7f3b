// SPDX-License-Identifier: MIT
#include "app/update/versioninfodialog.h"

#include <QLabel>

#include "app/update/programicon.h"
#include "app/update/programversion.h"
#include "platform/cnumber.h"

namespace {

// 187 × 93 dialog units: OK at top right, then the name and three label rows 14 units apart; the
// three labels start empty and OnInitDialog fills them, and -1 gives the name label no id.
DialogTemplate VersionTemplate() {
  DialogTemplate t;
  t.width = 187;
  t.height = 93;
  t.caption = "液状化判定ﾌﾟﾛｸﾞﾗﾑ";
  t.fontFace = "ＭＳ Ｐゴシック";
  t.fontPointSize = 9;
  using K = DialogControlKind;
  t.controls = {
      {dlgid::kOk, K::DefaultPushButton, "OK", 130, 7, 50, 14},
      {-1, K::LeftText, "液状化判定ﾌﾟﾛｸﾞﾗﾑ", 49, 24, 62, 11},
      {CVersionInfoDialog::kMakerText, K::LeftText, "", 49, 38, 92, 11},
      {CVersionInfoDialog::kVersionText, K::LeftText, "", 49, 52, 92, 11},
      {CVersionInfoDialog::kBuildText, K::LeftText, "", 49, 66, 92, 11},
  };
  return t;
}

}  // namespace

CVersionInfoDialog::CVersionInfoDialog(QWidget* parent) : CyanDialog(VersionTemplate(), parent, nullptr) {
  // The program's icon at 18,19 (20 x 20 dialog units).
  auto* icon = new QLabel(this);
  const QRect place = DialogUnitsToPixels(font(), QRect(18, 19, 20, 20));
  // Only the place is converted from dialog units; the size stays 32 × 32 pixels to match the
  // drawn icon, whatever the font.
  icon->setGeometry(place.x(), place.y(), 32, 32);
  // Drawn at the dialog's own device pixel ratio, so it stays sharp on high-density screens.
  icon->setPixmap(ProgramIcon(32, devicePixelRatioF()));
}

void CVersionInfoDialog::OnInitDialog() {
  setText(kMakerText, "東雲地工株式会社");
  const ProgramVersion v = InstalledVersion();
  // Major 2, minor 1, build 5 shows as "2.1.5".
  setText(kVersionText, cnum::Format("%d.%d.%d", v.major, v.minor, v.build));
  // __DATE__ is the date this file was compiled; a month name that is not recognised leaves the
  // label empty.
  setText(kBuildText, BuildMonthText(__DATE__));
}
