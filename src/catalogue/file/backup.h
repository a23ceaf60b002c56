#pragma once
// The two copies a save leaves behind: the BlackBox copy of the file as it was before the save,
// and the backup ZIP in the backup folder.

#include <QString>

class TWindowServices;
struct rOptions;

// The backup ZIP of `fileName` in the backup folder, made from the disk, for a load or a save,
// which has done its work by then: a backup that cannot be written (a backup folder that is
// gone) costs the backup, not the load or the save. The error, as the text to show; "" when the
// backup was written or was not due.
QString ZipBackupProblem(TWindowServices& window, const QString& fileName);
// Why the BlackBox copy could not be made, as the message to show; "" when it was made.
QString CopyToBlackBox(const rOptions& options, const QString& fileName);
