// The browser command: the open collection handed to the picture browser, and the section and
// row the browser closed on taken back.
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "catalogue/mainwindow.h"
#include "dialogs/browser/browser.h"
#include "dialogs/browser/browserhost.h"
#include "widgets/entrylist.h"

namespace {

// The window's side of the browser: its scratch pad and its message title.
class TMainBrowserHost : public IBrowserHost {
 public:
  explicit TMainBrowserHost(TfrmMain& main) : FMain(main) {}
  QStringList ScratchPad() const override { return FMain.FScratchPad; }
  void ScratchPadAdd(const QString& fileName) override { FMain.ScratchPadAdd(fileName); }
  void ScratchPadRemove(const QString& fileName) override { FMain.ScratchPadRemove(fileName); }
  bool HasScratchManager() const override { return true; }
  void ScratchPadManager() override { FMain.actScratchPadManagerExecute(); }
  QString MessageTitle() const override { return FMain.variant().Title; }

 private:
  TfrmMain& FMain;
};

}  // namespace

void TfrmMain::actViewBrowserExecute() {
  if (Document().FileName().isEmpty()) return;
  QTreeWidgetItem* remembered = tvSections->currentItem();
  QStringList sections;
  for (QTreeWidgetItemIterator it(tvSections); *it; ++it) sections << (*it)->text(0);

  // The browser reads the collection file itself: it must find what the window shows, also the
  // rows added or edited since the section was last written back.
  WriteShownSection();

  TMainBrowserHost host(*this);
  TfrmBrowser browser(&host, this);
  browser.OpenCollection(Document().FileName(), sections);
  browser.exec();

  const QString chosen = browser.ChosenSource();
  QTreeWidgetItem* node = chosen.isEmpty() ? nullptr : FindSectionNode(chosen);
  if (!node) node = remembered;
  if (node) {
    tvSections->setCurrentItem(node);
    tvSectionsClick();
  }
  if (browser.FCurrentIndex >= 0 && browser.FCurrentIndex < lvContents->Items().Count())
    lvContents->SetItemIndex(browser.FCurrentIndex);
  pcProject->setCurrentIndex(0);
  nbList->setCurrentIndex(0);
}
