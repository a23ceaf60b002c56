// The variant table, row by row, as each program shows or writes it: the image program's
// window and the movie program's window are asked the same thing, and each must give its own
// column's value.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "support/menus.h"
#include "support/commands.h"
#include "movie/moviefixture.h"
#include "catalogue/commandline.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "collection/entryrow.h"
#include "dialogs/browser/browser.h"
#include "dialogs/dlgneweditor.h"
#include "dialogs/dlgoptions.h"
#include "dialogs/dlgwelcome.h"
#include "dialogs/pathedit.h"
#include "dialogs/wiznew.h"
#include "shared/bigini.h"
#include "shared/versioninfo.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"
#include "catalogue/document_setup.h"
#include "catalogue/fav/handlers.h"

namespace {

using namespace windowtest;
using movietest::BothWindows;

// Runs once for each variant: Form is the window that variant's program makes, and V() decides
// which column of the table applies. The helpers bring the window into the states that several
// probes share.
class VariantTable : public BothWindows {
 public:
  // The probes of the table below work on the fixture from outside it.
  using BothWindows::V;
  using WindowTest::Dir;
  using WindowTest::FileName;
  using WindowTest::Form;
  using WindowTest::OpenCollection;
  using WindowTest::Picture;
  // The section Alpha of a fresh collection with the file clip.mp4 added to it, scanning as
  // told; `picture` makes the file an 8 x 6 picture.
  const TListItem& AddedRow(bool scan, bool picture = false) {
    // The scan option belongs to the open collection, so it is set after the collection is opened
    // and before the file is added.
    OpenCollection(kTwoSections);
    ClickSection("Alpha");
    SetUpProperties(*Form, [&](rProperties& p) { p.Options.ScanProperties = scan; });
    const QString file = Dir + "clip.mp4";
    // In both cases the file is called clip.mp4, so a difference between the rows comes from the
    // content and not from the name. Dir ends in a slash, which is cut off for Picture.
    if (picture)
      Picture("clip.mp4", 0, Dir.chopped(1));
    else
      WriteBytes(file, QByteArray(2048, 'c'));
    Form->RunAddLoop({file}, ") Item [", false);
    EXPECT_EQ(Form->lvContents->Items().Count(), 1);
    // A reference into the list of lvContents: a probe that goes on to change the list should take
    // what it needs first, as the one for the entry key does with the GUID.
    return Form->lvContents->Items()[0];
  }
  // Read from disk at each call, so a probe sees only settings that have been written out by then.
  QByteArray Settings() const { return ReadBytes(Form->FOptions.SettingsFile); }
  QString Program() const {
    return QCoreApplication::applicationDirPath() + "/../apps/" +
           (&V() == &kMovieVariant ? "filmavo/filmavo" : "pictavo/pictavo");
  }
};

// Every box and dialog that comes up while it lives, described and closed with Cancel: a
// warning as "title: first line of its text", any other dialog as `describe` tells.
class DialogWatch {
 public:
  explicit DialogWatch(std::function<QString(QWidget*)> describe) : FDescribe(std::move(describe)) {
    Arm();
  }
  // Texts stand in the order they were recorded. A dialog is recorded when describe has returned,
  // so a box that describe itself brings up comes before it: the browser's image warning precedes
  // the browser's title.
  QString Shown() const { return FShown.join(" / "); }

