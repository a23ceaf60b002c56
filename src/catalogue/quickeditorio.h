#pragma once
// Small facts of an entry row that the quick editor, the preview and the row handlers share.

#include <QString>

struct TListItem;

// The row's file: its folder (with "/" added when missing) followed by its file name.
QString EntryFilePath(const TListItem& row);
// The collection-file section that holds the row's entry: section name, "_" and GUID.
QString EntrySectionName(const TListItem& row);
// True only for an existing regular file (not a folder, device or pipe).
bool IsExistingFile(const QString& path);
// The orientation the row's width and height give: 0 landscape when wider than high, else 1
// portrait. False when either is not a whole number.
bool ComputeOrientation(const TListItem& row, int& orientation);
