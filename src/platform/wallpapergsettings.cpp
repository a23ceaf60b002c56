/*
 * Sets and reads the background of desktops that keep it in gsettings, with one table entry per
 * desktop naming the schema, the key of the file, whether that key holds a URI or a plain path,
 * and an optional key for the dark variant. ApplyGSettingsWallpaper builds the quoted values and
 * stores the file before the option; ReadGSettingsWallpaper fetches both and undoes the quoting.
 * The entry comes in as a parameter, and the functions hold no state of their own.
 */
#include <QFileInfo>
#include <QUrl>

#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

const GSettingsDesktop kGnomeDesktop = {"org.gnome.desktop.background", "picture-uri", true,
                                        "picture-uri-dark"};
const GSettingsDesktop kMateDesktop = {"org.mate.background", "picture-filename", false, nullptr};
const GSettingsDesktop kCinnamonDesktop = {"org.cinnamon.desktop.background", "picture-uri", true,
                                           nullptr};

namespace {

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
        // Stops on the last digit, as the loop's own ++i steps past it: in '\U0001f600' i goes
        // from 2 to 10, and the closing quote is at 11.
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

bool Set(const GSettingsDesktop& desktop, const char* key, const QByteArray& value,
         QString& failure) {
  return RunProgram("gsettings",
                    {"set", QLatin1String(desktop.schema), QLatin1String(key), QString::fromUtf8(value)},
                    failure);
}

bool Get(const GSettingsDesktop& desktop, const char* key, QString& value) {
  QByteArray out;
  return RunProgram("gsettings", {"get", QLatin1String(desktop.schema), QLatin1String(key)}, &out) &&
         GVariantUnquote(out.trimmed(), value);
}

}  // namespace

bool ApplyGSettingsWallpaper(const GSettingsDesktop& desktop, const QString& fileName, int style,
                             QString& failure) {
  // An empty name goes through FileUri even for a plain-path desktop, because FileUri gives back
  // an empty string for it.
  const QString file = fileName.isEmpty() || desktop.fileAsUri
                           ? FileUri(fileName)
                           : QFileInfo(fileName).absoluteFilePath();
  const QByteArray value = GVariantQuote(file);
  const QByteArray option = fileName.isEmpty() ? "none" : DesktopStyleFor(style).gnome;
  const bool ok = Set(desktop, desktop.fileKey, value, failure) &&
                  Set(desktop, "picture-options", GVariantQuote(option), failure);
  if (ok && desktop.darkKey) {
    // The dark key is tried only after both main writes succeeded, and its error text goes to a
    // throwaway string so that a caller seeing true finds no message from it.
    QString ignored;
    Set(desktop, desktop.darkKey, value, ignored);  // older desktops lack the key
  }
  return ok;
}

bool ReadGSettingsWallpaper(const GSettingsDesktop& desktop, QString& fileName, int& style) {
  QString file;
  QString option;
  if (!Get(desktop, desktop.fileKey, file) || !Get(desktop, "picture-options", option)) return false;
  if (option == QLatin1String("none")) {
    fileName.clear();
    return true;
  }
  const QUrl url(file);
  // A URI that is not a local file is handed back as stored.
  fileName = desktop.fileAsUri && url.isLocalFile() ? url.toLocalFile() : file;
  const int code = StyleCodeFromGnome(option.toUtf8());
  if (code >= 0) style = code;
  return true;
}

}  // namespace platform
