#pragma once
// One rule for every command that changes an entry row: the row reaches its entry section, and
// every view showing the entry shows the change, as they all hold this one row.

class TEntryListView;
class TWindowServices;

// Brings the changed row `index` of `view` into the collection file (SaveEntry) and has every
// view repaint it. Inside a command the file is written once, at its end.
void PropagateRow(TWindowServices& window, TEntryListView* view, int index);
