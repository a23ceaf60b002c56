/*
 * Derives an entry's caption, tags, publisher, featured names and favourite marking from its
 * section and file path alone. The publisher and featured lookups share MatchingItems, which
 * upper-cases the path once and leaves the comparison of each item to PathMatchesItem.
 */
#include "collection/autofields.h"

#include <QFileInfo>

#include "shared/textutils.h"

namespace {

QString WithoutLastExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // Only the last extension goes: "a.b.jpg" becomes "a.b".
  return dot < 0 ? name : name.left(dot);
}

// Items of one list that match the path, in list order and as stored.
QStringList MatchingItems(const QString& fullPath, const QStringList& items, bool firstOnly) {
  const QString upperPath = AsciiUpper(fullPath);
  QStringList found;
  for (const QString& item : items) {
    if (!PathMatchesItem(upperPath, item)) continue;
    found << item;
    if (firstOnly) break;
  }
  return found;
}

}  // namespace

QString AutoCaption(const QString& section, const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  return TrimControl(section) + QStringLiteral(" - ") + WithoutLastExtension(name);
}

QString AutoTags(const QString& fullPath, const QStringList& globalTags,
                 const QStringList& tagCloud) {
  const QString upperPath = AsciiUpper(fullPath);
  QStringList found;
  for (const QStringList* list : {&globalTags, &tagCloud}) {
    for (const QString& tag : *list) {
      // An empty tag would "occur" in every path.
      if (!tag.isEmpty() && upperPath.contains(tag)) found << tag;
    }
  }
  return found.join(QLatin1Char(','));
}

// The caller must pass the path already upper-cased; only the item is converted here. An item with
// spaces is also tried with each space replaced: "ANNA BELL" matches ANNA.BELL, ANNA-BELL,
// ANNA_BELL and ANNABELL.
bool PathMatchesItem(const QString& upperPath, const QString& item) {
  const QString upper = AsciiUpper(item);
  if (upper.isEmpty()) return false;
  if (upperPath.contains(upper)) return true;
  if (!upper.contains(QLatin1Char(' '))) return false;
  for (const QString& join : {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("_"), QString()}) {
    QString variant = upper;
    variant.replace(QLatin1Char(' '), join);
    // An item made only of spaces becomes empty under the last join, and an empty string would be
    // found in every path.
    if (!variant.isEmpty() && upperPath.contains(variant)) return true;
  }
  return false;
}

QString AutoPublisher(const QString& fullPath, const QStringList& publishers) {
  // List order decides: the first matching publisher wins, even if a later one matches more of the
  // path.
  const QStringList found = MatchingItems(fullPath, publishers, true);
  return found.isEmpty() ? QString() : found.first();
}

QString AutoFeatured(const QString& fullPath, const QStringList& featured) {
  return MatchingItems(fullPath, featured, false).join(QLatin1Char(','));
}

FavouriteMarking MarkFavourite(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  FavouriteMarking mark;
  // Must be tested first, because "000 - " also contains "00 - " and would otherwise get rating 5
  // and no colours.
  if (name.contains(QLatin1String("000 - "))) {
    mark.ImageIndex = 7;
    mark.Rating = QStringLiteral("8");
    mark.BackColor = QStringLiteral("clRed");
    mark.ForeColor = QStringLiteral("clWhite");
  } else if (name.contains(QLatin1String("00 - ")) || name.contains(QLatin1String("0 - "))) {
    mark.ImageIndex = 7;
    mark.Rating = QStringLiteral("5");
  }
  return mark;
}
