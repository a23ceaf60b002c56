// The selected entries' file paths written to a list file: the list export command and the
// movie window's playlist export share it.
#include <QFileDialog>

#include "catalogue/file/file_dialogs.h"
#include "catalogue/mainwindow.h"
#include "collection/entryrow.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"
#include "widgets/entrylist.h"

QString TfrmMain::ExportSelectedList(const QString& folder) {
  TEntryListView* view = CurrentListView();
  if (view->SelCount() == 0) {
    SetStatus(QStringLiteral("No entries selected, nothing was exported."));
    return QString();
  }
  if (Document().FileName().isEmpty()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active filename!"));
    return QString();
  }
  if (!SelectedSectionNode()) {
    ShowWarning(FVariant.Title, QStringLiteral("Must have an active section selected!"));
    return QString();
  }
  if (!CheckModifiedSave()) return QString();
  QFileDialog dlgExportQVList(this, FVariant.ExportListTitle);
  dlgExportQVList.setObjectName(QStringLiteral("dlgExportQVList"));
  dlgExportQVList.setOption(QFileDialog::DontUseNativeDialog);
  dlgExportQVList.setAcceptMode(QFileDialog::AcceptSave);
  dlgExportQVList.setFileMode(QFileDialog::AnyFile);
  dlgExportQVList.setNameFilter(FVariant.ExportListFilter);
  QString suffix = FVariant.ExportListDefaultExt;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dlgExportQVList.setDefaultSuffix(suffix);
  if (!RunFileDialog(&dlgExportQVList, folder)) return QString();
  const QString listFile = dlgExportQVList.selectedFiles().first();
  QStringList paths;
  for (int i : view->SelectedRows()) paths << EntryFilePath(view->Items()[i]);
  SaveListFile(listFile, paths);
  SetStatus(FVariant.ListExportStatus + listFile + QLatin1Char(')'));
  return listFile;
}
