// The entry editor command: one entry's row and entry keys handed to the editor, and what it
// hands back after OK written into the row, the entry section and the tag lists.
#include <QFileInfo>

#include "catalogue/application/handlers.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/content/handlers.h"
#include "catalogue/content/row_propagation.h"
#include "collection/collectionkeys.h"
#include "collection/entryextras.h"
#include "collection/entryrow.h"
#include "collection/imageinfo.h"
#include "collection/listcollector.h"
#include "collection/tagpieces.h"
#include "collection/variant.h"
#include "dialogs/dlgneweditor.h"
#include "shared/boxes/boxes.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"

namespace {

// The editor's caption: the file's name, its width and height texts and its MD5.
QString EditorCaption(const Variant& variant, const TListItem& row) {
  return variant.EditCaptionPrefix + QFileInfo(EntryFilePath(row)).fileName() + QStringLiteral(" - ") +
         row.Width() + QLatin1Char('x') + row.Height() +
         QStringLiteral(" - ") + row.MD5();
}

}  // namespace

void actContentEditExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  TCatalogueDocument& document = context.Document();
  const Variant& variant = window.ProgramVariant();
  QStringList& globalTags = window.ManagedList(TManagedList::Tags);
  TEntryListView* view = window.CurrentListView();
  int index = window.SelectedRowOf(view);
  if (index < 0) return;
  // One parse serves the reads before the editor and the writes after it; the holder writes
  // before the editor shows and reads the file again afterwards when it was replaced meanwhile.
  TCollectionScope file(window);
  // An edit waiting in the quick editor reaches its entry first, so the editor opens on it. Only
  // an edit: writing back what the quick editor was merely filled with would store the
  // orientation it took from the row's sizes, and the editor, finding one, would not compute it
  // from the picture.
  window.ForgetCurrentItem();
  window.WriteBackQuickEditor();
  {
    TListItem& row = view->Items()[index];
    // The entry is named by its section and GUID: a row without one gets it now, so that the
    // keys read and written below and the row's own save land in the same entry section.
    if (row.GUID().isEmpty()) row.SetGUID(CreateGUIDString());
  }
  const TListItem before = view->Items()[index];
  const QString section = before.Section();
  const QString guid = before.GUID();
  const QString entry = EntrySectionName(before);
  const QString path = EntryFilePath(before);

  TfrmDLGNewEditor editor(variant, window.DialogParent());
  editor.setWindowTitle(EditorCaption(variant, before));
  editor.SetEntryFile(path);
  if (variant.PicturePreview) {
    if (IsExistingFile(path)) {
      editor.SetPicture(LoadPictureOrEmpty(path));
    } else {
      ShowWarning(variant.Title, QStringLiteral("That file is missing!"));
    }
  }

  TEntryEditorValues values;
  values.Caption = before.EntryCaption();
  values.Publisher = before.Publisher();
  values.Description = before.Description();
  const QString rating = before.Rating().trimmed();
  values.Rating = rating.toInt();  // empty or not a whole number: 0
  values.Tags = CommaPieces(before.Tags());
  values.TagCloud = document.TagCloud();
  values.GlobalTags = globalTags;
  int orientation = -1;
  if (!document.FileName().isEmpty()) {
    TCollectionIni& ini = file.File();
    values.GUID = ini.ReadString(entry, ckey::kGUID, QString());
    if (values.GUID.isEmpty()) {
      // The entry's identity is the GUID its section is named by; a fresh one would disagree
      // with the name and be overwritten by the next save of the row.
      ini.WriteString(entry, ckey::kGUID, guid);
      values.GUID = guid;
    }
    static_cast<TEntryExtras&>(values) = ReadEntryExtras(ini, entry);
    orientation = values.Orientation;
  }
  values.Orientation = orientation == -1 ? 0 : orientation;
  editor.SetValues(values);
  if (orientation == -1) editor.btnGetOrientationClick();
  editor.SetGlobalTagsCommand([&context, &editor, &globalTags] {
    actApplicationTagsExecute(context);
    editor.SetGlobalTags(globalTags);
  });

  const bool accepted = editor.exec() == QDialog::Accepted;
  // The timers ran while the editor was open: find the row again by its entry.
  index = window.RowOfEntry(view, section, guid);
  if (index < 0) return;
  TListItem& row = view->Items()[index];
  if (accepted) {
    const TEntryEditorValues edited = editor.Values();
    row.SetEntryCaption(edited.Caption);
    row.SetPublisher(edited.Publisher);
    row.SetDescription(edited.Description);
    row.SetRating(QString::number(edited.Rating));
    // The stored tags text ends with "," whenever there is a tag.
    QString tags;
    QStringList tagCloud = document.TagCloud();
    TListCollector cloud(tagCloud);
    for (const QString& tag : edited.Tags) {
      cloud.Add(tag, true);
      tags += tag + QLatin1Char(',');
    }
    document.SetTagCloud(tagCloud);
    row.SetTags(tags);
    if (!document.FileName().isEmpty()) {
      TCollectionIni& ini = file.File();
      ini.WriteNumberedList(ckey::kTagCloud, document.TagCloud());
      WriteEntryExtras(ini, entry, edited);
    }
    TListCollector global(globalTags);
    for (const QString& tag : document.TagCloud())
      if (!TrimControl(tag).isEmpty()) global.Add(tag, true);
    // The row reaches its entry section and its twins in the other views.
    PropagateRow(window, view, index);
    window.ForgetCurrentItem();
    window.ShowInQuickEditor();
  } else {
    // Cancel changes nothing, yet the row is written once as it stands.
    window.SaveEntry(section, row);
  }
  window.ForgetCurrentItem();
  window.AutoRebuildFilter();
}
