// The three timers: command states, headers and caption every 750 ms; the entry total from the
// saved file every 5 s; and the automatic save with its conditions.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/actions.h"
#include "catalogue/busyscope.h"
#include "catalogue/commandcontext.h"
#include "widgets/guard.h"
#include "catalogue/longcommand.h"
#include "catalogue/stop.h"
#include "catalogue/window_fixture.h"
#include "widgets/headercontrol.h"
#include "catalogue/document_setup.h"
#include "support/commands.h"

using namespace windowtest;

namespace {

// Bits that are or-ed together to describe a window; WindowWith turns them into state. TreeSel
// takes effect only together with Tree, because the node it selects is made there. The other bits
// work independently, so a case can ask for combinations such as a selected section without an
// open file.
enum Have : unsigned {
  File = 1,         // a collection file is open
  Row = 2,          // lvContents has a selected row
  AllRow = 4,       // lvAll has a row, selected too
  AllPage = 8,      // the notebook shows lvAll
  Tree = 16,        // the section tree has a node
  TreeSel = 32,     // and it is selected
  Scratch = 64,     // the scratch pad holds a path
};

// A window in the given state, with a handler bound to every command so that the table alone
// decides.
std::unique_ptr<TfrmMain> WindowWith(unsigned have) {
  auto form = std::make_unique<TfrmMain>(kImageVariant);
  for (const TCommandDef* def : CommandTable()) {
    QAction* act = form->action(def->name);
    // A command without a handler stays disabled whatever its conditions say, which would hide the
    // table's verdict. Commands that already have a handler keep it; the others get one that does
    // nothing.
    if (!IsBound(act)) BindGuarded(act, "T", [] {});
  }
  // The name alone makes the collection count as open. Nothing is loaded from this path, so it
  // need not exist.
  if (have & File) form->Document().SetFileName("/tmp/none/x.Pictavo");
  // Both rows are added whatever the bits say, so without Row the section view has entries but no
  // selection. That is how a case tells commands needing rows from commands needing a selected
  // one.
  form->lvContents->Items().Add().SetFileName("a.jpg");
  form->lvContents->Items().Add().SetFileName("b.jpg");
  if (have & Row) form->lvContents->SetSelected(1, true);
  // The all-entries view has rows and a selection of its own. Row with AllPage but without AllRow
  // therefore shows an empty view while the hidden one still has a selection.
  if (have & AllRow) {
    form->lvAll->Items().Add().SetFileName("c.jpg");
    form->lvAll->SetSelected(0, true);
  }
  if (have & AllPage) form->nbList->setCurrentIndex(2);
  if (have & Tree) {
    form->Document().LoadSections({TSectionInfo{"Trips"}});
    if (have & TreeSel) form->tvSections->setCurrentItem(form->FindSectionNode("Trips"));
  }
  if (have & Scratch) form->FScratchPad << "/tmp/a.jpg";
  return form;
}

// Each case builds a fresh window, runs one tick and compares the listed commands. A command named
// in neither list is not checked for that case, so a new condition needs its commands added to the
// lists where it matters.
TEST(UpdateTimer, CommandStatesFollowTheConditions) {
  const struct {
    const char* name;
    unsigned have;
    std::vector<const char*> on, off;
  } cases[] = {
      {"nothing open", 0, {},
       {"actContentAdd", "actSelectAll", "actScratchPadClear", "actContentEdit", "actContentClear",
        "actReportSectionCount", "actSectionRename", "actScratchPadAssignToContent"}},
      {"scratch pad only", Scratch,
       {"actScratchPadClear", "actScratchPadSaveTo", "actScratchPadCopyTo", "actScratchPadZipFiles"},
       {"actScratchPadAssignToContent", "actContentAdd", "actScratchPadAddTo"}},
      {"file, nothing selected", File,
       {"actContentAdd", "actContentImportFromQVList", "actSectionAddFromQVList", "actViewBrowser",
        "actSelectAll", "actSelectInvert", "actContentClear", "actContentCheckExists"},
       {"actContentEdit", "actContentDelete", "actSelectNone", "actContentCopyTo",
        "actReportsMissingWrong", "actReportSectionCount", "actSectionRename", "actScratchPadClear"}},
      {"file, row selected in the section view", File | Row,
       {"actContentEdit", "actContentDelete", "actContentCopyTo", "actContentFav",
        "actScratchPadAddTo", "actSelectNone"},
       {"actReportsMissingWrong"}},
      {"file, all-entries view shown with a selected row", File | Row | AllRow | AllPage,
       {"actContentEdit", "actContentZipTo", "actSelectNone", "actReportsMissingWrong",
        "actReportsMissingReport"},
       {"actContentDelete", "actContentClear", "actContentCheckExists"}},
      {"selection only in a view that is not shown", File | Row | AllPage, {},
       {"actContentEdit", "actSelectNone", "actContentMoveTo"}},
      {"file and sections, none selected", File | Tree,
       {"actReportSectionCount", "actReportSectionSizeBytes", "actSectionSort", "actSectionScan"},
       {"actSectionRename", "actSectionMoveUp", "actScratchPadAssignToContent"}},
      {"file, selected section, scratch pad", File | Tree | TreeSel | Scratch,
       {"actSectionRename", "actSectionProperties", "actSectionToggleFav", "actSectionMoveDown",
        "actScratchPadAssignToContent"},
       {}},
      {"selected section and scratch pad without a file", Tree | TreeSel | Scratch,
       {"actScratchPadClear"}, {"actSectionRename", "actScratchPadAssignToContent", "actSectionSort"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = WindowWith(c.have);
    // Commands outside the table keep their state.
    form->action("actFileOpen")->setEnabled(false);
    // The tick is called directly instead of waiting for the timer, so the states checked below
    // come from exactly this call.
    form->tmrUpdateTimer();
    for (const char* name : c.on) EXPECT_TRUE(form->action(name)->isEnabled()) << name;
    for (const char* name : c.off) EXPECT_FALSE(form->action(name)->isEnabled()) << name;
    // Checked in both directions: a command switched off beforehand is not switched on by the
    // tick, and one that was on is not switched off, even with nothing open.
    EXPECT_FALSE(form->action("actFileOpen")->isEnabled());
    EXPECT_TRUE(form->action("actFileSave")->isEnabled());
  }
}

TEST(UpdateTimer, CommandsWithoutHandlersStayOff) {
  TfrmMain form(kImageVariant);
  form.Document().SetFileName("/tmp/none/x.Pictavo");
  form.tmrUpdateTimer();
  for (const char* name : {"actContentAdd", "actSelectAll", "actViewBrowser", "actFilterRefresh"}) {
    QAction* act = form.action(name);
    EXPECT_EQ(act->isEnabled(), IsBound(act)) << name;
  }
  EXPECT_TRUE(form.action("actSelectAll")->isEnabled());
}

TEST(UpdateTimer, WhileBusyOnlyHeadersAndCaptionChange) {
  auto form = WindowWith(File | Row);
  // Busy is set before the first tick. With a file and a selected row an idle tick would enable
  // actContentEdit, and the open file would enable pnlProject, so finding both off shows that the
  // tick left them out.
  form->SetBusy(true);
  form->tmrUpdateTimer();
  EXPECT_FALSE(form->action("actContentEdit")->isEnabled());
  EXPECT_FALSE(form->pnlProject->isEnabled());
  EXPECT_EQ(form->hdrContent->SectionText(1), "Selected: 1");
  EXPECT_EQ(form->windowTitle(), "Hoardex :: Pictavo - (x.Pictavo) ");
  form->SetBusy(false);
}

TEST(UpdateTimer, HeadersCountTreeViewAndSelection) {
  TfrmMain form(kImageVariant);
  // The counts exceed 999 so that the thousands separator appears in the header texts.
  QList<TSectionInfo> sections;
  for (int i = 0; i < 1234; ++i) sections.append(TSectionInfo{QString::number(i)});
  form.Document().LoadSections(sections);
  TListItems& items = form.lvContents->Items();
  for (int i = 0; i < 1300; ++i) items.Add().SetFileName(QString::number(i));
  form.tmrUpdateTimer();
  EXPECT_EQ(form.hdrCollection->SectionText(0), "Sections: 1,234");
  EXPECT_EQ(form.hdrContent->SectionText(0), "Items: 1,300");
  EXPECT_EQ(form.hdrContent->SectionText(1), "Nothing Selected");

  form.lvContents->SelectAll();
  // Taking 66 rows out of the 1,300 selected leaves 1,234, a number that differs from the item
  // count, so the two header sections can't be mixed up unnoticed.
  for (int i = 0; i < 66; ++i) form.lvContents->SetSelected(i, false);
  form.tmrUpdateTimer();
  EXPECT_EQ(form.hdrContent->SectionText(1), "Selected: 1,234");

  // The counts are those of the view that is shown.
  form.nbList->setCurrentIndex(1);
  // lvContents still holds its 1,300 rows and its selection, but page 1 shows another view, which
  // is empty. Both header texts must switch to that view's counts.
  form.tmrUpdateTimer();
  EXPECT_EQ(form.hdrContent->SectionText(0), "Items: 0");
  EXPECT_EQ(form.hdrContent->SectionText(1), "Nothing Selected");
}

using CaptionEachVariant = EachVariant<>;

// The caption holds the file name without its folder. The mark for unsaved changes is independent
// of the name, so all four combinations are listed, including the exact blanks: a named collection
// keeps a trailing blank after the bracket, and an unnamed one has none before the dash.
TEST_P(CaptionEachVariant, CaptionNamesTheFileAndTheUnsavedMark) {
  const QString file = "x" + V().CollectionExt;
  const struct {
    QString path;
    bool modified;
    QString caption;
  } cases[] = {
      {"", false, V().Title},
      {"/data/" + file, false, V().Title + " - (" + file + ") "},
      {"/data/" + file, true, V().Title + " - (" + file + ") - *"},
      {"", true, V().Title + "- *"},
  };
  // The program's display name is what window managers append to every window's title; the
  // collection's name belongs in the main window's caption only.
  const QString displayName = QGuiApplication::applicationDisplayName();
  // The cases share one window, so each sets both the name and the modified state. Without the
  // MarkUnmodified branch a mark set by an earlier case would carry over to a later one.
  for (const auto& c : cases) {
    Form->Document().SetFileName(c.path);
    if (c.modified)
      Form->Document().NoteEntryChanged();
    else
      Form->Document().MarkUnmodified();
    Form->tmrUpdateTimer();
    EXPECT_EQ(Form->windowTitle(), c.caption);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);
  }
}

INSTANTIATE_FOR_EACH_VARIANT(CaptionEachVariant);

TEST(UpdateTimer, PanesAndScanMarksFollowTheOpenCollection) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    auto form = WindowWith(open ? unsigned{File} : 0u);
    // The program's options and the collection's own are set to opposite values, so every check
    // mark shows which set it was taken from: the collection's while one is open, the program's
    // otherwise. For example, AutoTag is false in the program and true in the collection, so its
    // mark equals open.
    form->FOptions.ScanProperties = true;
    form->FOptions.AutoTag = false;
    form->FOptions.AutoFeatured = true;
    form->FOptions.AutoCaption = false;
    SetUpProperties(*form, [](rProperties& p) {
      rProjectOptions& project = p.Options;
      project.ScanProperties = false;
      project.AutoTag = true;
      project.AutoFeatured = false;
      project.AutoCaption = true;
    });
    form->tmrUpdateTimer();
    EXPECT_EQ(form->action("actScanProperties")->isChecked(), !open);
    EXPECT_EQ(form->action("actScanAutoTag")->isChecked(), open);
    EXPECT_EQ(form->action("actScanAutoFeatured")->isChecked(), !open);
    EXPECT_EQ(form->action("actScanAutoCaption")->isChecked(), open);
    EXPECT_EQ(form->pnlProject->isEnabled(), open);
    EXPECT_EQ(form->pnlContent->isEnabled(), open);
    // The quick editor's own switch (the content pane around it is off without a file).
    QWidget* qedit = form->pnlQEdit;
    // isEnabledTo leaves out the state of the named ancestor, so the result is the same with and
    // without a file. No row is selected yet, hence off.
    EXPECT_FALSE(qedit->isEnabledTo(form->pnlContent));

    // The quick editor takes exactly one selected row.
    form->lvContents->SetSelected(0, true);
    form->tmrUpdateTimer();
    EXPECT_TRUE(qedit->isEnabledTo(form->pnlContent));
    // This adds to the selection instead of replacing it: rows 0 and 1 are now both selected, one
    // too many for the quick editor.
    form->lvContents->SetSelected(1, true);
    form->tmrUpdateTimer();
    EXPECT_FALSE(qedit->isEnabledTo(form->pnlContent));
  }
}

