#pragma once
// A program's main window at its first showing: its whole frame, title bar and borders
// included, lies inside the part of the screen that panels and task bars leave free, so that
// its status bar is never below the screen's edge.

#include <QRect>
#include <QSize>

class QWidget;

// The client size and frame position for a window of `wanted` size whose frame adds `margins`
// (left, top, right, bottom as a rectangle's edges) on a screen whose free area is `available`:
// no larger than the free area leaves room for, centred in it.
QRect FitFrameInto(const QRect& available, QSize wanted, QSize minimum, const QMargins& margins);

// Sizes `window` to `wanted` or less before it is shown, guessing the frame, then corrects size
// and place once the window manager has framed it, with the frame it really got.
void FitWindowToScreen(QWidget* window, QSize wanted);
