#include "collection/sectionnames.h"

#include "shared/textutils.h"

namespace {

const char* const kReserved[] = {
    "HEADER",           "SECTIONS",           "TAGCLOUD",
    "TAGS",             "PROPERTIES",         "PROPERTIES_OPTIONS",
    "PROPERTIES_NOTES", "PROPERTIES_LICENSE", "SETTINGS",
    "BROWSER",          "BOOKMARKS",
};

// A section's own properties and notes live in sections with these endings.
const char* const kReservedEndings[] = {"_PROPERTIES", "_PROPERTIES_NOTES"};

}  // namespace

bool IsReservedSectionName(const QString& name) {
  const QString upper = AsciiUpper(name);
  for (const char* reserved : kReserved) {
    if (upper == QLatin1String(reserved)) return true;
  }
  for (const char* ending : kReservedEndings) {
    if (upper.endsWith(QLatin1String(ending))) return true;
  }
  return false;
}

QString ReservedSectionNameMessage() {
  return QStringLiteral("That name is reserved for the collection's own data, please choose another.");
}
