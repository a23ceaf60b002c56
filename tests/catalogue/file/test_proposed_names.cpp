// The save dialogs of the exports open with the name their command proposes, each time they
// open; taken as it stands, that name is the file written.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "catalogue/window_fixture.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class ProposedNames : public EachVariant<> {
 protected:
  void SetUp() override {
    EachVariant::SetUp();
    WriteCollection();
    Form->LoadCollection(FileName);
    Form->FOptions.DefaultDocDir = Dir + "docs";
    QDir().mkpath(Form->FOptions.DefaultDocDir);
  }
  // Keeps the name the file dialog proposes, then takes it (OK) or cancels.
  static Answer Proposed(QString* name, bool take = false) {
    return [name, take](QWidget* w) {
      *name = qobject_cast<QLineEdit*>(testsupport::child(w, "fileNameEdit"))->text();
      take ? qobject_cast<QDialog*>(w)->accept() : qobject_cast<QDialog*>(w)->reject();
    };
  }
  static Answer Close() {
    return [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); };
  }
};

TEST_P(ProposedNames, ExportsProposeTheCollectionsNameAndZipToTheSections) {
  const QString base = QFileInfo(FileName).completeBaseName();
  // The dialogs are kept from one command to the next: the name is proposed again each time.
  for (int run = 0; run < 2; ++run) {
    QString zip, archive;
    {
      AnswerChain answers({Proposed(&zip)});
      testsupport::RunNamedCommand(*Form, "actFileExportToZIP");
    }
    {
      AnswerChain answers({Proposed(&archive)});
      testsupport::RunNamedCommand(*Form, "actFileExportArchive");
    }
    EXPECT_EQ(zip, base + ".zip") << "run " << run;
    EXPECT_EQ(archive, base + V().ArchiveExt) << "run " << run;
  }
  // Both exports ask in the one dialog, which remembers its folder.
  EXPECT_EQ(Form->findChildren<QFileDialog*>("dlgArchive").size(), 1);

  QString zip;
  AnswerChain written({Proposed(&zip, true), Close()});
  testsupport::RunNamedCommand(*Form, "actFileExportToZIP");
  EXPECT_EQ(written.answered(), 2);
  EXPECT_TRUE(QFileInfo::exists(Dir + "docs/" + base + ".zip"));

  ClickSection("Trips");
  Form->lvContents->SetSelected(0, true);
  QString zipTo;
  AnswerChain answers({Proposed(&zipTo)});
  testsupport::RunNamedCommand(*Form, "actContentZipTo");
  EXPECT_EQ(zipTo, "Trips.zip");
}

INSTANTIATE_FOR_EACH_VARIANT(ProposedNames);

}  // namespace
