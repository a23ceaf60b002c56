#pragma once
// The keys every dialog answers alike: Tab visits its controls in reading order (taborder.h),
// Enter presses its default button wherever no multi-line box has the focus, and Escape cancels.
// Escape and most of Enter are the dialog's own; this mends the controls that would keep Enter
// for themselves.

class QWidget;

void SetDialogKeys(QWidget* dialog);
