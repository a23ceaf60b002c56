#pragma once
// The keyboard's way through a window: Tab visits every control in the order the window is read,
// top to bottom and, within a row, left to right; a column beside others is read whole before
// the next one. The order follows the layouts rather than the order the controls were made in,
// and covers the pages that are not shown yet (Tab skips those until they are).

#include <QList>

class QWidget;

// The controls below `root` that Tab stops at, in reading order.
QList<QWidget*> ReadingOrder(QWidget* root);

// Chains the controls of `root` for Tab in reading order. A multi-line box passes Tab on to the
// next control instead of taking it as text.
void SetReadingTabOrder(QWidget* root);
