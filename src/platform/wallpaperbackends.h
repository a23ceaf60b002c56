#pragma once
// The desktops that can show a wallpaper, each through its own settings program.

#include <QByteArray>
#include <QString>

namespace platform {

// One style code and what each desktop calls it.
struct DesktopStyle {
  int code;
  const char* gnome;  // org.gnome.desktop.background picture-options
  int kde;            // org.kde.image FillMode
  int xfce;           // xfce4-desktop image-style
  const char* feh;    // feh option
};

// The row of a style code; unknown codes show the picture fitted.
const DesktopStyle& DesktopStyleFor(int code);
// The style code of a desktop's own style value; -1 when there is none.
int StyleCodeFromGnome(const QByteArray& option);
int StyleCodeFromXfce(int imageStyle);

// A local file as the "file://" URI the desktops expect ("" stays "").
QString FileUri(const QString& fileName);

// Apply* return whether the desktop took the picture; Read* return false when the desktop
// cannot tell, leaving the arguments alone.
bool ApplyGnomeWallpaper(const QString& fileName, int style);
bool ReadGnomeWallpaper(QString& fileName, int& style);
bool ApplyKdeWallpaper(const QString& fileName, int style);
bool ApplyXfceWallpaper(const QString& fileName, int style);
bool ReadXfceWallpaper(QString& fileName, int& style);
bool ApplyFehWallpaper(const QString& fileName, int style);

// The Plasma script that sets every desktop's wallpaper.
QString KdeWallpaperScript(const QString& fileName, int style);

}  // namespace platform
