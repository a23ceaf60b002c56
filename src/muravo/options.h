#pragma once
// The wallpaper changer's settings record, apart from the catalogue programs' record of the
// same name.

#include <QString>

namespace muravo {

struct rOptions {
  QString SettingsFile;     // full path of "Hoardex.cfg"
  bool Enabled = true;      // the interval timer changes the wallpaper
  int Interval = 5;         // minutes between changes
  QString CollectionFile;   // collection the pictures come from
  QString WallpaperFolder;  // converted pictures, with a trailing "/"
  bool Notifiers = true;    // tray balloons
  bool RandomSection = true;
  bool RandomImage = true;
  bool ClearOnClose = true;
  bool BookmarkMode = false;  // pick only from the collection's bookmarks
  QString ScratchPadFile;
  int ForceType = 0;  // forced wallpaper mode 0..5
  bool ReloadOnOpen = true;
  bool Reinforce = true;
  int DiffMode = 2;  // 0 ignore, 1 ask, 2 change back
  bool SaveRelative = true;
};

// The range of the interval in minutes: 0 never fires, and a week keeps the timer's
// milliseconds within its integer.
inline constexpr int kMaxIntervalMinutes = 7 * 24 * 60;
inline int IntervalMilliseconds(int minutes) {
  return minutes < 0 ? 0 : (minutes > kMaxIntervalMinutes ? kMaxIntervalMinutes : minutes) * 60000;
}

}  // namespace muravo
