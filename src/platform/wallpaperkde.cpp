/*
 * Sets the KDE Plasma wallpaper by sending plasmashell a small JavaScript over D-Bus.
 * KdeWallpaperScript fills in the picture's URI and the fill mode, and the script loops over all
 * desktops and writes both to each. ApplyKdeWallpaper then hands it to the first D-Bus
 * command-line tool it finds.
 */
#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

// A JavaScript string literal that cannot end early or run code: everything but letters,
// digits and a few harmless marks becomes a \u escape.
QString ScriptString(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
        QStringLiteral("/:.-_%").contains(c))
      out += c;
    else
      out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
  }
  return out + QLatin1Char('"');
}

}  // namespace

QString KdeWallpaperScript(const QString& fileName, int style) {
  return QStringLiteral(
             "var image = %1; var mode = %2; var all = desktops();"
             " for (var i = 0; i < all.length; i++) { var d = all[i];"
             " d.wallpaperPlugin = \"org.kde.image\";"
             " d.currentConfigGroup = Array(\"Wallpaper\", \"org.kde.image\", \"General\");"
             " d.writeConfig(\"Image\", image); d.writeConfig(\"FillMode\", mode); }")
      .arg(ScriptString(FileUri(fileName)))
      .arg(DesktopStyleFor(style).kde);
}

bool ApplyKdeWallpaper(const QString& fileName, int style, QString& failure) {
  const QString script = KdeWallpaperScript(fileName, style);
  // The first tool present decides the result; if its call fails, the others are not tried.
  for (const char* qdbus : {"qdbus6", "qdbus-qt6", "qdbus-qt5", "qdbus"}) {
    if (ProgramAvailable(qdbus))
      return RunProgram(qdbus, {"org.kde.plasmashell", "/PlasmaShell",
                                "org.kde.PlasmaShell.evaluateScript", script},
                        failure);
  }
  return RunProgram("dbus-send", {"--session", "--type=method_call",
                                  "--dest=org.kde.plasmashell", "/PlasmaShell",
                                  "org.kde.PlasmaShell.evaluateScript", "string:" + script},
                     failure);
}

}  // namespace platform
