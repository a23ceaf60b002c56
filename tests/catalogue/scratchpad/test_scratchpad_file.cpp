#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/fileutils.h"

namespace {

TEST(ScratchPadFile, AddAndRemoveWorkOnTheFilesPresentContent) {
  QTemporaryDir dir;
  TfrmMain form(kImageVariant);
  form.FOptions.ScratchPadFile = dir.filePath("Scratchpad.txt");
  form.FScratchPad = {"/stale/in/memory.png"};
  SaveListFile(form.FOptions.ScratchPadFile, {"/p/a.png", "/p/b.png"});
  form.ScratchPadAdd("/p/c.png");
  form.ScratchPadAdd("/p/a.png");  // already there
  form.ScratchPadAdd("/p/A.png");  // paths compare exactly
  form.ScratchPadAdd("/p/x.png\r\n/etc/passwd");  // one path a line: not added
  QStringList onDisk;
  LoadListFile(form.FOptions.ScratchPadFile, onDisk);
  EXPECT_EQ(onDisk, (QStringList{"/p/a.png", "/p/b.png", "/p/c.png", "/p/A.png"}));
  form.ScratchPadRemove("/p/b.png");
  form.ScratchPadRemove("/p/none.png");
  onDisk.clear();
  LoadListFile(form.FOptions.ScratchPadFile, onDisk);
  EXPECT_EQ(onDisk, (QStringList{"/p/a.png", "/p/c.png", "/p/A.png"}));
  EXPECT_EQ(form.FScratchPad, onDisk);
}

}  // namespace
