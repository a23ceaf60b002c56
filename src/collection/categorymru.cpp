/*
 * Appends the two texts to the list first and cleans the items afterwards, keeping their order.
 */
#include "collection/categorymru.h"

#include "shared/textutils.h"

namespace {

bool HoldsIgnoringCase(const QStringList& list, const QString& text) {
  // The rows are still untrimmed here, so " Cars " must match "cars".
  for (const QString& item : list)
    if (SameTextAscii(item.trimmed(), text)) return true;
  return false;
}

}  // namespace

QStringList MergeCategoryMRU(const QStringList& rows, const QString& category,
                             const QString& subCategory) {
  QStringList list = rows;
  // Tested against the growing list: a sub-category equal to the category is added once.
  for (const QString& text : {category.trimmed(), subCategory.trimmed()})
    if (!text.isEmpty() && !HoldsIgnoringCase(list, text)) list << text;
  QStringList result;
  for (const QString& item : list) {
    const QString trimmed = item.trimmed();
    if (!trimmed.isEmpty()) result << trimmed;
  }
  return result;
}
