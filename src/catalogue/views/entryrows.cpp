/*
 * Single look-ups go through the index attached to the rows, while bulk removal scans the rows
 * itself.
 */
#include "catalogue/views/entryrows.h"

#include "catalogue/views/entryrowindex.h"
#include "collection/entryrow.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

// Focus can rest on an unselected row, so it counts only when that row is also selected.
int SelectedRow(const TEntryListView* view) {
  if (!view) return -1;
  const int focused = view->ItemIndex();
  if (focused >= 0 && view->Selected(focused)) return focused;
  return view->FirstSelected();
}

int FindEntryRow(const TEntryListView* view, const QString& section, const QString& guid) {
  if (!view) return -1;
  // The index is a cache beside the rows; looking a row up changes no row.
  return TEntryRowIndex::Of(const_cast<TListItems&>(view->Items())).Find(section, guid);
}

// Needs a non-null view. Going from the last row up, a deletion shifts only rows already checked:
// with 5 rows, deleting row 3 moves row 4 to 3, and row 2 is next.
void RemoveEntryRows(TEntryListView* view, const QString& section, const QSet<QString>& guids) {
  TListItems& rows = view->Items();
  for (int i = rows.Count() - 1; i >= 0; --i)
    if (guids.contains(AsciiUpper(SubItem(rows[i], entryrow::kGUID))) &&
        SameTextAscii(SubItem(rows[i], entryrow::kSection), section))
      rows.Delete(i);
}
