#pragma once
// How a folder name becomes a section name.

#include <QString>
#include <QStringList>

struct rOptions;

// `name` with each rule of `rules` ("find|replacement|..." items) applied in order when
// `enabled`, ignoring case, then the path separators removed and the result trimmed. A rule
// without a replacement part or with an empty find text changes nothing. A name that comes out
// empty falls back to `name` without its separators.
QString TidyName(const QString& name, const QStringList& rules, bool enabled);
// The section name for a folder name, by the settings' "Tidy_Replace" rules when tidying is on.
QString TidySectionName(const rOptions& options, const QString& name);
