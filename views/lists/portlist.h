// SPDX-License-Identifier: MIT
// The result sheet of the port facility standard (kind 3) on an A4 portrait page (paper millimetres
// from the top-left corner, y downward): the header and layer table of the level-result sheets
// (an empty title line), the groundwater line and a 16-column table of every test (equivalent
// acceleration, equivalent N values, grain-size class, predicted rank). Texts have their point size
// on paper (ListFontHeight) and the table is centred on its column positions. A table longer than
// the page continues on further printed pages (PortListPageCount) under repeated column headings.
// Without a document the values of the header lines and both tables' rows are left out; without
// the stress table or the port record the result table has headings only.
#pragma once

#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace lists {

void DrawPortList(const ListCall& call, const ListInputs& in);

int PortListPageCount(const ListInputs& in);

}  // namespace lists
