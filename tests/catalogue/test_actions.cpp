// The command catalogue of the catalogue window, the menus built from it, and the guard that
// every handler runs through.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

#include "catalogue/actions.h"
#include "widgets/guard.h"
#include "catalogue/mainwindow.h"
#include "platform/errors.h"
#include "support/modal.h"
#include "widgets/ribbon.h"

namespace {

QSet<QAction*> MenuActions(const QList<QAction*>& actions) {
  QSet<QAction*> found;
  for (QAction* a : actions) {
    found.insert(a);
    if (a->menu()) found.unite(MenuActions(a->menu()->actions()));
  }
  return found;
}

TEST(Actions, EveryCommandExistsOnceWithItsNameAndOnlyBuiltOnesAreLive) {
  TfrmMain form(kImageVariant);
  QSet<QString> names;
  for (const TActionDef& def : ActionTable()) {
    const QString name = QString::fromLatin1(def.name);
    EXPECT_FALSE(names.contains(name)) << def.name;
    names.insert(name);
    QAction* act = form.action(name);
    ASSERT_NE(act, nullptr) << def.name;
    EXPECT_EQ(act->objectName(), name);
    EXPECT_EQ(form.findChildren<QAction*>(name).size(), 1) << def.name;

    // A command is live exactly when a handler is bound to it.
    EXPECT_EQ(act->isEnabled(), IsBound(act)) << def.name;
  }
  EXPECT_EQ(form.action("actNoSuchCommand"), nullptr);
}

TEST(Actions, CaptionsHintsAndShortcutsFromTheCatalogue) {
  TfrmMain form(kImageVariant);
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    const char* keys;
  } rows[] = {
      {"actFileOpen", "Open", "Open Collection File from Disk", "Ctrl+O"},
      {"actFileExternalNew", "New", "Create New Collection File", "Ctrl+N"},
      {"actSectionDelete", "Delete", "Delete a Section (No undo)", "Ctrl+Alt+Del"},
      {"actContentImportFromQVList", "Import from QVList File",
       "Import Content from \".qvList\" into Section", "Ctrl+Shift+Alt+A"},
      {"actStop", "Stop Action", "", "Ctrl+Esc"},
      {"actApplicationSettings", "Settings", "Edit Application Settings", "F10"},
  };
  for (const auto& row : rows) {
    QAction* act = form.action(row.name);
    ASSERT_NE(act, nullptr) << row.name;
    EXPECT_EQ(act->text(), row.caption) << row.name;
    EXPECT_EQ(act->statusTip(), row.hint) << row.name;
    EXPECT_EQ(act->shortcut(), QKeySequence(row.keys, QKeySequence::PortableText)) << row.name;
  }
  EXPECT_TRUE(form.action("actSettingsToggleRelative")->isCheckable());
  EXPECT_FALSE(form.action("actHelpContents")->isVisible());
}

QStringList gMessages;

// The menu and ribbon tables name only commands of the catalogue.
TEST(Actions, MenuAndRibbonTablesNameOnlyKnownCommands) {
  gMessages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { gMessages << text; });
  { TfrmMain image(kImageVariant); }
  { TfrmMain movie(kMovieVariant); }
  qInstallMessageHandler(previous);
  EXPECT_EQ(gMessages.filter("unknown command"), QStringList());
}

// Every command the user may see sits in the main menu, on the ribbon or in a pop-up menu.
TEST(Actions, EveryVisibleCommandIsReachable) {
  for (const Variant* variant : {&kImageVariant, &kMovieVariant}) {
    TfrmMain form(*variant);
    QSet<QAction*> inMenu = MenuActions(form.menuBar()->actions());
    for (QToolButton* button : form.ribbon->findChildren<QToolButton*>()) {
      inMenu.insert(button->defaultAction());
      if (button->menu()) inMenu.unite(MenuActions(button->menu()->actions()));
    }
    for (QMenu* popup : {form.popContentAdd, form.popSectionAdd, form.popTools})
      inMenu.unite(MenuActions(popup->actions()));
    for (const TActionDef& def : ActionTable()) {
      QAction* act = form.action(def.name);
      if (act->isVisible()) {
        EXPECT_TRUE(inMenu.contains(act)) << def.name;
      }
    }
  }
}

TEST(Actions, MovieWindowOmitsTheListImportItemsButKeepsThemReachable) {
  TfrmMain image(kImageVariant);
  TfrmMain movie(kMovieVariant);
  QAction* imageImport = image.action("actContentImportFromQVList");
  QAction* movieImport = movie.action("actContentImportFromQVList");
  EXPECT_TRUE(image.tbContents->actions().contains(imageImport));
  EXPECT_FALSE(movie.tbContents->actions().contains(movieImport));
  EXPECT_FALSE(movie.popSectionAdd->actions().contains(movie.action("actSectionAddFromQVList")));
  EXPECT_TRUE(movie.popContentAdd->actions().contains(movieImport));
  EXPECT_EQ(movie.action("actContentSaveAsQVList")->text(), "Save Content as Playlist File");
}

TEST(Guard, AnEscapingErrorIsShownUnderTheTitleAndTheProgramGoesOn) {
  QAction act(nullptr);
  act.setEnabled(false);
  BindGuarded(&act, "Hoardex :: Pictavo", [] { throw EInOutError("Cannot write file \"x\""); });
  EXPECT_TRUE(act.isEnabled());

  QString title, message;
  testsupport::ModalAnswer answer([&](QWidget* box) {
    title = box->windowTitle();
    message = box->findChild<QPlainTextEdit*>("memWarning")->toPlainText();
    testsupport::closeByIcon(box);
  });
  act.trigger();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(title, "Hoardex :: Pictavo");
  EXPECT_EQ(message, "Cannot write file \"x\"");

  // Not only our own errors: anything a handler lets escape.
  testsupport::ModalAnswer second([](QWidget* box) { testsupport::closeByIcon(box); });
  EXPECT_FALSE(RunGuarded("T", [] { throw std::out_of_range("index"); }));
  EXPECT_TRUE(second.answered());
  EXPECT_TRUE(RunGuarded("T", [] {}));
}

TEST(Guard, ATimerTickDoesNotStackBoxesWhileTheLastOneIsOpen) {
  QTimer timer;
  timer.setInterval(5);
  int runs = 0;
  BindGuarded(&timer, "T", [&] {
    ++runs;
    throw EHoardexError("tick");
  });
  testsupport::ModalAnswer answer([&](QWidget* box) {
    // Let the timer fire many times while the box is open.
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    timer.stop();
    testsupport::closeByIcon(box);
  });
  timer.start();
  QEventLoop loop;
  QTimer::singleShot(400, &loop, &QEventLoop::quit);
  loop.exec();
  timer.stop();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(runs, 1);
}

}  // namespace
