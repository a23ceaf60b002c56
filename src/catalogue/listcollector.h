#pragma once
// Adds values to one of the suite-wide lists (tags, featured values, keywords, publishers)
// unless the list already holds them, ASCII case ignored. Loading or saving a section offers
// every value of every entry, so the test goes through a hash set that is searched with the
// piece of text itself, without making a copy of it first.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <unordered_set>

class TListCollector {
 public:
  explicit TListCollector(QStringList& list);
  // Appends `value` (upper-cased first when `upper`) unless it is empty or the list holds it.
  void Add(QStringView value, bool upper = false);
  // Splits `text` at "," and adds each piece trimmed of characters below code 33.
  void AddPieces(const QString& text, bool upper);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const;
  };

  QStringList& FList;
  std::unordered_set<QString, Hash, Equal> FSeen;
  QString FLastPieces;  // neighbouring entries often carry the same list
};

// The main window's four suite-wide lists, collected into for the length of one command (one
// set for a whole collection load, not one per section).
struct TGlobalListCollectors {
  TGlobalListCollectors(QStringList& tags, QStringList& featured, QStringList& keywords, QStringList& publishers)
      : Tags(tags), Featured(featured), Keywords(keywords), Publishers(publishers) {}
  TListCollector Tags, Featured, Keywords, Publishers;
};
