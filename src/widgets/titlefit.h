#pragma once
// Small windows whose title would not fit their title bar: the window manager cuts the title
// ("Hoard... ictavo"), which then no longer says which program asks.

class QWidget;

// The width `window` needs for its title, in a bold title-bar font, to fit beside the title
// bar's icon and buttons.
int TitleWidth(const QWidget* window);
