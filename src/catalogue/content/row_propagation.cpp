// One rule for every command that changes an entry row: the row reaches its entry section and
// its twins in the other views.
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

void TfrmMain::PropagateRow(TEntryListView* view, int index) {
  TListItems& items = view->Items();
  TListItem& row = items[index];
  const QString section = row.Section();
  // Written through the command's holder: a command that changes many rows writes the file
  // once, when it ends. SaveEntry gives a row without a GUID its GUID, so it comes first.
  SaveEntry(section, row);
  items.Changed(index);
  const QString guid = row.GUID();
  if (view != lvAll) CopyOntoTwin(lvAll, row, section, guid);
  if (view != lvContents) {
    const QTreeWidgetItem* shown = SelectedSectionNode();
    if (shown && SameTextAscii(shown->text(0), section)) CopyOntoTwin(lvContents, row, section, guid);
  }
}
