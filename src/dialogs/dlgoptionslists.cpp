// The settings dialog's list editor: one of the four suite-wide lists at a time, edited in its
// file. Entries compare ignoring case; global tags are kept in capitals.
#include "dialogs/dlgoptions.h"

#include "collection/variant.h"
#include "dialogs/formrows.h"
#include "dialogs/toolbuttons.h"
#include "dialogs/listfiles.h"
#include "dialogs/listrows.h"
#include "platform/errors.h"
#include "shared/boxes/askbox.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"
#include "shared/textutils.h"
#include "widgets/guard.h"
#include "widgets/selectorpages.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// PickListFile and ToolButton4Click both hand this filter to their dialogs, so what can be picked
// for loading and what can be saved show the same kinds of file.
const QString kListFilter = QStringLiteral("Text Files (*.txt *.lst *.qvList)");

// The lines of a list file; a missing file is an empty list. Raises EInOutError with the
// reader's message when the file is there but cannot be read.
QStringList ReadListOrRaise(const QString& fileName) {
  QStringList lines;
  const TListFileRead read = ReadListFile(fileName, lines);
  // Only Failed throws; any other status returns the lines gathered, so callers never need to look
  // at the status themselves.
  if (read.Status == TListFileStatus::Failed) throw EInOutError(read.Message);
  return lines;
}

}  // namespace

QWidget* TfrmDLGOptions::MakeListEditorPage() {
  QVBoxLayout* layout = nullptr;
  pgListEditor = MakeHeadedPage("pgListEditor", QStringLiteral("List Editor"), layout);
  cboCatSelector = new QComboBox(pgListEditor);
  cboCatSelector->setObjectName("cboCatSelector");
  // The row number picked here becomes FCategoryIndex, which indexes FListFiles. The order of
  // these names must therefore match the order of the files, or one list would be loaded from and
  // saved over another's file.
  cboCatSelector->addItems({QStringLiteral("Featured"), QStringLiteral("Keywords"),
                            QStringLiteral("Publishers"), QStringLiteral("Global Tags")});
  // Choosing the row already shown reloads its file, so a click counts as much as a change.
  connect(cboCatSelector, &QComboBox::activated, this,
          [this] { Guarded(&TfrmDLGOptions::cboCatSelectorChange); });
  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("List/Category Selector : "), cboCatSelector);
  layout->addLayout(rows);

  tbListManager = new QToolBar(pgListEditor);
  tbListManager->setObjectName("tbListManager");
  tbListManager->setIconSize(QSize(16, 16));
  AddToolButtons<TfrmDLGOptions>(
      tbListManager, this, FVariant.DialogTitle,
      {
          {ToolButton1, "ToolButton1", nullptr,
           ToolIcon(this, "document-open", QStyle::SP_DialogOpenButton),
           &TfrmDLGOptions::ToolButton1Click},
          {ToolButton2, "ToolButton2", nullptr,
           ToolIcon(this, "document-import", QStyle::SP_FileDialogContentsView),
           &TfrmDLGOptions::ToolButton2Click},
          {ToolButton4, "ToolButton4", nullptr,
           ToolIcon(this, "document-save-as", QStyle::SP_DialogSaveButton),
           &TfrmDLGOptions::ToolButton4Click},
          {ToolButton6, "ToolButton6", nullptr,
           ToolIcon(this, "list-add", QStyle::SP_FileDialogNewFolder),
           &TfrmDLGOptions::ToolButton6Click},
          {ToolButton8, "ToolButton8", nullptr,
           ToolIcon(this, "document-edit", QStyle::SP_FileDialogDetailedView),
           &TfrmDLGOptions::ToolButton8Click},
          {ToolButton9, "ToolButton9", nullptr,
           ToolIcon(this, "list-remove", QStyle::SP_DialogDiscardButton),
           &TfrmDLGOptions::ToolButton9Click},
          {ToolButton11, "ToolButton11", nullptr,
           ToolIcon(this, "view-sort-ascending", QStyle::SP_FileDialogListView),
           &TfrmDLGOptions::ToolButton11Click},
      });
  layout->addWidget(tbListManager);

  lbList = new QListWidget(pgListEditor);
  lbList->setObjectName("lbList");
  lbList->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(lbList, 1);
  return pgListEditor;
}

