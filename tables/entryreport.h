// SPDX-License-Identifier: MIT
// The report of a non-numeric entry that stops a Get (its text from pageentries.h): the page shown
// with its own tab, the box "数値入力" owned by the host.
#pragma once

#include <string>

class TablePage;

namespace entryreport {

// Has the host show the page as a click on its tab does (its tab message: the host places the page
// and hides the others), shows it over whatever is visible, selects its own tab without a further
// notification, hides the soil page when the test data page reports and the other way round, and
// shows the box.
void Report(TablePage& page, TablePage* counterpart, const std::string& text);

}  // namespace entryreport
