/*
 * Checks what the program does at start with the parameters it was given. The mapping from file
 * extension to start mode is tested as a plain table; the other tests call FormShow on a real
 * window and look at what was opened, asked or hidden. Dialogs come up while FormShow is still
 * running, so an AnswerChain has to exist before the call; its callbacks copy what they see into
 * locals that are checked afterwards. Settings go through the settings file on disk, so these
 * tests see what was really stored.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <vector>

#include "catalogue/commandline.h"
#include "catalogue/window_fixture.h"
#include "dialogs/browser/browser.h"
#include "dialogs/dlgextract.h"
#include "dialogs/dlgwelcome.h"
#include "dialogs/pathedit.h"
#include "shared/bigini.h"
#include "shared/boxes/askbox.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

// Both variants are asked about the same parameters. "/a/trip.PICTAVO" is a collection for the
// image variant and unrecognized for the movie one, and the text file after it changes neither
// answer. "/a/pictavo" has no dot, so a bare name that matches an extension does not count.
TEST(StartMode, TheExtensionDecidesIgnoringCaseAndOnlyTheFirstParameterCounts) {
  const struct {
    QStringList params;
    TStartMode image, movie;
  } cases[] = {
      {{}, TStartMode::NoFile, TStartMode::NoFile},
      {{"/a/trip.PICTAVO", "/a/x.txt"}, TStartMode::Collection, TStartMode::Unrecognized},
      {{"/a/trip.filmavo"}, TStartMode::Unrecognized, TStartMode::Collection},
      {{"/a/pack.PVArchive"}, TStartMode::Archive, TStartMode::Unrecognized},
      {{"/a/pack.fvarchive"}, TStartMode::Unrecognized, TStartMode::Archive},
      {{"/a/shots.QVLIST"}, TStartMode::ListFile, TStartMode::Unrecognized},
      {{"/a/shots.txt"}, TStartMode::Unrecognized, TStartMode::Unrecognized},
      {{"/a/shots.lst"}, TStartMode::Unrecognized, TStartMode::Unrecognized},
      {{"/a/pictavo"}, TStartMode::Unrecognized, TStartMode::Unrecognized},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartModeOf(kImageVariant, c.params), c.image) << c.params.join(' ').toStdString();
    EXPECT_EQ(StartModeOf(kMovieVariant, c.params), c.movie) << c.params.join(' ').toStdString();
  }
}

class CommandLine : public WindowTest {
 protected:
  // The window is shown before the test body runs, so that isVisible() being false later means
  // FormShow hid it, not that it was never shown.
  void SetUp() override {
    WindowTest::SetUp();
    Form->show();
  }
  void WriteSetting(const QString& key, const QString& value) {
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.WriteString("pvOptions", key, value);
    ini.UpdateFile();
  }
  // Parses the file anew on every call, so it returns what is on disk at that moment; "?" tells a
  // missing key from a stored value such as "0".
  QString Setting(const QString& key) {
    return TBigIniFile(Form->FOptions.SettingsFile).ReadString("pvOptions", key, "?");
  }
};

TEST_F(CommandLine, AListFileIsShownInTheBrowserAloneAndTheProgramEnds) {
  const QString list = Path("shots.qvList");
  WriteBytes(list, (Picture("a.png", 1) + "\r\n").toUtf8());
  QString caption;
  // A failed ASSERT in here leaves only this lambda, not the test. The caption then stays empty,
  // so the check after FormShow fails as well.
  AnswerChain answers({[&](QWidget* w) {
    auto* browser = qobject_cast<TfrmBrowser*>(w);
    ASSERT_NE(browser, nullptr) << w->metaObject()->className();
    caption = browser->windowTitle();
    EXPECT_EQ(testsupport::child<QListWidget>(browser, "lbSections")->item(0)->text(), "<shots>");
    browser->reject();
  }});
  Form->FormShow({list});
  EXPECT_EQ(answers.answered(), 1);
  EXPECT_EQ(caption, "Hoardex :: Pictavo :: qvList Viewer - [" + list + "]");
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
}

// With the window hidden the browser is the program's only window: the box it shows for a
// picture it cannot load must not end the program when it closes; the next row is shown. Run
// inside the application's event loop, as the program runs, where a closing window can end it.
TEST_F(CommandLine, TheListViewerGoesOnPastAPictureItCannotLoad) {
  const QString broken = Path("broken.png");
  WriteBytes(broken, "not a picture");
  const QString list = Path("shots.qvList");
  // Row 0 is a good picture, row 1 the broken one and row 2 good again, so a viewer that goes on
  // past the failure ends on row 2.
  WriteBytes(list, (Picture("a.png", 1) + "\r\n" + broken + "\r\n" + Picture("b.png", 2) + "\r\n").toUtf8());
  QString warning;
  bool open = false;
  int row = -1;
  std::unique_ptr<AnswerChain> box;
  AnswerChain answers({[&](QWidget* w) {
    QPointer<TfrmBrowser> browser = qobject_cast<TfrmBrowser*>(w);
    ASSERT_NE(browser, nullptr) << w->metaObject()->className();
    // The warning box needs a chain of its own, made once the browser is up. It is held outside
    // the lambda because the box appears only after this callback has returned.
    box = std::make_unique<AnswerChain>(std::vector<testsupport::Answer>{Warning(&warning)});
    // Deferred to the event loop, so that the polling timer below is in place before the broken
    // picture is tried.
    QTimer::singleShot(0, browser, [browser] { browser->ShowEntry(1); });
    // Looked at once the viewer has gone on past the picture (or has long failed to), however
    // slowly the warning came and went.
    auto* look = new QTimer(browser);
    auto* waited = new QElapsedTimer;
    waited->start();
    // The two pointers and the browser are captured by value because they are locals of a callback
    // that will have returned; the results are captured by reference, since the test's frame lasts
    // until exec() ends.
    QObject::connect(look, &QTimer::timeout, browser, [&, browser, look, waited] {
      // Keeps polling until the warning has been seen and row 2 is current, or 10 seconds have
      // gone by. After a timeout the state is recorded anyway, so a failure shows in the checks
      // below instead of hanging the test.
      if ((warning.isEmpty() || browser->CurrentIndex() != 2) && waited->elapsed() < 10000) return;
      look->stop();
      delete waited;
      open = browser->isVisible();
      row = browser->CurrentIndex();
      browser->reject();
    });
    look->start(20);
  }});
  // Queued before exec(), so FormShow runs inside the loop. The explicit exit ends the loop once
  // FormShow has returned.
  QTimer::singleShot(0, qApp, [&] {
    Form->FormShow({list});
    QCoreApplication::exit(0);
  });
  QCoreApplication::exec();

  EXPECT_EQ(answers.answered(), 1);
  EXPECT_TRUE(warning.startsWith("Unable to load image")) << warning.toStdString();
  EXPECT_TRUE(open);
  EXPECT_EQ(row, 2);
  // True is Qt's default; a change made to it while the viewer was the only window must not
  // outlast the viewer.
  EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(CommandLine, AnEmptyListFileIsReportedAndTheProgramEnds) {
  const QString list = Path("empty.qvList");
  WriteBytes(list, "");
  QString warning;
  AnswerChain answers({Warning(&warning)});
  Form->FormShow({list});
  EXPECT_EQ(warning, "That image list is empty!");
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(CommandLine, AnArchiveIsOfferedForExtractionAndTheProgramEnds) {
  const QString archive = Path("pack.pvArchive");
  // Two bytes are enough: the extension selects the archive mode, and the dialog is rejected
  // before anything is extracted.
  WriteBytes(archive, "PK");
  QString offered;
  AnswerChain answers({[&](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGExtract*>(w);
    ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
    offered = dialog->Archive();
    dialog->reject();
  }});
  Form->FormShow({archive});
  EXPECT_EQ(offered, archive);
  EXPECT_TRUE(Form->FCommandLineArchive.isEmpty());
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(CommandLine, OnlyTheFirstShowingActs) {
  WriteCollection();
  Form->FormShow({FileName});
  EXPECT_EQ(Form->Document().FileName(), FileName);
  // Empties the document, so that a second FormShow acting on its parameter would show up as the
  // file name coming back.
  testsupport::RunNamedCommand(*Form, "actFileNew");
  Form->FormShow({FileName});
  EXPECT_TRUE(Form->Document().FileName().isEmpty());
}

TEST_F(CommandLine, TheWelcomeScreenOpensARecentFileAndKeepsItsAnswerAfterTheLoadsOwnWrites) {
  WriteCollection();
  Form->AddToRecentFiles(FileName);
  AnswerChain answers({[&](QWidget* w) {
    auto* welcome = qobject_cast<TfrmDLGWelcomeScreen*>(w);
    ASSERT_NE(welcome, nullptr) << w->metaObject()->className();
    testsupport::child<QCheckBox>(welcome, "chkShowOnStartUp")->click();
    auto* recent = testsupport::child<QListWidget>(welcome, "lbRecent");
    // Item rectangles are in viewport coordinates, so the click goes to the viewport rather than
    // to the list itself. It has to select the row before OK is pressed.
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualItemRect(recent->item(0)).center());
    testsupport::child<QPushButton>(welcome, "btnOK")->click();
  }});
  Form->FormShow({});
  EXPECT_EQ(Form->Document().FileName(), FileName);
  // Read after the load, which updates the recent files in the same settings file: the answer
  // given on the welcome screen and the recent list must both be there.
  EXPECT_EQ(Setting("WelcomeScreen"), "0");
  QStringList recent;
  TBigIniFile(Form->FOptions.SettingsFile).ReadNumberedList("PictavoMRU", recent);
  EXPECT_EQ(recent.value(0), FileName);
}

TEST_F(CommandLine, WithoutTheWelcomeScreenTheLastCollectionIsOfferedWhenItExists) {
  WriteCollection();
  const struct {
    const char* what;
    QString lastFile;
    Answer answer;  // nullptr: no question expected
    bool loaded;
  } cases[] = {
      {"yes", FileName, Yes(), true},
      {"no", FileName, No(), false},
      {"gone", Path("gone.Pictavo"), nullptr, false},
  };
  for (const auto& c : cases) {
    // A window acts only on its first FormShow, so each case needs a fresh one, and it has to be
    // shown again because SetUp did that only for the first.
    NewWindow();
    Form->show();
    WriteSetting("WelcomeScreen", "0");
    Form->FOptions.LastFile = c.lastFile;
    QString question;
    // No question expected: one that comes is recorded and closed.
    const Answer answer = c.answer ? c.answer : Cancel();
    AnswerChain chain({[&](QWidget* w) {
                        if (auto* box = qobject_cast<TfrmAsk*>(w)) question = testsupport::child<QTextEdit>(box, "Memo1")->toPlainText();
                        answer(w);
                      }},
                      {c.answer ? 10000 : 500});
    Form->FormShow({});
    // For "gone" the last file does not exist: no box is answered, the question stays empty and no
    // document is open. "no" differs in that the question does come, yet the document stays empty
    // as well.
    EXPECT_EQ(chain.answered(), c.answer ? 1 : 0) << c.what;
    EXPECT_EQ(question, c.answer ? "Load Last Collection?" : "") << c.what;
    EXPECT_EQ(Form->Document().FileName().isEmpty(), !c.loaded) << c.what;
  }
}

}  // namespace