// Minutes become milliseconds in an int. 35791 minutes give 2,147,460,000 ms, just below INT_MAX
// (2,147,483,647); 35792 would give 2,147,520,000 and is held at INT_MAX instead of overflowing to
// a negative interval.
TEST(AutoSaveInterval, ZeroOrLessStopsTheTimerAndHugeValuesAreCapped) {
  const struct {
    int minutes;
    bool active;
    int interval;
  } cases[] = {
      {0, false, 0},         {-1, false, 0},          {1, true, 60000},
      {35791, true, 2147460000}, {35792, true, INT_MAX}, {INT_MAX, true, INT_MAX},
  };
  for (const auto& c : cases) {
    TfrmMain form(kImageVariant);
    form.SetAutoSaveInterval(c.minutes);
    EXPECT_EQ(form.tmrAutoSave->isActive(), c.active) << c.minutes;
    // The interval matters only while the timer runs; for a stopped one the table's 0 is a
    // placeholder and is not compared.
    if (c.active) {
      EXPECT_EQ(form.tmrAutoSave->interval(), c.interval) << c.minutes;
    }
  }
}

// --- The entry total from the saved file ---

// Sets the file's modification time back, so that only its content tells it was changed.
void SetModified(const QString& path, const timespec& when) {
  // utimensat takes the access time first and the modification time second; both get the same
  // value. A failed assertion in this helper marks the test as failed but returns only from the
  // helper, so the caller goes on.
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

timespec Modified(const QString& path) {
  // The word struct is needed because the function stat hides the type of the same name. The
  // braces zero the structure, so a failed call returns time zero along with the recorded failure.
  struct stat info {};
  EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
  return info.st_mtim;
}

// Rewrites bytes in place: same file, same size.
void Patch(const QString& path, const QByteArray& from, const QByteArray& to) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Reading everything leaves the position at the end of the file, hence the seek before the
  // write. Only the first match is replaced.
  const QByteArray bytes = file.readAll();
  const qsizetype at = bytes.indexOf(from);
  ASSERT_GE(at, 0);
  // With unequal lengths the write would run over the bytes that follow or leave old ones behind,
  // and could change the file's size, which the caller needs to stay the same.
  ASSERT_EQ(from.size(), to.size());
  file.seek(at);
  // The file is flushed and closed when it goes out of scope here. A caller can therefore set the
  // modification time afterwards without a late write changing it again.
  file.write(to);
}

