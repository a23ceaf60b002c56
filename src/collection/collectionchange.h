#pragma once
// Short changes of a collection file that the caller does not hold open (the bookmark list, the
// picture browser's state): the file may have been moved, deleted or replaced by another
// program since it was opened, and such a file must keep its bytes, or stay gone.

#include <QString>

#include <functional>

#include "shared/bigini.h"

// A collection file read as it stands; a file that does not read as collection text (a picture
// or an archive put in its place) raises EInOutError and nothing of it is held, so nothing is
// ever written over it. An empty file is an empty collection. A file that is not there reads as
// empty, unless the reader is told to refuse it too.
class TCollectionText : public TBigIniFile {
 public:
  enum class TMissing { ReadsEmpty, Refused };
  explicit TCollectionText(const QString& fileName, TMissing missing = TMissing::ReadsEmpty);

 protected:
  void LoadFile(const QString& fileName) override;
  void CheckText(const QString& fileName, const QByteArray& text) override;

 private:
  TMissing FMissing;
};

// Raises EInOutError saying that `fileName` is no longer a collection file, unless `text` (its
// whole content) reads as one.
void RefuseNonCollectionText(const QString& fileName, QByteArrayView text);

// Reads the collection file `fileName`, lets `change` change it and writes it, all under the
// file's update lock. A file that is gone is not made again (a file of the change alone would
// stand where the collection was) and a file that is no collection is left as it is: both
// raise EInOutError, as a read or write that fails does.
void ChangeCollectionFile(const QString& fileName, const std::function<void(TBigIniFile&)>& change);
