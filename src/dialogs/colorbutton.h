#pragma once
// A flat button that shows a colour and lets the user pick another one with a colour dialog that
// several buttons of a form may share. It keeps the colour as the collection files store it, so a
// system colour the creator put in (clWindowText) comes back as that same system colour unless
// the user picks a new one.

#include "shared/colors.h"

#include <QPushButton>

class QColorDialog;

class TColorButton : public QPushButton {
  Q_OBJECT
 public:
  TColorButton(QColorDialog* dialog, QWidget* parent = nullptr);

  TColor ButtonColor() const { return FColor; }
  void SetButtonColor(TColor color);

  // Opens the colour dialog on the button's colour; OK makes the chosen colour the button's.
  void PickColor();

 signals:
  void ColorChanged(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColorDialog* FDialog;
  TColor FColor = clBlack;
};

// The plain colour value (0x00BBGGRR) of a colour picked on screen.
TColor QColorToColor(const QColor& color);
