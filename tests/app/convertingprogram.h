// SPDX-License-Identifier: MIT
// The laid-out program started without a file, for tests that convert a borehole through its own
// conversion commands; the import record is freed after each test.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "app/dialogs/paramdlg.h"
#include "document/import/boreholeimport.h"
#include "platform/gui/filedialog.h"
#include "tests/app/realprogram.h"

namespace apptest {

class ConvertingProgram : public LaidOutProgram {
 protected:
  void SetUp() override {
    LaidOutProgram::SetUp();
    ASSERT_TRUE(Start(""));
  }
  void TearDown() override {
    LaidOutProgram::TearDown();
    FreeBoreholeImport();
  }

  // Chooses the conversion command with `file` answering its file dialog; the reference-table
  // question, when the conversion comes that far, is answered with its default (use the tables),
  // or with its box cleared when useReferenceTables is false.
  void Convert(int command, const fs::path& file, bool useReferenceTables = true) {
    QTimer answer;
    AnswerQuestions(answer, useReferenceTables);
    FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(command));
  }
  // While `answer` lives, the conversion's questions are answered as Convert answers them.
  static void AnswerQuestions(QTimer& answer, bool useReferenceTables = true) {
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [useReferenceTables] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto* question = qobject_cast<CBaseRefTblDialog*>(dialog); question && !useReferenceTables)
        question->controlAs<QCheckBox>(CBaseRefTblDialog::kUseBox)->setChecked(false);
      dialog->accept();
    });
    answer.start();
  }
};

}  // namespace apptest
