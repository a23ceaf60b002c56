#pragma once
// A one-line caption that keeps its whole text in view: when the text is wider than the label,
// the font shrinks from its own size down to a floor, and only a text too long even then is
// shortened in the middle, where a file name's start and its size and position at the end
// stay readable. text() is always the whole text.

#include <QFont>
#include <QLabel>

class TFitLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TFitLabel(QWidget* parent = nullptr, int minPixelSize = 11);

  // What is drawn right now, and in which font.
  QString ShownText() const;
  QFont ShownFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextArea() const;
  // The font for the text within `width`, and the text as drawn in it.
  QString Fit(QFont& font) const;

  int FMinPixelSize;
};
