/*
 * Judges a proposed section name and gives back the message for the first fault met. The checks go
 * from the name alone to its clashes with existing sections. The GUID test serves both directions:
 * a new name that looks like an entry section, and an existing section that would look like an
 * entry of the new name.
 */
#include "collection/sectionnamecheck.h"

#include "collection/sectionnames.h"

namespace {

// Two braces, 32 hex digits and 4 dashes.
constexpr int kGuidLength = 38;

// "S_{GUID}" is where section S keeps one entry.
bool IsEntrySectionOf(const QString& name, const QString& section) {
  // The size test comes first, so indexing at section.size() stays in range.
  return name.size() == section.size() + 1 + kGuidLength &&
         name.startsWith(section, Qt::CaseInsensitive) && name[section.size()] == QLatin1Char('_') &&
         IsGuidText(QStringView(name).right(kGuidLength));
}

}  // namespace

bool IsGuidText(QStringView text) {
  if (text.size() != kGuidLength || text.front() != QLatin1Char('{') ||
      text.back() != QLatin1Char('}'))
    return false;
  for (int i = 1; i < kGuidLength - 1; ++i) {
    const QChar c = text[i];
    // The brace takes index 0, so groups of 8-4-4-4-12 put the dashes here.
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (c != QLatin1Char('-')) return false;
    } else if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
               !(c >= QLatin1Char('A') && c <= QLatin1Char('F'))) {
      return false;
    }
  }
  return true;
}

QString SectionNameFault(const QString& name, const QStringList& others) {
  if (IsReservedSectionName(name)) return ReservedSectionNameMessage();
  for (const QChar c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      return QStringLiteral("A section name must be one line of text without control characters.");
  }
  // Negative for names under 39 characters, hence the test before indexing. "Art_{GUID}" has 42
  // characters: 42 - 38 - 1 = 3, the underscore.
  const qsizetype underscore = name.size() - kGuidLength - 1;
  if (underscore >= 0 && name[underscore] == QLatin1Char('_') &&
      IsGuidText(QStringView(name).right(kGuidLength)))
    return QStringLiteral("A section name cannot end in \"_\" and a GUID: the collection keeps "
                          "its entries under such names.");
  for (const QString& other : others) {
    if (IsEntrySectionOf(other, name))
      return QStringLiteral("That name would mix with the entries of the section [") + other +
             QStringLiteral("], please choose another.");
  }
  return QString();
}