using HeaderEachVariant = EachVariant<>;

// The steps build on each other and their order matters. The total starts at 4, of which Home has
// 1 and Trips 3. The patch raises Home to 5, which makes 8 once the file is read again, and
// removing Home leaves 3.
TEST_P(HeaderEachVariant, HeaderTotalIsCountedAgainOnlyWhenTheSavedFileChanges) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->tmrUpdateHeaderTimer();
  THeaderControl* header = Form->hdrCollection;
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  EXPECT_EQ(header->SectionText(1), "4" + V().CollectionTotalSuffix);

  // The 750 ms refresh and the 5 s tick write the section count in one form.
  Form->tmrUpdateTimer();
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(0), "Sections: 2");
  EXPECT_EQ(header->SectionText(1), "4" + V().CollectionTotalSuffix);

  // A change that leaves the file's identity, size and time alone is not seen: the file was
  // not read again.
  const timespec before = Modified(FileName);
  Patch(FileName, "[Home]\r\nCount=1", "[Home]\r\nCount=5");
  SetModified(FileName, before);
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(1), "4" + V().CollectionTotalSuffix);

  // A newer time is.
  SetModified(FileName, {before.tv_sec + 1, before.tv_nsec});
  // The content is still that of the patch; only the time has moved by a second. The total going
  // from 4 to 8 shows that the time alone is enough to cause a new count.
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(1), "8" + V().CollectionTotalSuffix);

  // So is a change of the section list.
  Form->Document().RemoveSection("Home");
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(0), "Sections: 1");
  EXPECT_EQ(header->SectionText(1), "3" + V().CollectionTotalSuffix);

  // Without a collection there is no total: the closed one's is not shown as if it were open.
  Form->Document().MarkUnmodified();
  testsupport::RunNamedCommand(*Form, "actFileNew");
  Form->tmrUpdateTimer();
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(0), "Sections: 0");
  EXPECT_EQ(header->SectionText(1), "");
  // Opened again, the same file is counted again.
  Form->LoadCollection(FileName);
  // The file itself has not changed since it was last counted, so a total remembered beyond the
  // closing would wrongly suppress this count. The total is 8 again because Home is still in the
  // file: it was removed from the open document only.
  Form->tmrUpdateHeaderTimer();
  EXPECT_EQ(header->SectionText(1), "8" + V().CollectionTotalSuffix);
}

