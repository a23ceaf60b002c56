#pragma once
// The rows of one section in the views that hold rows of every section (lvAll, lvFiltered).

#include <QString>

class TEntryListView;

// Removes every row whose section (sub-item 13) is `section`, ignoring case.
void RemoveSectionRows(TEntryListView* view, const QString& section);
// Gives every row of section `from` the section name `to`.
void RenameSectionRows(TEntryListView* view, const QString& from, const QString& to);
// The first row of `view` with this file name, folder and GUID; -1 when none.
int FindInAllViewByFile(const TEntryListView* view, const QString& fileName, const QString& folder,
                        const QString& guid);
