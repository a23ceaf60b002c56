#pragma once
// Reads one named section out of an ELF program file, without running it.

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the section `name`; a null QByteArray when the file cannot be read, is not an
// ELF file, has no such section, or the section is larger than `maxSize`.
QByteArray ReadElfSection(const QString& fileName, const QByteArray& name, qint64 maxSize);

}  // namespace platform
