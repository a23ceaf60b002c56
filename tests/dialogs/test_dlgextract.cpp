/*
 * Drives the extract dialog as a user would and checks what it shows and hands back. One test
 * compares caption, filter, box kinds and labels with the variant the dialog was built from. The
 * other presets both paths, runs the dialog modally, presses the boxes' browse buttons and reads
 * the result through Archive() and Output(). Answers have to be armed before exec(), because
 * exec() blocks until one of them closes the dialog.
 */
#include "collection/variant.h"
#include "dialogs/dlgextract.h"
#include "dialogs/pathedit.h"
#include "support/files.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>

TEST(DLGExtract, CaptionAndArchiveFilterFollowTheProgram) {
  for (const Variant* variant : {&kImageVariant, &kMovieVariant}) {
    TfrmDLGExtract dlg(*variant);
    EXPECT_EQ(dlg.windowTitle(), variant->ExtractCaption);
    EXPECT_EQ(testsupport::child<TPathEdit>(&dlg, "feInput")->Filter(), variant->ExtractFilter);
    EXPECT_EQ(testsupport::child<TPathEdit>(&dlg, "feInput")->PathKind(), TPathEdit::Kind::File);
    EXPECT_EQ(testsupport::child<TPathEdit>(&dlg, "deOutput")->PathKind(), TPathEdit::Kind::Folder);
    EXPECT_EQ(dlg.findChild<QLabel*>("lblInput")->text(), "Filename : ");
    EXPECT_EQ(dlg.findChild<QLabel*>("lblOutput")->text(), "Output : ");
  }
  EXPECT_EQ(TfrmDLGExtract(kMovieVariant).windowTitle(), "Extract Filmavo Archive");
}

// The boxes' buttons browse from where the preset texts point; a choice replaces the text and a
// cancelled browse keeps it.
TEST(DLGExtract, BrowseButtonsFillTheBoxesAndOkHandsThemBack) {
  QTemporaryDir root;
  const QString archives = root.filePath("archives");
  const QString target = root.filePath("out");
  ASSERT_TRUE(QDir().mkpath(archives) && QDir().mkpath(target));
  const QString preset = archives + "/old.pvArchive";
  const QString chosen = archives + "/new.pvArchive";
  testsupport::WriteBytes(preset, "x");
  testsupport::WriteBytes(chosen, "y");

  // The preset archive is a file, so its box has to start browsing in the parent folder
  // "archives"; the preset output is a folder, so that box starts in root itself.
  for (bool choose : {true, false}) {
    TfrmDLGExtract dlg(kImageVariant);
    dlg.SetPaths(preset, root.path());
    QString fileStart, filter, folderStart;
    // Each inner answer lives in its own block, so the one for the file box is gone before the one
    // for the folder box is armed.
    testsupport::ModalAnswer answer([&](QWidget* w) {
      {
        testsupport::ModalAnswer browse([&](QWidget* d) {
          auto* files = qobject_cast<QFileDialog*>(d);
          // A failed ASSERT leaves only this lambda, not the test.
          ASSERT_NE(files, nullptr);
          fileStart = files->directory().absolutePath();
          filter = files->selectedNameFilter();
          if (choose) testsupport::Choose(chosen)(d); else files->reject();
        });
        qobject_cast<TPathEdit*>(testsupport::child(w, "feInput"))->Button()->trigger();
        EXPECT_TRUE(browse.answered());
      }
      {
        testsupport::ModalAnswer browse([&](QWidget* d) {
          folderStart = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
          if (choose) testsupport::Choose(target)(d);
          else qobject_cast<QDialog*>(d)->reject();
        });
        qobject_cast<TPathEdit*>(testsupport::child(w, "deOutput"))->Button()->trigger();
        EXPECT_TRUE(browse.answered());
      }
      testsupport::clickButton(w, "btnOK");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(fileStart, QDir(archives).absolutePath());
    EXPECT_EQ(filter, kImageVariant.ExtractFilter);
    EXPECT_EQ(folderStart, QDir(root.path()).absolutePath());
    EXPECT_EQ(dlg.Archive(), choose ? chosen : preset);
    // Both sides pass through QDir, so a trailing slash makes no difference.
    EXPECT_EQ(QDir(dlg.Output()).absolutePath(),
              QDir(choose ? target : root.path()).absolutePath());
  }
}
