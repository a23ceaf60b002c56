#pragma once
// A ZIP archive written member by member straight from the files where they lie: stored members
// are copied by the kernel, deflated ones pass through zlib in large blocks, and each member's
// CRC is taken once. Sizes of 4 GiB and more, and more than 65,535 members, get the ZIP64
// records every current reader knows; smaller archives are plain ZIP.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

#include "shared/copyrange.h"

class TZipWriter {
 public:
  // Opens the archive's temporary file beside `zipFile` (its name, a dot and six letters or
  // digits, made new for this writer) and locks it until the archive is complete, so that
  // RemoveUnlessLocked leaves it alone; raises EInOutError when it cannot.
  explicit TZipWriter(const QString& zipFile);
  // Removes the temporary file unless Commit ran.
  ~TZipWriter();
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;

  // Appends the regular file `source` under `name` ("/"-separated, relative), stored as it is or
  // deflated; a name longer than a ZIP header can hold is refused. `progress` gets the source bytes taken so far; when it returns false the member is
  // left unfinished and Add returns false (the archive is then good only for discarding).
  // Raises EInOutError when the file cannot be read or the archive written.
  bool Add(const QString& source, const QString& name, bool store, const TCopyProgress& progress = {});
  // Writes the central directory and renames the archive over `zipFile`.
  void Commit();

 private:
  struct TMember {
    QByteArray Name;
    std::uint16_t Version = 20, Method = 0, Flags = 0, Time = 0, Date = 0;
    std::uint32_t Crc = 0;
    std::uint64_t Compressed = 0, Size = 0, Offset = 0;
  };
  bool Deflate(int source, std::int64_t size, TMember& member, const QString& what, const TCopyProgress& progress);

  QString FTarget, FTemp;
  int FFile = -1;
  std::uint64_t FOffset = 0;
  std::vector<TMember> FMembers;
};

// Removes `file`, a temporary file a TZipWriter may have left behind, unless a writer of this or
// another process holds it. True when it was removed.
bool RemoveUnlessLocked(const QString& file);
