// Files and folders handed to the system: the busy test, the trash and silent folder removal.
#include <QFileInfo>

#include "platform/filelock.h"
#include "platform/trash.h"
#include "shared/fileutils.h"

bool FileInUse(const QString& fileName) { return platform::FileBusy(fileName); }

// The trash asks nothing, so `confirm` has nothing to switch; callers ask their own question
// first. Without `allowUndo` a plain file is deleted outright, as asked.
bool RecycleFile(const QString& fileName, bool allowUndo, bool /*confirm*/) {
  if (allowUndo) return platform::MoveToTrash(fileName);
  const QFileInfo info(fileName);
  return (info.isFile() || info.isSymLink()) && QFile::remove(fileName);
}

void DeleteFolderSilently(const QString& folder) { platform::RemoveFolderTree(folder); }
