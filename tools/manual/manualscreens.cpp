// SPDX-License-Identifier: MIT
// manualscreens PROGRAM-FOLDER PICTURE-FOLDER: starts the program in a program folder laid out by
// scripts/lay-out-data.sh, opens and calculates samples/sand_si.dat there and saves the screens the
// operation manual shows as PNG files. A build tool; it runs on the offscreen platform and ends
// with status 1 when a screen cannot be reached.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/commandwiring.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/varnet24.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

namespace {

namespace fs = std::filesystem;

class ScreenTaker {
 public:
  ScreenTaker(CMainFrameWindow& frame, fs::path folder) : m_frame(frame), m_folder(std::move(folder)) {}

  bool ok() const { return m_ok; }

  void Save(QWidget* widget, const char* name) {
    if (!m_ok) return;
    QCoreApplication::processEvents();
    if (!widget || !widget->grab().save(QString::fromStdString((m_folder / name).string()))) Fail(name);
  }
  void Frame(const char* name) { Save(&m_frame, name); }

  // Chooses the menu item as a click does.
  void Choose(int command, const char* name) {
    QAction* action = m_frame.menu().action(command);
    if (!action || !action->isEnabled()) return Fail(name);
    action->trigger();
    Frame(name);
  }
  void ShowPage(unsigned message, const char* name) {
    SendMessage(&m_frame, message);
    Frame(name);
  }
  // Runs `open`, which opens a modal dialog, and saves that dialog once it is filled; then closes it.
  void Dialog(const std::function<void()>& open, const char* name) {
    if (!m_ok) return;
    bool saved = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        if (waited.elapsed() > 5000) poll.stop();
        return;
      }
      poll.stop();
      QCoreApplication::processEvents();  // the answers the dialog asked for when it opened
      saved = dialog->grab().save(QString::fromStdString((m_folder / name).string()));
      dialog->reject();
    });
    poll.start(20);
    open();
    if (!saved) Fail(name);
  }

 private:
  void Fail(const char* name) {
    std::fprintf(stderr, "manualscreens: cannot make %s\n", name);
    m_ok = false;
  }

  CMainFrameWindow& m_frame;
  fs::path m_folder;
  bool m_ok = true;
};

QAction* FindAction(QWidget* parent, const QString& text) {
  for (QAction* action : parent->findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

bool TakeScreens(CMainFrameWindow& frame, const fs::path& pictures) {
  ScreenTaker screens(frame, pictures);
  screens.Choose(40078, "figure.png");  // 道路橋示方書（平成29年）LEVEL1
  screens.Choose(40080, "list.png");
  screens.ShowPage(UM_SHOW_SOIL_TABLE, "soil.png");
  screens.ShowPage(UM_SHOW_PROP_TABLE, "prop.png");
  screens.ShowPage(UM_SHOW_ROAD_TABLE, "road.png");
  screens.Dialog([&] { frame.menu().action(40011)->trigger(); }, "calcmode.png");

  // The reference-value table of the soil page, as the user reaches it.
  SendMessage(&frame, UM_SHOW_SOIL_TABLE);
  auto* soil = static_cast<QWidget*>(frame.tablePage(kSoilPage));
  auto* useReference = soil ? soil->findChild<QCheckBox*>(QStringLiteral("CheckBoxRef")) : nullptr;
  QAction* referenceTable = soil ? FindAction(soil, QStringLiteral("参考値テーブル")) : nullptr;
  if (!useReference || !referenceTable) {
    std::fprintf(stderr, "manualscreens: the soil page has no reference-table choice\n");
    return false;
  }
  useReference->click();
  screens.Dialog([&] { referenceTable->trigger(); }, "usertable.png");
  return screens.ok();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: manualscreens PROGRAM-FOLDER PICTURE-FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const fs::path pictures = fs::absolute(argv[2]);
  fs::create_directories(pictures);
  fs::current_path(argv[1]);

  auto program = std::make_unique<CVarnet24>();
  StartupOptions options;
  options.tableLibraryPath = TABWERK_PATH;
  options.screenSize = std::make_pair(1024, 768);
  options.installCommands = InstallFrameCommands;
  if (!program->InitInstance("EXEC=" + (fs::current_path() / "samples/sand_si.dat").string(), options)) {
    std::fprintf(stderr, "manualscreens: the program did not start in %s\n", argv[1]);
    return 1;
  }
  const bool taken = TakeScreens(*program->frame(), pictures);
  program.reset();
  QCoreApplication::processEvents();
  FreeDocument();
  FreeResultStore();
  return taken ? 0 : 1;
}
