#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QString>

namespace testsupport {

// The file's bytes; "<missing>" when it cannot be read, so a failed comparison says why.
QByteArray ReadBytes(const QString& path);
// Writes the bytes, making missing parent folders; fails the test when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
