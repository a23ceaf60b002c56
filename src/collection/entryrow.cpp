/*
 * Stores a row's sub-items and derives facts from a row: its file path, entry section name and
 * orientation. The first fourteen texts sit in a fixed array; later ones go to a list made on the
 * first write there. The count is kept apart from both, so trailing blanks take no storage, and
 * reads must go through the index operators, which answer a blank wherever nothing is stored.
 */
#include "collection/entryrow.h"

#include <QFileInfo>

#include "collection/textunits.h"
#include "shared/pathutils.h"

namespace {
// Reads return references, so a blank needs an object that outlives the call.
const QString kBlank;
}

TSubItems::TSubItems(std::initializer_list<QString> texts) {
  for (const QString& text : texts) append(text);
}

TSubItems::TSubItems(const QStringList& texts) {
  for (const QString& text : texts) append(text);
}

TSubItems::TSubItems(const TSubItems& other)
    : FHeld(other.FHeld), FMore(other.FMore ? std::make_unique<QStringList>(*other.FMore) : nullptr),
      FCount(other.FCount) {}

TSubItems& TSubItems::operator=(const TSubItems& other) {
  if (this != &other) *this = TSubItems(other);
  return *this;
}

// Negative indexes land here too and read as blank.
const QString& TSubItems::Aside(int index) const {
  if (index < entryrow::kHeldCount || index >= FCount) return kBlank;
  const int aside = index - entryrow::kHeldCount;
  return FMore && aside < FMore->size() ? (*FMore)[aside] : kBlank;
}

// Writing index 16 of a 14-item row makes the count 17 and the list 3 long, and returns its
// element 2.
QString& TSubItems::AsideForWriting(int index) {
  Q_ASSERT(index >= entryrow::kHeldCount);
  if (index >= FCount) FCount = index + 1;
  const int aside = index - entryrow::kHeldCount;
  if (!FMore) FMore = std::make_unique<QStringList>();
  if (aside >= FMore->size()) FMore->resize(aside + 1);
  return (*FMore)[aside];
}

QStringList TSubItems::mid(int position, int length) const {
  // The end uses the unclamped position: mid(-2, 5) gives items 0 to 2.
  const int end = length < 0 ? FCount : qMin(FCount, position + length);
  QStringList texts;
  for (int i = qMax(0, position); i < end; ++i) texts << (*this)[i];
  return texts;
}

void TSubItems::append(QString text) {
  // A blank past the held ones is only counted.
  if (FCount >= entryrow::kHeldCount && text.isNull()) {
    ++FCount;
    return;
  }
  (*this)[FCount] = std::move(text);
}

void TSubItems::resize(int count) {
  count = qMax(0, count);
  // Cleared because a later lengthening only raises the count and would bring old texts back.
  for (int i = count; i < qMin(FCount, int(entryrow::kHeldCount)); ++i) FHeld[i] = QString();
  if (count <= entryrow::kHeldCount)
    FMore.reset();
  else if (FMore && FMore->size() > count - entryrow::kHeldCount)
    FMore->resize(count - entryrow::kHeldCount);
  FCount = count;
}

// Compares through the operator, so a counted blank equals a stored empty text.
bool TSubItems::operator==(const TSubItems& other) const {
  if (FCount != other.FCount) return false;
  for (int i = 0; i < FCount; ++i)
    if ((*this)[i] != other[i]) return false;
  return true;
}

// The const row selects the reading operator, so the row is never lengthened.
const QString& SubItem(const TListItem& row, int index) { return row.SubItems[index]; }

QString EntryFilePath(const TListItem& row) {
  return AppendBackslash(row.Folder()) + row.FileName();
}

QString EntrySectionName(const TListItem& row) {
  // One allocation: a filter rebuild names every entry of the collection.
  const QString& section = row.Section();
  const QString& guid = row.GUID();
  QString name;
  name.reserve(section.size() + 1 + guid.size());
  return name.append(section).append(u'_').append(guid);
}

bool IsExistingFile(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile();
}

bool ComputeOrientation(const TListItem& row, int& orientation) {
  bool widthOk = false;
  bool heightOk = false;
  const int width = StripUnits(row.Width()).toInt(&widthOk);
  const int height = StripUnits(row.Height()).toInt(&heightOk);
  // An empty text also fails toInt; `orientation` then keeps its value.
  if (!widthOk || !heightOk) return false;
  // Equal sides count as portrait; "Square" is only ever chosen by hand.
  orientation = width > height ? 0 : 1;
  return true;
}