INSTANTIATE_FOR_EACH_VARIANT(HeaderEachVariant);

// --- Automatic save ---

bool AutoSaveStatus(const QString& text) {
  // Anchored at both ends, with at least one character required between the brackets; what that
  // text says is left open because it differs from run to run.
  static const QRegularExpression pattern("^Auto Saved \\[ .+ \\]$");
  return pattern.match(text).hasMatch();
}

// The first case changes nothing and must save. Each of the others breaks a single condition, so a
// save there points to the condition that is not respected.
TEST_F(WindowTest, AutoSaveActsOnlyWhenEveryConditionHolds) {
  const struct {
    const char* name;
    std::function<void(TfrmMain&)> setUp;
    bool saves;
  } cases[] = {
      {"every condition holds", [](TfrmMain&) {}, true},
      {"automatic saving off", [](TfrmMain& f) { f.FOptions.EnableAutoSave = false; }, false},
      {"busy", [](TfrmMain& f) { f.SetBusy(true); }, false},
      {"section tree off", [](TfrmMain& f) { f.tvSections->setEnabled(false); }, false},
      {"section view off", [](TfrmMain& f) { f.lvContents->setEnabled(false); }, false},
      {"not modified", [](TfrmMain& f) { f.Document().MarkUnmodified(); }, false},
      {"no file name", [](TfrmMain& f) { f.Document().SetFileName(QString()); }, false},
  };
  WriteCollection();
  // The collection is written once, before the loop, so whatever a case saves is still on disk for
  // the next. The window, in contrast, is new each time, which keeps a disabled view or a
  // switched-off option from reaching later cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    Form->LoadCollection(FileName);
    ClickSection("Trips");
    // The titles differ because the first case leaves Title=Saved in the file. If the other cases
    // used the same title, the search below would find it and report a save that did not happen.
    SetUpProperties(*Form, [&](rProperties& p) { p.Title = c.saves ? "Saved" : "Unsaved"; });
    Form->Document().NoteEntryChanged();
    Form->SetStatus("before");
    // Runs after the document was marked as changed; done earlier, the effect of the "not
    // modified" case would be undone.
    c.setUp(*Form);
    Form->tmrAutoSaveTimer();
    // Reads the path kept by the fixture, not the document's, so the check also works for the case
    // that clears the document's file name.
    const bool saved = ReadBytes(FileName).contains("Title=" + Form->Document().Properties().Title.toUtf8());
    EXPECT_EQ(saved, c.saves);
    EXPECT_EQ(AutoSaveStatus(Form->StatusText()), c.saves) << Form->StatusText().toStdString();
    if (c.saves) {
      EXPECT_FALSE(Form->Document().Modified());
    }
    Form->SetBusy(false);
  }
}

