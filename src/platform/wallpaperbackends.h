#pragma once
// The desktops that can show a wallpaper, each through its own settings program.

#include <QByteArray>
#include <QString>

namespace platform {

// One style code and what each desktop calls it.
struct DesktopStyle {
  int code;
  const char* gnome;  // picture-options of the GSettings desktops
  int kde;            // org.kde.image FillMode
  int xfce;           // xfce4-desktop image-style
  const char* feh;    // feh option
};

// The row of a style code; unknown codes show the picture fitted.
const DesktopStyle& DesktopStyleFor(int code);
// The style code of a desktop's own style value; -1 when there is none.
int StyleCodeFromGnome(const QByteArray& option);
int StyleCodeFromXfce(int imageStyle);
int StyleCodeFromFeh(const QString& option);

// A local file as the "file://" URI the desktops expect ("" stays "").
QString FileUri(const QString& fileName);

// The desktops that keep their wallpaper in GSettings, each under a schema and key of its own.
struct GSettingsDesktop {
  const char* schema;
  const char* fileKey;   // the picture
  bool fileAsUri;        // the key holds a "file://" URI rather than a path
  const char* darkKey;   // the picture for the dark style, where the desktop has one
};
extern const GSettingsDesktop kGnomeDesktop;
extern const GSettingsDesktop kMateDesktop;
extern const GSettingsDesktop kCinnamonDesktop;

// Apply* return whether the desktop took the picture, and say why not in `failure`; Read*
// return false when the desktop cannot tell, leaving the arguments alone.
bool ApplyGSettingsWallpaper(const GSettingsDesktop& desktop, const QString& fileName, int style,
                             QString& failure);
bool ReadGSettingsWallpaper(const GSettingsDesktop& desktop, QString& fileName, int& style);
bool ApplyKdeWallpaper(const QString& fileName, int style, QString& failure);
bool ApplyXfceWallpaper(const QString& fileName, int style, QString& failure);
bool ReadXfceWallpaper(QString& fileName, int& style);
bool ApplyFehWallpaper(const QString& fileName, int style, QString& failure);
bool ReadFehWallpaper(QString& fileName, int& style);

// The record feh keeps of the picture it painted last ("~/.fehbg"), and the picture and option
// a record names; false when it names none.
QString FehRecordFile();
bool ParseFehRecord(const QByteArray& record, QString& fileName, QString& option);

// The one-colour picture feh shows for "no wallpaper" (feh cannot show none).
QString PlainBackgroundFile();

// The Plasma script that sets every desktop's wallpaper.
QString KdeWallpaperScript(const QString& fileName, int style);

}  // namespace platform
