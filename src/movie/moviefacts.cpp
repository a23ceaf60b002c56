/*
 * Fills in a movie file's hash and size, and builds the name and folder pairs by which rows and
 * files can be matched.
 */
#include "movie/moviefacts.h"

#include <exception>

#include "shared/pathutils.h"
#include "shared/textutils.h"

// Returns false when hashing reports a stop. A read error returns true with "Error!" as the MD5,
// so callers must check both.
bool GetMovieFacts(const QString& fileName, FImageProperty& prop, const TReadProgress& progress) {
  prop.FileName = fileName;
  bool finished = true;
  try {
    finished = MD5OfFileStoppable(fileName, prop.MD5, progress);
  } catch (const std::exception&) {
    prop.MD5 = QStringLiteral("Error!");
  }
  prop.FileSize = FileSizeOf(fileName);
  prop.Width = 0;
  prop.Height = 0;
  return finished;
}

// Names and folders keep their letter case: UPPER.FLV and upper.flv are two files here.
TMovieKey MovieRowKey(const QString& caption, const QString& folder) {
  return {TrimControl(caption), TrimControl(AppendBackslash(folder))};
}

// "/a/b.flv" gives "b.flv" and "/a/"; without a slash the whole text is the name.
TMovieKey MovieFileKey(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
  const QString name = fileName.mid(slash + 1);
  const QString folder = slash < 0 ? QString() : fileName.left(slash + 1);
  return {TrimControl(name), AppendBackslash(TrimControl(folder))};
}
