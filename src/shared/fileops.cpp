// Files and folders handed to the system: the busy test, the trash and silent folder removal.
#include "platform/filelock.h"
#include "platform/trash.h"
#include "shared/fileutils.h"

bool FileInUse(const QString& fileName) { return platform::FileBusy(fileName); }

// Always the trash: a file the user meant to recycle must stay recoverable, so there is no
// outright delete behind `allowUndo`. The trash asks nothing, so `confirm` has nothing to switch
// either; callers ask their own question first.
bool RecycleFile(const QString& fileName, bool /*allowUndo*/, bool /*confirm*/) {
  return platform::MoveToTrash(fileName);
}

void DeleteFolderSilently(const QString& folder) { platform::RemoveFolderTree(folder); }
