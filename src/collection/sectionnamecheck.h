#pragma once
// Whether a text can name a section of its own. A section S lives in the INI sections S,
// S + "_Properties", S + "_Properties_Notes" and S + "_" + GUID (one per entry), and its name
// is the header line "[S]": a name must not be one the collection uses itself, must not be
// another section's entry section, and must fit on one header line.

#include <QString>
#include <QStringList>

// True for text of the form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits, any case).
bool IsGuidText(QStringView text);

// Why `name` cannot name a section ("" when it can), judged against the names of the sections
// that exist (`others`; a name equal to one of them is left to the caller, which has its own
// message for it).
QString SectionNameFault(const QString& name, const QStringList& others);
