/*
 * Finds a program on PATH, runs it to its end and turns a failure into one sentence for the user.
 * The shorter RunProgram forwards to the longer one and drops that sentence. Lookup, start,
 * finish, normal exit and exit code are checked in turn, and the first to fail ends the call.
 */
#include "platform/runprogram.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

bool ProgramAvailable(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

bool RunProgram(const QString& program, const QStringList& args, QByteArray* output,
                int timeoutMs) {
  QString failure;
  return RunProgram(program, args, failure, output, timeoutMs);
}

bool RunProgram(const QString& program, const QStringList& args, QString& failure,
                QByteArray* output, int timeoutMs) {
  failure.clear();
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) {
    failure = QStringLiteral("%1 was not found.").arg(program);
    return false;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(path, args, QIODevice::ReadOnly);
  if (!process.waitForStarted(timeoutMs)) {
    failure = QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    return false;
  }
  // Start and run each get the whole timeoutMs: with the default 10000 a call can block for about
  // 20 s, and up to 1 s more after the kill.
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(1000);
    failure = QStringLiteral("%1 did not finish within %2 s.").arg(program).arg(timeoutMs / 1000);
    return false;
  }
  // Filled before the exit is judged, so a crash or non-zero exit code still hands over the
  // output; earlier failures leave it untouched.
  if (output) *output = process.readAllStandardOutput();
  if (process.exitStatus() != QProcess::NormalExit) {
    failure = QStringLiteral("%1 crashed.").arg(program);
    return false;
  }
  if (process.exitCode() != 0) {
    // The program's own first words on what went wrong are the most useful part.
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section('\n', 0, 0);
    failure = QStringLiteral("%1 ended with exit code %2").arg(program).arg(process.exitCode()) +
              (said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said);
    return false;
  }
  return true;
}

}  // namespace platform
