#pragma once
// Pieces the form dialogs share: the bold captions in front of their rows, and a fixed size that
// keeps the designed dimensions unless the controls need more room on this desktop.

#include <QString>
#include <QStringList>

class QComboBox;
class QDialog;
class QLineEdit;
class QFormLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

QLabel* BoldLabel(const QString& text, QWidget* parent, const char* objectName = nullptr);

// Fixes the dialog's size at width x height, or at what its layout needs when that is larger
// (fonts and styles differ between desktops; a clipped control would be worse than a wider box).
void FixDialogSize(QDialog* dialog, int width, int height);

// A notebook page: its bold heading at the top, then `layout` for the page's rows.
QWidget* MakeHeadedPage(const char* objectName, const QString& heading, QVBoxLayout*& layout);
// Adds a row of a bold caption and a control (or a layout of controls) to `rows`.
void AddRow(QFormLayout* rows, const QString& caption, QWidget* control);

// A one-line text box with its object name.
QLineEdit* TextBox(QWidget* parent, const char* name, const QString& text = QString());
// An editable drop-down with its object name that never adds what is typed to its rows.
QComboBox* EditableBox(QWidget* parent, const char* name, const QStringList& rows = {});
// Replaces the drop-down's rows; its rows in order.
void SetRows(QComboBox* box, const QStringList& rows);
QStringList Rows(const QComboBox* box);
