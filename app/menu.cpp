// SPDX-License-Identifier: MIT
#include "app/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/commandids.h"
#include "app/commandtable.h"

namespace {

// One menu entry: an item (id, text), a separator (id 0, no text) or a popup (id -1 with
// children).
struct Entry {
  int id;
  const char* text;
  std::vector<Entry> children;
};

Entry Item(int id, const char* text) { return {id, text, {}}; }
Entry Separator() { return {0, nullptr, {}}; }
Entry Popup(const char* text, std::vector<Entry> children) { return {-1, text, std::move(children)}; }

const std::vector<Entry>& MenuResource() {
  static const std::vector<Entry> menu = {
      Popup("ファイル(&F)",
            {Item(cmd::kFileNew, "新規作成(&N)"), Separator(), Item(cmd::kFileOpen, "開く(&O)"), Item(cmd::kFileClose, "閉じる(&C)"),
             Separator(), Item(cmd::kConvertBoringData, "データ変換(柱状図データ)"),
             Item(cmd::kConvertGroundMapData, "データ変換（電子地盤図データ）"), Separator(),
             Item(cmd::kBatchCalculation, "一斉計算(リストファイル)"), Separator(), Item(cmd::kFileSave, "上書き保存(&S)"),
             Item(cmd::kFileSaveAs, "別名で保存(&A)"), Separator(), Item(cmd::kAppExit, "終了(&X)")}),
      Popup("実行(&A)",
            {Item(cmd::kCalculate, "計算実行"), Separator(), Popup("係数設定", {Item(cmd::kReductionFactor, "低減係数")}), Separator(),
             Popup("作図表示(印刷)",
                   {Item(cmd::kFigureRoadOld, "道路橋指示方書（平成2年）"), Item(cmd::kFigureRoadH8, "道路橋指示方書（平成8年）"),
                    Item(cmd::kFigureRoadH14Level2, "道路橋指示方書（平成14年）"), Item(cmd::kFigureRoadH24Level1, "道路橋指示方書（平成24年）LEVEL1"),
                    Item(cmd::kFigureRoadH24Level2, "道路橋指示方書（平成24年）LEVEL2"), Item(cmd::kFigureRoadH29Level1, "道路橋指示方書（平成29年）LEVEL1"),
                    Item(cmd::kFigureRoadH29Level2, "道路橋指示方書（平成29年）LEVEL2"), Separator(),
                    Item(cmd::kFigureBuild1988, "建築基礎構造設計指針（1988年）"), Item(cmd::kFigureBuild2001, "建築基礎構造設計指針（2001年）"),
                    Item(cmd::kFigureBuild2019, "建築基礎構造設計指針（2019年）"), Item(cmd::kFigureBuildCompact, "建築基礎構造設計指針（Zentrix用）"),
                    Separator(), Item(cmd::kFigurePort, "港湾の施設の技術上の基準（平成30年）"),
                    Item(cmd::kFigurePortChart, "運輸省の算定結果図"), Separator(), Item(cmd::kFigureFireStage1Figure, "消防法第１段階基準の算定結果図"),
                    Item(cmd::kFigureFireStage1Chart, "消防法第１段階基準(算定結果図)"), Item(cmd::kFigureFireStage1Sheet, "消防法第１段階基準（適合確認書）"),
                    Separator(), Item(cmd::kFigureFireNew, "消防法新基準"), Item(cmd::kFigureFireNewSheet, "消防法新基準(適合確認書)"), Separator(),
                    Popup("埋立地の液状化対策ハンドブック",
                          {Item(cmd::kFigureReclaimTauMax, "τｍａｘ"), Item(cmd::kFigureReclaimLower, "下限値"), Item(cmd::kFigureReclaimUpper, "上限値"),
                           Item(cmd::kFigureReclaimArbitrary, "任意倍率")}),
                    Popup("埋立地の液状化対策の算定結果図",
                          {Item(cmd::kReclaimChartTauMax, "τｍａｘ"), Item(cmd::kReclaimChartLower, "下限値"), Item(cmd::kReclaimChartUpper, "上限値"),
                           Item(cmd::kReclaimChartArbitrary, "任意倍率")}),
                    Separator(), Item(cmd::kFigureGasBoth, "高圧ガス設備等耐震設計指針 レベル1・レベル2（平成24年）"),
                    Item(cmd::kFigureGasLevel1, "高圧ガス設備等耐震設計指針 レベル1（平成24年）"),
                    Item(cmd::kFigureGasLevel2, "高圧ガス設備等耐震設計指針 レベル2（平成24年）"), Separator(),
                    Item(cmd::kFigurePlantBoth, "製造設備等耐震設計指針 レベル１・レベル２（2014）"),
                    Item(cmd::kFigurePlantLevel1, "製造設備等耐震設計指針 レベル1（2014）"),
                    Item(cmd::kFigurePlantLevel2, "製造設備等耐震設計指針 レベル2（2014）")}),
             Popup("リスト表示(印刷)",
                   {Item(cmd::kListRoadOld, "道路橋指示方書（平成2年）"), Item(cmd::kListRoadH8, "道路橋指示方書（平成8年）"),
                    Item(cmd::kListRoadH14Level2, "道路橋指示方書（平成14年）"), Item(cmd::kListRoadH24Level1, "道路橋指示方書（平成24年）LEVEL1"),
                    Item(cmd::kListRoadH24Level2, "道路橋指示方書（平成24年）LEVEL2"), Item(cmd::kListRoadH29Level1, "道路橋指示方書（平成29年）LEVEL1"),
                    Item(cmd::kListRoadH29Level2, "道路橋指示方書（平成29年）LEVEL2"), Separator(),
                    Item(cmd::kListBuild1988, "建築基礎構造設計指針（1988年）"), Item(cmd::kListBuild2001, "建築基礎構造設計指針（2001年）"),
                    Item(cmd::kListBuild2019, "建築基礎構造設計指針（2019年）"), Separator(),
                    Item(cmd::kListPort, "港湾の施設の技術上の基準（平成30年）"), Separator(), Item(cmd::kListFireNew, "消防法新基準"),
                    Separator(),
                    Popup("埋立地の液状化対策ハンドブック",
                          {Item(cmd::kListReclaimTauMax, "τｍａｘ"), Item(cmd::kListReclaimLower, "下限値"), Item(cmd::kListReclaimUpper, "上限値"),
                           Item(cmd::kListReclaimArbitrary, "任意倍率")}),
                    Separator(), Item(cmd::kListGasBoth, "高圧ガス設備等耐震設計指針 レベル1・レベル2（平成24年）"),
                    Item(cmd::kListGasLevel1, "高圧ガス設備等耐震設計指針 レベル1（平成24年）"),
                    Item(cmd::kListGasLevel2, "高圧ガス設備等耐震設計指針 レベル2（平成24年）"), Separator(),
                    Item(cmd::kListPlantBoth, "製造設備等耐震設計指針 レベル1・レベル2（2014）"),
                    Item(cmd::kListPlantLevel1, "製造設備等耐震設計指針 レベル1（2014）"),
                    Item(cmd::kListPlantLevel2, "製造設備等耐震設計指針 レベル2（2014）")})}),
      Popup("ﾂｰﾙ(&T)",
            {Item(cmd::kUnitSi, "SI系で表示"), Item(cmd::kUnitCgs, "CGS系で表示"), Separator(),
             Item(cmd::kConversionFactor, "( CGS->SI )\u3000変換係数設定"), Separator(), Item(cmd::kToggleRoadSettlement, "道路橋示方書 沈下量表示"),
             Item(cmd::kToggleBuildingPL, "建築基礎構造設計指針 PL値表示")}),
      Popup("ヘルプ(&H)",
            {Item(cmd::kHelpManual, "操作マニュアル表示"), Item(cmd::kAbout, "バージョン情報..."), Item(cmd::kDownload, "ダウンロード")}),
  };
  return menu;
}

bool IsCheckable(int id) {
  const CommandEntry* row = FindCommandEntry(id);
  return row && row->checkable;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar) : QObject(bar) {
  // Recursive builder over the resource tree.
  struct Builder {
    MainMenu* self;
    void add(QMenu* menu, const Entry& entry) {
      if (entry.id == 0) {
        menu->addSeparator();
      } else if (entry.id < 0) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(entry.text));
        self->m_popups.emplace(entry.text, sub);
        for (const Entry& child : entry.children) add(sub, child);
      } else {
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setCheckable(IsCheckable(entry.id));
        const int id = entry.id;
        QObject::connect(action, &QAction::triggered, self, [s = self, action, id](bool checked) {
          // The toolkit has flipped the mark already; only the menu state sets it.
          if (action->isCheckable()) action->setChecked(!checked);
          emit s->commandTriggered(id);
        });
        self->m_actions[id] = action;
      }
    }
  } builder{this};
  for (const Entry& top : MenuResource()) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(top.text));
    m_popups.emplace(top.text, menu);
    for (const Entry& child : top.children) builder.add(menu, child);
  }
}

