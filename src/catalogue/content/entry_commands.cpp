// The group edits of the selected entries (fields, style, tags, favourite mark) and the scan
// that reads their file facts again. They change rows and entry keys, never files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/collectionfile.h"
#include "catalogue/longrun.h"
#include "catalogue/mainwindow.h"
#include "collection/imageinfo.h"
#include "collection/tagpieces.h"
#include "dialogs/colorbutton.h"
#include "dialogs/dlgsetfields.h"
#include "dialogs/dlgstyle.h"
#include "dialogs/dlgtags.h"
#include "shared/boxes/boxes.h"
#include "shared/colors.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "collection/collectionkeys.h"

namespace {

void SetSubItem(TListItem& row, int index, const QString& value) {
  while (row.SubItems.size() <= index) row.SubItems << QString();
  row.SubItems[index] = value;
}

// The tags of a merge: the ticked ones, then the row's own, each a piece between commas,
// upper-cased, each once.
QString MergedTags(const QStringList& ticked, const QString& own) {
  return TagsOf(QStringList(ticked) << own).join(QLatin1Char(','));
}

}  // namespace

void TfrmMain::actContentSetFieldsExecute() {
  TfrmDLGSetFields dialog(this);
  if (dialog.exec() == QDialog::Accepted) {
    TEntryListView* view = CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(*this);
    // The progress bar runs over every row of the list, selected or not.
    TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
    run.SetCount(items.Count());
    const TSetFieldsValues values = dialog.Values();
    const struct {
      const std::optional<QString>& value;
      const QString& key;
    } fields[] = {
        {values.Featured, ckey::kFeatured},
        {values.Keywords, ckey::kKeywords},
        {values.ColorKey, ckey::kColorKey},
    };
    for (int i = 0; i < items.Count(); ++i) {
      run.Step(i);
      if (view->Selected(i) && values.Publisher)
        SetSubItem(items[i], entryrow::kPublisher, *values.Publisher);
      // The row is written first: that gives a GUID-less row the GUID that names its section.
      PropagateRow(view, i);
      if (view->Selected(i) && !Document().FileName().isEmpty()) {
        const QString entry = EntrySectionName(items[i]);
        for (const auto& field : fields)
          if (field.value)
            file.File().WriteString(entry, field.key, *field.value);
      }
      run.Tick();
    }
    FCurrentItemIndex = -1;
  }
  AutoRebuildFilter();
}

void TfrmMain::actContentSetStyleExecute() {
  TfrmDLGStyle dialog(this);
  dialog.cbFGColor->SetButtonColor(clWindowText);
  dialog.cbBGColor->SetButtonColor(clWindow);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString fore = ColorToString(dialog.cbFGColor->ButtonColor());
  const QString back = ColorToString(dialog.cbBGColor->ButtonColor());
  TEntryListView* view = CurrentListView();
  TCollectionScope file(*this);
  TLongRun run(*this, TLongRun::kKeepStop);
  for (int i = 0; i < view->Items().Count(); ++i) {
    if (view->Selected(i)) {
      SetSubItem(view->Items()[i], entryrow::kForeColor, fore);
      SetSubItem(view->Items()[i], entryrow::kBackColor, back);
    }
    PropagateRow(view, i);
    run.Tick();
  }
}

void TfrmMain::actContentClearStyleExecute() {
  if (Ask(QStringLiteral("This will clear the set style(s), are you sure?")) == 7) return;
  TEntryListView* view = CurrentListView();
  TCollectionScope file(*this);
  TLongRun run(*this, TLongRun::kKeepStop);
  for (int i : view->SelectedRows()) {
    SetSubItem(view->Items()[i], entryrow::kForeColor, QStringLiteral("clWindowText"));
    SetSubItem(view->Items()[i], entryrow::kBackColor, QStringLiteral("clWindow"));
    PropagateRow(view, i);
    run.Tick();
  }
}

void TfrmMain::actContentSetTagsExecute() {
  TfrmDLGTags dialog(this);
  dialog.FormCreate(Document().TagCloud(), FGlobalTags);
  if (dialog.exec() == QDialog::Accepted) {
    const bool overwrite =
        Ask(QStringLiteral("Would you like to overwrite tags, or merge?\r\nYes for Overwrite, No "
                           "for Merge Tags.")) == 6;
    const QStringList ticked = dialog.CheckedTags();
    TEntryListView* view = CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(*this);
    TLongRun run(*this, TLongRun::kEntries | TLongRun::kKeepStop);
    run.SetCount(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
      run.Step(i);
      if (!view->Selected(i)) continue;
      // Each row gets the ticked tags and, in a merge, its own: never those of the rows before.
      const QString tags = overwrite ? TagsOf(ticked).join(QLatin1Char(','))
                                     : MergedTags(ticked, SubItem(items[i], entryrow::kTags));
      SetSubItem(items[i], entryrow::kTags, tags);
      PropagateRow(view, i);
      run.Tick();
    }
    Document().NoteEntryChanged();
    run.Reset();
    FCurrentItemIndex = -1;
  }
  AutoRebuildFilter();
}

void TfrmMain::actContentFavExecute() {
  TEntryListView* view = CurrentListView();
  const int index = SelectedRow(view);
  if (index < 0) return;
  TListItem& row = view->Items()[index];
  row.ImageIndex = row.ImageIndex == kEntryImageFavourite ? kEntryImageNormal : kEntryImageFavourite;
  PropagateRow(view, index);
}

bool TfrmMain::RefreshRowFacts(TListItem& row) {
  const QString path = EntryFilePath(row);
  if (!IsExistingFile(path)) return false;
  FImageProperty facts;
  try {
    GetImageInfo(path, facts);
  } catch (const std::exception&) {
    return false;
  }
  // A file that could not be read leaves its row as it was.
  if (facts.FileSize < 0 || facts.MD5.isEmpty() || facts.MD5 == QLatin1String("Error!") ||
      facts.Width < 0 || facts.Height < 0)
    return false;
  SetSubItem(row, entryrow::kSize, FormatThousands(facts.FileSize) + QStringLiteral(" bytes"));
  SetSubItem(row, entryrow::kWidth, FormatThousands(facts.Width) + QStringLiteral("px"));
  SetSubItem(row, entryrow::kHeight, FormatThousands(facts.Height) + QStringLiteral("px"));
  SetSubItem(row, entryrow::kMD5, facts.MD5);
  return true;
}

void TfrmMain::actContentScanPropertiesExecute() {
  TEntryListView* view = CurrentListView();
  const int selected = view->SelCount();
  if (selected == 0) return;
  TListItems& items = view->Items();
  TCollectionScope file(*this);
  {
    TLongRun run(*this, TLongRun::kEntries | TLongRun::kBusy);
    run.SetCount(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
      if (!view->Selected(i)) continue;
      run.Show(i);
      const QString path = EntryFilePath(items[i]);
      run.Status(QStringLiteral("Reading File... [") + path + QStringLiteral("] for it's properties"));
      if (run.Stopped()) break;
      run.Pace();
      if (!RefreshRowFacts(items[i])) continue;
      PropagateRow(view, i);
      run.Tick();
    }
  }
  SetStatus(QStringLiteral("Finished reading properties for [") + FormatThousands(selected) +
            QStringLiteral("] selected items."));
}
