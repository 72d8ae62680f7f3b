// SPDX-License-Identifier: MIT
// The running program in a program folder laid out by scripts/lay-out-data.sh, as scripts/run.sh
// lays it out: the files its own commands open are there on first use. The soil page offers the
// shipped reference-value table of each display unit (and only that unit's), the reference-value
// dialog lists its entries, and Help > 操作マニュアル表示 opens the manual or says where it is not.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTableView>
#include <filesystem>
#include <fstream>

#include "app/mainframe.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/realprogram.h"
#include "tests/tables/gridinput.h"

namespace {

namespace fs = std::filesystem;
using namespace gridinput;

class LaidOutFolder : public apptest::LaidOutProgram {
 protected:
  void SetUp() override {
    LaidOutProgram::SetUp();
    ASSERT_TRUE(Start(""));
  }
  void Menu(int id) { ASSERT_TRUE(Choose(id)) << id; }
  template <typename W>
  W* SoilControl(const char* name) const {
    QWidget* page = WidgetOf(Frame()->tablePage(kSoilPage));
    return page ? page->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  // The table files the soil page offers, joined by " | ".
  std::string OfferedTables() const {
    QStringList names;
    if (auto* files = SoilControl<QComboBox>("ComboBoxRef"))
      for (int i = 0; i < files->count(); ++i) names << files->itemText(i);
    return names.join(QStringLiteral(" | ")).toStdString();
  }
  // Chooses the offered table as the user does and opens "参考値テーブル" from the layer popup;
  // the first entry's name and γt as the dialog lists them, and its number of entries.
  struct Listed {
    int entries = -1;
    std::string firstName, firstGammaT;
  };
  Listed ListChosenTable() {
    Listed listed;
    auto* useTable = SoilControl<QCheckBox>("CheckBoxRef");
    auto* layers = SoilControl<QTableView>("StringGridLayer");
    if (!useTable || !layers) {
      ADD_FAILURE() << "no reference choice on the soil page";
      return listed;
    }
    useTable->click();
    WhenModal([&](QDialog* dialog) {
      if (auto* grid = dialog->findChild<QTableView*>()) {
        const QAbstractItemModel* model = grid->model();
        listed.entries = model->rowCount();
        listed.firstName = model->index(0, 0).data().toString().toStdString();
        listed.firstGammaT = model->index(0, 1).data().toString().toStdString();
      }
      dialog->reject();
    });
    ClickCell(layers, 1, 2);
    EXPECT_TRUE(RightClickAndChoose(layers, 1, 2, QStringLiteral("参考値テーブル")));
    return listed;
  }
};

TEST_F(LaidOutFolder, EachDisplayUnitOffersItsOwnReferenceTableAndTheDialogListsIt) {
  MessageBoxHook boxes;  // answers the note of the unit change
  Menu(40001);           // File > New: the soil page
  EXPECT_EQ(OfferedTables(), "標準土質定数_SI.utl");
  Listed si = ListChosenTable();
  EXPECT_EQ(si.entries, 16);
  EXPECT_EQ(si.firstName, "砂礫（緩いもの）");
  EXPECT_EQ(si.firstGammaT, "18");  // kN/m3

  Menu(40056);  // CGS系で表示
  EXPECT_EQ(OfferedTables(), "標準土質定数_CGS.utl");
  Listed cgs = ListChosenTable();
  EXPECT_EQ(cgs.entries, 16);
  EXPECT_EQ(cgs.firstName, "砂礫（緩いもの）");
  EXPECT_EQ(cgs.firstGammaT, "1.8");  // tf/m3
}

TEST_F(LaidOutFolder, HelpOpensTheManualOrSaysWhereItIsNot) {
  MessageBoxHook boxes;
  FileDialogHook desktop;
  const std::string manual = (m_folder / "Vrn_Manual.PDF").string();
  fs::remove(manual);
  Menu(40082);  // ヘルプ > 操作マニュアル表示
  EXPECT_TRUE(desktop.opened().empty());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "操作マニュアル表示");
  EXPECT_EQ(boxes.boxes()[0].text, "操作マニュアルが見つかりません。\n" + manual);

  boxes.clear();
  std::ofstream(manual) << "%PDF-1.4\n";
  Menu(40082);
  EXPECT_EQ(desktop.opened(), std::vector<std::string>{manual});
  EXPECT_TRUE(boxes.boxes().empty());

  desktop.setOpenResult(false);  // no viewer for PDF files
  Menu(40082);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "操作マニュアルを開けません。PDFファイルを表示するアプリケーションを確かめて下さい。\n" + manual);
}

}  // namespace