QAction* MainMenu::action(int id) const {
  auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second;
}

void MainMenu::UpdatePopup(QMenu* popup) {
  const QList<QAction*> items = popup->actions();
  const bool anyEnabled =
      std::any_of(items.begin(), items.end(), [](QAction* a) { return !a->isSeparator() && a->isEnabled(); });
  QAction* entry = popup->menuAction();
  if (entry->isEnabled() == anyEnabled) return;
  entry->setEnabled(anyEnabled);
  UpdatePopupsHolding(entry);
}

void MainMenu::UpdatePopupsHolding(QAction* item) {
  for (QObject* owner : item->associatedObjects())
    if (auto* popup = qobject_cast<QMenu*>(owner)) UpdatePopup(popup);
}

void MainMenu::enable(int id) {
  if (QAction* a = action(id)) {
    a->setEnabled(true);
    UpdatePopupsHolding(a);
  }
}

void MainMenu::grey(int id) {
  if (QAction* a = action(id)) {
    a->setEnabled(false);
    UpdatePopupsHolding(a);
  }
}

void MainMenu::check(int id, bool checked) {
  if (QAction* a = action(id)) a->setChecked(checked);
}

void MainMenu::remove(int id) {
  auto it = m_actions.find(id);
  if (it == m_actions.end()) return;
  QAction* a = it->second;
  m_actions.erase(it);
  std::vector<QMenu*> holders;
  for (QObject* owner : a->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner)) holders.push_back(menu);
  for (QMenu* menu : holders) menu->removeAction(a);
  delete a;
  for (QMenu* menu : holders) UpdatePopup(menu);
}

bool MainMenu::isGreyed(int id) const {
  QAction* a = action(id);
  return !a || !a->isEnabled();
}

bool MainMenu::isChecked(int id) const {
  QAction* a = action(id);
  return a && a->isChecked();
}

std::string MainMenu::text(int id) const {
  QAction* a = action(id);
  return a ? a->text().toStdString() : std::string();
}

QMenu* MainMenu::popup(const std::string& title) const {
  auto it = m_popups.find(title);
  return it == m_popups.end() ? nullptr : it->second;
}
