/*
 * Wraps a caller's edit of an INI file in one locked read and write.
 */
#include "shared/lockedini.h"

#include "platform/updatelock.h"
#include "shared/bigini.h"

void ChangeIniFile(const QString& fileName, const std::function<void(TBigIniFile&)>& change) {
  TBigIniFile ini{QString()};
  ChangeIniFile(ini, fileName, change);
}

void ChangeIniFile(TBigIniFile& ini, const QString& fileName, const std::function<void(TBigIniFile&)>& change) {
  const platform::TUpdateLock lock(fileName);
  // Named only now, so that nothing is read before the lock is held.
  ini.SetFileName(fileName);
  change(ini);
  ini.UpdateFile();
}
