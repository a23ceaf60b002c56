#include "catalogue/file/file_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

#include "collection/variant.h"
#include "shared/pathutils.h"

namespace {

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QFileDialog* MakeDialog(QWidget* owner, const char* name, const QString& title,
                        const QString& filter, QFileDialog::FileMode mode) {
  auto* dialog = new QFileDialog(owner, title);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(mode);
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  return dialog;
}

// For a dialog that shows folders only. The folder model works out a type for every entry of
// the folders it reads, files too, from their content (a MIME lookup per file) as the answers
// come in, in the window's own thread, also after the dialog closed: a folder of thousands
// of pictures would slow the command the dialog started. Files are never shown here, so they
// get no type or icon.
class TFoldersOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    return info.isDir() ? QFileIconProvider::icon(info) : QIcon();
  }
  QString type(const QFileInfo& info) const override {
    return info.isDir() ? QFileIconProvider::type(info) : QString();
  }
};

void ShowFoldersOnly(QFileDialog* dialog) {
  dialog->setOption(QFileDialog::ShowDirsOnly);
  auto* provider = new TFoldersOnlyIconProvider;
  dialog->setIconProvider(provider);
  QObject::connect(dialog, &QObject::destroyed, [provider] { delete provider; });
}

}  // namespace

bool RunFileDialog(QFileDialog* dialog, const QString& folder, const QString& fallback,
                   const QString& proposedName) {
  const QString& start = IsFolder(folder) ? folder : fallback;
  if (IsFolder(start)) {
    dialog->setDirectory(start);
    QDir::setCurrent(start);
  }
  // The dialog is reused: the name typed or chosen the last time would be taken again, or
  // have the next typed path run on behind it.
  QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name) name->clear();
  if (!proposedName.isEmpty()) dialog->selectFile(proposedName);
  // The dialogs live as long as the window. While hidden, their folder model must not watch
  // the folders shown last: every change there (a collection written beside the pictures, files
  // read for the first time) would make it examine the folder again, between every two files a
  // long command adds.
  auto* model = dialog->findChild<QFileSystemModel*>();
  if (model) model->setOption(QFileSystemModel::DontWatchForChanges, false);
  const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  if (model) model->setOption(QFileSystemModel::DontWatchForChanges, true);
  if (name && name->completer() && name->completer()->popup()) name->completer()->popup()->hide();
  return chosen;
}

std::function<QFileDialog*()> FileDialogMaker(QWidget* owner, const Variant& variant, TFileDialogKind kind) {
  switch (kind) {
    case TFileDialogKind::Add:
      return [owner, &variant] {
        return MakeDialog(owner, "dlgAdd", QStringLiteral("Add existing file(s)"), variant.AddFilter,
                          QFileDialog::ExistingFiles);
      };
    case TFileDialogKind::Folder:
      return [owner] {
        QFileDialog* dialog = MakeDialog(owner, "dlgDir", QString(), QString(), QFileDialog::Directory);
        ShowFoldersOnly(dialog);
        return dialog;
      };
    case TFileDialogKind::ImportList:
      return [owner, &variant] {
        return MakeDialog(owner, "dlgImportQVList", QString(), variant.ImportListFilter,
                          QFileDialog::ExistingFile);
      };
    case TFileDialogKind::Open:
      return [owner, &variant] {
        return MakeDialog(owner, "dlgOpen", QString(), variant.CollectionFilter, QFileDialog::ExistingFile);
      };
    case TFileDialogKind::Save:
      break;
  }
  return [owner, &variant] {
    QFileDialog* dialog = MakeDialog(owner, "dlgSave", QString(), variant.CollectionFilter, QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QString suffix = variant.CollectionDefaultExt;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    return dialog;
  };
}
