#pragma once
// The per-user store of the desktop wallpaper values: $XDG_CONFIG_HOME/Hoardex/desktop.ini with
// the section "Control Panel\Desktop" and the values "TileWallpaper", "WallpaperStyle" and
// "Wallpaper". The programs write it before asking the desktop to show the picture, and read
// it back when the desktop cannot tell.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

QString DesktopStoreFile();

// Raises EInOutError when the store cannot be written.
void WriteDesktopStore(const QString& fileName, int style);

// False when there is no store or it holds no "Wallpaper" value. A missing or non-numeric
// "WallpaperStyle" reads as 6 (fit).
bool ReadDesktopStore(QString& fileName, int& style);

// The store as it stands (none when there is no store), and putting it back as it was.
std::optional<QByteArray> DesktopStoreSnapshot();
void RestoreDesktopStore(const std::optional<QByteArray>& snapshot);

}  // namespace platform
