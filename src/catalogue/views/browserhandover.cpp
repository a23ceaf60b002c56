// The browser command: the open collection handed to the picture browser, and the section and
// row the browser closed on taken back.
#include <QListWidget>
#include <QTreeWidget>

#include "catalogue/commandcontext.h"
#include "catalogue/scratchpad/handlers.h"
#include "catalogue/scratchpad/scratchpad_file.h"
#include "catalogue/views/handlers.h"
#include "collection/variant.h"
#include "dialogs/browser/browser.h"
#include "dialogs/browser/browserhost.h"
#include "widgets/entrylist.h"

namespace {

// The window's side of the browser: its scratch pad and its message title.
class TMainBrowserHost : public IBrowserHost {
 public:
  explicit TMainBrowserHost(TCommandContext& context) : FContext(context) {}
  QStringList ScratchPad() const override { return FContext.Window().ScratchPad(); }
  void ScratchPadAdd(const QString& fileName) override { ::ScratchPadAdd(FContext.Window(), fileName); }
  void ScratchPadRemove(const QString& fileName) override { ::ScratchPadRemove(FContext.Window(), fileName); }
  bool HasScratchManager() const override { return true; }
  void ScratchPadManager() override { actScratchPadManagerExecute(FContext); }
  QString MessageTitle() const override { return FContext.Window().ProgramVariant().Title; }

 private:
  TCommandContext& FContext;
};

}  // namespace

void actViewBrowserExecute(TCommandContext& context) {
  if (context.Document().FileName().isEmpty()) return;
  TWindowServices& window = context.Window();
  QTreeWidgetItem* remembered = window.SelectedSectionNode();
  const QStringList sections = context.Document().SectionNames();

  // The browser reads the collection file itself: it must find what the window shows, also the
  // rows added or edited since the section was last written back.
  window.WriteShownSection();

  TMainBrowserHost host(context);
  TfrmBrowser browser(&host, window.DialogParent());
  browser.OpenCollection(context.Document().FileName(), sections);
  browser.exec();

  const QString chosen = browser.ChosenSource();
  QTreeWidgetItem* node = chosen.isEmpty() ? nullptr : window.FindSectionNode(chosen);
  if (!node) node = remembered;
  if (node) window.ShowSection(node);
  TEntryListView* view = window.SectionView();
  if (browser.CurrentIndex() >= 0 && browser.CurrentIndex() < view->Items().Count())
    view->SetItemIndex(browser.CurrentIndex());
  window.ShowCollectionPage();
  window.ShowSectionView();
}
