#pragma once
// Shared bits of the two boxes.

#include <QString>

class QAbstractScrollArea;
class QDialog;
class QSize;
class QWidget;

// Callers build messages with CR LF, LF CR, LF or a lone CR; each of them starts one new line.
QString NormaliseLineBreaks(const QString& text);

// Paints the widget's background in the window colour of text areas, as the boxes are shown.
void UseWindowColour(QWidget* widget);

// Makes the box, laid out at its designed size, taller where `memo` needs more height to show
// `text` whole at the box's width (at most the screen's available height; past that the memo
// scrolls). For the box's show event, when the memo has its place.
void FitBoxToText(QDialog* box, QAbstractScrollArea* memo, const QString& text, const QSize& designed);
