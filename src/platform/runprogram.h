#pragma once
// Runs other programs (gsettings, xfconf-query, feh, ...) with an argument list, never through a
// shell, so that no file name can turn into a command.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// True when `program` was found on PATH, started, and ended normally with exit code 0 within
// `timeoutMs`. Its standard output goes to `output` when given.
bool RunProgram(const QString& program, const QStringList& args, QByteArray* output = nullptr,
                int timeoutMs = 10000);

// The same; when it fails, `failure` says why in words the user can act on ("feh was not
// found.", "feh ended with exit code 1: <the first line it printed on its error output>").
bool RunProgram(const QString& program, const QStringList& args, QString& failure,
                QByteArray* output = nullptr, int timeoutMs = 10000);

bool ProgramAvailable(const QString& program);

}  // namespace platform
