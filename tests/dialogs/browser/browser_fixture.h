#pragma once
// A browser on pictures written into a temporary folder, a host that records the scratch-pad
// calls, and a watch that closes and records the warning boxes.

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "dialogs/browser/browser.h"
#include "dialogs/browser/browserhost.h"
#include "support/modal.h"

class TFakeHost : public IBrowserHost {
 public:
  QStringList ScratchPad() const override { return Pad; }
  void ScratchPadAdd(const QString& fileName) override { Added << fileName; }
  void ScratchPadRemove(const QString& fileName) override { Removed << fileName; }
  bool HasScratchManager() const override { return true; }
  void ScratchPadManager() override { ++Managed; }
  QString MessageTitle() const override { return QStringLiteral("Hoardex :: Pictavo"); }

  QStringList Pad, Added, Removed;
  int Managed = 0;
};

// Records the warning boxes that appear while it lives and closes each one.
class TWarningWatch {
 public:
  TWarningWatch() { Arm(); }
  QStringList Messages, Titles;

 private:
  void Arm();
  std::unique_ptr<testsupport::ModalAnswer> FAnswer;
};

class BrowserTest : public ::testing::Test {
 protected:
  // A picture of `size` at `name` under the test folder (its format from the extension).
  QString Picture(const QString& name, QSize size = {40, 30});
  // A file under the test folder that no picture decoder reads.
  QString Broken(const QString& name);
  QString Path(const QString& name) const { return FDir.path() + "/" + name; }
  // A collection file "c.ini" in the test folder with these sections, each a list of entry
  // files given relative to the test folder, and these extra lines.
  QString Collection(const std::map<QString, QStringList>& sections, const QByteArray& extra = {});
  // A browser on the collection, shown and past its first showing.
  TfrmBrowser* OpenCollection(const QString& file, const QStringList& sections);
  // A browser filled from a list file holding `rows`; nullptr when it refused the list.
  TfrmBrowser* OpenList(const QStringList& rows);
  // The text of the picture caption.
  QString Caption() const;

  QTemporaryDir FDir;
  TFakeHost FHost;
  std::unique_ptr<TfrmBrowser> FBrowser;
};
