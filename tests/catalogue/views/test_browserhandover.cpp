// The browser command: the open collection goes to the browser, the section it closed on comes
// back to the section tree.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTreeWidget>

#include "catalogue/collections.h"
#include "catalogue/window_fixture.h"
#include "dialogs/browser/browser.h"

using namespace windowtest;
using testsupport::ModalAnswer;

namespace {

class BrowserHandOver : public WindowTest {
 protected:
  // Runs the browser command; `inBrowser` acts in the browser once it has shown its first
  // picture, then the browser is closed.
  void RunBrowser(const std::function<void(TfrmBrowser*)>& inBrowser) {
    ModalAnswer answer([&](QWidget* w) {
      auto* browser = qobject_cast<TfrmBrowser*>(w);
      ASSERT_TRUE(browser) << "the modal window is no browser";
      for (int i = 0; i < 5 && !browser->FirstShowDone(); ++i) QApplication::processEvents();
      inBrowser(browser);
      browser->close();
    });
    Form->action("actViewBrowser")->trigger();
    EXPECT_TRUE(answer.answered());
  }
};

TEST_F(BrowserHandOver, TheBrowserGetsTheSectionsAndTheWindowTheSectionItClosedOn) {
  for (const QString& file : {Folder + "beach.jpg", Folder + "pics/dune.jpg", Elsewhere + "cat.jpg"}) {
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file));
  }
  WriteCollection({"[Browser]", "SectionIndex=2", "Index=0", ""});
  Form->LoadCollection(FileName);
  ClickSection("Home");
  Form->tmrUpdateTimer();
  ASSERT_TRUE(Form->action("actViewBrowser")->isEnabled());
  QStringList sources;
  RunBrowser([&](TfrmBrowser* b) {
    for (int i = 0; i < testsupport::child<QListWidget>(b, "lbSections")->count(); ++i) sources << testsupport::child<QListWidget>(b, "lbSections")->item(i)->text();
    EXPECT_EQ(b->CollectionFile(), FileName);
    EXPECT_EQ(b->CurrentIndex(), 0);
  });
  EXPECT_EQ(sources, (QStringList{"<Bookmarks>", "<Scratch Pad>", "Trips", "Home"}));
  EXPECT_EQ(Form->tvSections->currentItem(), Node("Trips"));
  EXPECT_EQ(Form->lvContents->ItemIndex(), 0);

  // Closed on the scratch pad, the section shown before comes back.
  ClickSection("Home");
  RunBrowser([&](TfrmBrowser* b) {
    // Choosing the scratch pad loads it, and an empty one says so: the warning is closed.
    ModalAnswer warning([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    testsupport::child<QListWidget>(b, "lbSections")->setCurrentRow(1);
  });
  EXPECT_EQ(Form->tvSections->currentItem(), Node("Home"));
}

// The browser reads the file, so what the window shows must be in it when the browser opens.
TEST_F(BrowserHandOver, RowsAddedSinceTheLastWriteBackAreInTheBrowser) {
  for (const QString& file : {Folder + "beach.jpg", Folder + "pics/dune.jpg", Elsewhere + "cat.jpg"}) {
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file));
  }
  WriteCollection({"[Browser]", "SectionIndex=3", "Index=0", ""});
  Form->LoadCollection(FileName);
  ClickSection("Home");
  const int shown = Form->lvContents->Items().Count();
  Form->AddFile(Picture("new.png", 7, Elsewhere));
  ASSERT_EQ(Form->lvContents->Items().Count(), shown + 1);
  int browsed = -1;
  RunBrowser([&](TfrmBrowser* b) {
    testsupport::clickRow(b, "lbSections", 3);  // Home
    browsed = testsupport::child<QListWidget>(b, "lbContents")->count();
  });
  EXPECT_EQ(browsed, shown + 1);
}

}  // namespace
