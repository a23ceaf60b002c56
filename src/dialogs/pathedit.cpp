#include "dialogs/pathedit.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

TPathEdit::TPathEdit(Kind kind, QWidget* parent) : QLineEdit(parent), FKind(kind) {
  FButton = addAction(style()->standardIcon(kind == Kind::Folder ? QStyle::SP_DirOpenIcon
                                                                 : QStyle::SP_FileIcon),
                      QLineEdit::TrailingPosition);
  FButton->setObjectName("btnBrowse");
  connect(FButton, &QAction::triggered, this, &TPathEdit::Browse);
}

// The folder the text names, or the folder of the file it names; the start folder when it
// names none (a bare name, or nothing).
QString TPathEdit::StartFolder() const {
  const QString path = text().trimmed();
  if (path.isEmpty() || (!FStartFolder.isEmpty() && !path.contains(QLatin1Char('/'))))
    return QFileInfo(FStartFolder).isDir() ? FStartFolder : QString();
  const QFileInfo info(path);
  if (FKind == Kind::Folder && info.isDir()) return info.absoluteFilePath();
  const QFileInfo parent(info.absolutePath());
  return parent.isDir() ? parent.absoluteFilePath() : QString();
}

void TPathEdit::Browse() {
  // Qt's own dialog rather than the desktop's: it behaves alike everywhere and tests answer it.
  QFileDialog dialog(window());
  dialog.setObjectName(FKind == Kind::Folder ? "dlgFolder" : "dlgFile");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (FKind == Kind::Folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  } else {
    if (FKind == Kind::SaveFile) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // The box only names the file; what becomes of a file of that name is its owner's call.
      dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
      dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!FFilter.isEmpty()) dialog.setNameFilter(FFilter);
    if (!FDefaultExt.isEmpty()) dialog.setDefaultSuffix(FDefaultExt.mid(FDefaultExt.startsWith('.') ? 1 : 0));
  }
  if (!FTitle.isEmpty()) dialog.setWindowTitle(FTitle);
  const QString folder = StartFolder();
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (FKind != Kind::Folder && QFileInfo(text()).isFile()) dialog.selectFile(text());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}
