// SPDX-License-Identifier: MIT
#include "app/commandwiring.h"

#include <QObject>

#include "app/batchcommand.h"
#include "app/conversioncommands.h"
#include "app/displayhost.h"
#include "app/framecommandhost.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "platform/gui/usermessages.h"

namespace {

// The conversion commands with the frame's signals; a child of the frame.
class ConversionRouting : public QObject {
 public:
  ConversionRouting(CMainFrameWindow& frame, FrameCommands& commands)
      : QObject(&frame), m_conversions(commands.host(), commands.files()) {
    connect(&frame, &CMainFrameWindow::commandReceived, this, [this](int id) {
      if (id == 40003) m_conversions.OnConvertBoringData();
      if (id == 40073) m_conversions.OnConvertGroundMapData();
    });
    connect(&frame, &CMainFrameWindow::messageReceived, this, [this](unsigned message) {
      if (message == UM_IMPORT_LINKED) m_conversions.OnImportLinked();
    });
    connect(&frame, &CMainFrameWindow::exitConfirmed, this, [] {
      if (g_LinkedStart) WriteLinkedResultCsv();
    });
    connect(&frame, &CMainFrameWindow::destroying, this, [] {
      if (g_LinkedStart) NotifyLinkingProgram(g_CallerWindow);
    });
  }

 private:
  CConversionCommands m_conversions;
};

}  // namespace

void InstallFrameCommands(CMainFrameWindow& frame) {
  auto* commands = new FrameCommands(frame);
  new ConversionRouting(frame, *commands);
  InstallBatchCommand(frame, *commands);
  InstallDisplayCommands(frame);
}
