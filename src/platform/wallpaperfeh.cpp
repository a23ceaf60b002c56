#include <QFileInfo>

#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

// feh paints the root window; it has no way to show no picture, and it cannot tell which one
// it painted, so reading back goes to the store.
bool ApplyFehWallpaper(const QString& fileName, int style) {
  if (fileName.isEmpty()) return false;
  return RunProgram("feh", {"--no-fehbg", DesktopStyleFor(style).feh,
                            QFileInfo(fileName).absoluteFilePath()});
}

}  // namespace platform
