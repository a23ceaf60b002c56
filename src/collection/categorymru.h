#pragma once
// The settings list "CategoryMRU": category and sub-category texts the property dialogs offer,
// trimmed, none empty, none twice (ignoring case), in the order first met, without a limit.

#include <QString>
#include <QStringList>

// `rows` (what the category box offered, as the user left it) with the two texts appended
// when they are new, then every item trimmed and the empty ones dropped.
QStringList MergeCategoryMRU(const QStringList& rows, const QString& category,
                             const QString& subCategory);
