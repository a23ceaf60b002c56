#pragma once
// A tag is a piece between commas: an entry stores its tags as one comma list, so a text that
// holds a comma names several tags wherever it comes from (typed, picked, a list of the suite).

#include <QString>
#include <QStringList>

// The pieces of a comma list, each trimmed of characters below code 33, empty pieces left out,
// in their order.
QStringList CommaPieces(const QString& text);

// The tags that `texts` name: every piece of each text, upper-cased (a-z), each once (the first
// wins), in their order.
QStringList TagsOf(const QStringList& texts);