// Runs a member handler inside RunGuarded under the dialog's title, so an EInOutError thrown by
// ReadListOrRaise is raised within the guard and not straight into Qt's signal delivery.
void TfrmDLGOptions::Guarded(void (TfrmDLGOptions::*handler)()) {
  RunGuarded(FVariant.DialogTitle, [this, handler] { (this->*handler)(); });
}

// The result depends on the list shown at the time of the call: "beach" becomes "BEACH" under
// Global Tags and stays "beach" under the others.
QString TfrmDLGOptions::Normalised(const QString& text) const {
  const QString trimmed = TrimControl(text);
  return ShowsGlobalTags() ? AsciiUpper(trimmed) : trimmed;
}

void TfrmDLGOptions::cboCatSelectorChange() {
  const int chosen = cboCatSelector->currentIndex();
  // The save must come before FCategoryIndex changes, because SaveShownList picks its file by that
  // index; the other way round, the old rows would go into the new list's file. -1 means no list
  // has been shown yet. Choosing the row already shown skips the save, so unsaved edits give way
  // to what the file holds.
  if (chosen != FCategoryIndex && FCategoryIndex != -1) SaveShownList();
  FCategoryIndex = chosen;
  LoadShownList();
  if (selector->CurrentPage() == pgListEditor) lbList->setFocus();
}

// Empties and locks the editor first and unlocks it only after a good read. If ReadListOrRaise
// throws, the rows stay empty and disabled and FListReadable stays false, which keeps
// SaveShownList from writing that emptiness over the file. A missing file reads as an empty list
// and can be edited.
void TfrmDLGOptions::LoadShownList() {
  lbList->clear();
  FListReadable = false;
  lbList->setEnabled(false);
  tbListManager->setEnabled(false);
  if (FCategoryIndex < 0 || FCategoryIndex >= lcCount) return;
  SetRowTexts(lbList, ReadListOrRaise(FListFiles[FCategoryIndex]));
  FListReadable = true;
  lbList->setEnabled(true);
  tbListManager->setEnabled(true);
}

// A list that could not be read is not written: its file keeps what it holds.
void TfrmDLGOptions::SaveShownList() {
  if (!FListReadable || FCategoryIndex < 0 || FCategoryIndex >= lcCount) return;
  // Bound before the rows are built, so the read for global tags and the write below use the same
  // file.
  const QString& fileName = FListFiles[FCategoryIndex];
  QStringList rows = RowTexts(lbList);
  if (ShowsGlobalTags()) {
    // Tags are only ever added here: the file keeps a tag removed from the rows, since the
    // main window and the other programs add tags to it as they meet them.
    QStringList stored = ReadListOrRaise(fileName);
    // Holds the file's tags in capitals for comparing only; the file's own lines are kept as
    // written. With "beach" in the file and rows BEACH and SUNSET, only SUNSET is appended and
    // "beach" stays as it is.
    QSet<QString> known;
    for (const QString& tag : stored) known.insert(AsciiUpper(tag));
    for (const QString& row : rows) {
      const QString tag = AsciiUpper(TrimControl(row));
      if (tag.isEmpty() || known.contains(tag)) continue;
      stored << tag;
      // Recording the tag at once stops a second row with the same text from being appended again.
      known.insert(tag);
    }
    rows = stored;
  }
  SaveListFile(fileName, rows);
  // Reached only when nothing above threw, so the flag is not set by a failed read of the stored
  // tags.
  FListFilesWritten = true;
}

// Only the list on show needs saving here, since cboCatSelectorChange saves each list as it is
// left. The dialog closes only when RunGuarded returns true; otherwise it stays open with its
// rows.
void TfrmDLGOptions::accept() {
  if (RunGuarded(FVariant.DialogTitle, [this] { SaveShownList(); })) QDialog::accept();
}

// Returns false on cancel and leaves lines untouched. A picked file without lines still returns
// true, so callers go on with an empty list. The dialog is made once and reused.
bool TfrmDLGOptions::PickListFile(QStringList& lines) {
  if (!dlgOpen)
    dlgOpen = MakeFileDialog(this, "dlgOpen", QStringLiteral("Open Existing List File"),
                             kListFilter, QFileDialog::ExistingFile);
  const QStringList files = ChooseFiles(dlgOpen);
  if (files.isEmpty()) return false;
  lines = ReadListLines(files.first());
  return true;
}

