#pragma once
// The values a new entry gets from its path alone: caption, tags, publisher, featured values
// and the favourite marking by name. Pure functions, so every rule can be checked on its own.

#include <QString>
#include <QStringList>

// Section name (trimmed), " - ", and the file name without folder and last extension.
QString AutoCaption(const QString& section, const QString& fileName);

// Every tag of the global tags, then of the tag cloud, that occurs in the upper-cased path,
// joined by "," (a tag in both lists appears twice).
QString AutoTags(const QString& fullPath, const QStringList& globalTags,
                 const QStringList& tagCloud);

// Whether `item` occurs in the upper-cased path as written, or with its blanks turned into
// ".", "-" or "_", or with its blanks removed.
bool PathMatchesItem(const QString& upperPath, const QString& item);

// The first publisher that matches the path, as stored; "" when none does.
QString AutoPublisher(const QString& fullPath, const QStringList& publishers);

// Every featured value that matches the path, as stored, joined by ",".
QString AutoFeatured(const QString& fullPath, const QStringList& featured);

// How a new row looks when its name marks it as a favourite.
struct FavouriteMarking {
  int ImageIndex = 1;
  QString Rating = QStringLiteral("0");
  QString ForeColor = QStringLiteral("clWindowText");
  QString BackColor = QStringLiteral("clWindow");
};

// By the file name without folder: "000 - " is a top favourite, "00 - " or "0 - " a favourite.
FavouriteMarking MarkFavourite(const QString& fileName);
