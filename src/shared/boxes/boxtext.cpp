#include "shared/boxes/boxtext.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

QString NormaliseLineBreaks(const QString& text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Many of the suite's messages break their lines with LF then CR: one break, not two.
  out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

void UseWindowColour(QWidget* widget) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, p.color(QPalette::Base));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

namespace {

QTextOption::WrapMode WrapOf(QAbstractScrollArea* memo) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(memo)) return plain->wordWrapMode();
  if (auto* rich = qobject_cast<QTextEdit*>(memo)) return rich->wordWrapMode();
  return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace

void FitBoxToText(QDialog* box, QAbstractScrollArea* memo, const QString& text, const QSize& designed) {
  // Laid out the way the memo lays out its text, at the size it has in the box as designed.
  const QRect area = memo->contentsRect();
  QTextDocument probe;
  probe.setDefaultFont(memo->font());
  QTextOption wrap;
  wrap.setWrapMode(WrapOf(memo));
  probe.setDefaultTextOption(wrap);
  probe.setPlainText(text);
  probe.setTextWidth(area.width());
  int needed = static_cast<int>(std::ceil(probe.size().height()));
  if (auto* plain = qobject_cast<QPlainTextEdit*>(memo)) {
    // A plain memo stacks whole lines at the font's line spacing and scrolls by lines.
    int lines = 0;
    for (QTextBlock block = probe.begin(); block.isValid(); block = block.next())
      lines += std::max(1, block.layout()->lineCount());
    needed = lines * QFontMetrics(plain->font()).lineSpacing() +
             static_cast<int>(std::ceil(2 * plain->document()->documentMargin())) + 2;
  }
  const int missing = needed - area.height();
  if (missing <= 0) return;
  const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
  // The frame the window manager adds is not part of the box: leave room for a title bar.
  const int most = screen ? screen->availableGeometry().height() - 40 : designed.height();
  box->setFixedSize(designed.width(), std::max(designed.height(), std::min(designed.height() + missing, most)));
}
