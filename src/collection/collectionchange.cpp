#include "collection/collectionchange.h"

#include <QFileInfo>

#include "collection/collectionfilecheck.h"
#include "platform/errors.h"
#include "shared/lockedini.h"

TCollectionText::TCollectionText(const QString& fileName, TMissing missing)
    : TBigIniFile(QString()), FMissing(missing) {
  // Read here rather than by the base, whose constructor cannot reach the checks below.
  SetFileName(fileName);
}

void TCollectionText::LoadFile(const QString& fileName) {
  // A link that leads nowhere counts as gone: writing would replace the link by a new file.
  if (FMissing == TMissing::Refused && !QFileInfo::exists(fileName))
    throw EInOutError(QStringLiteral("\"%1\" is no longer there; it was not made again.").arg(fileName));
  TBigIniFile::LoadFile(fileName);
}

void TCollectionText::CheckText(const QString& fileName, const QByteArray& text) {
  RefuseNonCollectionText(fileName, text);
}

void RefuseNonCollectionText(const QString& fileName, QByteArrayView text) {
  if (text.isEmpty() || ReadsAsCollectionText(text)) return;
  throw EInOutError(
      QStringLiteral("\"%1\" is no longer a collection file; it was left as it is.").arg(fileName));
}

void ChangeCollectionFile(const QString& fileName, const std::function<void(TBigIniFile&)>& change) {
  // Made without a file: the file is read under the lock, by the checks of TCollectionText.
  TCollectionText ini(QString(), TCollectionText::TMissing::Refused);
  ChangeIniFile(ini, fileName, change);
}
