#pragma once
// The desktop wallpaper: the per-user store first, then the running desktop is asked to show it.

#include <QString>

namespace platform {

enum class WallpaperBackend { None, Gnome, Mate, Cinnamon, Kde, Xfce, Feh };

// From HOARDEX_WALLPAPER_BACKEND ("none", "gnome", "mate", "cinnamon", "kde", "xfce", "feh")
// when set, else from
// XDG_CURRENT_DESKTOP; an X11 session of another desktop uses feh when it is installed.
WallpaperBackend ChosenWallpaperBackend();

// Style codes: 0 centre, 1 tile, 2 stretch, 6 fit, 10 fill. An empty file name clears the
// wallpaper. Raises EInOutError when the store cannot be written. Returns whether the desktop
// took the picture (with the "none" backend the store is all there is, so it always does); when
// it did not, `failure` says why and the store keeps what it held.
bool SetWallpaper(const QString& fileName, int style, QString* failure = nullptr);

// The current wallpaper file and style, asked of the desktop, else taken from the store;
// "" and 6 when neither knows.
void GetWallpaper(QString& fileName, int& style);

}  // namespace platform
