#pragma once
// A file written whole through a temporary file beside it, renamed over the old one only once
// every byte has reached the disk: a crash or a full disk leaves the old file as it was. Every
// failure raises EInOutError naming the file being written and the system's reason ("No space
// left on device"). Writes are not buffered here, so that no error can hide in a buffer that is
// only written, unchecked, when the file is closed.

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class TSafeFileWriter {
 public:
  explicit TSafeFileWriter(const QString& fileName);
  void Write(QByteArrayView bytes);
  // Forces the bytes to the disk, then renames the temporary file over the file.
  void Commit();

 private:
  [[noreturn]] void Fail(int error);
  QString FFileName;
  QSaveFile FFile;
};
