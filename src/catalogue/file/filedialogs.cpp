/*
 * Builds the main window's file dialogs together, as Qt's own widgets owned by the window, and
 * runs one of them modally in a given folder. The dialogs are kept and reused, so each carries its
 * state from one run to the next.
 */
#include "catalogue/file/filedialogs.h"

#include <QDir>
#include <QFileDialog>

#include "catalogue/mainwindow.h"

namespace {

QFileDialog* MakeDialog(QWidget* owner, const char* name, const QString& title,
                        const QString& filter, QFileDialog::FileMode mode) {
  auto* dialog = new QFileDialog(owner, title);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(mode);
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  return dialog;
}

}  // namespace

bool RunFileDialog(QFileDialog* dialog, const QString& folder) {
  // An empty folder leaves both the dialog's directory and the process's current directory as they
  // were.
  if (!folder.isEmpty()) {
    dialog->setDirectory(folder);
    QDir::setCurrent(folder);
  }
  return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
}

void TfrmMain::CreateFileDialogs() {
  // `dlgAdd` is assigned first and stands for the whole set: once it exists, a further call builds
  // nothing.
  if (dlgAdd) return;
  dlgAdd = MakeDialog(this, "dlgAdd", QStringLiteral("Add existing file(s)"), FVariant.AddFilter,
                      QFileDialog::ExistingFiles);
  dlgDir = MakeDialog(this, "dlgDir", QString(), QString(), QFileDialog::Directory);
  dlgDir->setOption(QFileDialog::ShowDirsOnly);
  dlgImportQVList = MakeDialog(this, "dlgImportQVList", QString(), FVariant.ImportListFilter,
                               QFileDialog::ExistingFile);
  dlgOpen = MakeDialog(this, "dlgOpen", QString(), FVariant.CollectionFilter,
                       QFileDialog::ExistingFile);
  dlgSave = MakeDialog(this, "dlgSave", QString(), FVariant.CollectionFilter, QFileDialog::AnyFile);
  dlgSave->setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is completed onto a typed name that has none; a leading dot is cut, so ".abc" is
  // passed as "abc".
  QString suffix = FVariant.CollectionDefaultExt;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dlgSave->setDefaultSuffix(suffix);
}
