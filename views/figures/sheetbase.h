// SPDX-License-Identifier: MIT
// What every result sheet holds while it draws: the call (context, mapping, device rectangle,
// printing flag, kind), the inputs with the document, the painter that maps paper millimetres
// through the figure window's mapping (it sets the device rectangle on construction) and the
// device context. A sheet class derives from it and adds its record and layout.
#pragma once

#include "views/figures/figureinputs.h"
#include "views/figures/sheetpainter.h"

namespace figures {

class SheetBase {
 protected:
  SheetBase(const FigureCall& call, const FigureInputs& inputs)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc) {}

  bool Si() const { return m_in.displayUnit == 0; }

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;  // null before the first new or open
  SheetPainter m_paint;
  draw::Dc& m_dc;
};

}  // namespace figures
