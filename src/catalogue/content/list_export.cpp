// The selected entries' file paths written to a list file: the list export command and the
// movie window's playlist export share it.
#include "catalogue/content/list_export.h"

#include <QFileDialog>

#include "catalogue/file/file_dialogs.h"
#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "collection/entryrow.h"
#include "collection/variant.h"
#include "shared/boxes/boxes.h"
#include "shared/listfile.h"
#include "widgets/entrylist.h"

// Each early exit returns an empty string before the list file is written. The three checks come
// first, so a run that cannot export neither offers to save nor opens a dialog.
QString ExportSelectedList(TWindowServices& window, const QString& folder) {
  const Variant& variant = window.ProgramVariant();
  TEntryListView* view = window.CurrentListView();
  if (view->SelCount() == 0) {
    window.SetStatus(QStringLiteral("No entries selected, nothing was exported."));
    return QString();
  }
  if (window.Document().FileName().isEmpty()) {
    ShowWarning(variant.Title, QStringLiteral("Must have an active filename!"));
    return QString();
  }
  if (!window.SelectedSectionNode()) {
    ShowWarning(variant.Title, QStringLiteral("Must have an active section selected!"));
    return QString();
  }
  // A false answer ends the export before a file is chosen.
  if (!window.OfferToSaveChanges()) return QString();
  QFileDialog dlgExportQVList(window.DialogParent(), variant.ExportListTitle);
  dlgExportQVList.setObjectName(QStringLiteral("dlgExportQVList"));
  dlgExportQVList.setOption(QFileDialog::DontUseNativeDialog);
  dlgExportQVList.setAcceptMode(QFileDialog::AcceptSave);
  dlgExportQVList.setFileMode(QFileDialog::AnyFile);
  dlgExportQVList.setNameFilter(variant.ExportListFilter);
  QString suffix = variant.ExportListDefaultExt;
  // An extension held as ".txt" is passed on as "txt"; one without a dot goes through unchanged.
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dlgExportQVList.setDefaultSuffix(suffix);
  if (!RunFileDialog(&dlgExportQVList, folder)) return QString();
  const QString listFile = dlgExportQVList.selectedFiles().first();
  QStringList paths;
  // The selection is read here, after the dialog has closed. Each selected row adds its path, so
  // an entry that a filtered view lists twice, with both rows selected, is written twice.
  for (int i : view->SelectedRows()) paths << EntryFilePath(view->Items()[i]);
  SaveListFile(listFile, paths);
  // The closing bracket is added after the path, so the variant's text has to bring the opening
  // one.
  window.SetStatus(variant.ListExportStatus + listFile + QLatin1Char(')'));
  return listFile;
}