 private:
  void Arm() {
    FAnswer = std::make_unique<testsupport::ModalAnswer>([this](QWidget* w) {
      Arm();  // a dialog may open another one
      // A text field called memWarning marks a warning box, of which only the first line counts; a
      // dialog without one is left to describe.
      if (auto* memo = w->findChild<QPlainTextEdit*>("memWarning"))
        FShown << w->windowTitle() + ": " + memo->toPlainText().section('\n', 0, 0);
      else
        FShown << FDescribe(w);
      // Closing the dialog lets the command that opened it return, so that the probe can go on to
      // Shown().
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    });
  }
  std::function<QString(QWidget*)> FDescribe;
  std::unique_ptr<testsupport::ModalAnswer> FAnswer;
  QStringList FShown;
};

QString Items(const QList<QAction*>& actions) { return testsupport::MenuItems(actions); }
using testsupport::SubMenu;

// Only the top level is listed; child nodes do not show up in the result.
QString NodeTexts(const QTreeWidget* tree) {
  QStringList texts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
  return texts.join(",");
}

// One line of the table: what names it in a failure, image and movie are the texts expected from
// the two programs, and probe brings the window into the needed state and returns what it finds.
// Several findings are joined into one text, mostly with a bar between them.
struct Row {
  const char* what;
  const char* image;
  const char* movie;
  std::function<QString(VariantTable&)> probe;
};

// A dialog that was not made gives "none", so the row fails on its text instead of crashing the
// run.
QString Filters(QFileDialog* dialog) { return dialog ? dialog->nameFilters().join("|") : "none"; }
// Gives back the text it looked for, or nothing. Results can so be strung together into a list of
// what was found, and an entry that belongs to the other program shows up as extra text.
QString Has(const QByteArray& bytes, const char* text) { return bytes.contains(text) ? text : ""; }

TEST_P(VariantTable, EachProgramShowsAndWritesItsOwnColumn) {
  const Row rows[] = {
      {"main form object", "frmMain", "frmMovie", [](VariantTable& t) { return t.Form->objectName(); }},
      {"caption in the form", "Pictavo", "Filmavo",
       [](VariantTable& t) { return t.Form->windowTitle(); }},
      {"title of the window", "Hoardex :: Pictavo", "Hoardex :: Filmavo",
       [](VariantTable& t) {
         // The full title is set by the update step; until then the window carries the plain form
         // caption that the row above checks.
         t.Form->tmrUpdateTimer();
         return t.Form->windowTitle();
       }},
      {"collection open filter", "Hoardex Collections (*.Pictavo)", "Filmavo Collections (*.Filmavo)",
       [](VariantTable& t) { return Filters(t.Form->dlgOpen); }},
      {"collection save extension", "Pictavo", "Filmavo",
       [](VariantTable& t) { return t.Form->dlgSave->defaultSuffix(); }},
      {"add filter", "Known Image Types (*.jpg *.jpeg *.png *.webp *.bmp *.jpe *.xbm)",
       "Known Movie Types (*.mpg *.mpeg *.mp4 *.avi *.wmv *.flv *.divx *.mkv)",
       [](VariantTable& t) { return Filters(t.Form->dlgAdd); }},
      {"list import filter", "Image List Files (*.qvList)", "M3U Playlists (*.m3u)",
       [](VariantTable& t) { return Filters(t.Form->dlgImportQVList); }},
      {"list export caption", "Save Content as QVList File", "Save Content as Playlist File",
       [](VariantTable& t) { return t.Form->action("actContentSaveAsQVList")->text(); }},
      {"list export hint", "Export Content to a \".qvList\"", "Export Content to a \".pls\" Playlist",
       [](VariantTable& t) { return t.Form->action("actContentSaveAsQVList")->toolTip(); }},
      {"scratch pad file", "Scratchpad.txt", "fvScratchpad.txt",
       [](VariantTable& t) {
         // The name alone would also match if the pad had never been created, so the file must
         // exist on disk.
         const QFileInfo pad(t.Form->FOptions.ScratchPadFile);
         return pad.exists() ? pad.fileName() : "missing";
       }},
      {"property scanning without a stored key", "1", "0",
       [](VariantTable& t) { return QString::number(t.Form->FOptions.ScanProperties); }},
      {"own settings section", "[pvOptions]", "[fvOptions]",
       [](VariantTable& t) {
         // The form is closed first so that its settings are in the file when it is read. Both
         // section names are looked for, so writing the other program's section would be noticed
         // too.
         t.Form->FormClose();
         return Has(t.Settings(), "[pvOptions]") + Has(t.Settings(), "[fvOptions]");
       }},
      {"recent and favourite lists", "[PictavoMRU][PictavoFavMRU]", "[FilmavoMRU][FilmavoFavMRU]",
       [](VariantTable& t) {
         WriteBytes(t.FileName, kTwoSections);
         t.Form->AddToRecentFiles(t.FileName);
         AddToFavourites(*t.Form, t.FileName);
         // Read once, after both lists were written, and searched for all four names: a program
         // that touched the other one's lists would fail here.
         const QByteArray s = t.Settings();
         return Has(s, "[PictavoMRU]") + Has(s, "[PictavoFavMRU]") + Has(s, "[FilmavoMRU]") +
                Has(s, "[FilmavoFavMRU]");
       }},
      {"new collection: file types", " .png .jpg .jpeg .gif .jpe .bmp .gif .tif .tiff .jfif .webp ",
       " .mpg .avi .wmv .divx .mp4 .mpeg .flv .mkv ",
       [](VariantTable& t) {
         testsupport::RunNamedCommand(*t.Form, "actFileNew");
         return t.Form->Document().Properties().Options.FileTypes;
       }},
      {"new collection: copyright", "Copyright \u00A9 2023, <Your name here>",
       "Copyright \u00A9 2023, <Owner name here>",
       [](VariantTable& t) {
         testsupport::RunNamedCommand(*t.Form, "actFileNew");
         return t.Form->Document().Properties().Copyright;
       }},
      {"collection total", "0 : Images", "0 : Movies",
       [](VariantTable& t) {
         t.OpenCollection(kTwoSections);
         t.Form->UpdateCollectionHeader();
         return t.Form->hdrCollection->SectionText(1);
       }},
      {"facts of an added picture, scanning on", "8px|6px|md5", "0px|0px|md5",
       [](VariantTable& t) {
         // The file is a real 8 x 6 picture in both programs. 0px in the movie column therefore
         // means that its content was not decoded, while the digest shows that it was read.
         const TListItem& row = t.AddedRow(true, true);
         QStringList facts = row.SubItems.mid(entryrow::kWidth, 2);
         facts << (row.MD5().size() == 32 ? "md5" : "no md5");
         return facts.join("|");
       }},
      {"facts of an added file, scanning off", "0 bytes|0px|0px|md5", "0 bytes|0px|0px|",
       [](VariantTable& t) {
         const TListItem& row = t.AddedRow(false);
         QStringList facts = row.SubItems.mid(entryrow::kSize, 3);
         const QString md5 = row.MD5();
         // A digest of 32 characters is reduced to "md5"; anything else is passed on as it is, so
         // that a failure shows the odd value. With scanning off the image program still stores a
         // digest, while the movie program leaves it empty.
         facts << (md5.size() == 32 ? "md5" : md5);
         return facts.join("|");
       }},
      {"duplicate test", "copy skipped|other case added", "copy added|other case added",
       [](VariantTable& t) {
         t.AddedRow(false);
         // copy.mp4 repeats the 2048 bytes of clip.mp4 under another name, and CLIP.MP4 has the
         // same letters with other content. The image program skips the first, so equal content
         // counts there; the movie program keeps both.
         WriteBytes(t.Dir + "copy.mp4", QByteArray(2048, 'c'));
         WriteBytes(t.Dir + "CLIP.MP4", "another file");
         t.Form->RunAddLoop({t.Dir + "copy.mp4", t.Dir + "CLIP.MP4"}, ") Item [", false);
         const QStringList names = Captions(t.Form->lvContents);
         return QString(names.contains("copy.mp4") ? "copy added" : "copy skipped") + "|" +
                (names.contains("CLIP.MP4") ? "other case added" : "other case skipped");
       }},
      {"entry key Section written back", "Section=Alpha", "",
       [](VariantTable& t) {
         // The GUID is taken before the save because the entry's block in the file is found by it:
         // Alpha_ followed by the GUID.
         const QString guid = t.AddedRow(false).GUID();
         t.Form->SaveSectionEntries("Alpha");
         return Has(SectionBlock(ReadBytes(t.FileName), "Alpha_" + guid), "Section=Alpha");
       }},
      {"equal colour names", "clRed/clRed", "clWindowText/clWindow",
       [](VariantTable& t) {
         t.AddedRow(false);
         TListItems& rows = t.Form->lvContents->Items();
         rows[0].SetForeColor("clRed");
         rows[0].SetBackColor("clRed");
         // The result is thrown away: the row is asked for its colour as a view asks when drawing,
         // and the names are read only after that.
         rows.data(rows.index(0, 0), Qt::BackgroundRole);
         return rows[0].ForeColor() + "/" + rows[0].BackColor();
       }},
      {"command line: archive, collection, list file",
       "archive|unknown|collection|unknown|list", "unknown|archive|unknown|collection|unknown",
       [](VariantTable& t) {
         // Indexed with the number of the value StartModeOf returns, so the words must stay in the
         // order of that enumeration; a value added or moved there needs the same change here.
         const char* kinds[] = {"none", "archive", "collection", "list", "unknown"};
         QStringList found;
         // Letter case varies on purpose of the check: a.pictavo and a.FILMAVO must still be
         // known. Each program accepts only its own archive and collection endings, and the list
         // file only in the image program.
         for (const char* name : {"a.PVARCHIVE", "a.fvArchive", "a.pictavo", "a.FILMAVO", "a.qvList"})
           found << kinds[int(StartModeOf(t.Form->variant(), {QString(name)}))];
         return found.join("|");
       }},
      {"list import items of menus and tool bars",
       "actContentAdd,actContentAddDirectory,-,actContentImportFromQVList|actSectionAdd,"
       "actSectionAddDirAsSection,actSectionAddRoot,actSectionAddRootRecurse,-,"
       "actSectionAddFromQVList|tool bar import|reachable",
       "actContentAdd,actContentAddDirectory|actSectionAdd,actSectionAddDirAsSection,"
       "actSectionAddRoot,actSectionAddRootRecurse||reachable",
       [](VariantTable& t) {
         TfrmMain& f = *t.Form;
         const QList<QAction*> menus = f.menuBar()->actions();
         QMenu* contentAdd = SubMenu(SubMenu(menus, "&Content")->actions(), "Add");
         QMenu* sectionAdd = SubMenu(SubMenu(menus, "&Section")->actions(), "Add");
         QAction* import = f.action("actContentImportFromQVList");
         // The movie program lacks the import in the Content menu, in popSectionAdd and on the
         // tool bar, but must keep it in these three places; that is why both columns end in
         // "reachable".
         const bool reachable = f.popContentAdd->actions().contains(import) &&
                                f.popTools->actions().contains(import) &&
                                sectionAdd->actions().contains(f.action("actSectionAddFromQVList"));
         return QStringList{Items(contentAdd->actions()), Items(f.popSectionAdd->actions()),
                            f.tbContents->actions().contains(import) ? "tool bar import" : "",
                            reachable ? "reachable" : "gone"}
             .join("|");
       }},
      {"quick editor on an entry without orientation, preview on", "Preview|Landscape|picture",
       "Simple|Landscape|no picture",
       [](VariantTable& t) {
         // Movie rows are 0 x 0: a calculation from them would give "Portrait".
         t.AddedRow(true, true);
         // Switched on in both programs, and the file is a real picture. An empty preview in the
         // movie column is thus the program's own choice and not a matter of the option or the
         // file.
         t.Form->FOptions.LoadPreview = true;
         // Selection and current row are set separately, and both are in place before the editor
         // is asked to show the entry.
         t.Form->lvContents->SetSelected(0, true);
         t.Form->lvContents->SetItemIndex(0);
         t.Form->ShowInQuickEditor();
         const TQuickEditor& q = t.Form->QuickEditorPane().Editor();
         return QStringList{q.pcQEdit->tabText(q.pcQEdit->currentIndex()),
                            q.cboOrientation->currentText(),
                            q.imgPreview->Picture().isNull() ? "no picture" : "picture"}
             .join("|");
       }},
      {"entry editor caption in its form", "Pictavo :: Entry Editor :: ", "Filmavo :: Entry Editor :: ",
       [](VariantTable& t) { return TfrmDLGNewEditor(t.Form->variant(), t.Form.get()).windowTitle(); }},
      {"edit command on an entry without orientation",
       "Hoardex :: Pictavo :: Edit: clip.mp4|Image Preview,General Properties,Advanced Properties,"
       "Muravo Properties,Tags|General Properties|Image Preview",
       "Pictavo: No Image Loaded, unable to calculate! / Hoardex :: Filmavo :: Edit: clip.mp4|"
       "General Properties,Advanced Properties,Tags|General Properties|Image Preview",
       [](VariantTable& t) {
         t.AddedRow(true, true);
         t.Form->lvContents->SetSelected(0, true);
         t.Form->lvContents->SetItemIndex(0);
         // Made before the command runs, because the command does not return while its dialog is
         // open; the watch has to be waiting by then.
         DialogWatch watch([](QWidget* w) {
           auto* editor = qobject_cast<TfrmDLGNewEditor*>(w);
           if (!editor) return QString("unexpected ") + w->metaObject()->className();
           // Drops what follows " - " in the title, which the table does not compare. Without such
           // a part indexOf gives -1, and left(-1) returns the whole title.
           const QString title = editor->windowTitle();
           // The first page is taken directly, not by way of the tree: in the movie program it
           // keeps its heading "Image Preview" although the tree has no node of that name.
           QLabel* heading = testsupport::child<QStackedWidget>(editor, "nbSelector")->widget(0)->findChild<QLabel*>();
           return QStringList{title.left(title.indexOf(" - ")), NodeTexts(testsupport::child<QTreeWidget>(editor, "tvSelector")),
                              testsupport::child<QTreeWidget>(editor, "tvSelector")->currentItem()->text(0),
                              heading ? heading->text() : "no heading"}
               .join("|");
         });
         testsupport::RunNamedCommand(*t.Form, "actContentEdit");
         return watch.Shown();
       }},
      {"settings dialog", "Hoardex :: Pictavo :: Settings|Scan Image/Other Properties ? |preview shown",
       "Hoardex :: Filmavo :: Settings|Scan Movie/Other Properties ? |preview hidden",
       [](VariantTable& t) {
         DialogWatch watch([](QWidget* w) {
           auto* dialog = qobject_cast<TfrmDLGOptions*>(w);
           if (!dialog) return QString("unexpected ") + w->metaObject()->className();
           // isVisibleTo tells whether the box would appear whenever the dialog does, so the
           // answer does not hang on the dialog being on screen. A box that is visible but
           // disabled counts as hidden.
           const bool shown = testsupport::child<QCheckBox>(dialog, "chkLoadPreview")->isVisibleTo(dialog) &&
                              testsupport::child<QCheckBox>(dialog, "chkLoadPreview")->isEnabled();
           return QStringList{dialog->windowTitle(), testsupport::child<QCheckBox>(dialog, "chkScanProperties")->text(),
                              shown ? "preview shown" : "preview hidden"}
               .join("|");
         });
         testsupport::RunNamedCommand(*t.Form, "actApplicationSettings");
         return watch.Shown();
       }},
      {"welcome screen", "Welcome to Pictavo|Welcome To Pictavo", "Welcome to Filmavo|Welcome To Filmavo",
       [](VariantTable& t) {
         DialogWatch watch([](QWidget* w) {
           auto* dialog = qobject_cast<TfrmDLGWelcomeScreen*>(w);
           if (!dialog) return QString("unexpected ") + w->metaObject()->className();
           return dialog->windowTitle() + "|" + testsupport::child<QLabel>(dialog, "Label1")->text();
         });
         t.Form->StartWithoutFile();
         return watch.Shown();
       }},
      {"new file wizard", "Pictavo :: New File Wizard|Pictavo Files (*.Pictavo)",
       "Pictavo :: New File Wizard|Pictavo Files (*.Pictavo)",
       [](VariantTable& t) {
         DialogWatch watch([](QWidget* w) {
           auto* wizard = qobject_cast<TfrmWizNew*>(w);
           if (!wizard) return QString("unexpected ") + w->metaObject()->className();
           // Both columns hold the same text: title and filter name Pictavo whichever program
           // opens the wizard.
           return wizard->windowTitle() + "|" + testsupport::child<TPathEdit>(wizard, "feFilename")->Filter();
         });
         testsupport::RunNamedCommand(*t.Form, "actFileNewWizard");
         return watch.Shown();
       }},
      {"browser on a movie file",
       "Pictavo: Bookmark section is empty! / Hoardex :: Pictavo: Unable to load image:  / Pictavo Browser",
       "Pictavo: Bookmark section is empty! / Hoardex :: Filmavo: Unable to load image:  / Pictavo Browser",
       [](VariantTable& t) {
         t.AddedRow(false);
         DialogWatch watch([](QWidget* w) {
           // A dialog of another class is reported by its class name, so a wrong one shows up in
           // the compared text and is still closed by the watch.
           auto* browser = qobject_cast<TfrmBrowser*>(w);
           if (!browser) return QString("unexpected ") + w->metaObject()->className();
           const QString title = browser->windowTitle();
           // The section holding the movie file: every entry is loaded as a picture.
           const auto found = testsupport::child<QListWidget>(browser, "lbSections")->findItems("Alpha", Qt::MatchExactly);
           if (found.isEmpty()) return title + " without the section";
           // Selecting the section makes the browser load the movie file as a picture, and the
           // warning comes up inside this very call. The watch was armed again before describing
           // the browser, so that box is answered too.
           testsupport::clickRow(browser, "lbSections", found.first()->listWidget()->row(found.first()));
           return title;
         });
         testsupport::RunNamedCommand(*t.Form, "actViewBrowser");
         return watch.Shown();
       }},
      {"version block", "Hoardex -Pictavo Module|Pictavo.exe|Pictavo.exe|1.0.1.344",
       "Hoardex -Filmavo Module|Filmavo.exe|Filmavo.exe|1.0.1.28",
       [](VariantTable& t) {
         // The block is read from the executable on disk and not from the window, so the variant's
         // program must have been built where Program() points.
         const TVersionInfo info(t.Program());
         return QStringList{info.StringValue("Comments"), info.StringValue("FileDescription"),
                            info.StringValue("InternalName"), info.FileVersionString()}
             .join("|");
       }},
  };
  for (const Row& row : rows) {
    // Probes add files, change options and even close the form, so each row gets a new window;
    // otherwise one row's leftovers would reach the next.
    NewWindow();
    // The variant is told by its address: V() refers to the one kMovieVariant object or to the
    // image program's.
    const char* expected = &V() == &kMovieVariant ? row.movie : row.image;
    // EXPECT lets the remaining rows run after a failure, so one run reports each cell that
    // differs. As std::string both texts are printed readably.
    EXPECT_EQ(row.probe(*this).toStdString(), std::string(expected)) << row.what;
  }
}

// Makes one run of the table per variant, so that each column is checked against its own program's
// window.
INSTANTIATE_FOR_EACH_VARIANT(VariantTable);

}  // namespace
