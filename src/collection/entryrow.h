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

#include <array>
#include <initializer_list>
#include <memory>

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
  kHeldCount = 14,     // sub-items a row keeps in place; those after them are kept aside
  kShownColumns = 10,  // sub-items with a column of their own in the views
  kLoadedBlanks = 30,  // blank sub-items after the 14 of a row read from the file
  kLoadedCount = 44,
};
}  // namespace entryrow

// The sub-items of a row. A row read from the file has fourteen values and then blanks: the
// fourteen are held in place and the blanks are only counted, so 100,000 rows cost what their
// texts cost. Sub-items past the fourteenth (the report rows, a command writing further on)
// are kept aside, blanks at their end again only counted.
class TSubItems {
 public:
  TSubItems() = default;
  TSubItems(std::initializer_list<QString> texts);
  TSubItems(const QStringList& texts);  // NOLINT: rows are filled from plain lists
  TSubItems(const TSubItems& other);
  TSubItems& operator=(const TSubItems& other);
  TSubItems(TSubItems&&) noexcept = default;
  TSubItems& operator=(TSubItems&&) noexcept = default;

  int size() const { return FCount; }
  bool isEmpty() const { return FCount == 0; }
  // A blank for an index past the row's end. The fourteen held values are answered here, in
  // line: loading and filtering read them for every row.
  const QString& operator[](int index) const {
    if (index >= 0 && index < FCount && index < entryrow::kHeldCount) return FHeld[index];
    return Aside(index);
  }
  // Writing past the row's end lengthens it with blanks up to that index.
  QString& operator[](int index) {
    if (index >= 0 && index < entryrow::kHeldCount) {
      if (index >= FCount) FCount = index + 1;
      return FHeld[index];
    }
    return AsideForWriting(index);
  }
  QString value(int index) const { return (*this)[index]; }
  QStringList mid(int position, int length = -1) const;

  void append(QString text);
  TSubItems& operator<<(QString text) {
    append(std::move(text));
    return *this;
  }
  // Lengthening adds blanks; shortening drops the texts past the new end.
  void resize(int count);
  void clear() { resize(0); }

  bool operator==(const TSubItems& other) const;

 private:
  const QString& Aside(int index) const;
  QString& AsideForWriting(int index);

  std::array<QString, entryrow::kHeldCount> FHeld;
  // Sub-items from kHeldCount on, up to the last one written; none for nearly every row.
  std::unique_ptr<QStringList> FMore;
  int FCount = 0;
};

class TListItem {
 public:
  TSubItems SubItems;
  int ImageIndex = -1;
  int StateIndex = -1;

  const QString& FileName() const { return FFileName; }
  const QString& Folder() const { return SubItems[entryrow::kFolder]; }
  const QString& Size() const { return SubItems[entryrow::kSize]; }
  const QString& Width() const { return SubItems[entryrow::kWidth]; }
  const QString& Height() const { return SubItems[entryrow::kHeight]; }
  const QString& MD5() const { return SubItems[entryrow::kMD5]; }
  const QString& EntryCaption() const { return SubItems[entryrow::kCaption]; }
  const QString& Description() const { return SubItems[entryrow::kDescription]; }
  const QString& Tags() const { return SubItems[entryrow::kTags]; }
  const QString& Publisher() const { return SubItems[entryrow::kPublisher]; }
  const QString& Rating() const { return SubItems[entryrow::kRating]; }
  const QString& ForeColor() const { return SubItems[entryrow::kForeColor]; }
  const QString& BackColor() const { return SubItems[entryrow::kBackColor]; }
  const QString& GUID() const { return SubItems[entryrow::kGUID]; }
  const QString& Section() const { return SubItems[entryrow::kSection]; }

  void SetFileName(QString text) { FFileName = std::move(text); }
  void SetFolder(QString text) { SubItems[entryrow::kFolder] = std::move(text); }
  void SetSize(QString text) { SubItems[entryrow::kSize] = std::move(text); }
  void SetWidth(QString text) { SubItems[entryrow::kWidth] = std::move(text); }
  void SetHeight(QString text) { SubItems[entryrow::kHeight] = std::move(text); }
  void SetMD5(QString text) { SubItems[entryrow::kMD5] = std::move(text); }
  void SetEntryCaption(QString text) { SubItems[entryrow::kCaption] = std::move(text); }
  void SetDescription(QString text) { SubItems[entryrow::kDescription] = std::move(text); }
  void SetTags(QString text) { SubItems[entryrow::kTags] = std::move(text); }
  void SetPublisher(QString text) { SubItems[entryrow::kPublisher] = std::move(text); }
  void SetRating(QString text) { SubItems[entryrow::kRating] = std::move(text); }
  void SetForeColor(QString text) { SubItems[entryrow::kForeColor] = std::move(text); }
  void SetBackColor(QString text) { SubItems[entryrow::kBackColor] = std::move(text); }
  void SetGUID(QString text) { SubItems[entryrow::kGUID] = std::move(text); }
  void SetSection(QString text) { SubItems[entryrow::kSection] = std::move(text); }

 private:
  QString FFileName;
};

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
