/*
 * Drives the scratch pad dialog the way a person would, pressing its tool buttons and giving
 * scripted answers to the file dialogs and message boxes that open. The answers are handed over
 * before the command runs, because a modal call returns only once it has been answered. The
 * fixture supplies a temporary folder, so a test can choose which paths really exist on disk;
 * loading, checking and exporting depend on that. Results are then read from the dialog's items,
 * its child file dialogs, or the file it wrote.
 */
#include "dialogs/dlgscratchmanager.h"

#include "collection/variant.h"
#include "dialog_answers.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QToolButton>

#include <sys/stat.h>

using namespace dlgtest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// The test framework builds a new fixture for each test, so files made by one test are not seen by
// the next, and the folder is removed when FDir is destroyed.
class DLGScratchManager : public ::testing::Test {
 protected:
  // A fatal check here keeps the test body from running with paths that lead nowhere.
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  // Only builds a name inside the folder. Tests use it alone when the file has to be missing, and
  // File() when it has to exist.
  QString Path(const QString& name) const { return FDir.filePath(name); }
  QString File(const QString& name) {
    WriteBytes(Path(name), "x");
    return Path(name);
  }
  // Makes the row both the current one and the only selected one, so a command acting on either
  // finds the same row.
  static void Select(TfrmDLGScratchManager& dlg, int row) {
    testsupport::child<QListWidget>(&dlg, "lbList")->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  QTemporaryDir FDir;
};

}  // namespace

TEST_F(DLGScratchManager, ShowScratchManagerAddsChosenFilesOnceAndGivesThemBackOnlyOnOk) {
  const QString a = File("a.jpg"), b = File("b.jpg");
  const struct {
    const char* button;
    QStringList after;
  } cases[] = {
      {"btnOK", {a, b}},
      {"btnCancel", {a}},
  };
  // The list starts as {a} and the file dialog returns a and b. OK gives {a, b} rather than {a, a,
  // b}, as a is already listed; Cancel leaves the caller's list at {a} although b had been added
  // in the dialog.
  for (const auto& c : cases) {
    QStringList list = {a};
    QString title, addTitle;
    // The second answer is used while the first is still running: the click on ToolButton1 opens
    // the file dialog and returns only after Choose has closed it. Then the first answer goes on
    // to press OK or Cancel.
    testsupport::AnswerChain chain({
        [&](QWidget* w) {
          title = w->windowTitle();
          testsupport::clickButton(w, "ToolButton1");
          testsupport::clickButton(w, c.button);
        },
        Choose({a, b}, &addTitle),
    });
    ShowScratchManager(kImageVariant, "Scratch Pad Manager", &list);
    EXPECT_EQ(chain.answered(), 2) << c.button;
    EXPECT_EQ(title, "Scratch Pad Manager");
    EXPECT_EQ(addTitle, "Add existing file(s)");
    EXPECT_EQ(list, c.after) << c.button;
  }
}

