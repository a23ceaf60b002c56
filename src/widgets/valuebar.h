#pragma once
// A horizontal scroll bar that holds a value the user sets (a rating, an interval): Tab reaches
// it and the arrow keys move it the way they point, unlike a scroll bar that pages a view.

class QScrollBar;
class QWidget;

QScrollBar* NewValueBar(const char* objectName, int minimum, int maximum, int singleStep,
                        int pageStep, QWidget* parent = nullptr);
