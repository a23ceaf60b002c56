#pragma once
// Shared bits of the two boxes.

#include <QString>

class QWidget;

// Callers build messages with CR LF, LF or a lone CR; each of them starts a new line.
QString NormaliseLineBreaks(const QString& text);

// Paints the widget's background in the window colour of text areas, as the boxes are shown.
void UseWindowColour(QWidget* widget);
