/*
 * Translates between the program's style codes and the desktops' own names or numbers through one
 * table, and turns file names into URIs.
 */
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

const DesktopStyle kStyles[] = {
    {0, "centered", 6, 1, "--bg-center"},
    {1, "wallpaper", 3, 2, "--bg-tile"},
    {2, "stretched", 0, 3, "--bg-scale"},
    {6, "scaled", 1, 4, "--bg-max"},
    {10, "zoom", 2, 5, "--bg-fill"},
};
// Index of the row with code 6, used for unknown codes; it must follow that row if the table is
// reordered.
constexpr int kFitRow = 3;

}  // namespace

const DesktopStyle& DesktopStyleFor(int code) {
  for (const DesktopStyle& s : kStyles)
    if (s.code == code) return s;
  return kStyles[kFitRow];
}

int StyleCodeFromGnome(const QByteArray& option) {
  for (const DesktopStyle& s : kStyles)
    if (option == s.gnome) return s.code;
  // Spanned has no row, so it reads as 10 and would be written back as "zoom".
  return option == "spanned" ? 10 : -1;
}

int StyleCodeFromXfce(int imageStyle) {
  for (const DesktopStyle& s : kStyles)
    if (imageStyle == s.xfce) return s.code;
  return imageStyle == 6 ? 10 : -1;  // spanning
}

int StyleCodeFromFeh(const QString& option) {
  for (const DesktopStyle& s : kStyles)
    if (option == QLatin1String(s.feh)) return s.code;
  return -1;
}

QString FileUri(const QString& fileName) {
  if (fileName.isEmpty()) return QString();
  return QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

}  // namespace platform
