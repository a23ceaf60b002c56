/*
 * Renames unpacked files into a target folder while logging each change in FSteps, so that the
 * destructor can reverse them unless Commit ran. MakeFolder and PlaceFile call Check before they
 * touch the disk and log a step only once it has succeeded. Check and MakeFolder share
 * FKnownFolders, which holds paths without a trailing "/". A refusal throws, and the undo then
 * happens when the object is destroyed.
 */
#include "shared/zipplace.h"

#include "platform/errors.h"

#include <QFile>
#include <QStringList>
#include <QtDebug>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString SystemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

[[noreturn]] void Refuse(const QString& member, const QString& why) {
  throw EInOutError(QStringLiteral("member \"%1\" cannot be unpacked: %2").arg(member, why));
}

}  // namespace

TPlacement::TPlacement(const QString& root) : FRoot(root), FAside(root + QStringLiteral(".replaced-XXXXXX")) {}

// Undo runs before the members are destroyed, so the files in FAside still exist when it moves
// them back.
TPlacement::~TPlacement() {
  if (!FCommitted) Undo();
}

// Walks down from the root one part at a time: for root "/t/" and target "/t/a/b.txt" it looks at
// "/t/a", then "/t/a/b.txt".
bool TPlacement::Check(const QString& member, const QString& target, bool folder) {
  QString at = FRoot;
  const QStringList parts = target.mid(FRoot.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    at += parts[i];
    const bool last = i + 1 == parts.size();
    // The last part of a file's target is looked up even when known, since a folder there must be
    // refused.
    if ((!last || folder) && FKnownFolders.contains(at)) {
      at += QLatin1Char('/');
      continue;
    }
    struct stat st;
    if (::lstat(Native(at).constData(), &st) != 0) return false;  // the rest is made new
    // Writing through a link could land outside the target folder.
    if (S_ISLNK(st.st_mode)) Refuse(member, QStringLiteral("\"%1\" is a link").arg(at));
    if ((!last || folder) && !S_ISDIR(st.st_mode))
      Refuse(member, QStringLiteral("\"%1\" is a file where a folder is needed").arg(at));
    if (last && !folder && S_ISDIR(st.st_mode))
      Refuse(member, QStringLiteral("\"%1\" is a folder where the file goes").arg(at));
    if (S_ISDIR(st.st_mode)) FKnownFolders.insert(at);
    at += QLatin1Char('/');
  }
  return true;
}

void TPlacement::MakeFolder(const QString& member, const QString& folder) {
  // The root itself without its final "/" is shorter than FRoot, so it needs no work.
  if (folder.size() < FRoot.size() || FKnownFolders.contains(folder)) return;
  Check(member, folder, true);
  QString at = FRoot;
  for (const QString& part : folder.mid(FRoot.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    at += part;
    if (!FKnownFolders.contains(at)) {
      if (::mkdir(Native(at).constData(), 0777) == 0) {
        // Only folders made here are logged, so Undo leaves alone those that already stood.
        FSteps.push_back({at, QString(), true});
        FKnownFolders.insert(at);
      } else if (errno != EEXIST) {
        Refuse(member, QStringLiteral("cannot create folder \"%1\": %2").arg(at, SystemText()));
      } else {
        Check(member, at, true);  // it came into being since the check above
      }
    }
    at += QLatin1Char('/');
  }
}

void TPlacement::PlaceFile(const QString& member, const QString& from, const QString& target) {
  TStep step{target, QString(), false};
  if (Check(member, target, false)) {
    if (!FAside.isValid())
      Refuse(member, QStringLiteral("cannot create a folder in \"%1\": %2").arg(FRoot, FAside.errorString()));
    // Numbers keep files of the same name from different folders apart.
    step.Aside = FAside.filePath(QString::number(++FAsideCount));
    if (::rename(Native(target).constData(), Native(step.Aside).constData()) != 0)
      Refuse(member, QStringLiteral("cannot move \"%1\" aside: %2").arg(target, SystemText()));
  }
  if (::rename(Native(from).constData(), Native(target).constData()) != 0) {
    // Read first, because the rename back may overwrite errno.
    const QString why = SystemText();
    if (!step.Aside.isEmpty()) ::rename(Native(step.Aside).constData(), Native(target).constData());
    Refuse(member, QStringLiteral("cannot move it into place at \"%1\": %2").arg(target, why));
  }
  FSteps.push_back(step);
}

void TPlacement::Commit() { FCommitted = true; }

void TPlacement::Undo() noexcept {
  bool restored = true;
  // Newest first, so a folder is emptied of what was placed in it before its rmdir.
  for (auto step = FSteps.rbegin(); step != FSteps.rend(); ++step) {
    const QByteArray target = Native(step->Target);
    if (step->Folder) {
      ::rmdir(target.constData());  // only when nothing else came into it
      continue;
    }
    ::unlink(target.constData());
    if (!step->Aside.isEmpty() && ::rename(Native(step->Aside).constData(), target.constData()) != 0)
      restored = false;
  }
  // A file that could not be put back stays where it was set aside rather than being lost.
  if (!restored && FAside.isValid()) {
    // Otherwise destroying FAside would delete the files still in it.
    FAside.setAutoRemove(false);
    qWarning("Files an extraction replaced are kept in %s", qPrintable(FAside.path()));
  }
}
