// The reinforce check: a wallpaper set by another program is adopted, or ours is put back.
#include "muravo/engine.h"

namespace muravo {

void TChangeEngine::CheckWallpaper() {
  // Also while its own question is open: one question per foreign wallpaper.
  if (!FOptions.Reinforce || Busy()) return;
  TBusy busy(*this);
  QString shown;
  int style = 6;
  GetDesktopWallpaper(shown, style);
  // Compared with the file the desktop was given, so that a converted copy counts as ours.
  if (FAppliedWallpaper.isEmpty() || shown.isEmpty() || shown == FAppliedWallpaper ||
      shown == FLastExternalWallpaper)
    return;

  int mode = FOptions.DiffMode;
  if (mode == 1) {
    mode = FHost.AskUser(
               QStringLiteral("Current wallpaper has been changed extenally, change back?")) == 6
               ? 2
               : 0;
  }
  if (mode == 0) {
    FLastExternalWallpaper = shown;
    FCurrentWallpaper = shown;
    FAppliedWallpaper = shown;
  } else if (mode == 2) {
    // The fixed section is the user's choice in the settings, not where the walk stands.
    const QString fixedSection = FOptions.RandomSection ? QString() : FLastSection;
    ResetWalk();
    FLastSection = fixedSection;
    ApplyWallpaper(FCurrentWallpaper, QString());
    FLastExternalWallpaper = shown;
  }
}

}  // namespace muravo
