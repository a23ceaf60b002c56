/*
 * Sets and reads the GNOME desktop background by running the gsettings program. Applying turns the
 * file name into a URI and the style code into an option word, quotes both and stores them;
 * reading fetches the two keys, strips the quotes and maps them back. The option "none" stands for
 * an empty file name in both directions. No state is kept between calls.
 */
#include <QUrl>

#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.background");

// gsettings parses its value as GVariant text, so the string goes in quoted; anything else
// could be read as another type or fail to parse.
QByteArray GVariantQuote(const QString& text) {
  QByteArray quoted = "'";
  for (const char c : text.toUtf8()) {
    if (c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// Leaves value untouched on failure, which is any text not enclosed in a matching pair of single
// or double quotes.
bool GVariantUnquote(const QByteArray& text, QString& value) {
  const QString s = QString::fromUtf8(text);
  if (s.size() < 2) return false;
  const QChar quote = s.front();
  if ((quote != '\'' && quote != '"') || s.back() != quote) return false;
  QString out;
  const qsizetype end = s.size() - 1;
  for (qsizetype i = 1; i < end; ++i) {
    if (s[i] != '\\' || i + 1 >= end) {
      out += s[i];
      continue;
    }
    const QChar c = s[++i];
    const int digits = c == 'u' ? 4 : c == 'U' ? 8 : 0;
    if (digits && i + digits < end) {
      bool ok = false;
      const char32_t code = s.mid(i + 1, digits).toUInt(&ok, 16);
      if (ok) {
        out += QString::fromUcs4(&code, 1);
        i += digits;
        continue;
      }
    }
    switch (c.unicode()) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      default: out += c; break;
    }
  }
  value = out;
  return true;
}

bool Set(const QString& key, const QByteArray& value) {
  return RunProgram("gsettings", {"set", kSchema, key, QString::fromUtf8(value)});
}

bool Get(const QString& key, QString& value) {
  QByteArray out;
  return RunProgram("gsettings", {"get", kSchema, key}, &out) &&
         GVariantUnquote(out.trimmed(), value);
}

}  // namespace

bool ApplyGnomeWallpaper(const QString& fileName, int style) {
  const QByteArray uri = GVariantQuote(FileUri(fileName));
  const QByteArray option = fileName.isEmpty() ? "none" : DesktopStyleFor(style).gnome;
  const bool ok = Set("picture-uri", uri) && Set("picture-options", GVariantQuote(option));
  // The result is left out of ok, so a failure here does not spoil a change that worked.
  Set("picture-uri-dark", uri);  // older desktops lack the key
  return ok;
}

bool ReadGnomeWallpaper(QString& fileName, int& style) {
  QString uri;
  QString option;
  if (!Get("picture-uri", uri) || !Get("picture-options", option)) return false;
  if (option == QLatin1String("none")) {
    fileName.clear();
    return true;
  }
  const QUrl url(uri);
  fileName = url.isLocalFile() ? url.toLocalFile() : uri;
  const int code = StyleCodeFromGnome(option.toUtf8());
  // An option without a code leaves the caller's style as it was.
  if (code >= 0) style = code;
  return true;
}

}  // namespace platform
