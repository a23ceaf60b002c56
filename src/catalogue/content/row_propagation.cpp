// One rule for every command that changes an entry row: the row reaches its entry section, and
// every view showing the entry shows the change, as they all hold this one row.
#include "catalogue/content/row_propagation.h"

#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "widgets/entrylist.h"

void PropagateRow(TWindowServices& window, TEntryListView* view, int index) {
  TListItems& items = view->Items();
  TListItem& row = items[index];
  const QString section = row.Section();
  // Written through the command's holder: a command that changes many rows writes the file
  // once, when it ends. SaveEntry gives a row without a GUID its GUID, so it comes first.
  window.SaveEntry(section, row);
  items.Changed(index);
  window.Document().NoteEntryWritten(section, row.GUID());
}
