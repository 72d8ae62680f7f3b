// SPDX-License-Identifier: MIT
#include "document/import/resultcsv.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/import/importpaths.h"
#include "numlib/layermembership.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/filereplacement.h"

std::string FormatResultCsv(const BuildResult& record) {
  if (!g_Document || !g_ResultStore.stress) return {};
  const BoringRecord& doc = *g_Document;
  const StressTable& stress = *g_ResultStore.stress;
  std::string text = cp932::FromUtf8("深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ") + "\r\n";
  int deepRows = 0;
  int count = std::min(doc.testCount, kMaxTests);
  for (int i = 0; i < count; ++i) {
    double depth = doc.calcDepth[i];
    std::string row = cnum::Format("%5.2f,%3.2f,%5.2f,%5.2f,%5.1f,%5.1f,", depth, doc.nValue[i],
                                   stress.sigmaV[i], stress.sigmaVe[i], doc.silt[i], doc.clay[i]);
    if (doc.ip[i] >= 0.0) row += cnum::Format("%5.1f", doc.ip[i]);
    row += cnum::Format(",%5.1f,", record.Na[i]);
    bool judged = numlib::DepthAtOrAbove(depth, 20.0) && !record.notApplicable[i] &&
                  !(record.R[i] == 2.0 && record.FL[i] == 2.0);
    row += judged ? cnum::Format("%5.3f,%5.3f,%5.3f", record.R[i], record.L[i], record.FL[i])
                  : std::string("*,*,*");
    text += row + "\r\n";
    if (numlib::DepthAtOrBelow(depth, 20.0) && ++deepRows == 2) break;
  }
  return text;
}

void WriteResultCsv(const BuildResult& record, std::string& path) {
  path = importpath::ReplaceExtension(path, "csv");
  std::string text = FormatResultCsv(record);
  if (text.empty()) return;
  ReplaceFileContents(path, text);
}
