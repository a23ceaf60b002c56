#pragma once
// Looks at what a widget really draws, for colours and texts that a property cannot show.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class QWidget;

namespace testsupport {

// The widget as it paints itself (also when it is not shown).
QImage Rendered(QWidget* widget);
// Pixels of exactly `colour` inside `area` of `image` (the whole image when `area` is null).
int CountPixels(const QImage& image, const QColor& colour, const QRect& area = QRect());
// Pixels inside `area` (the whole image when null) for which `match` holds.
int CountPixelsWhere(const QImage& image, const std::function<bool(const QColor&)>& match,
                     const QRect& area = QRect());
// Pixels inside `area` that differ from `background` by more than a little in any channel:
// something is drawn there.
int CountPixelsUnlike(const QImage& image, const QColor& background, const QRect& area = QRect());

// The colour that covers most of `area`: the background of what is drawn there.
QColor MostCommonColour(const QImage& image, const QRect& area = QRect());

}  // namespace testsupport
