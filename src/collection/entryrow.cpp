#include "collection/entryrow.h"

#include <QFileInfo>

#include "collection/textunits.h"
#include "shared/pathutils.h"

namespace {
const QString kBlank;
}

const QString& SubItem(const TListItem& row, int index) {
  return index < row.SubItems.size() ? row.SubItems[index] : kBlank;
}

QString EntryFilePath(const TListItem& row) {
  return AppendBackslash(SubItem(row, entryrow::kFolder)) + row.Caption;
}

QString EntrySectionName(const TListItem& row) {
  // One allocation: a filter rebuild names every entry of the collection.
  const QString& section = SubItem(row, entryrow::kSection);
  const QString& guid = SubItem(row, entryrow::kGUID);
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
  const int width = StripUnits(SubItem(row, entryrow::kWidth)).toInt(&widthOk);
  const int height = StripUnits(SubItem(row, entryrow::kHeight)).toInt(&heightOk);
  if (!widthOk || !heightOk) return false;
  // Equal sides count as portrait; "Square" is only ever chosen by hand.
  orientation = width > height ? 0 : 1;
  return true;
}
