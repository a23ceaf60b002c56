#include "shared/lockedini.h"

#include "platform/updatelock.h"
#include "shared/bigini.h"

void ChangeIniFile(const QString& fileName, const std::function<void(TBigIniFile&)>& change) {
  const platform::TUpdateLock lock(fileName);
  TBigIniFile ini(fileName);
  change(ini);
  ini.UpdateFile();
}
