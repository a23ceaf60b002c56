/*
 * Checks that an argument is of the expected kind, then passes it as a URL to
 * QDesktopServices::openUrl, whose answer becomes the result.
 */
#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool ShellOpenFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (!info.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool ShellOpenWeb(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::TolerantMode);
  // Without a scheme, "example.org" parses as a bare path with no host and is refused.
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  return QDesktopServices::openUrl(url);
}

bool ShellOpenMail(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::TolerantMode);
  // In a mailto URL the recipient is the path, so a bare "mailto:" is refused.
  if (!url.isValid() || url.scheme() != QLatin1String("mailto") || url.path().isEmpty())
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
