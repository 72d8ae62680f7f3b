// SPDX-License-Identifier: MIT
#include "tables/entryreport.h"

#include "document/pageentries.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tables/tablepage.h"

namespace entryreport {

void Report(TablePage& page, TablePage* counterpart, const std::string& text) {
  // The host places the page as it does for a click on its tab: a page never shown before has no
  // place of its own yet.
  SendMessage(page.host(), TablePage::TabMessage(page.index()));
  page.show();  // also where the host does not place pages
  page.raise();  // the figure or list window may be over the page's place
  page.selectOwnTab();
  if (counterpart) counterpart->hide();
  ShowMessageBox(page.host(), text, pageentry::kReportCaption, mb::kOk | mb::kIconStop);
}

}  // namespace entryreport
