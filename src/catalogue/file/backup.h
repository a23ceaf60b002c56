#pragma once
// The two copies a save leaves behind: the BlackBox copy of the file as it was before the save,
// and the backup ZIP in the backup folder.

#include <QString>

class TWindowServices;
struct rOptions;

// The backup ZIP of `fileName` in the backup folder, made from the disk.
void ZipBackup(TWindowServices& window, const QString& fileName);
// The same for a load: the collection is open by then, and a backup that cannot be written
// (a backup folder that is gone) must not close it again. Why it could not be written, as the
// message to show; "" when it was written or was not due.
QString ZipBackupAfterLoad(TWindowServices& window, const QString& fileName);
// Why the BlackBox copy could not be made, as the message to show; "" when it was made.
QString CopyToBlackBox(const rOptions& options, const QString& fileName);
