#pragma once
// Adds values to one of the suite-wide lists (tags, featured values, keywords, publishers)
// unless the list already holds them, ASCII case ignored. Loading a collection offers every
// value of every entry, most of them known already, so the test goes through the same compact
// value set as the filter tree and the pieces are looked up as they stand in the text.

#include <QString>
#include <QStringList>
#include <QStringView>

#include "collection/filtervalues.h"

class TListCollector {
 public:
  explicit TListCollector(QStringList& list);
  // Appends `value` (upper-cased first when `upper`) unless it is empty or the list holds it.
  void Add(QStringView value, bool upper = false);
  // Splits `text` at "," and adds each piece trimmed of characters below code 33.
  void AddPieces(const QString& text, bool upper);

 private:
  QStringList& FList;
  TFilterValueSet FHeld;
  QString FLastPieces;  // neighbouring entries often carry the same list
};

// The main window's four suite-wide lists, collected into for the length of one command (one
// set for a whole collection load, not one per section).
struct TGlobalListCollectors {
  TGlobalListCollectors(QStringList& tags, QStringList& featured, QStringList& keywords, QStringList& publishers)
      : Tags(tags), Featured(featured), Keywords(keywords), Publishers(publishers) {}
  TListCollector Tags, Featured, Keywords, Publishers;
};
