/*
 * Picks the backend for the running desktop and keeps the per-user store and that desktop in step.
 * SetWallpaper writes the store, applies the picture and puts the store back if the desktop
 * refuses. GetWallpaper reads both and lets the desktop's answer win. ApplyOnDesktop and
 * ReadFromDesktop send the work to the backend's own functions, and the GSettings desktops share
 * one path through GSettingsOf. The backend is chosen anew on each call, so nothing is cached
 * between calls.
 */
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
    {"none", WallpaperBackend::None},         {"gnome", WallpaperBackend::Gnome},
    {"mate", WallpaperBackend::Mate},         {"cinnamon", WallpaperBackend::Cinnamon},
    {"kde", WallpaperBackend::Kde},           {"xfce", WallpaperBackend::Xfce},
    {"feh", WallpaperBackend::Feh},
};

// XDG_CURRENT_DESKTOP names; the GNOME-based desktops read the GNOME keys, MATE and Cinnamon
// keep schemas of their own.
const BackendName kDesktops[] = {
    {"gnome", WallpaperBackend::Gnome},         {"unity", WallpaperBackend::Gnome},
    {"budgie", WallpaperBackend::Gnome},        {"pantheon", WallpaperBackend::Gnome},
    {"x-cinnamon", WallpaperBackend::Cinnamon}, {"cinnamon", WallpaperBackend::Cinnamon},
    {"mate", WallpaperBackend::Mate},           {"kde", WallpaperBackend::Kde},
    {"xfce", WallpaperBackend::Xfce},
};

// Null means the backend keeps no wallpaper in GSettings, and the callers go on to their own
// switch.
const GSettingsDesktop* GSettingsOf(WallpaperBackend backend) {
  switch (backend) {
    case WallpaperBackend::Gnome: return &kGnomeDesktop;
    case WallpaperBackend::Mate: return &kMateDesktop;
    case WallpaperBackend::Cinnamon: return &kCinnamonDesktop;
    default: return nullptr;
  }
}

bool ApplyOnDesktop(WallpaperBackend backend, const QString& fileName, int style,
                    QString& failure) {
  if (const GSettingsDesktop* desktop = GSettingsOf(backend))
    return ApplyGSettingsWallpaper(*desktop, fileName, style, failure);
  switch (backend) {
    case WallpaperBackend::Kde: return ApplyKdeWallpaper(fileName, style, failure);
    case WallpaperBackend::Xfce: return ApplyXfceWallpaper(fileName, style, failure);
    case WallpaperBackend::Feh: return ApplyFehWallpaper(fileName, style, failure);
    // None lands here and succeeds, so SetWallpaper keeps what it wrote to the store.
    default: return true;
  }
}

bool ReadFromDesktop(WallpaperBackend backend, QString& fileName, int& style) {
  if (const GSettingsDesktop* desktop = GSettingsOf(backend))
    return ReadGSettingsWallpaper(*desktop, fileName, style);
  switch (backend) {
    case WallpaperBackend::Xfce: return ReadXfceWallpaper(fileName, style);
    case WallpaperBackend::Feh: return ReadFehWallpaper(fileName, style);
    // Kde and None have no reader, so GetWallpaper falls back to the store.
    default: return false;
  }
}

// Leaves backend alone when no name matches, so the None set by ChosenWallpaperBackend stands for
// an unknown override.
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
  // Compares absolute paths without following links: with /home/u as the current folder, "a.png"
  // and "/home/u/a.png" match, but a link to the file does not.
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
  // The variable may list several names and the first known one wins: "ubuntu:GNOME" skips
  // "ubuntu" and gives Gnome.
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':')) {
    if (Lookup(desktop.trimmed(), std::begin(kDesktops), std::end(kDesktops), backend))
      return backend;
  }
  // feh paints the X root window, so it needs a display.
  if (!qEnvironmentVariableIsEmpty("DISPLAY") && ProgramAvailable("feh"))
    return WallpaperBackend::Feh;
  return WallpaperBackend::None;
}

bool SetWallpaper(const QString& fileName, int style, QString* failure) {
  // Taken before the write, as RestoreDesktopStore needs the old state once a refusal is known.
  const std::optional<QByteArray> before = DesktopStoreSnapshot();
  WriteDesktopStore(fileName, style);
  QString why;
  if (ApplyOnDesktop(ChosenWallpaperBackend(), fileName, style, why)) return true;
  // The store tells what the desktop shows; a picture it refused must not stand there.
  RestoreDesktopStore(before);
  if (failure) *failure = why.isEmpty() ? QStringLiteral("The desktop did not take it.") : why;
  return false;
}

void GetWallpaper(QString& fileName, int& style) {
  QString stored;
  int storedStyle = 6;
  const bool haveStore = ReadDesktopStore(stored, storedStyle);
  // Start from the stored values, since a reader may succeed without setting both:
  // ReadFehWallpaper leaves style alone when the record's option has no code.
  QString shown = stored;
  int shownStyle = storedStyle;
  const bool asked = ReadFromDesktop(ChosenWallpaperBackend(), shown, shownStyle);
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
