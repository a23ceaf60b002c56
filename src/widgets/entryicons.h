#pragma once
// The marks drawn before an entry's file name: a page for a normal entry, a star for a
// favourite (image index 7), and a red cross over either when the file is missing (state 4).

#include <QIcon>

QIcon EntryIcon(int imageIndex, int stateIndex);
