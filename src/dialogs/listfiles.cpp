/*
 * Reads list files into lines, sifts out lines that cannot name a file, and prepares and runs file
 * dialogs. MakeFileDialog only sets a dialog up; ChooseFiles shows it and may be called again on
 * the same one.
 */
#include "dialogs/listfiles.h"

#include <QFileInfo>

#include "platform/errors.h"
#include "shared/playlist.h"

QStringList ReadListLines(const QString& fileName) {
  QStringList lines;
  const TListFileRead read = ReadPlaylistFile(fileName, lines);
  if (!read.Ok()) throw EInOutError(read.Message);
  // Drops only lines of length zero; a line of blanks stays here and is left out by FilePathLines.
  lines.removeAll(QString());
  return lines;
}

QStringList FilePathLines(const QStringList& lines) {
  QStringList paths;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty() || line.endsWith(QLatin1Char('/'))) continue;
    const QFileInfo info(line);
    // A path that does not exist passes, and a link counts as what it points to.
    if (info.exists() && !info.isFile()) continue;
    paths << line;
  }
  return paths;
}

QFileDialog* MakeFileDialog(QWidget* owner, const char* name, const QString& title,
                            const QString& filter, QFileDialog::FileMode mode,
                            const QString& defaultExt) {
  auto* dialog = new QFileDialog(owner, title);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(mode);
  if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
  // Only AnyFile makes a save dialog; the other modes keep the default of opening.
  if (mode == QFileDialog::AnyFile) dialog->setAcceptMode(QFileDialog::AcceptSave);
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  QString suffix = defaultExt;
  // ".txt" becomes "txt"; a lone "." ends up empty and sets no suffix.
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
  return dialog;
}

QStringList ChooseFiles(QFileDialog* dialog) {
  if (dialog->exec() != QDialog::Accepted) return {};
  return dialog->selectedFiles();
}
