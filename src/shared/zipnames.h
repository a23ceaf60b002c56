#pragma once
// Member names of ZIP archives. One rule decides where a stored name unpacks and whether it
// may be written at all, so that every name our writers make is one our reader takes: names are
// "/"-separated, relative, never step up with "..", and each part fits a file name of the disk.

#include <QSet>
#include <QString>

// The longest file name most disks take, in bytes of UTF-8; longer parts are shortened.
inline constexpr qsizetype kMaxMemberPartBytes = 255;
// A ZIP header holds a name's length in 16 bits.
inline constexpr qsizetype kMaxMemberNameBytes = 0xffff;

// Where a stored name unpacks below the target folder ("\" read as "/", as archives of older
// versions separate folders), or an empty text when it would land outside: an absolute name
// or one with a ".." step. A name ending in "/" stands for a folder.
QString MemberPlace(const QString& stored);

// True when `name` may be written as it is: MemberPlace gives it back unchanged, it names a file
// (no empty part, no trailing "/"), and it fits the header's length field.
bool IsWritableMemberName(const QString& name);

// `name` for a message: a name of thousands of characters is cut short.
QString ShownMemberName(const QString& name);

// `name` as one safe part of a member name: separators ("/", "\") and control characters become
// "_", a name that is empty or only "." or ".." gets a leading "_", and a name too long for a
// file name is shortened, keeping its extension. A name that is safe already stays as it is.
QString SafeMemberName(const QString& name);

// Hands out member names, each distinct from every other ignoring case (an archive may be
// unpacked where letter case does not tell names apart).
class TMemberNames {
 public:
  void Reserve(const QString& name);
  // `part` (safe already) as a name inside `prefix` ("" or a folder and "/"): itself when free,
  // else with " (2)", " (3)", ... added (before the extension when `keepExtension`), shortened
  // so that it still fits. Returns the part alone, without `prefix`.
  QString Take(const QString& prefix, const QString& part, bool keepExtension);

 private:
  QSet<QString> FTaken;  // lower-cased full names
};
