/*
 * Shows a text as a link and opens its address on a left click. The tool tip is the only place the
 * address is kept: the constructor stores it there and the release handler passes it to
 * OpenTarget, so a changed tool tip changes what a click opens.
 */
#include "dialogs/linklabel.h"

#include <QMouseEvent>

#include "platform/shellopen.h"

TLinkLabel::TLinkLabel(const QString& text, const QString& target, QWidget* parent,
                       const char* objectName)
    : QLabel(text, parent) {
  if (objectName) setObjectName(QString::fromLatin1(objectName));
  setToolTip(target);
  setCursor(Qt::PointingHandCursor);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
  setPalette(colours);
}

bool TLinkLabel::OpenTarget(const QString& target) {
  const QString address = target.trimmed();
  if (address.isEmpty()) return false;
  // The scheme is matched in any case, so "MAILTO:" also goes to the mail handler.
  if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
    return platform::ShellOpenMail(address);
  return platform::ShellOpenWeb(address);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The label keeps receiving the mouse while the button is held, so dragging off it before
  // releasing cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    OpenTarget(toolTip());
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
  QFont f = font();
  f.setBold(true);
  f.setItalic(true);
  setFont(f);
  QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
  QFont f = font();
  f.setBold(false);
  f.setItalic(false);
  setFont(f);
  QLabel::leaveEvent(event);
}
