/*
 * Keeps one TColor, paints it as a swatch and changes it through a colour dialog handed in from
 * outside. A click ends in SetButtonColor, which stores the colour, asks for a repaint and tells
 * the listeners.
 */
#include "dialogs/colorbutton.h"

#include <QColorDialog>
#include <QPainter>

// Red sits in the lowest byte: pure red gives 0x0000FF and pure blue 0xFF0000.
TColor QColorToColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<TColor>((rgb.blue() << 16) | (rgb.green() << 8) | rgb.red());
}

TColorButton::TColorButton(QColorDialog* dialog, QWidget* parent)
    : QPushButton(parent), FDialog(dialog) {
  setFlat(true);
  setMinimumSize(60, 22);
  connect(this, &QPushButton::clicked, this, &TColorButton::PickColor);
}

void TColorButton::SetButtonColor(TColor color) {
  // An unchanged colour sends no signal, so a listener that sets the same colour again does not
  // loop.
  if (color == FColor) return;
  FColor = color;
  update();
  emit ColorChanged(color);
}

void TColorButton::PickColor() {
  FDialog->setCurrentColor(ColorToQColor(FColor));
  if (FDialog->exec() != QDialog::Accepted) return;
  SetButtonColor(QColorToColor(FDialog->selectedColor()));
}

void TColorButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter painter(this);
  // The outline reaches one pixel past the rectangle at the right and bottom, so 5 there leaves
  // the same margin as 4 elsewhere.
  const QRect swatch = rect().adjusted(4, 4, -5, -5);
  const QColor fill = ColorToQColor(FColor);
  painter.fillRect(swatch, fill.isValid() ? fill : palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(swatch);
}
