// SPDX-License-Identifier: MIT
// The file a print job writes when its printer is a file (the PDF printer). The job writes a new
// file beside the chosen one, and that file takes the chosen one's place only once every page is
// written: a cancelled or failed job leaves no half document behind, and the chosen file (a
// previous printout, say) as it was.
#pragma once

#include <QString>

class QPrinter;

class PrintOutputFile {
 public:
  // Points printer at a new file beside its output file. A printer without an output file (a
  // printer of the system), or a folder where no file can be made, is left as it is.
  explicit PrintOutputFile(QPrinter& printer);
  // Removes the new file unless it was committed.
  ~PrintOutputFile();
  PrintOutputFile(const PrintOutputFile&) = delete;
  PrintOutputFile& operator=(const PrintOutputFile&) = delete;

  // Once the printer has finished the document: renames the new file over the chosen one (keeping
  // the chosen file's permissions; a symbolic link is followed). True when there is nothing to do.
  bool Commit();

 private:
  QString m_chosen;   // the file the user chose
  QString m_written;  // the new file the printer writes; empty when not redirected
};