TEST_F(WindowTest, AutoSaveWaitsForARunningCommandAndAnOpenDialog) {
  WriteCollection();
  Form->LoadCollection(FileName);
  ClickSection("Trips");
  // The title serves as a marker: it reaches the file only through a save, so searching for it
  // shows whether one took place.
  SetUpProperties(*Form, [&](rProperties& p) { p.Title = "Later"; });
  Form->Document().NoteEntryChanged();

  {
    // A command stopped by the person leaves the window idle while it still runs.
    TBusyScope busy(*Form);
    TCommandContext context(*Form);
    actStopExecute(context);
    // Confirms that the stop has cleared the busy state although the scope is still alive. The
    // tick below is therefore held back by the running command and not by the busy check.
    ASSERT_TRUE(Form->Idle());
    Form->tmrAutoSaveTimer();
    EXPECT_TRUE(Form->Document().Modified());
  }
  {
    // The long command ends with this block, so it can't be what holds back the tick inside the
    // dialog further down.
    TLongCommand running(*Form);
    Form->tmrAutoSaveTimer();
    EXPECT_TRUE(Form->Document().Modified());
  }

  bool modifiedInDialog = false;
  // The handler runs while exec() is blocking, which is the only moment at which the dialog is
  // open. It notes the state for checking later and rejects the dialog so that exec() returns.
  testsupport::ModalAnswer answer([&](QWidget* dialog) {
    Form->tmrAutoSaveTimer();
    modifiedInDialog = Form->Document().Modified();
    static_cast<QDialog*>(dialog)->reject();
  });
  QDialog dialog(Form.get());
  dialog.exec();
  // modifiedInDialog starts as false, so both checks are needed to show that the handler ran and
  // that the tick left the document unsaved.
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(modifiedInDialog);
  EXPECT_FALSE(ReadBytes(FileName).contains("Title=Later"));

  // With nothing in the way it saves.
  Form->tmrAutoSaveTimer();
  // This save also proves that the other conditions held all along, so the earlier ticks were
  // stopped by the command or the dialog alone.
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_TRUE(ReadBytes(FileName).contains("Title=Later"));
  EXPECT_TRUE(AutoSaveStatus(Form->StatusText()));
}

}  // namespace
