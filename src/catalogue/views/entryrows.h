#pragma once
// Rows of the entry views, found by what they show.

#include <QSet>
#include <QString>

class TEntryListView;

// Every row of `view` showing one of these entries of `section` (GUIDs upper-cased), removed in
// one pass over the view rather than one search of it per entry.
void RemoveEntryRows(TEntryListView* view, const QString& section, const QSet<QString>& guids);
