#include "platform/runprogram.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

bool ProgramAvailable(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

bool RunProgram(const QString& program, const QStringList& args, QByteArray* output,
                int timeoutMs) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(path, args, QIODevice::ReadOnly);
  if (!process.waitForStarted(timeoutMs)) return false;
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace platform
