#pragma once
// Where a collection the user names goes.

#include <QString>

// The full path of a new collection named `typed`: a name without a folder lands in `folder`
// (the folder the user was shown), and a name that does not end in the collection's
// `extension` (".Pictavo", compared ignoring case) gets it, so that the open dialog lists the
// file and the command line takes it. Empty when `typed` is blank.
QString NewCollectionPath(const QString& typed, const QString& folder, const QString& extension);
