// SPDX-License-Identifier: MIT
#include "platform/gui/dialogtemplate.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tests/platform/gui/guitestapp.h"

namespace {

DialogTemplate SampleTemplate() {
  DialogTemplate t;
  t.width = 199;
  t.height = 60;
  t.caption = "解析種別設定";
  t.fontFace = "ＭＳ Ｐゴシック";
  t.fontPointSize = 12;
  t.background = QColor(164, 255, 255);
  using K = DialogControlKind;
  t.controls = {
      {1019, K::CheckBox, "道路橋示方書（平成29年）", 8, 2, 94, 10},
      {1031, K::RadioButton, "レベル1", 121, 2, 40, 10, false, false, true},
      {1032, K::RadioButton, "レベル2", 155, 2, 40, 10},
      {1027, K::CheckBox, "レベル1(参考)", 0, 40, 58, 10, true},
      {1, K::DefaultPushButton, "計算実行", 92, 40, 50, 14},
      {2, K::PushButton, "ｷｬﾝｾﾙ", 145, 40, 50, 14},
      {7, K::PushButton, "その他", 8, 40, 50, 14},
  };
  return t;
}

TEST(DialogTemplate, ControlsArePlacedInDialogUnitsOfTheFont) {
  GuiTestApp();
  const DialogTemplate t = SampleTemplate();
  TemplateDialog dialog(t);
  const QFont font = DialogFont(t.fontFace, t.fontPointSize);
  EXPECT_EQ(font.pixelSize(), 16);
  const QFontMetrics metrics(font);
  const int baseX = (metrics.horizontalAdvance(QStringLiteral(
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
  const int baseY = metrics.height();
  ASSERT_GT(baseX, 0);
  EXPECT_EQ(dialog.size(), QSize(199 * baseX / 4, 60 * baseY / 8));
  QWidget* ok = dialog.control(1);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->geometry(), QRect(92 * baseX / 4, 40 * baseY / 8, 50 * baseX / 4, 14 * baseY / 8));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("解析種別設定"));
  EXPECT_EQ(dialog.text(1019), "道路橋示方書（平成29年）");
  EXPECT_TRUE(dialog.control(1027)->isHidden());
  EXPECT_TRUE(dialog.controlAs<QPushButton>(1)->isDefault());
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(164, 255, 255));
  EXPECT_EQ(dialog.control(999), nullptr);
}

TEST(DialogTemplate, ButtonsEndTheDialogWithTheirIds) {
  GuiTestApp();
  struct Case {
    int press;  // 0 = Esc
    int expected;
  } cases[] = {{1, dlgid::kOk}, {2, dlgid::kCancel}, {0, dlgid::kCancel}};
  for (const Case& c : cases) {
    TemplateDialog dialog(SampleTemplate());
    QTimer::singleShot(0, &dialog, [&] {
      if (c.press)
        dialog.controlAs<QPushButton>(c.press)->click();
      else
        dialog.reject();
    });
    EXPECT_EQ(dialog.run(), c.expected) << c.press;
  }
}

TEST(DialogTemplate, OtherButtonsReportTheirIdAndTheDialogDecides) {
  GuiTestApp();
  TemplateDialog dialog(SampleTemplate());
  QObject::connect(&dialog, &TemplateDialog::buttonClicked, &dialog, [&](int id) {
    if (id == 7) dialog.endDialog(6);
  });
  QTimer::singleShot(0, &dialog, [&] {
    dialog.controlAs<QCheckBox>(1019)->click();  // reports 1019, does not end
    dialog.controlAs<QPushButton>(7)->click();
  });
  EXPECT_EQ(dialog.run(), 6);
  EXPECT_TRUE(dialog.isChecked(1019));
}

TEST(DialogTemplate, RadioButtonsOfOneRunExcludeEachOther) {
  GuiTestApp();
  TemplateDialog dialog(SampleTemplate());
  dialog.setChecked(1031, true);
  dialog.setChecked(1032, true);
  EXPECT_FALSE(dialog.isChecked(1031));
  EXPECT_TRUE(dialog.isChecked(1032));
  dialog.enableControl(1032, false);
  EXPECT_FALSE(dialog.control(1032)->isEnabled());
}

}  // namespace
