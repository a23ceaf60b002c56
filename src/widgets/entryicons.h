#pragma once
// The marks drawn before an entry's file name: a page for a normal entry, a star for a
// favourite (image index 7), and a red cross over either when the file is missing (state 4).

#include <QIcon>

QIcon EntryIcon(int imageIndex, int stateIndex);

// The picture of a section node: a folder for a section (image 1 or 2), the star for a
// favourite section (image 7), with the red cross when its state index is 4; a null icon for
// any other image index.
QIcon SectionIcon(int imageIndex, int stateIndex);
