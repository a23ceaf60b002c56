#pragma once
// Wallpaper modes (as the settings dialog and the entry editor list them), their style codes,
// the automatic rule, and which pictures the desktop cannot show without conversion.

#include <QSize>
#include <QString>
#include <QStringList>

namespace muravo {

inline constexpr int kAutomaticStyle = -1;

// The mode captions in list order: "Use Automatic", "Center", "Tile", "Stretch", "Best Fit",
// "Fill".
QStringList WallpaperModeCaptions();
// The style code of a mode (0 centre, 1 tile, 2 stretch, 6 fit, 10 fill), kAutomaticStyle for
// mode 0, and `outOfRange` for any mode outside 0..5.
int StyleForMode(int mode, int outOfRange);
// The style the automatic rule gives a picture on a screen.
int AutomaticStyle(QSize picture, QSize screen);
// The pixel size of the primary screen.
QSize PrimaryScreenSize();
// True for pictures the desktop is given as a JPEG copy (WebP and WMF).
bool NeedsConversion(const QString& fileName);

}  // namespace muravo
