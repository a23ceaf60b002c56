#pragma once
// Small windows whose title would not fit their title bar: the window manager cuts the title
// ("Hoard... ictavo"), which then no longer says which program asks.

class QInputDialog;
class QMessageBox;
class QWidget;

// The width `window` needs for its title, in a bold title-bar font, to fit beside the title
// bar's icon and buttons; at most the width of its screen.
int TitleWidth(const QWidget* window);

// Give a box room for its whole title; call once its title is set, before it is shown. Both lay
// themselves out around their contents, so the room goes in as a minimum of that layout.
void FitTitle(QInputDialog* box);
void FitTitle(QMessageBox* box);
