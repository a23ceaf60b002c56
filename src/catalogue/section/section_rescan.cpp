// Rescanning a section: each entry whose file is still there keeps what the user entered and
// its GUID and gets the file facts adding the file would give it (as the collection's property
// scanning says); the entries whose file is gone leave the section.
#include <QElapsedTimer>
#include <QSet>
#include <QTreeWidgetItem>

#include "catalogue/collectionfile.h"
#include "catalogue/content/add_loop.h"
#include "catalogue/content/row_facts.h"
#include "catalogue/content/row_propagation.h"
#include "catalogue/commandcontext.h"
#include "catalogue/longrun.h"
#include "catalogue/section/handlers.h"
#include "catalogue/section/section_rows.h"
#include "catalogue/views/entryrows.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

int FindInAllViewByFile(const TEntryListView* view, const QString& fileName, const QString& folder,
                        const QString& guid) {
  // File names and folders compare exactly, as paths do here; the GUID ignoring case.
  const TListItems& rows = view->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem& row = rows[i];
    if (row.FileName() == fileName && row.Folder() == folder &&
        SameTextAscii(row.GUID(), guid))
      return i;
  }
  return -1;
}

void actSectionRescanExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  QTreeWidgetItem* node = window.SelectedSectionNode();
  if (!node || context.Document().FileName().isEmpty()) return;
  // Only Yes goes on: closing the question is no consent to drop entries.
  if (Ask(QStringLiteral("Rescan this section?\r\nEntries keep what was entered and have their "
                         "properties replaced depending on settings; entries whose file is gone "
                         "are removed.")) != 6)
    return;
  if (window.SectionViewNode() != node) window.ClickSelectedSection();
  const QString section = node->text(0);
  TCollectionScope file(window);
  TLongRun run(context, TLongRun::kEntries | TLongRun::kKeepStop);

  run.Say(QStringLiteral("Making file list from existing content"));
  // The rows are read again: an edit waiting in the quick editor reaches its entry first (the
  // section click above has written it when it loaded the section).
  window.WriteBackQuickEditor();
  window.ClearShownEntry();
  TEntryListView* view = window.SectionView();
  TListItems& rows = view->Items();
  const int count = rows.Count();
  run.SetCount(count);
  run.ClearStop();
  run.Say(QStringLiteral("Rescanning and refreshing content!"));
  TAddTimeRing ring;
  QList<int> gone;  // rows, in view order
  for (int k = 0; k < count; ++k) {
    if (!run.Step(k)) break;
    QElapsedTimer started;
    started.start();
    TListItem& row = rows[k];
    const QString path = EntryFilePath(row);
    if (!IsAddableFile(path)) {
      gone << k;
    } else if (!FileInUse(path) && RefreshRowFactsAsAdded(window, row)) {
      // A file that is there but cannot be read now keeps its entry as it was.
      PropagateRow(window, view, k);
    }
    window.Adding().LastAddTime = static_cast<std::int32_t>(started.elapsed());
    ring.Record(window.Adding().LastAddTime);
    const QString text = AddedStatusText(path, window.Adding().LastAddTime, ring.Estimate(), k, count,
                                         QStringLiteral(") Item ["));
    run.Status(QStringLiteral("Rescanned : ") + text.mid(QStringLiteral("Added: ").size()));
    run.Tick();
  }

  // The entries whose file is gone leave the section, with their entry sections and twins.
  QSet<QString> guids;  // upper-cased
  for (auto i = gone.size() - 1; i >= 0; --i) {
    const TListItem& row = rows[gone[i]];
    file.File().EraseSection(EntrySectionName(row));
    if (!row.GUID().isEmpty())
      guids.insert(AsciiUpper(row.GUID()));
    rows.Delete(gone[i]);
  }
  RemoveEntryRows(window.AllView(), section, guids);
  RemoveEntryRows(window.FilteredView(), section, guids);
  window.SaveSectionEntries(section);
  context.Document().NoteEntriesRemoved(section);
}
