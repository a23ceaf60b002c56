#pragma once
// A picture of the style's own set that is read from the style's files only when something first
// draws or measures it. The style reads each picture in several sizes as it is asked for it;
// the window's commands ask for dozens while it is built, most of which only a menu shows later.

#include <QIcon>
#include <QStyle>

QIcon LazyStyleIcon(QStyle::StandardPixmap which);
