// The entry editor command: one entry's row and entry keys handed to the editor, and what it
// hands back after OK written into the row, the entry section and the tag lists.
#include <QFileInfo>

#include "catalogue/application/handlers.h"
#include "catalogue/collectionfile.h"
#include "catalogue/commandcontext.h"
#include "catalogue/mainwindow.h"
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

void SetSubItem(TListItem& row, int index, const QString& value) {
  while (row.SubItems.size() <= index) row.SubItems << QString();
  row.SubItems[index] = value;
}

// The editor's caption: the file's name, its width and height texts and its MD5.
QString EditorCaption(const Variant& variant, const TListItem& row) {
  return variant.EditCaptionPrefix + QFileInfo(EntryFilePath(row)).fileName() + QStringLiteral(" - ") +
         row.Width() + QLatin1Char('x') + row.Height() +
         QStringLiteral(" - ") + row.MD5();
}

}  // namespace

void TfrmMain::actContentEditExecute() {
  TEntryListView* view = CurrentListView();
  int index = SelectedRow(view);
  if (index < 0) return;
  // One parse serves the reads before the editor and the writes after it; the holder writes
  // before the editor shows and reads the file again afterwards when it was replaced meanwhile.
  TCollectionScope file(*this);
  {
    TListItem& row = view->Items()[index];
    // The entry is named by its section and GUID: a row without one gets it now, so that the
    // keys read and written below and the row's own save land in the same entry section.
    if (row.GUID().isEmpty()) SetSubItem(row, entryrow::kGUID, CreateGUIDString());
  }
  const TListItem before = view->Items()[index];
  const QString section = before.Section();
  const QString guid = before.GUID();
  const QString entry = EntrySectionName(before);
  const QString path = EntryFilePath(before);

  TfrmDLGNewEditor editor(FVariant, this);
  editor.setWindowTitle(EditorCaption(FVariant, before));
  editor.FEntryFile = path;
  if (FVariant.PicturePreview) {
    if (IsExistingFile(path)) {
      editor.SetPicture(LoadPictureOrEmpty(path));
    } else {
      ShowWarning(FVariant.Title, QStringLiteral("That file is missing!"));
    }
  }

  TEntryEditorValues values;
  values.Caption = before.EntryCaption();
  values.Publisher = before.Publisher();
  values.Description = before.Description();
  const QString rating = before.Rating().trimmed();
  values.Rating = rating.toInt();  // empty or not a whole number: 0
  values.Tags = CommaPieces(before.Tags());
  values.TagCloud = Document().TagCloud();
  values.GlobalTags = FGlobalTags;
  int orientation = -1;
  if (!Document().FileName().isEmpty()) {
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
  editor.SetGlobalTagsCommand([this, &editor] {
    TCommandContext context(*this);
    actApplicationTagsExecute(context);
    editor.SetGlobalTags(FGlobalTags);
  });

  const bool accepted = editor.exec() == QDialog::Accepted;
  // The timers ran while the editor was open: find the row again by its entry.
  index = FindEntryRow(view, section, guid);
  if (index < 0) return;
  TListItem& row = view->Items()[index];
  if (accepted) {
    const TEntryEditorValues edited = editor.Values();
    SetSubItem(row, entryrow::kCaption, edited.Caption);
    SetSubItem(row, entryrow::kPublisher, edited.Publisher);
    SetSubItem(row, entryrow::kDescription, edited.Description);
    SetSubItem(row, entryrow::kRating, QString::number(edited.Rating));
    // The stored tags text ends with "," whenever there is a tag.
    QString tags;
    QStringList tagCloud = Document().TagCloud();
    TListCollector cloud(tagCloud);
    for (const QString& tag : edited.Tags) {
      cloud.Add(tag, true);
      tags += tag + QLatin1Char(',');
    }
    Document().SetTagCloud(tagCloud);
    SetSubItem(row, entryrow::kTags, tags);
    if (!Document().FileName().isEmpty()) {
      TCollectionIni& ini = file.File();
      ini.WriteNumberedList(ckey::kTagCloud, Document().TagCloud());
      WriteEntryExtras(ini, entry, edited);
    }
    TListCollector global(FGlobalTags);
    for (const QString& tag : Document().TagCloud())
      if (!TrimControl(tag).isEmpty()) global.Add(tag, true);
    // The row reaches its entry section and its twins in the other views.
    PropagateRow(view, index);
    FCurrentItemIndex = -1;
    ShowInQuickEditor();
  } else {
    // Cancel changes nothing, yet the row is written once as it stands.
    SaveEntry(section, row);
  }
  FCurrentItemIndex = -1;
  AutoRebuildFilter();
}
