#include "catalogue/views/entryrows.h"

#include "collection/entryrow.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

void RemoveEntryRows(TEntryListView* view, const QString& section, const QSet<QString>& guids) {
  TListItems& rows = view->Items();
  for (int i = rows.Count() - 1; i >= 0; --i)
    if (guids.contains(AsciiUpper(SubItem(rows[i], entryrow::kGUID))) &&
        SameTextAscii(SubItem(rows[i], entryrow::kSection), section))
      rows.Delete(i);
}
