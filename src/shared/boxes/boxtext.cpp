#include "shared/boxes/boxtext.h"

#include <QPalette>
#include <QWidget>

QString NormaliseLineBreaks(const QString& text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

void UseWindowColour(QWidget* widget) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, p.color(QPalette::Base));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}
