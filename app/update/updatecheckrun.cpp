// SPDX-License-Identifier: MIT
#include "app/update/updatecheckrun.h"

#include <QCoreApplication>
#include <chrono>
#include <future>

#include "app/update/downloadpage.h"
#include "app/update/programversion.h"
#include "app/update/updatedialog.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "shellcore/updatecheck.h"

namespace {

// The fetch runs beside the event loop so that the windows shown so far keep being drawn while the
// start-up waits for the server; user input stays queued until the check is over.
std::optional<UpdateOffer> FetchOfferKeepingWindowsDrawn(const std::string& iniPath) {
  auto pending = std::async(std::launch::async, [iniPath] { return FindUpdateOffer(iniPath, InstalledVersion()); });
  while (pending.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  return pending.get();
}

}  // namespace

void CheckForUpdate(QWidget* frame, const std::string& iniPath) {
  const std::optional<UpdateOffer> offer = FetchOfferKeepingWindowsDrawn(iniPath);
  if (!offer) return;
  CUpdateDialog dialog(frame);
  dialog.SetMessages(offer->notice.date, offer->notice.versionText, offer->installedText, offer->notice.message);
  const int answer = dialog.DoModal();
  if (answer == dlgid::kOk)
    OpenDownloadPage(offer->downloadUrl, OpenWithShell, HandleOf(frame));
  else if (answer == CUpdateDialog::kDeclined)
    DeclineUpdate(iniPath, offer->notice.offered);
}
