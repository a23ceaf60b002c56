/*
 * Calls ScratchPadAdd and ScratchPadRemove directly on a pad file in a temporary folder. Both must
 * work from what the file holds at that moment, write the result back and bring FScratchPad into
 * line with it. When the file cannot be read, they must warn the user and leave it untouched.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/mainwindow.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "collection/variant.h"
#include "shared/listfile.h"
#include "support/modal.h"

#include <sys/stat.h>

namespace {

TEST(ScratchPadFile, AddAndRemoveWorkOnTheFilesPresentContent) {
  QTemporaryDir dir;
  TfrmMain form(kImageVariant);
  form.FOptions.ScratchPadFile = dir.filePath("Scratchpad.txt");
  // This path is not in the file, so it would show up below if either function started from
  // memory.
  form.FScratchPad = {"/stale/in/memory.png"};
  SaveListFile(form.FOptions.ScratchPadFile, {"/p/a.png", "/p/b.png"});
  ScratchPadAdd(form, "/p/c.png");
  ScratchPadAdd(form, "/p/a.png");  // already there
  ScratchPadAdd(form, "/p/A.png");  // paths compare exactly
  ScratchPadAdd(form, "/p/x.png\r\n/etc/passwd");  // one path a line: not added
  QStringList onDisk;
  ASSERT_TRUE(ReadListFile(form.FOptions.ScratchPadFile, onDisk).Ok());
  EXPECT_EQ(onDisk, (QStringList{"/p/a.png", "/p/b.png", "/p/c.png", "/p/A.png"}));
  ScratchPadRemove(form, "/p/b.png");
  // Removing a path that the pad does not hold changes nothing.
  ScratchPadRemove(form, "/p/none.png");
  onDisk.clear();
  ASSERT_TRUE(ReadListFile(form.FOptions.ScratchPadFile, onDisk).Ok());
  EXPECT_EQ(onDisk, (QStringList{"/p/a.png", "/p/c.png", "/p/A.png"}));
  EXPECT_EQ(form.FScratchPad, onDisk);
}

TEST(ScratchPadFile, APadThatCannotBeReadIsReportedAndLeftAlone) {
  QTemporaryDir dir;
  TfrmMain form(kImageVariant);
  form.FOptions.ScratchPadFile = dir.filePath("Scratchpad.txt");
  const QByteArray path = QFile::encodeName(form.FOptions.ScratchPadFile);
  ASSERT_EQ(mkfifo(path.constData(), 0600), 0);  // reading it would wait forever
  for (const bool add : {true, false}) {
    QString shown;
    // The answer must be waiting before the call, which does not return until its warning is
    // closed.
    testsupport::ModalAnswer warning([&](QWidget* box) {
      shown = box->findChild<QWidget*>("memWarning")->property("plainText").toString();
      testsupport::closeByIcon(box);
    });
    if (add)
      ScratchPadAdd(form, "/p/a.png");
    else
      ScratchPadRemove(form, "/p/a.png");
    EXPECT_TRUE(warning.answered());
    EXPECT_EQ(shown, "\"" + form.FOptions.ScratchPadFile + "\" is not a regular file.");
    struct stat st;
    // stat() tells the file's type without opening the pipe, which could block. A pad written in
    // spite of the failed read would appear here as a regular file.
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pad must not be replaced";
  }
}

}  // namespace
