#include "shared/zipnames.h"

#include <QStringList>

namespace {

// The bytes a character takes in UTF-8; a lone surrogate is written as a replacement character.
qsizetype Utf8Width(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

qsizetype Utf8Size(const QString& text) {
  qsizetype bytes = 0;
  for (const char32_t c : text.toUcs4()) bytes += Utf8Width(c);
  return bytes;
}

// The longest start of `text` that takes at most `bytes` bytes of UTF-8, cut between characters.
QString CutToBytes(const QString& text, qsizetype bytes) {
  qsizetype used = 0, i = 0;
  while (i < text.size()) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const qsizetype width = pair ? 4 : Utf8Width(text[i].unicode());
    if (used + width > bytes) break;
    used += width;
    i += pair ? 2 : 1;
  }
  return text.left(i);
}

// Splits `name` before its extension; a name of dots and an extension ("..x") has no stem.
std::pair<QString, QString> SplitExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0 || name.left(dot).count(QLatin1Char('.')) == dot) return {name, QString()};
  return {name.left(dot), name.mid(dot)};
}

// stem + suffix + extension, the stem shortened until the whole fits a file name. An extension
// too long to keep is cut with the stem.
QString Fit(const QString& stem, const QString& suffix, const QString& extension) {
  const QString whole = stem + suffix + extension;
  if (Utf8Size(whole) <= kMaxMemberPartBytes) return whole;
  constexpr qsizetype kKeepExtensionUpTo = 32;
  if (Utf8Size(extension) > kKeepExtensionUpTo)
    return CutToBytes(stem + extension, kMaxMemberPartBytes - Utf8Size(suffix)) + suffix;
  return CutToBytes(stem, kMaxMemberPartBytes - Utf8Size(suffix + extension)) + suffix + extension;
}

}  // namespace

QString MemberPlace(const QString& stored) {
  QString name = stored;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return QString();
  for (const QString& part : name.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return QString();
  return name;
}

bool IsWritableMemberName(const QString& name) {
  if (name.isEmpty() || MemberPlace(name) != name || Utf8Size(name) > kMaxMemberNameBytes) return false;
  for (const QString& part : name.split(QLatin1Char('/')))
    if (part.isEmpty() || part == QLatin1String(".")) return false;
  return true;
}

QString ShownMemberName(const QString& name) {
  constexpr qsizetype kShown = 200;
  return name.size() <= kShown ? name : name.left(kShown) + QStringLiteral("...");
}

QString SafeMemberName(const QString& name) {
  QString safe = name;
  for (QChar& c : safe)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
      c = QLatin1Char('_');
  if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
    safe.prepend(QLatin1Char('_'));
  if (Utf8Size(safe) <= kMaxMemberPartBytes) return safe;
  const auto [stem, extension] = SplitExtension(safe);
  return Fit(stem, QString(), extension);
}

void TMemberNames::Reserve(const QString& name) { FTaken.insert(name.toLower()); }

QString TMemberNames::Take(const QString& prefix, const QString& part, bool keepExtension) {
  const auto take = [&](const QString& candidate) {
    const QString key = (prefix + candidate).toLower();
    if (FTaken.contains(key)) return false;
    FTaken.insert(key);
    return true;
  };
  if (take(part)) return part;
  const auto [stem, extension] = keepExtension ? SplitExtension(part) : std::pair{part, QString()};
  for (int n = 2;; ++n) {
    const QString candidate = Fit(stem, QStringLiteral(" (%1)").arg(n), extension);
    if (take(candidate)) return candidate;
  }
}
