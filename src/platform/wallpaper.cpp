#include "platform/wallpaper.h"

#include <QFileInfo>

#include "platform/desktopstore.h"
#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

struct BackendName {
  const char* name;
  WallpaperBackend backend;
};

const BackendName kOverrides[] = {
    {"none", WallpaperBackend::None}, {"gnome", WallpaperBackend::Gnome},
    {"kde", WallpaperBackend::Kde},   {"xfce", WallpaperBackend::Xfce},
    {"feh", WallpaperBackend::Feh},
};

// XDG_CURRENT_DESKTOP names; Cinnamon, MATE and the GNOME-based desktops read the GNOME keys.
const BackendName kDesktops[] = {
    {"gnome", WallpaperBackend::Gnome},    {"unity", WallpaperBackend::Gnome},
    {"budgie", WallpaperBackend::Gnome},   {"pantheon", WallpaperBackend::Gnome},
    {"x-cinnamon", WallpaperBackend::Gnome}, {"cinnamon", WallpaperBackend::Gnome},
    {"mate", WallpaperBackend::Gnome},     {"kde", WallpaperBackend::Kde},
    {"xfce", WallpaperBackend::Xfce},
};

bool Lookup(const QString& name, const BackendName* first, const BackendName* last,
            WallpaperBackend& backend) {
  for (const BackendName* b = first; b != last; ++b) {
    if (name.compare(QLatin1String(b->name), Qt::CaseInsensitive) == 0) {
      backend = b->backend;
      return true;
    }
  }
  return false;
}

// Two spellings of the same file name are the same wallpaper.
bool SameFile(const QString& a, const QString& b) {
  if (a == b) return true;
  if (a.isEmpty() || b.isEmpty()) return false;
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

WallpaperBackend ChosenWallpaperBackend() {
  WallpaperBackend backend = WallpaperBackend::None;
  const QString forced = qEnvironmentVariable("HOARDEX_WALLPAPER_BACKEND").trimmed();
  if (!forced.isEmpty()) {
    // An unknown name must not start some other desktop's tools.
    Lookup(forced, std::begin(kOverrides), std::end(kOverrides), backend);
    return backend;
  }
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':')) {
    if (Lookup(desktop.trimmed(), std::begin(kDesktops), std::end(kDesktops), backend))
      return backend;
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY") && ProgramAvailable("feh"))
    return WallpaperBackend::Feh;
  return WallpaperBackend::None;
}

bool SetWallpaper(const QString& fileName, int style) {
  WriteDesktopStore(fileName, style);
  switch (ChosenWallpaperBackend()) {
    case WallpaperBackend::Gnome: return ApplyGnomeWallpaper(fileName, style);
    case WallpaperBackend::Kde: return ApplyKdeWallpaper(fileName, style);
    case WallpaperBackend::Xfce: return ApplyXfceWallpaper(fileName, style);
    case WallpaperBackend::Feh: return ApplyFehWallpaper(fileName, style);
    case WallpaperBackend::None: break;
  }
  return false;
}

void GetWallpaper(QString& fileName, int& style) {
  QString stored;
  int storedStyle = 6;
  const bool haveStore = ReadDesktopStore(stored, storedStyle);
  QString shown = stored;
  int shownStyle = storedStyle;
  bool asked = false;
  switch (ChosenWallpaperBackend()) {
    case WallpaperBackend::Gnome: asked = ReadGnomeWallpaper(shown, shownStyle); break;
    case WallpaperBackend::Xfce: asked = ReadXfceWallpaper(shown, shownStyle); break;
    default: break;
  }
  // The desktop knows the file only as an absolute path or URI; when it still shows what the
  // store holds, the caller gets the name exactly as it was set.
  if (asked) {
    fileName = haveStore && SameFile(shown, stored) ? stored : shown;
    style = shownStyle;
    return;
  }
  fileName = haveStore ? stored : QString();
  style = storedStyle;
}

}  // namespace platform
