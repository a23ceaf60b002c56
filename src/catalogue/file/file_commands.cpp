// Creating, opening and saving collection files from the menu and the ribbon.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "catalogue/busyscope.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/file/handlers.h"
#include "catalogue/file/new_collection.h"
#include "catalogue/options.h"
#include "collection/collectionpath.h"
#include "collection/entryrow.h"
#include "collection/pathrebase.h"
#include "collection/variant.h"
#include "platform/errors.h"
#include "shared/boxes/boxes.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"

namespace {

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (!fa.exists() || !fb.exists()) return false;
  return fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

void actFileExternalNewExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (!AskBeforeNewCollection(context)) return;
  // The name first: cancelling the dialog leaves the open collection as it is.
  QFileDialog* dlgSave = window.CollectionSaveDialog();
  if (!RunFileDialog(dlgSave, NewCollectionFolder(context), window.LastCollectionFolder())) return;
  const QString target = NewCollectionPath(dlgSave->selectedFiles().first(),
                                           QDir(dlgSave->directory()).absolutePath(),
                                           window.ProgramVariant().CollectionDefaultExt);
  ResetForNewCollection(context);
  context.Document().SetFileName(target);
  actFileSaveExecute(context);
  {
    TCollectionScope file(window);
    WriteCreationKeys(context, file.File());
  }
  actFilePropertiesExecute(context);
}

void actFileOpenExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  if (!window.OfferToSaveChanges()) return;
  window.ShowCollectionPage();
  QFileDialog* dlgOpen = window.CollectionOpenDialog();
  const QString documents = AppendBackslash(window.Options().DefaultDocDir);
  if (RunFileDialog(dlgOpen, documents, window.LastCollectionFolder()))
    window.OpenCollection(dlgOpen->selectedFiles().first());
}

void actFileSaveExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  window.ShowCollectionPage();
  TBusyScope busy(window);
  if (!context.Document().FileName().isEmpty())
    window.SaveCollectionTo(context.Document().FileName());
  else
    actFileSaveAsExecute(context);
}

void actFileSaveAsExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  if (!window.OfferToSaveChanges()) return;
  window.ShowCollectionPage();
  QFileDialog* dlgSave = window.CollectionSaveDialog();
  const QString documents = AppendBackslash(window.Options().DefaultDocDir);
  if (!RunFileDialog(dlgSave, documents, window.LastCollectionFolder())) return;
  const QString target = dlgSave->selectedFiles().first();
  TBusyScope busy(window);
  // The sections that are not shown live only in the open file, so it is copied first; onto
  // itself there is nothing to copy (and copying would empty it). The copy is taken from the
  // disk, so whatever the command holds goes there first.
  TCollectionScope file(window);
  // Saving to another file copies the open one, from the disk or from what is held.
  auto copyable = [&] {
    return !document.FileName().isEmpty() && QFileInfo::exists(document.FileName()) &&
           !SameFile(document.FileName(), target);
  };
  bool copied = false;
  try {
    file.Holder().Flush();
  } catch (const EHoardexError&) {
    // The open file cannot take what is held for it (a full disk, a file that may not be
    // written): the copy is made from what is held, so that saving elsewhere keeps it.
    if (!copyable() || !file.Holder().WriteHeldAs(target)) throw;
    copied = true;
  }
  const bool copying = copied || copyable();
  // Gone since it was opened (the write above had nothing to put back): the sections not shown
  // lived only there, and the rest saved alone would be a collection without them.
  if (!copying && !document.FileName().isEmpty() && !QFileInfo::exists(document.FileName()) &&
      QFileInfo(target).absoluteFilePath() != QFileInfo(document.FileName()).absoluteFilePath()) {
    ShowWarning(window.ProgramVariant().Title,
                QStringLiteral("Could not copy \"%1\" to \"%2\": it is no longer there.")
                    .arg(document.FileName(), target));
    return;
  }
  const QString oldFolder = window.CollectionFolder();
  if (copying && !copied) {
    // Saved into at once: a collection opened read-only must still be saveable elsewhere.
    const QString error = CopyFileKeepingTime(document.FileName(), target, true);
    if (!error.isEmpty()) {
      ShowWarning(window.ProgramVariant().Title, QStringLiteral("Could not copy \"%1\" to \"%2\": %3")
                                                     .arg(document.FileName(), target, error));
      return;
    }
  }
  document.SetFileName(target);
  if (copying) {
    // The copied sections that are not shown keep "Path" values relative to the old folder;
    // from the new one they would name folders that are not there.
    RebaseEntryPaths(file.File(), document.SectionNames(), oldFolder, window.CollectionFolder(),
                     window.Options().SaveRelative);
    // The bookmarks are relative to the collection's folder too.
    RebaseBookmarks(file.File(), oldFolder, window.CollectionFolder());
  }
  window.SaveCollectionTo(target);
}

void OpenRecentCollection(TCommandContext& context, const QString& fileName) {
  TWindowServices& window = context.Window();
  if (IsExistingFile(fileName) && window.OfferToSaveChanges()) window.OpenCollection(fileName);
}

// A favourite whose file is gone is left to the load, which opens nothing then.
void OpenFavouriteCollection(TCommandContext& context, const QString& fileName) {
  if (context.Window().OfferToSaveChanges()) context.Window().OpenCollection(fileName);
}