TEST_F(DLGScratchManager, FileDialogsCarryTheProgramsFilters) {
  const struct {
    const Variant* variant;
    QString add;
    QString list;
    QString exported;  // the typed name "out" with the default extension
  } cases[] = {
      {&kImageVariant, "Known Image Types (*.jpg *.jpeg *.png *.webp *.bmp *.jpe *.xbm)",
       "Image List Files (*.qvList)", "out.qvList"},
      {&kMovieVariant, "Known Movie Types (*.mp4 *.mpeg *.mpg *.avi *.mkv *.flv *.divx *.rm)",
       "M3U Playlist Files (*.m3u)", "out.m3u"},
  };
  for (const auto& c : cases) {
    TfrmDLGScratchManager dlg(*c.variant);
    // This file is never created, so the export below also shows that a row is written out without
    // its file having to exist.
    dlg.SetItems({Path("a.mp4")});
    QString loadTitle, exportTitle;
    // Cancelling is enough here, because the filters are read afterwards from the file dialog,
    // which stays a child of the manager.
    Answering({Cancel()}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
    Answering({Choose({Path("out")}, &exportTitle)}, [&] { testsupport::child<QToolButton>(&dlg, "btnSave")->click(); });
    Answering({[&](QWidget* w) {
                loadTitle = w->windowTitle();
                Cancel()(w);
              }},
              [&] { testsupport::child<QToolButton>(&dlg, "btnLoad")->click(); });
    EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgAdd")->nameFilters(), QStringList({c.add}));
    EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgImportQVList")->nameFilters(), QStringList({c.list}));
    EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgExportQVList")->nameFilters(), QStringList({c.list}));
    EXPECT_EQ(loadTitle, "Load existing list ...");
    EXPECT_EQ(exportTitle, "Export List to ...");
    // One row gives one line, and it ends in CR LF even though it is the last. Reading under
    // c.exported also proves that the extension was appended to the typed "out".
    EXPECT_EQ(ReadBytes(Path(c.exported)), (Path("a.mp4") + "\r\n").toUtf8()) << c.exported.toStdString();
  }
}

TEST_F(DLGScratchManager, ListFilesKeepOnlyLinesThatMayNameAFile) {
  const QString kept = File("kept.jpg");
  const QString gone = Path("gone.jpg");
  ASSERT_TRUE(QDir().mkpath(Path("folder")));
  // CR LF and LF lines; an empty line, a blank line, a folder, a device, a path ending in "/"
  // are no files; a missing file stays until the check removes it.
  WriteBytes(Path("l.qvList"), (kept + "\r\n\r\n" + Path("folder") + "\n   \n/dev/null\r\n" +
                                gone + "\r\n" + Path("folder") + "/\n" + kept)
                                   .toUtf8());
  // Loading replaces the old rows and keeps repeats, so x.jpg goes and kept.jpg appears twice.
  // Importing appends and skips paths already listed: gone.jpg is passed over, and the second
  // kept.jpg is a repeat of the one just added. The last line of the file has no line end and
  // still counts.
  const struct {
    const char* button;
    QStringList before;
    QStringList after;
  } cases[] = {
      {"btnLoad", {Path("x.jpg")}, {kept, gone, kept}},
      // Paths compare exactly: another letter case is another file here.
      {"btnImportIntoList", {gone, Path("KEPT.jpg")}, {gone, Path("KEPT.jpg"), kept}},
  };
  for (const auto& c : cases) {
    TfrmDLGScratchManager dlg(kImageVariant);
    dlg.SetItems(c.before);
    Answering({Choose(Path("l.qvList"))}, [&] { testsupport::clickButton(&dlg, c.button); });
    EXPECT_EQ(dlg.Items(), c.after) << c.button;
  }
}

TEST_F(DLGScratchManager, AListFileThatIsNotRegularIsReportedWithoutHanging) {
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // here does. The dialog therefore has to look at the kind of file before an ordinary open.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.qvList")).constData(), 0600), 0);
  TfrmDLGScratchManager dlg(kImageVariant);
  dlg.SetItems({Path("a.jpg")});
  QString warning;
  Answering({Choose(Path("pipe.qvList")), Warning(&warning)}, [&] { testsupport::child<QToolButton>(&dlg, "btnLoad")->click(); });
  EXPECT_TRUE(warning.contains("not a regular file")) << warning.toStdString();
  // A failed load leaves the earlier rows in place instead of emptying the list first.
  EXPECT_EQ(dlg.Items(), QStringList({Path("a.jpg")}));
}

TEST_F(DLGScratchManager, CheckRemovesRowsWithoutAFileAndSaysHowMany) {
  const QString a = File("a.jpg");
  ASSERT_TRUE(QDir().mkpath(Path("folder")));
  // Three paths are missing and one is a folder, which exists but does not count as a file, so 4
  // of the 5 rows go.
  const QStringList rows = {Path("m1.jpg"), a, Path("m2.jpg"), Path("folder"), Path("m3.jpg")};
  const struct {
    const char* answer;
    QStringList after;
    QString message;  // empty: none
  } cases[] = {
      {"Yes", {a}, "4 item(s) deleted!"},
      {"close", {a}, "4 item(s) deleted!"},
      {"No", rows, ""},
  };
  for (const auto& c : cases) {
    TfrmDLGScratchManager dlg(kImageVariant);
    dlg.SetItems(rows);
    QString question, message;
    std::vector<Answer> answers = {Asked(c.answer, &question)};
    // After "No" nothing is reported, so a message is awaited only where the case expects one.
    // "close" acts as Yes here, unlike in the sort question.
    if (!c.message.isEmpty()) answers.push_back(Message(&message));
    Answering(answers, [&] { testsupport::child<QToolButton>(&dlg, "btnCheck")->click(); });
    EXPECT_EQ(question, "Are you sure, this could delete entries?");
    EXPECT_EQ(dlg.Items(), c.after) << c.answer;
    EXPECT_EQ(message, c.message) << c.answer;
  }

  // With nothing to remove, the box shows its own wording instead of a count of 0.
  TfrmDLGScratchManager dlg(kImageVariant);
  dlg.SetItems({a});
  QString message;
  Answering({Asked("Yes"), Message(&message)}, [&] { testsupport::child<QToolButton>(&dlg, "btnCheck")->click(); });
  EXPECT_EQ(message, "No items were removed!");
}

TEST_F(DLGScratchManager, SortLastsUntilAnsweredOtherwiseOrARowMoves) {
  // The capital in C.jpg matters: the expected order b, C, d ignores letter case, while a plain
  // character comparison would put C first.
  const QString b = File("b.jpg"), d = File("d.jpg"), c = File("C.jpg"), a = File("a.jpg");
  TfrmDLGScratchManager dlg(kImageVariant);
  dlg.SetItems({d, b});
  QString question;
  Answering({Asked("Yes", &question)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton9")->click(); });
  EXPECT_EQ(question, "Sort list?");
  EXPECT_EQ(dlg.Items(), QStringList({b, d}));
  Answering({Choose(c)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
  EXPECT_EQ(dlg.Items(), QStringList({b, c, d})) << "a new row falls into its sorted place";

  // Moving row 0 down turns {b, c, d} into {c, b, d}. Were sorting still on, the next file, a.jpg,
  // would land first instead of last.
  Select(dlg, 0);
  testsupport::child<QToolButton>(&dlg, "ToolButton12")->click();
  EXPECT_EQ(dlg.Items(), QStringList({c, b, d}));
  Answering({Choose(a)}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
  EXPECT_EQ(dlg.Items(), QStringList({c, b, d, a})) << "moving ended sorting";

  // Sorting is switched on again and then ended by closing the question. 0.jpg would sort to the
  // top, so finding it last shows that the order is no longer kept.
  Answering({Asked("Yes")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton9")->click(); });
  Answering({Asked("close")}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton9")->click(); });
  Answering({Choose(File("0.jpg"))}, [&] { testsupport::child<QToolButton>(&dlg, "ToolButton1")->click(); });
  EXPECT_EQ(dlg.Items().last(), Path("0.jpg")) << "any answer but Yes ends sorting";
}

TEST_F(DLGScratchManager, ReplaceOffersTheRowsFileAndTakesTheChoiceWithoutADuplicateTest) {
  const QString a = File("a.jpg"), b = File("b.jpg");
  TfrmDLGScratchManager dlg(kImageVariant);
  dlg.SetItems({a, b});
  Select(dlg, 1);
  QString shownFolder;
  QStringList preset;
  // Starts as a value that is neither of the modes expected below, so the check passes only if the
  // answer really read the mode.
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  Answering({[&](QWidget* w) {
              auto* fd = qobject_cast<QFileDialog*>(w);
              ASSERT_NE(fd, nullptr);
              shownFolder = fd->directory().absolutePath();
              preset = fd->selectedFiles();
              mode = fd->fileMode();
              Choose(a)(w);
            }},
            [&] { testsupport::child<QToolButton>(&dlg, "ToolButton3")->click(); });
  EXPECT_EQ(shownFolder, QFileInfo(FDir.path()).absoluteFilePath());
  EXPECT_EQ(preset, QStringList({b}));
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  // Row 1 changes from b to a although row 0 already holds a, whereas adding would have skipped
  // it.
  EXPECT_EQ(dlg.Items(), QStringList({a, a}));
  // The mode has to be set back after a replace, or the next add could pick just one file.
  EXPECT_EQ(testsupport::child<QFileDialog>(&dlg, "dlgAdd")->fileMode(), QFileDialog::ExistingFiles) << "adding picks several again";
}
