// The command catalogue of the catalogue window: its group tables, the actions and menus built
// from them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QRegularExpression>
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
#include "support/menus.h"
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
  for (const TCommandDef* def : CommandTable()) {
    const QString name = QString::fromLatin1(def->name);
    EXPECT_FALSE(names.contains(name)) << def->name;
    names.insert(name);
    QAction* act = form.action(name);
    ASSERT_NE(act, nullptr) << def->name;
    EXPECT_EQ(act->objectName(), name);
    EXPECT_EQ(form.findChildren<QAction*>(name).size(), 1) << def->name;

    // A command is live exactly when a handler is bound to it.
    EXPECT_EQ(act->isEnabled(), IsBound(act)) << def->name;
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

// A button shows its command's caption as the menu item does, trailing dots and all, without
// the mnemonic mark.
TEST(Actions, RibbonAndToolBarButtonsShowTheCaptionOfTheMenu) {
  TfrmMain form(kImageVariant);
  const struct {
    const char* name;
    const char* shown;
  } rows[] = {
      {"actContentRenameTo", "Rename Selected Files To ..."},
      {"actContentCopyTo", "Copy Selected To..."},
      {"actFileSaveAs", "Save As..."},
      {"actContentFav", "Toggle Favorite"},
      {"actSectionScan", "Scan for New Files"},
  };
  for (const auto& row : rows) {
    QAction* act = form.action(row.name);
    ASSERT_NE(act, nullptr) << row.name;
    int buttons = 0;
    for (QToolButton* button : form.findChildren<QToolButton*>()) {
      if (button->defaultAction() != act) continue;
      ++buttons;
      EXPECT_EQ(button->text().toStdString(), row.shown) << row.name;
    }
    EXPECT_GT(buttons, 0) << row.name;
  }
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
    for (const TCommandDef* def : CommandTable()) {
      QAction* act = form.action(def->name);
      if (act->isVisible()) {
        EXPECT_TRUE(inMenu.contains(act)) << def->name;
      }
    }
  }
}

QString Items(const QList<QAction*>& actions) { return testsupport::MenuItems(actions); }
using testsupport::SubMenu;

// The commands of a ribbon pane, in order; a button that only opens a menu by that menu's name.
QString PaneItems(const TRibbon& ribbon, int tab, int pane) {
  QStringList names;
  for (QToolButton* button : ribbon.Pane(tab, pane)->findChildren<QToolButton*>()) {
    const QAction* act = button->defaultAction();
    if (!act) continue;  // the folded pane's own button
    names << (act->menu() ? act->menu()->objectName() : act->objectName());
  }
  return names.join(",");
}

QString PaneCaption(const TRibbon& ribbon, int tab, int pane) {
  const QList<QLabel*> labels = ribbon.Pane(tab, pane)->findChildren<QLabel*>();
  return labels.isEmpty() ? QString() : labels.last()->text();
}

