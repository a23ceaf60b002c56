#pragma once
// An entry row as every window holds it, the positions of its sub-items, and small facts of
// a row that the editors, the preview, the filter and the browser share.
//
// Row layout: caption = file name; sub-items 0 folder (absolute, with "/"), 1 size text,
// 2 width text, 3 height text, 4 MD5, 5 caption, 6 description, 7 tags, 8 publisher,
// 9 rating, 10 fore colour, 11 back colour, 12 GUID, 13 section name, then blanks. The views
// show columns for the file name and sub-items 0 to 9 only.

#include <QString>
#include <QStringList>

struct TListItem {
  QString Caption;
  QStringList SubItems;
  int ImageIndex = -1;
  int StateIndex = -1;
};

namespace entryrow {
enum : int {
  kFolder = 0,
  kSize = 1,
  kWidth = 2,
  kHeight = 3,
  kMD5 = 4,
  kCaption = 5,
  kDescription = 6,
  kTags = 7,
  kPublisher = 8,
  kRating = 9,
  kForeColor = 10,
  kBackColor = 11,
  kGUID = 12,
  kSection = 13,
  kShownColumns = 10,  // sub-items with a column of their own in the views
  kLoadedBlanks = 30,  // blank sub-items after the 14 of a row read from the file
  kLoadedCount = 44,
};
}  // namespace entryrow

// Image and state indexes that the views draw as marks.
constexpr int kEntryImageNormal = 1;
constexpr int kEntryImageFavourite = 7;
constexpr int kEntryStateMissing = 4;

// Sub-item `index` of the row, empty when the row is shorter.
const QString& SubItem(const TListItem& row, int index);

// The row's file: its folder (with "/" added when missing) followed by its file name.
QString EntryFilePath(const TListItem& row);
// The collection-file section that holds the row's entry: section name, "_" and GUID.
QString EntrySectionName(const TListItem& row);
// True only for an existing regular file (not a folder, device or pipe).
bool IsExistingFile(const QString& path);
// The orientation the row's width and height give: 0 landscape when wider than high, else 1
// portrait. False when either is not a whole number.
bool ComputeOrientation(const TListItem& row, int& orientation);
