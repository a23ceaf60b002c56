// One rule for every command that changes an entry row: the row reaches its entry section, and
// every view showing the entry shows the change, as they all hold this one row.
#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"

void TfrmMain::PropagateRow(TEntryListView* view, int index) {
  TListItems& items = view->Items();
  TListItem& row = items[index];
  const QString section = row.Section();
  // Written through the command's holder: a command that changes many rows writes the file
  // once, when it ends. SaveEntry gives a row without a GUID its GUID, so it comes first.
  SaveEntry(section, row);
  items.Changed(index);
  Document().NoteEntryWritten(section, row.GUID());
}
