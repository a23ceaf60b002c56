#pragma once
// Names a section must not take: the collection file keeps its own data in INI sections of
// these names, so a section of the same name (or one whose properties section would be named
// like that) would mix its entries with the collection's header, lists or settings.

#include <QString>

// True for "Header", "Sections", "TagCloud", "Tags", "Properties", "Properties_Options",
// "Properties_Notes", "Properties_License", "Settings", "Browser", "Bookmarks" and for names
// ending in "_Properties" or "_Properties_Notes"; ASCII letters compared ignoring case
// (the INI engine keeps blanks inside brackets, so " Settings " is a name of its own).
bool IsReservedSectionName(const QString& name);

// The message shown when a command refuses such a name.
QString ReservedSectionNameMessage();
