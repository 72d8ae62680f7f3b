// SPDX-License-Identifier: MIT
#include "app/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <vector>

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
            {Item(40001, "新規作成(&N)"), Separator(), Item(40002, "開く(&O)"), Item(40020, "閉じる(&C)"),
             Separator(), Item(40003, "データ変換(柱状図データ)"),
             Item(40073, "データ変換（電子地盤図データ）"), Separator(),
             Item(40076, "一斉計算(リストファイル)"), Separator(), Item(40004, "上書き保存(&S)"),
             Item(40005, "別名で保存(&A)"), Separator(), Item(40006, "終了(&X)")}),
      Popup("実行(&A)",
            {Item(40011, "計算実行"), Separator(), Popup("係数設定", {Item(40023, "低減係数")}), Separator(),
             Popup("作図表示(印刷)",
                   {Item(40018, "道路橋指示方書（平成2年）"), Item(40015, "道路橋指示方書（平成8年）"),
                    Item(40060, "道路橋指示方書（平成14年）"), Item(40062, "道路橋指示方書（平成24年）LEVEL1"),
                    Item(40063, "道路橋指示方書（平成24年）LEVEL2"), Item(40078, "道路橋指示方書（平成29年）LEVEL1"),
                    Item(40079, "道路橋指示方書（平成29年）LEVEL2"), Separator(),
                    Item(40024, "建築基礎構造設計指針（1988年）"), Item(40058, "建築基礎構造設計指針（2001年）"),
                    Item(40083, "建築基礎構造設計指針（2019年）"), Item(40074, "建築基礎構造設計指針（Zentrix用）"),
                    Separator(), Item(40025, "港湾の施設の技術上の基準（平成30年）"),
                    Item(40032, "運輸省の算定結果図"), Separator(), Item(40035, "消防法第１段階基準の算定結果図"),
                    Item(40026, "消防法第１段階基準(算定結果図)"), Item(40033, "消防法第１段階基準（適合確認書）"),
                    Separator(), Item(40027, "消防法新基準"), Item(40034, "消防法新基準(適合確認書)"), Separator(),
                    Popup("埋立地の液状化対策ハンドブック",
                          {Item(40039, "τｍａｘ"), Item(40040, "下限値"), Item(40041, "上限値"),
                           Item(40042, "任意倍率")}),
                    Popup("埋立地の液状化対策の算定結果図",
                          {Item(40051, "τｍａｘ"), Item(40052, "下限値"), Item(40053, "上限値"),
                           Item(40054, "任意倍率")}),
                    Separator(), Item(40071, "高圧ガス設備等耐震設計指針 レベル1・レベル2（平成24年）"),
                    Item(40064, "高圧ガス設備等耐震設計指針 レベル1（平成24年）"),
                    Item(40065, "高圧ガス設備等耐震設計指針 レベル2（平成24年）"), Separator(),
                    Item(40086, "製造設備等耐震設計指針 レベル１・レベル２（2014）"),
                    Item(40087, "製造設備等耐震設計指針 レベル1（2014）"),
                    Item(40088, "製造設備等耐震設計指針 レベル2（2014）")}),
             Popup("リスト表示(印刷)",
                   {Item(40019, "道路橋指示方書（平成2年）"), Item(40017, "道路橋指示方書（平成8年）"),
                    Item(40061, "道路橋指示方書（平成14年）"), Item(40066, "道路橋指示方書（平成24年）LEVEL1"),
                    Item(40067, "道路橋指示方書（平成24年）LEVEL2"), Item(40080, "道路橋指示方書（平成29年）LEVEL1"),
                    Item(40081, "道路橋指示方書（平成29年）LEVEL2"), Separator(),
                    Item(40028, "建築基礎構造設計指針（1988年）"), Item(40059, "建築基礎構造設計指針（2001年）"),
                    Item(40084, "建築基礎構造設計指針（2019年）"), Separator(),
                    Item(40029, "港湾の施設の技術上の基準（平成30年）"), Separator(), Item(40031, "消防法新基準"),
                    Separator(),
                    Popup("埋立地の液状化対策ハンドブック",
                          {Item(40047, "τｍａｘ"), Item(40048, "下限値"), Item(40049, "上限値"),
                           Item(40050, "任意倍率")}),
                    Separator(), Item(40070, "高圧ガス設備等耐震設計指針 レベル1・レベル2（平成24年）"),
                    Item(40068, "高圧ガス設備等耐震設計指針 レベル1（平成24年）"),
                    Item(40069, "高圧ガス設備等耐震設計指針 レベル2（平成24年）"), Separator(),
                    Item(40091, "製造設備等耐震設計指針 レベル1・レベル2（2014）"),
                    Item(40089, "製造設備等耐震設計指針 レベル1（2014）"),
                    Item(40090, "製造設備等耐震設計指針 レベル2（2014）")})}),
      Popup("ﾂｰﾙ(&T)",
            {Item(40057, "SI系で表示"), Item(40056, "CGS系で表示"), Separator(),
             Item(40055, "( CGS->SI )\u3000変換係数設定"), Separator(), Item(40072, "道路橋示方書 沈下量表示"),
             Item(40085, "建築基礎構造設計指針 PL値表示")}),
      Popup("ヘルプ(&H)",
            {Item(40082, "操作マニュアル表示"), Item(40021, "バージョン情報..."), Item(40075, "ダウンロード")}),
  };
  return menu;
}

// The items with a check mark.
bool IsCheckable(int id) { return id == 40057 || id == 40056 || id == 40072 || id == 40085; }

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

void MainMenu::enable(int id) {
  if (QAction* a = action(id)) a->setEnabled(true);
}

void MainMenu::grey(int id) {
  if (QAction* a = action(id)) a->setEnabled(false);
}

void MainMenu::check(int id, bool checked) {
  if (QAction* a = action(id)) a->setChecked(checked);
}

void MainMenu::remove(int id) {
  auto it = m_actions.find(id);
  if (it == m_actions.end()) return;
  QAction* a = it->second;
  m_actions.erase(it);
  for (QObject* owner : a->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner)) menu->removeAction(a);
  delete a;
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
