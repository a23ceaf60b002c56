/*
 * Reads a text block from an ELF section and answers version queries from it. The constructor does
 * all the parsing: it checks the marker line, then sorts the "path=value" lines into the fixed
 * version, the translation list or a hash of strings. The query methods only look at what it
 * stored, and give 0 or an empty string when the block or the item is absent.
 */
#include "shared/versioninfo.h"

#include "platform/elfsection.h"

namespace {

const QByteArray kSection = ".hoardex_version";
const QByteArray kMagic = "HOARDEX-VERSION-BLOCK 1";
constexpr qint64 kMaxBlock = 64 * 1024;

// "a.b.c.d" with each part at most 65535, packed most significant first.
bool ParseVersion(const QString& text, std::uint64_t& version) {
  const QStringList parts = text.split('.');
  if (parts.size() != 4) return false;
  version = 0;
  for (const QString& part : parts) {
    bool ok = false;
    const uint n = part.toUInt(&ok);
    if (!ok || n > 0xffff) return false;
    version = (version << 16) | n;
  }
  return true;
}

}  // namespace

// The block holds one "path=value" line per item, named like the sub-blocks of a version
// resource: "\FixedFileInfo", "\VarFileInfo\Translation" (language and code page as eight
// hexadecimal digits, one line per pair) and "\StringFileInfo\<translation>\<name>".
TVersionInfo::TVersionInfo(const QString& fileName) {
  FBuffer = platform::ReadElfSection(fileName, kSection, kMaxBlock);
  // The text ends at the first zero byte, or with the section when there is none.
  const qsizetype end = FBuffer.indexOf('\0');
  const QList<QByteArray> lines = FBuffer.left(end < 0 ? FBuffer.size() : end).split('\n');
  if (lines.isEmpty() || lines.first() != kMagic) {
    FBuffer.clear();
    return;
  }
  FHasInfo = true;
  for (const QByteArray& line : lines) {
    const qsizetype eq = line.indexOf('=');
    // The marker line has no "=" and is passed over here, like any other such line.
    if (eq < 0) continue;
    const QString path = QString::fromUtf8(line.left(eq)).toLower();
    const QString value = QString::fromUtf8(line.mid(eq + 1));
    if (path == QLatin1String("\\fixedfileinfo")) {
      FHasFixedInfo = ParseVersion(value, FFixedFileVersion);
    } else if (path == QLatin1String("\\varfileinfo\\translation")) {
      bool ok = false;
      const uint pair = value.toUInt(&ok, 16);
      // "040904B0" gives language 0x0409 and code page 0x04B0; a value of any other length adds no
      // pair.
      if (ok && value.size() == 8)
        FTranslations.append({std::uint16_t(pair >> 16), std::uint16_t(pair & 0xffff)});
    } else {
      FStrings.insert(path, value);
    }
  }
  FTranslationCount = std::int32_t(FTranslations.size());
}

TVersionInfo::~TVersionInfo() = default;

std::uint64_t TVersionInfo::FileVersion() const {
  return FHasInfo && FHasFixedInfo ? FFixedFileVersion : 0;
}

QString TVersionInfo::VersionToString(std::uint64_t v) {
  return QString::asprintf("%d.%d.%d.%d", int((v >> 48) & 0xffff), int((v >> 32) & 0xffff),
                           int((v >> 16) & 0xffff), int(v & 0xffff));
}

QString TVersionInfo::FileVersionString() const { return VersionToString(FileVersion()); }

QString TVersionInfo::StringValueAt(const QString& name, int index) const {
  if (!FHasInfo || index < 0 || index >= FTranslationCount) return QString();
  const Translation& t = FTranslations[index];
  const QString path = QStringLiteral("\\StringFileInfo\\") +
                       QString::asprintf("%.4x%.4x", t.language, t.codePage) + "\\" + name;
  // The keys were lower-cased when stored, so the lookup must do the same; names therefore match
  // in any case.
  return FStrings.value(path.toLower());
}

QString TVersionInfo::StringValue(const QString& name) const { return StringValueAt(name, 0); }
