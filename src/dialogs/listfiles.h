#pragma once
// Reading the list files a user picks in the list managers, and the file dialogs they pick
// them with.

#include <QFileDialog>
#include <QString>
#include <QStringList>

// The lines of a plain list file, or the file paths of a playlist, empty lines left out. Raises EInOutError, naming the file
// and the reason, when it cannot be read (also when it is not a regular file).
QStringList ReadListLines(const QString& fileName);

// The lines that may name a file: lines naming an existing folder, device or pipe, and lines
// that are blank or end in "/", are left out. Lines naming no existing file stay.
QStringList FilePathLines(const QStringList& lines);

// Qt's own file dialog rather than the desktop's, so it behaves alike everywhere and tests can
// answer it. `filter` is a Qt filter ("Text Files (*.txt)"); `defaultExt` (".txt") is added
// to a typed name without one.
QFileDialog* MakeFileDialog(QWidget* owner, const char* name, const QString& title,
                            const QString& filter, QFileDialog::FileMode mode,
                            const QString& defaultExt = QString());

// Shows the dialog modally; the chosen files, or none when it was cancelled.
QStringList ChooseFiles(QFileDialog* dialog);
