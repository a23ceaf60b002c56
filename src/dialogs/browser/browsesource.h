#pragma once
// Where the browse list comes from: the rows of the source list, a collection's sections and
// bookmarks, a folder's pictures and a list file. No widgets, so each can be tested alone.

#include <QString>
#include <QStringList>

class TBigIniFile;

inline const QString kBookmarksRow = QStringLiteral("<Bookmarks>");
inline const QString kScratchPadRow = QStringLiteral("<Scratch Pad>");

enum class TBrowseSource { None, Bookmarks, ScratchPad, Bracketed, Section };

// What row `row` of the source list, reading `text`, stands for.
TBrowseSource SourceOf(int row, const QString& text);

// The full paths of the entries of section `section`, in list order: each entry's "Path" and
// "Filename" resolved against the collection folder (with "/").
QStringList SectionPaths(TBigIniFile& collection, const QString& section,
                         const QString& collectionFolder);

// The pictures the folder page lists: files (not sub-folders) of `folder` ending in ".bmp",
// ".jpg" or ".png" in any letter case.
QStringList FolderPictures(const QString& folder);

// The drive root of a row of the drive box ("/media/me/USB-STICK - Floppy Drive"): the text
// before the kind, trimmed.
QString DriveRoot(const QString& driveRow);
