#include "movie/moviefacts.h"

#include <exception>

#include "shared/pathutils.h"
#include "shared/textutils.h"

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

TMovieKey MovieRowKey(const QString& caption, const QString& folder) {
  return {AsciiUpper(TrimControl(caption)), AsciiUpper(TrimControl(AppendBackslash(folder)))};
}

TMovieKey MovieFileKey(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
  const QString name = fileName.mid(slash + 1);
  const QString folder = slash < 0 ? QString() : fileName.left(slash + 1);
  return {AsciiUpper(TrimControl(name)), AsciiUpper(AppendBackslash(TrimControl(folder)))};
}