// Where the exports, the archive commands and the reports sit in the menus and on the ribbon.
TEST(Actions, ExportsArchivesAndReportsSitInTheirMenusAndPanes) {
  TfrmMain form(kImageVariant);
  const QList<QAction*> menus = form.menuBar()->actions();
  EXPECT_EQ(Items(form.popReports->actions()),
            "actReportsMissingWrong,actReportsMissingReport,-,actReportSectionCount,actReportSectionSizeBytes");
  EXPECT_EQ(Items(SubMenu(menus, "&Reports")->actions()), Items(form.popReports->actions()));
  QMenu* file = SubMenu(menus, "&File");
  ASSERT_TRUE(SubMenu(file->actions(), "Export"));
  EXPECT_EQ(Items(SubMenu(file->actions(), "Export")->actions()),
            "actFileExportToZIP,actFileExportArchive,actFileExportHTML");
  EXPECT_FALSE(file->actions().contains(form.action("actFileExtract")));
  EXPECT_TRUE(SubMenu(menus, "&Tools")->actions().contains(form.action("actFileExtract")));

  const TRibbon& ribbon = *form.ribbon;
  QStringList tabs;
  for (int t = 0; t < ribbon.TabCount(); ++t) tabs << ribbon.TabBar()->tabText(t);
  const int project = static_cast<int>(tabs.indexOf("Project"));
  const int tools = static_cast<int>(tabs.indexOf("Tools"));
  ASSERT_GE(project, 0) << tabs.join(",").toStdString();
  ASSERT_GE(tools, 0) << tabs.join(",").toStdString();
  EXPECT_EQ(PaneCaption(ribbon, tools, 0), "Archive");
  EXPECT_EQ(PaneItems(ribbon, tools, 0), "popExport,actFileExportArchive,actFileExtract");
  EXPECT_EQ(PaneCaption(ribbon, project, 0), "File");
  EXPECT_TRUE(PaneItems(ribbon, project, 0).endsWith("popExport,actFileExportArchive,actFileExtract"))
      << PaneItems(ribbon, project, 0).toStdString();
  EXPECT_TRUE(PaneItems(ribbon, 0, 0).contains("popExport")) << "the first tab's File pane";
  EXPECT_EQ(Items(form.findChild<QMenu*>("popExport")->actions()),
            "actFileExportToZIP,actFileExportArchive,actFileExportHTML");
  EXPECT_EQ(form.findChild<QMenu*>("popExport")->title(), "Export");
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

// Each group declares only commands that carry its prefix.
TEST(Actions, EveryGroupDeclaresOnlyCommandsOfItsPrefix) {
  int rows = 0;
  for (const TCommandGroup* group : CommandGroups()) {
    for (const TCommandDef& def : group->commands) {
      EXPECT_TRUE(QString::fromLatin1(def.name).startsWith(QLatin1String(group->prefix)))
          << def.name << " declared by " << group->prefix;
      ++rows;
    }
  }
  EXPECT_EQ(rows, static_cast<int>(CommandTable().size()));
}

// The catalogue window's sources (other windows have commands of their own).
QStringList SourceFiles() {
  QStringList files;
  QDirIterator it(QStringLiteral(HOARDEX_SOURCE_DIR "/catalogue"),
                  {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir::cleanPath(it.next());
  return files;
}

QString ReadSource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A misspelt command name in the code fails here rather than when the user gets there.
TEST(Actions, EveryCommandNameTheSourcesUseIsDeclared) {
  QSet<QString> known;
  for (const TCommandDef* def : CommandTable()) known.insert(def->name);
  for (const TCommandGroup* group : CommandGroups()) known.insert(group->prefix);
  const QRegularExpression literal(R"re("(act[A-Z][A-Za-z]*)")re");
  int seen = 0;
  for (const QString& path : SourceFiles()) {
    for (const QRegularExpressionMatch& m : literal.globalMatch(ReadSource(path))) {
      EXPECT_TRUE(known.contains(m.captured(1))) << m.captured(1).toStdString() << " in "
                                                 << path.toStdString();
      ++seen;
    }
  }
  EXPECT_GT(seen, static_cast<int>(known.size()));  // the sources were found and read
}

// A command's handler lives in the folder of its group, so its name leads to its code.
TEST(Actions, EveryCommandHandlerLivesInItsGroupsFolder) {
  const std::pair<const char*, const char*> folders[] = {
      {"actApplication", "application"}, {"actContent", "content"}, {"actFav", "fav"},
      {"actFile", "file"},               {"actFilter", "filter"},   {"actHelp", "help"},
      {"actReport", "reports"},          {"actScan", "scan"},       {"actScratchPad", "scratchpad"},
      {"actSection", "section"},         {"actSelect", "select"},   {"actSettings", "settings"},
      {"actStop", ""},                   {"actTools", "tools"},     {"actView", "views"},
  };
  EXPECT_EQ(std::size(folders), CommandGroups().size());
  // A member of the window, or a function of its folder given the command's context.
  const QRegularExpression definition(
      R"re((\bTfrmMain::|^void )(act[A-Z][A-Za-z]*)Execute\((TCommandContext&[^)]*)?\)\s*\{)re",
      QRegularExpression::MultilineOption);
  int seen = 0;
  for (const QString& path : SourceFiles()) {
    const QString source = ReadSource(path);
    for (const QRegularExpressionMatch& m : definition.globalMatch(source)) {
      const QString name = m.captured(2);
      if (m.captured(1) == QLatin1String("void ")) {
        EXPECT_FALSE(source.contains(QLatin1String("#include \"catalogue/mainwindow.h\"")))
            << name.toStdString() << " reaches the window past its services in " << path.toStdString();
      }
      const char* folder = nullptr;
      int longest = 0;
      for (const auto& [prefix, where] : folders) {
        const int length = static_cast<int>(qstrlen(prefix));
        if (name.startsWith(QLatin1String(prefix)) && length > longest) {
          folder = where;
          longest = length;
        }
      }
      ASSERT_NE(folder, nullptr) << name.toStdString();
      const QString home = QStringLiteral("/src/catalogue/") + folder + (*folder ? "/" : "");
      EXPECT_EQ(path.section('/', 0, -2) + '/', path.left(path.indexOf("/src/")) + home)
          << name.toStdString() << " is defined in " << path.toStdString();
      ++seen;
    }
  }
  EXPECT_GT(seen, 20);
}

// The group folders reach the window only through its services: none of their files includes
// the window's header, which only the window's own files in catalogue/ itself and the programs
// include.
TEST(Actions, GroupFoldersReachTheWindowOnlyThroughItsServices) {
  const QString catalogue = QDir::cleanPath(QStringLiteral(HOARDEX_SOURCE_DIR "/catalogue")) + '/';
  QSet<QString> folders;
  for (const QString& path : SourceFiles()) {
    if (!path.startsWith(catalogue)) continue;
    const QString rest = path.mid(catalogue.size());
    if (!rest.contains('/')) continue;  // a file of the window or of the whole program
    folders.insert(rest.section('/', 0, 0));
    EXPECT_FALSE(ReadSource(path).contains(QLatin1String("#include \"catalogue/mainwindow.h\"")))
        << path.toStdString();
  }
  // Every command group has its folder, and the walk saw them all.
  EXPECT_GE(folders.size(), CommandGroups().size() - 1) << QStringList(folders.values()).join(' ').toStdString();
}

}  // namespace
