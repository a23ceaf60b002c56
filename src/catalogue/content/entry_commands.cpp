// The group edits of the selected entries (fields, style, tags, favourite mark) and the scan
// that reads their file facts again. They change rows and entry keys, never files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/handlers.h"
#include "catalogue/content/row_facts.h"
#include "catalogue/content/row_propagation.h"
#include "catalogue/longrun.h"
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

// The tags of a merge: the ticked ones, then the row's own, each a piece between commas,
// upper-cased, each once.
QString MergedTags(const QStringList& ticked, const QString& own) {
  return TagsOf(QStringList(ticked) << own).join(QLatin1Char(','));
}

}  // namespace

void actContentSetFieldsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TfrmDLGSetFields dialog(window.DialogParent());
  if (dialog.exec() == QDialog::Accepted) {
    TEntryListView* view = window.CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(window);
    // An edit waiting in the quick editor reaches its entry first, so the ticked fields win; only
    // an edit: what it was merely filled with would add keys (an orientation from the row's
    // sizes among them) to an entry the command leaves alone.
    window.ForgetCurrentItem();
    window.WriteBackQuickEditor();
    // The progress bar runs over every row of the list, selected or not.
    TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop);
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
      if (view->Selected(i) && values.Publisher) items[i].SetPublisher(*values.Publisher);
      // The row is written first: that gives a GUID-less row the GUID that names its section.
      PropagateRow(window, view, i);
      if (view->Selected(i) && !context.Document().FileName().isEmpty()) {
        const QString entry = EntrySectionName(items[i]);
        for (const auto& field : fields)
          if (field.value)
            file.File().WriteString(entry, field.key, *field.value);
      }
      run.Tick();
    }
    // The editor would show the old values and drop whatever is typed into it next.
    window.ClearQuickEditor();
    window.ForgetCurrentItem();
  }
  window.AutoRebuildFilter();
}

void actContentSetStyleExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TfrmDLGStyle dialog(window.DialogParent());
  dialog.SetColors(clWindowText, clWindow);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString fore = ColorToString(dialog.ForegroundColor());
  const QString back = ColorToString(dialog.BackgroundColor());
  TEntryListView* view = window.CurrentListView();
  TCollectionScope file(window);
  TLongRun run(context, TLongRun::kKeepStop);
  for (int i = 0; i < view->Items().Count(); ++i) {
    if (view->Selected(i)) {
      view->Items()[i].SetForeColor(fore);
      view->Items()[i].SetBackColor(back);
    }
    PropagateRow(window, view, i);
    run.Tick();
  }
}

void actContentClearStyleExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (Ask(QStringLiteral("This will clear the set style(s), are you sure?")) == 7) return;
  TEntryListView* view = window.CurrentListView();
  TCollectionScope file(window);
  TLongRun run(context, TLongRun::kKeepStop);
  for (int i : view->SelectedRows()) {
    view->Items()[i].SetForeColor(QStringLiteral("clWindowText"));
    view->Items()[i].SetBackColor(QStringLiteral("clWindow"));
    PropagateRow(window, view, i);
    run.Tick();
  }
}

void actContentSetTagsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TfrmDLGTags dialog(window.DialogParent());
  dialog.FormCreate(context.Document().TagCloud(), window.ManagedList(TManagedList::Tags));
  if (dialog.exec() == QDialog::Accepted) {
    const bool overwrite =
        Ask(QStringLiteral("Would you like to overwrite tags, or merge?\r\nYes for Overwrite, No "
                           "for Merge Tags.")) == 6;
    const QStringList ticked = dialog.CheckedTags();
    TEntryListView* view = window.CurrentListView();
    TListItems& items = view->Items();
    TCollectionScope file(window);
    // An edit waiting in the quick editor reaches its entry first, so the new tags win (only an
    // edit, as in Set Fields).
    window.ForgetCurrentItem();
    window.WriteBackQuickEditor();
    TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop);
    run.SetCount(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
      run.Step(i);
      if (!view->Selected(i)) continue;
      // Each row gets the ticked tags and, in a merge, its own: never those of the rows before.
      const QString tags = overwrite ? TagsOf(ticked).join(QLatin1Char(','))
                                     : MergedTags(ticked, SubItem(items[i], entryrow::kTags));
      items[i].SetTags(tags);
      PropagateRow(window, view, i);
      run.Tick();
    }
    context.Document().NoteEntryChanged();
    run.Reset();
    // The editor would show the old tags and drop whatever is typed into it next.
    window.ClearQuickEditor();
    window.ForgetCurrentItem();
  }
  window.AutoRebuildFilter();
}

void actContentFavExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TEntryListView* view = window.CurrentListView();
  const int index = window.SelectedRowOf(view);
  if (index < 0) return;
  TListItem& row = view->Items()[index];
  row.ImageIndex = row.ImageIndex == kEntryImageFavourite ? kEntryImageNormal : kEntryImageFavourite;
  PropagateRow(window, view, index);
}

void actContentScanPropertiesExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TEntryListView* view = window.CurrentListView();
  const int selected = view->SelCount();
  if (selected == 0) return;
  TListItems& items = view->Items();
  TCollectionScope file(window);
  {
    TLongRun run(context, TLongRun::kEntries | TLongRun::kBusy);
    run.SetCount(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
      if (!view->Selected(i)) continue;
      run.Show(i);
      const QString path = EntryFilePath(items[i]);
      run.Status(QStringLiteral("Reading File... [") + path + QStringLiteral("] for it's properties"));
      if (run.Stopped()) break;
      run.Pace();
      if (!RefreshRowFacts(window, items[i])) continue;
      PropagateRow(window, view, i);
      run.Tick();
    }
  }
  window.SetStatus(QStringLiteral("Finished reading properties for [") + FormatThousands(selected) +
                   QStringLiteral("] selected items."));
}
