#pragma once
// The OK and Cancel buttons at the foot of the small dialogs: OK ends with result 1, Cancel
// (like Escape and the close icon) with 0.

class QBoxLayout;
class QDialog;
class QPushButton;

void AddOkCancel(QDialog* dialog, QBoxLayout* layout, QPushButton*& btnOK,
                 QPushButton*& btnCancel);
