#pragma once
// What the movie program knows of a file: its size and digest, never its picture size, and the
// duplicate test by file name and folder. No window involved.

#include <QString>

#include <utility>

#include "collection/imageinfo.h"
#include "shared/fileutils.h"

// Fills `prop` for `fileName`: the name, the MD5 ("" for a missing file, "Error!" when it
// cannot be read), the size (-1 for a missing file), width and height 0; the colour depth is
// left alone. No decoder is involved and no error reaches the caller. `progress` hears of each
// block hashed; false when it stopped the hashing (the MD5 is then "").
bool GetMovieFacts(const QString& fileName, FImageProperty& prop,
                   const TReadProgress& progress = nullptr);

// The duplicate test's key: the file name and the folder, each trimmed of characters below
// code 33, letter case kept (file names are case-sensitive); the folder ends in "/". Two files
// are the same entry when their keys are equal.
using TMovieKey = std::pair<QString, QString>;
// Of an entry row: its caption and its folder (sub-item 0), which gets its "/" before trimming.
TMovieKey MovieRowKey(const QString& caption, const QString& folder);
// Of a file path: the text after its last "/" and the text up to and including it, the folder
// trimmed before it gets its "/".
TMovieKey MovieFileKey(const QString& fileName);