// Cancelling and entering something that normalises to nothing both return false, so callers stop
// without a message in either case.
bool TfrmDLGOptions::AskEntry(const QString& prompt, const QString& preset, QString& entry) {
  bool ok = false;
  const QString answer = QInputDialog::getText(this, FVariant.DialogTitle, prompt,
                                               QLineEdit::Normal, preset, &ok);
  if (!ok) return false;
  entry = Normalised(answer);
  return !entry.isEmpty();
}

// Replaces the rows in the widget only; the list's own file is written later by SaveShownList. For
// global tags that save merely adds, so tags replaced here stay in the file.
void TfrmDLGOptions::ToolButton1Click() {
  if (Ask(QStringLiteral("This will replace the list/category contents, are you sure?")) ==
      TfrmAsk::AskNo)
    return;
  QStringList lines;
  if (!PickListFile(lines)) return;
  if (!ShowsGlobalTags()) {
    SetRowTexts(lbList, lines);
    return;
  }
  // Cleared only after a file was picked and read, so a cancelled pick keeps the rows.
  lbList->clear();
  QStringList tags;
  for (const QString& line : lines) tags << Normalised(line);
  // QString() compares equal to any empty string, so this drops each line that normalised to
  // nothing.
  tags.removeAll(QString());
  AppendMissing(lbList, tags, TRowMatch::IgnoreCase);
}

// Merges a file into the rows. Here the lines are normalised for whichever list is shown, while
// ToolButton1Click takes them unchanged except for global tags.
void TfrmDLGOptions::ToolButton2Click() {
  QStringList lines;
  if (!PickListFile(lines)) return;
  QStringList entries;
  for (const QString& line : lines) entries << Normalised(line);
  entries.removeAll(QString());
  AppendMissing(lbList, entries, TRowMatch::IgnoreCase);
}

// Exports the rows to a file of the user's choice. This is not the list's regular save, so
// FListFilesWritten is left alone.
void TfrmDLGOptions::ToolButton4Click() {
  if (!dlgSave)
    dlgSave = MakeFileDialog(this, "dlgSave", QStringLiteral("Save List As"), kListFilter,
                             QFileDialog::AnyFile, QStringLiteral(".txt"));
  const QStringList files = ChooseFiles(dlgSave);
  if (!files.isEmpty()) SaveListFile(files.first(), RowTexts(lbList));
}

void TfrmDLGOptions::ToolButton6Click() {
  QString entry;
  if (!AskEntry(QStringLiteral("Enter Entry:"), QString(), entry)) return;
  // The test ignores case, so "Beach" is refused when "beach" is already a row.
  if (HoldsText(lbList, entry, TRowMatch::IgnoreCase)) {
    ShowWarning(FVariant.DialogTitle, QStringLiteral("This would've created a duplicate entry!"));
    return;
  }
  AppendRow(lbList, entry);
}

// The edited row takes part in the duplicate test: confirming it unchanged is refused too.
void TfrmDLGOptions::ToolButton8Click() {
  const int row = SelectedRow(lbList);
  if (row < 0) return;
  QString entry;
  if (!AskEntry(QStringLiteral("Edit Entry:"), lbList->item(row)->text(), entry)) return;
  if (HoldsText(lbList, entry, TRowMatch::IgnoreCase)) {
    ShowWarning(FVariant.DialogTitle, QStringLiteral("This would've created a duplicate entry!"));
    return;
  }
  lbList->item(row)->setText(entry);
}

// Removes rows from the widget only. Under Global Tags the file keeps a deleted tag, so it is back
// when the list is next loaded.
void TfrmDLGOptions::ToolButton9Click() {
  const int count = SelectedCount(lbList);
  if (count == 0) return;
  const QString question =
      QStringLiteral("Are you sure this will delete [%1] entries?").arg(count);
  if (Ask(question) != TfrmAsk::AskNo) DeleteSelectedRows(lbList);
}

// Once: entries added later go to the end.
void TfrmDLGOptions::ToolButton11Click() { lbList->sortItems(); }
