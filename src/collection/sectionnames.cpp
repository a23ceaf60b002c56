/*
 * Tests a name against two lists of the collection's own names, one matched whole and one matched
 * as an ending. Lists and name all go through AsciiUpper, so exact comparisons ignore ASCII case.
 * The capital lists are built on the first check and kept for later ones.
 */
#include "collection/sectionnames.h"

#include "collection/collectionkeys.h"
#include "shared/textutils.h"

#include <QStringList>

#include <initializer_list>

namespace {

// Holds addresses, not copies: the texts are read when Capitals runs, not while this list is
// initialised.
const std::initializer_list<const QString*> kReserved = {
    &ckey::kHeader,           &ckey::kSections,         &ckey::kTagCloud,
    &ckey::kTagsSection,      &ckey::kProperties,       &ckey::kPropertiesOptions,
    &ckey::kPropertiesNotes,  &ckey::kPropertiesLicense, &ckey::kSettings,
    &ckey::kBrowser,          &ckey::kBookmarks,
};

// A section's own properties and notes live in sections with these endings.
const std::initializer_list<const QString*> kReservedEndings = {&ckey::kPropertiesEnding,
                                                                 &ckey::kPropertiesNotesEnding};

// The names in capitals, worked out once.
QStringList Capitals(std::initializer_list<const QString*> names) {
  QStringList capitals;
  for (const QString* name : names) capitals << AsciiUpper(*name);
  return capitals;
}

}  // namespace

bool IsReservedSectionName(const QString& name) {
  static const QStringList reserved = Capitals(kReserved);
  static const QStringList endings = Capitals(kReservedEndings);
  const QString upper = AsciiUpper(name);
  if (reserved.contains(upper)) return true;
  for (const QString& ending : endings) {
    // "Art_Properties" becomes "ART_PROPERTIES" and is caught here, though no whole name matches
    // it.
    if (upper.endsWith(ending)) return true;
  }
  return false;
}

QString ReservedSectionNameMessage() {
  return QStringLiteral("That name is reserved for the collection's own data, please choose another.");
}
