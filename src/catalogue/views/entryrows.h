#pragma once
// Rows of the entry views, found by what they show.

#include <QSet>
#include <QString>

class TEntryListView;

// The selected row of a view: the focused row when it is selected, else the first selected one;
// -1 when none is (or there is no view).
int SelectedRow(const TEntryListView* view);
// The row of `view` that holds the entry (section, GUID), compared ignoring case; -1 none. The
// section view, the filtered view and the all-entries view share one row per entry, and an entry
// is known in every view by its section name and GUID.
int FindEntryRow(const TEntryListView* view, const QString& section, const QString& guid);

// Every row of `view` showing one of these entries of `section` (GUIDs upper-cased), removed in
// one pass over the view rather than one search of it per entry.
void RemoveEntryRows(TEntryListView* view, const QString& section, const QSet<QString>& guids);
